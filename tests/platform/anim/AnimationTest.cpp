// Clips played by name on an object: the pose they give, their events (the end one
// included), which clip plays, and what they leave alone.
#include "AnimFixture.h"
#include "platform/anim/Animation.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Points at the running fixture's `calls` and owns nothing. The engine builds the components that
// write here, so they reach the vector through this global. It is set only between the fixture's
// constructor and destructor, and ClimbProbe's methods need it set.
std::vector<std::string>* journal = nullptr;

class ClimbProbe : public Behaviour {
public:
    void EndAnima() { journal->push_back("EndAnima@" + std::to_string(Time::time())); }
    void Halfway() { journal->push_back("Halfway@" + std::to_string(Time::time())); }
};

// Clip events find their method by these strings, so they must match the "call" values in the
// clips written below.
VELMOOR_COMPONENT(ClimbProbe, Behaviour) {
    type.Operation("EndAnima", &ClimbProbe::EndAnima).Operation("Halfway", &ClimbProbe::Halfway);
}

void ExpectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

class AnimationTest : public velmoor_test::AnimTest {
protected:
    // The AnimTest base is constructed first, so the temporary content folder already exists when
    // these clips are written.
    AnimationTest() {
        journal = &calls;
        // Up 3 m and 1 m ahead of wherever it starts, in a second, calling out halfway and at the end.
        File("Climb", R"({"type": "AnimationClip", "length": 1, "relative": true, "interpolation": "linear",
            "tracks": {"": {"position": [[0, [0, 0, 0]], [1, [0, 3, 1]]]}},
            "events": [{"time": 0.5, "call": "Halfway"}, {"normalizedTime": 1, "call": "EndAnima"}]})");
        // Has a rotation track and no position track: the pitch climbs to 20 degrees at 0.25 s and
        // is back at 0 at 0.5 s, where the loop starts again.
        File("Nod", R"({"type": "AnimationClip", "length": 0.5, "loop": true, "interpolation": "linear",
            "tracks": {"": {"rotation": [[0, [0, 0, 0]], [0.25, [20, 0, 0]], [0.5, [0, 0, 0]]]}},
            "events": [{"normalizedTime": 1, "call": "EndAnima"}]})");
    }
    ~AnimationTest() override { journal = nullptr; }

    // A camera at (1, 2, 3) turned to face +x, with both clips.
    Animation* Camera(bool playAutomatically = false) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition({1, 2, 3});
        // Turning 90 degrees about y makes the object's forward +x, so Climb's relative end offset
        // (0, 3, 1) becomes (1, 3, 0) in the world.
        go->transform()->SetEulerAngles({0, 90, 0});
        go->AddComponent<ClimbProbe>();
        auto* animation = go->AddComponent<Animation>();
        animation->playAutomatically = playAutomatically;
        animation->clip = static_cast<AnimationClip*>(AssetDatabase::Load("anim/Climb"));
        animation->clips = {static_cast<AnimationClip*>(AssetDatabase::Load("anim/Nod"))};
        return animation;
    }

    std::vector<std::string> calls;
};

TEST_F(AnimationTest, AClipPlaysByNameFromWhereTheObjectStandsAndEndsWithItsEndEvent) {
    Animation* a = Camera();
    ASSERT_TRUE(a->Play("Climb"));
    EXPECT_TRUE(a->IsPlaying("Climb"));
    Step(4);
    // Four frames are 0.5 s, half of the climb: the offset (0, 1.5, 0.5) turns into (0.5, 1.5, 0)
    // and is added to the start (1, 2, 3).
    ExpectNear(a->transform()->position(), {1.5f, 3.5f, 3});
    EXPECT_THAT(calls, ElementsAre("Halfway@0.500000"));
    Step(4);
    EXPECT_THAT(calls, ElementsAre("Halfway@0.500000", "EndAnima@1.000000"));
    EXPECT_FALSE(a->isPlaying());
    Step(4);
    ExpectNear(a->transform()->position(), {2, 5, 3});  // held where it ended
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnimationTest, ALoopingClipCallsItsEndEventEveryCycle) {
    Animation* a = Camera();
    a->Play("Nod");
    Step(8);
    EXPECT_THAT(calls, ElementsAre("EndAnima@0.500000", "EndAnima@1.000000"));
    EXPECT_TRUE(a->IsPlaying("Nod"));
}

TEST_F(AnimationTest, OneClipPlaysAtATimeAndPlayingTheSameOneGoesOn) {
    Animation* a = Camera();
    a->Play("Climb");
    Step(2);
    a->Play("Climb");
    // Two frames of 0.125 s. A restart by the second Play would have put the time back to 0.
    EXPECT_FLOAT_EQ(a->time(), 0.25f);
    a->Play("Nod");
    EXPECT_FALSE(a->IsPlaying("Climb"));
    EXPECT_TRUE(a->IsPlaying("Nod"));
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    // A full second would take in both events of Climb and two ends of Nod, so an empty journal
    // shows that neither clip ran on after Stop.
    Step(8);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimationTest, AClipItLacksIsRefusedWithOneWarning) {
    Animation* a = Camera();
    EXPECT_FALSE(a->Play("SubirEscala5"));
    EXPECT_FALSE(a->Play("SubirEscala5"));
    EXPECT_EQ(log.Count("Animation:: 'Camera' has no clip 'SubirEscala5' to play."), 1);
}

TEST_F(AnimationTest, TheDefaultClipPlaysFromTheFirstFrameWhenAskedTo) {
    Animation* automatic = Camera(true);
    Animation* waiting = Camera(false);
    Step();
    EXPECT_TRUE(automatic->IsPlaying("Climb"));
    EXPECT_FALSE(waiting->isPlaying());
}

TEST_F(AnimationTest, WhatAClipDoesNotAnimateIsLeftToOthers) {
    Animation* a = Camera();
    a->Play("Nod");
    for (int i = 0; i < 3; ++i) {
        a->transform()->SetPosition({7, 1.5f, static_cast<float>(i)});
        Step();
        ExpectNear(a->transform()->position(), {7, 1.5f, static_cast<float>(i)});
    }
    // Three frames are 0.375 s, midway between the key of 20 at 0.25 s and the key of 0 at 0.5 s.
    EXPECT_NEAR(a->transform()->localEulerAngles().x, 10.0f, 1e-3f);  // on its way back from 20
}

TEST_F(AnimationTest, APausedGameHoldsTheClip) {
    Animation* a = Camera();
    a->Play("Climb");
    Step(2);
    Time::SetTimeScale(0.0f);
    // Unpaused, these four frames would carry the clip from 0.25 s to 0.75 s, past the Halfway
    // event at 0.5 s.
    Step(4);
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(a->time(), 0.25f);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
