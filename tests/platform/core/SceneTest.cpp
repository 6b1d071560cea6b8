// Loading scenes: replacement, persistent objects, the background load with held
// activation, and the scene-loaded notification.
#include "platform/core/Events.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace platform;

namespace {

// Asks for another scene while it wakes, as a splash screen that moves straight on.
class MovesOn : public Behaviour {
public:
    // Filled from the scene file before Awake runs, which is what lets Awake use it.
    std::string next;
    // Only asks for the scene: the load waits for the end of the next frame, so this object's own
    // scene finishes loading first.
    void Awake() override { SceneManager::LoadScene(next); }
};

// Leaves something behind when it goes, as a dying object that drops a pickup.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};
class LeavesADrop : public Behaviour {
public:
    // Creates an object while the scene is being taken down. Its Ticker has an Update, so a
    // survivor would be run by later frames.
    void OnDestroy() override { GameObject::Create("Drop")->AddComponent<Ticker>(); }
};

}  // namespace

VELMOOR_COMPONENT(MovesOn, Behaviour) {
    type.Field("next", &MovesOn::next);
}
VELMOOR_COMPONENT(LeavesADrop, Behaviour) {}

namespace {

class SceneTest : public velmoor_test::EngineTest {
protected:
    // Runs frames until `done` or a few seconds of real time: the file is parsed on
    // a worker thread, so frames alone do not bound the wait.
    template <class Done>
    void FramesUntil(Done done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    SceneTest() {
        UseTempContent();
        content->Write("scenes/One.json", R"({"name": "One", "objects": [{"name": "InOne"}]})");
        std::string many = R"({"name": "Two", "objects": [)";
        for (int i = 0; i < 200; ++i)
            many += std::string(i ? "," : "") + R"({"name": "Obj)" + std::to_string(i) + "\"}";
        content->Write("scenes/Two.json", many + "]}");
    }
};

TEST_F(SceneTest, LoadingReplacesTheSceneButKeepsPersistentObjects) {
    ASSERT_EQ(SceneManager::LoadSceneNow("One"), "");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // Held as a Ref because the object is destroyed by the next load, and the Ref then turns
    // false.
    Ref<GameObject> inOne = GameObject::Find("InOne");
    ASSERT_TRUE(inOne);
    ASSERT_EQ(SceneManager::LoadSceneNow("Two"), "");
    EXPECT_FALSE(inOne);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    // The last of the 200 objects, so the list was loaded to its end.
    EXPECT_NE(GameObject::Find("Obj199"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
}

TEST_F(SceneTest, LoadSceneDuringAFrameWaitsForTheFrameToEnd) {
    // Moves the frame counter on, so that the load expected in frame 11 cannot be mistaken for one
    // at the start.
    Frames(10);
    int loadedAtFrame = -1;
    SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode) {
        if (s.name() == "One") loadedAtFrame = Time::frameCount();
    });
    class Loader : public Behaviour {
    public:
        void Update() override {
            if (!done) SceneManager::LoadScene("One");
            done = true;
        }
        bool done = false;
    };
    GameObject::Create("L")->AddComponent<Loader>();
    Frames(1);
    // Asked for during the Update of frame 11 and loaded before that same frame is over.
    EXPECT_EQ(loadedAtFrame, 11);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    Frames(30);
    // The clock starts again at the load: 30 frames of 1/60 s are 0.5 s, with nothing left of the
    // eleven frames before.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-4f);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    ASSERT_EQ(SceneManager::LoadSceneNow("One"), "");
    bool notified = false;
    SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode) { notified = s.name() == "Two"; });
    auto op = SceneManager::LoadSceneAsync("Two");
    // Set before any frame runs, so the scene has no chance to activate first.
    op->allowSceneActivation = false;
    float last = 0.0f;
    FramesUntil([&] {
        // A loading bar follows this value, so it may stand still but must not go back.
        EXPECT_GE(op->progress(), last);
        last = op->progress();
        return op->progress() >= 0.9f;
    });
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    // Half a second more shows that the load is held, not merely slow.
    Frames(30);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(notified);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    EXPECT_NE(GameObject::Find("InOne"), nullptr);
    op->allowSceneActivation = true;
    // The file is already parsed, so one frame is enough to swap the scenes and finish the
    // operation.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(notified);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
    EXPECT_EQ(GameObject::Find("InOne"), nullptr);
}

TEST_F(SceneTest, EveryLoadIsLoggedByNameBeforeTheHandlersHearOfIt) {
    std::vector<std::string> heard;
    SceneManager::AddSceneLoaded([&](Scene&, LoadSceneMode) { heard = log.Messages(); });
    ASSERT_EQ(SceneManager::LoadSceneNow("One"), "");
    EXPECT_THAT(heard, ::testing::ElementsAre("SceneManager:: loaded 'One'"));
    auto op = SceneManager::LoadSceneAsync("Two");
    FramesUntil([&] { return op->isDone(); });
    EXPECT_THAT(heard, ::testing::ElementsAre("SceneManager:: loaded 'One'", "SceneManager:: loaded 'Two'"));
    EXPECT_THAT(log.Messages(),
                ::testing::ElementsAre("SceneManager:: loaded 'One'", "SceneManager:: loaded 'Two'"));
}

// On a fixed frame clock a run replays exactly, its background loads included: the
// file is waited for and a set number of objects is built each frame, however fast
// the machine is.
TEST_F(SceneTest, AReplayableRunsBackgroundLoadTakesTheSameFramesEveryTime) {
    engine->SetReplayable(true);
    std::vector<int> frames;
    for (const char* scene : {"Two", "One", "Two"}) {
        auto op = SceneManager::LoadSceneAsync(scene);
        int n = 0;
        while (!op->isDone() && n < 100) {
            Frames(1);
            ++n;
        }
        frames.push_back(n);
    }
    // The file in the first frame, then 200 objects at 64 a frame.
    EXPECT_THAT(frames, ::testing::ElementsAre(5, 2, 5));
}

TEST_F(SceneTest, AnAdditiveBackgroundLoadKeepsTheOldSceneAndReportsItsEndOnce) {
    ASSERT_EQ(SceneManager::LoadSceneNow("One"), "");
    auto op = SceneManager::LoadSceneAsync("Two", LoadSceneMode::Additive);
    int completions = 0;
    // Setting this after the call is early enough, because completion is reported from a later
    // frame.
    op->completed = [&](AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.isDone());
        EXPECT_EQ(done.error(), "");
    };
    FramesUntil([&] { return op->isDone(); });
    // Two frames beyond the end would expose a second completion call.
    Frames(2);
    EXPECT_EQ(completions, 1);
    // The added scene becomes the active one, while the old scene stays loaded with its objects.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
    EXPECT_NE(SceneManager::GetSceneByName("One"), nullptr);
    EXPECT_NE(GameObject::Find("InOne"), nullptr);
    EXPECT_NE(GameObject::Find("Obj0"), nullptr);
}

TEST_F(SceneTest, AMissingOrBrokenSceneLeavesTheOldOneInPlace) {
    ASSERT_EQ(SceneManager::LoadSceneNow("One"), "");
    // The first object is valid and the second has a number for a name, so "A" would be found
    // below if a failed load left part of its objects behind.
    content->Write("scenes/Broken.json", R"({"objects": [{"name": "A"}, {"name": 3}]})");
    EXPECT_NE(SceneManager::LoadSceneNow("Broken"), "");
    EXPECT_NE(SceneManager::LoadSceneNow("Nowhere"), "");
    auto op = SceneManager::LoadSceneAsync("Broken");
    FramesUntil([&] { return op->isDone(); });
    // Tells a load that failed from a wait that ran out of time.
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(op->error(), "");
    // A missing scene ends like any other failed load: after a frame, through the
    // completion call that the loading screen set up after asking.
    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    std::string reported;
    missing->completed = [&](AsyncOperation& done) { reported = done.error(); };
    Frames(1);
    EXPECT_TRUE(missing->isDone());
    EXPECT_THAT(reported, ::testing::HasSubstr("Scene 'Nowhere' couldn't be loaded"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    EXPECT_NE(GameObject::Find("InOne"), nullptr);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(SceneTest, ASceneAskedForWhileAnotherWakesLoadsAfterTheNextFrame) {
    content->Write(
        "scenes/Splash.json",
        R"({"objects": [{"name": "Splash", "components": [{"type": "MovesOn", "fields": {"next": "One"}}]}]})");
    ASSERT_EQ(SceneManager::LoadSceneNow("Splash"), "");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Splash");
    EXPECT_NE(GameObject::Find("Splash"), nullptr);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    EXPECT_NE(GameObject::Find("InOne"), nullptr);

    SceneManager::AddSceneLoaded([](Scene& s, LoadSceneMode) {
        if (s.name() == "One") SceneManager::LoadScene("Two");
    });
    ASSERT_EQ(SceneManager::LoadSceneNow("One"), "");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
}

// A button pressed outside a frame (as a test does) whose click changes the scene:
// the button and its event are still running, so the load waits for the next frame.
TEST_F(SceneTest, ASceneAskedForByAnEventLoadsOnceTheEventIsDone) {
    ASSERT_EQ(SceneManager::LoadSceneNow("One"), "");
    GameObject* button = GameObject::Create("Button");
    EventList onClick;
    onClick.AddListener([] { SceneManager::LoadScene("Two"); });
    bool ranAfter = false;
    onClick.AddListener([&] { ranAfter = GameObject::Find("Button") == button; });
    onClick.Invoke();
    EXPECT_TRUE(ranAfter) << "the rest of the event ran in the old scene";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
}

TEST_F(SceneTest, WhatAnObjectLeavesBehindAsItsSceneGoesGoesWithTheScene) {
    content->Write("scenes/Dropper.json",
                   R"({"objects": [{"name": "Dropper", "components": [{"type": "LeavesADrop"}]}]})");
    ASSERT_EQ(SceneManager::LoadSceneNow("Dropper"), "");
    ASSERT_EQ(SceneManager::LoadSceneNow("One"), "");
    EXPECT_EQ(GameObject::Find("Drop"), nullptr);
    Frames(2);
    EXPECT_NE(GameObject::Find("InOne"), nullptr);
}

}  // namespace
