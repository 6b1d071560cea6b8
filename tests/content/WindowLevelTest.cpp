// The window level's own wiring, driven headless in the real scene: one of its two
// exits opens on each visit and leads back to the hub with the level done, and the
// bay at the far end of the gallery kills the player with the face at the window.
#include "platform/app/Runner.h"
#include "platform/cinema/PlayableDirector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

class WindowLevel : public velmoor_test::EngineTest {
protected:
    WindowLevel() {
        RunOptions options;
        options.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, options);
    }
    // The scene in play: 4.5 s of black after its start, and a little more.
    void Play(uint32_t seed) {
        Random::InitState(seed);
        ASSERT_EQ(SceneManager::LoadSceneNow("NivelVentana"), "");
        Frames(330);
    }
    static bool Active(const char* name) {
        GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
};

TEST_F(WindowLevel, OneOfTheTwoExitsOpensOnEachVisit) {
    // A handful of seeds draws both doors: neither is ever missing, nor both open.
    bool westSeen = false, eastSeen = false;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Play(seed);
        const bool west = Active("ExitWest"), east = Active("ExitEast");
        EXPECT_NE(west, east) << "seed " << seed;
        westSeen |= west;
        eastSeen |= east;
    }
    EXPECT_TRUE(westSeen && eastSeen);
}

TEST_F(WindowLevel, TheBayAtTheEndOfTheGalleryKillsWithTheFaceAtTheWindow) {
    Play(7);
    GameObject* scare = GameObject::Find("WindowScare");
    ASSERT_TRUE(scare);
    GameObject* face = scare->GetComponent<PlayableDirector>()->GetBinding("Face");
    ASSERT_TRUE(face);
    EXPECT_FALSE(face->activeSelf()) << "nothing at the window until the player comes";

    orvane::OrviPlayer::Instance()->transform()->SetPosition({22.0f, 0.95f, -2.5f});
    Frames(2);
    ASSERT_FALSE(log.Contains("Jumpscare!")) << "the gallery short of the bay is safe";
    orvane::OrviPlayer::Instance()->transform()->SetPosition({24.8f, 0.95f, -2.5f});
    Frames(3);
    EXPECT_TRUE(log.Contains("Jumpscare!"));
    EXPECT_TRUE(orvane::OrviPlayer::Instance()->muriendo);
    EXPECT_TRUE(face->activeSelf());

    Frames(40);  // the face pressed to the glass, then the view falls to the floor
    EXPECT_TRUE(log.Contains("Disable thus"));
    EXPECT_FALSE(face->activeSelf()) << "gone once the player is down";
    Frames(60);
    EXPECT_EQ(orvane::OrviPlayer::Instance()->GetComponent<orvane::Salud>()->vidas, 1)
        << "a death of the player's own, counted";
}

}  // namespace
