// Audio sources: clips played from objects, following them, and stopping with them.

#include "AudioTestSupport.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace platform;
using velmoor_test::SilentWav;

namespace {

class AudioSourceTest : public velmoor_test::AudioTest {
protected:
    AudioSourceTest() {
        UseTempContent();
        content->Write("audio/creak.wav", SilentWav(0.5));
        content->Write("audio/click.wav", SilentWav(0.1));
        // No groups are needed here, since a source plays its clip directly. The call must follow
        // UseTempContent and come before any test reads `record`, which it sets.
        MakeAudio(R"({"groups": {}})");
        GameObject::Create("Camera")->AddComponent<AudioListener>();
        // Built inactive so its fields are set before it wakes, as a scene does.
        door = GameObject::Create("Door");
        door->SetActive(false);
        source = door->AddComponent<AudioSource>();
        source->clip = AssetDatabase::Load<AudioClip>("audio/creak.wav");
    }

    // The mix of the one voice of `clip` that sounds now.
    VoiceMix MixOfClip(const std::string& clip) const {
        for (const auto& [id, v] : record->voices())
            if (v.clip == clip) return v.mix;
        // ADD_FAILURE marks the test as failed and carries on, which a function returning a value
        // needs: the fatal form returns without one. The caller then compares against a default
        // mix.
        ADD_FAILURE() << "no voice of " << clip;
        return {};
    }

    GameObject* door = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipWhenItWakesAndStopsWhenItsObjectIsSwitchedOff) {
    door->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    const auto plays = record->Events(AudioEvent::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    // Voices started by a source belong to no group, so their events carry an empty group name.
    // The Stop count below asks for the same empty name.
    EXPECT_EQ(plays[0].group, "");
    EXPECT_EQ(plays[0].clip, "creak");
    door->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(record->Count(AudioEvent::Kind::Stop, ""), 1);

    // With playOnAwake off, waking the object a second time starts nothing and only the explicit
    // Play does. The 0.6 s that follow outlast the 0.5 s clip.
    source->playOnAwake = false;
    door->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Seconds(0.6);
    EXPECT_FALSE(source->isPlaying());  // a clip that does not loop ends
}

TEST_F(AudioSourceTest, ItsVolumeMuteAndPlaceApplyWhileItPlays) {
    source->spatialBlend = 1.0f;  // 3D: full within 1 m, silent beyond 25 m
    door->transform()->SetPosition({0, 0, 10});
    door->SetActive(true);
    // The gain is 1/distance rescaled to reach 0 at the far limit: (1/10 - 1/25) / (1 - 1/25) =
    // 0.06 / 0.96 = 0.0625.
    const float at10 = (0.1f - 0.04f) / 0.96f;
    EXPECT_NEAR(MixOfClip("creak").gain, at10, 1e-4f);
    source->volume = 0.5f;
    // A changed field reaches the sounding voice when a frame runs, so each change in this test is
    // followed by one before the mix is read.
    Frames(1);
    EXPECT_NEAR(MixOfClip("creak").gain, at10 * 0.5f, 1e-4f);
    source->mute = true;
    Frames(1);
    EXPECT_FLOAT_EQ(MixOfClip("creak").gain, 0.0f);
    source->mute = false;
    // Half a metre is inside the 1 m of full volume, so only the source's own volume of 0.5 is
    // left in the gain. The door is directly to the right, which gives the strongest pan, 0.8.
    door->transform()->SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(MixOfClip("creak").gain, 0.5f);
    EXPECT_NEAR(MixOfClip("creak").pan, 0.8f, 1e-4f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithIt) {
    door->SetActive(true);
    // The one-shot gets a voice of its own beside the creak, and 0.5 scales that voice only. Stop
    // must then end both.
    source->PlayOneShot(AssetDatabase::Load<AudioClip>("audio/click.wav"), 0.5f);
    EXPECT_EQ(record->voices().size(), 2u);
    EXPECT_FLOAT_EQ(MixOfClip("click").gain, 0.5f);
    source->Stop();
    EXPECT_TRUE(record->voices().empty());
}

TEST_F(AudioSourceTest, DestroyingItsObjectSilencesIt) {
    // Looping matters here: the 0.5 s clip would otherwise have ended by itself within the second,
    // and the empty voice list would say nothing about Destroy.
    source->loop = true;
    door->SetActive(true);
    Seconds(1.0);
    EXPECT_TRUE(source->isPlaying());
    Destroy(door);
    Frames(1);
    EXPECT_TRUE(record->voices().empty());
}

TEST_F(AudioSourceTest, PlayingWithoutAClipIsReported) {
    source->clip = nullptr;
    door->SetActive(true);
    source->Play();
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "AudioSource:: 'Door' has no clip to play; set its clip first."));
    EXPECT_TRUE(record->voices().empty());
}

}  // namespace
