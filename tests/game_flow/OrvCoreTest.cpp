// The level core: what it makes, in which order, what it readies before handing
// over to the level controller, a second core in the scene, and putting the player
// and the camera at the start point.
#include "LevelWorld.h"
#include "game_flow/OrvCore.h"
#include "game_flow/PlayerStart.h"
#include "platform/core/Transform.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "ui/OrvMenu.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class OrvCoreTest : public velmoor_test::LevelWorld {
protected:
    Transform* PlayerBody() const { return orvane::OrviPlayer::Instance()->transform(); }
    orvane::CamController* Cam() const { return orvane::CamController::Instance(); }
    Transform* Start() const { return Object("Start")->transform(); }
};

TEST_F(OrvCoreTest, MakesTheLevelInOrderThenHandsOverWithEverythingReady) {
    Load(velmoor_test::LevelScene{.name = "Nivel1", .levelController = "probe"});
    const auto* probe = Object("Probe")->GetComponent<velmoor_test::LevelProbe>();
    ASSERT_EQ(probe->openings, 1);
    // What the core made follows the scene's own objects, the core last among them;
    // the pause menu, made first, went over to the objects kept across loads.
    const std::vector<std::string>& roots = probe->rootsAtOpening;
    const auto core = std::find(roots.begin(), roots.end(), "LevelCore");
    ASSERT_NE(core, roots.end());
    EXPECT_THAT(
        std::vector<std::string>(core + 1, roots.end()),
        ElementsAre("EventSystem", "InputManager", "LevelPlayer", "InGameHud", "MenuHud", "InteractionCore"));
    ASSERT_NE(orvane::OrvMenu::Instance(), nullptr);
    EXPECT_EQ(orvane::OrvMenu::Instance()->objectName(), "MenuPausa");
    EXPECT_TRUE(probe->hudReady);
    EXPECT_TRUE(probe->managerReady);
    EXPECT_TRUE(probe->cameraReady);
    EXPECT_EQ(Cam()->player.get(), PlayerBody());
    // Made at the start point.
    EXPECT_EQ(PlayerBody()->position(), Start()->position());
    EXPECT_TRUE(orvane::OrvCore::Instance()->initialized);
    // Each part found the ones it needs; only the bare test HUD misses its hints.
    for (const std::string& error : log.Messages(LogLevel::Error))
        EXPECT_THAT(error, ::testing::StartsWith("QelDefaultHUD::"));
}

TEST_F(OrvCoreTest, ASecondCoreRemovesItselfWithoutMakingAnything) {
    Load(velmoor_test::LevelScene{.name = "Nivel1", .levelController = "probe"});
    orvane::OrvCore* first = orvane::OrvCore::Instance();
    Ref<GameObject> second = TemplateRef{"LevelCore"}.Instantiate();
    Step(1);
    EXPECT_FALSE(second);  // gone at the end of the frame
    EXPECT_EQ(orvane::OrvCore::Instance(), first);
    int players = 0;
    for (const auto& g : SceneManager::GetActiveScene()->objects()) players += g->name() == "LevelPlayer";
    EXPECT_EQ(players, 1);
    EXPECT_EQ(Object("Probe")->GetComponent<velmoor_test::LevelProbe>()->openings, 1);
}

// Checkpoints of the scene: 0 (1, 0.95, 1) facing +x, 1 (5, 0.95, -3) facing -z, 2
// (-6, 0.95, 4) facing -x.
struct PlaceRow {
    const char* name;
    void (orvane::OrvCore::*place)();
    Vec3 at;
    float yaw;
};

class Placing : public OrvCoreTest, public ::testing::WithParamInterface<PlaceRow> {};

TEST_P(Placing, MovesTheStartPointToItsCheckpointAndThePlayerWithIt) {
    const PlaceRow& row = GetParam();
    Load(velmoor_test::LevelScene{.name = "Nivel1", .levelController = "probe"});
    (orvane::OrvCore::Instance()->*row.place)();
    EXPECT_EQ(Start()->position(), row.at);
    EXPECT_EQ(PlayerBody()->position(), row.at);
    EXPECT_NEAR(Rotation::Angle(PlayerBody()->rotation(), Rotation::Euler(0, row.yaw, 0)), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Checkpoints, Placing,
    ::testing::Values(PlaceRow{"LevelStart", &orvane::OrvCore::ColocaPlayer, {1, 0.95f, 1}, 90},
                      PlaceRow{"MainArea", &orvane::OrvCore::BackToVelmoor, {5, 0.95f, -3}, 180},
                      PlaceRow{"Hub", &orvane::OrvCore::BackToHub, {-6, 0.95f, 4}, -90}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(OrvCoreTest, ReloadPutsPlayerAndCameraAtTheStartAndLooksFromThere) {
    Load(velmoor_test::LevelScene{.name = "Nivel1", .levelController = "probe"});
    Start()->SetPositionAndRotation({3, 0.95f, 2}, Rotation::Euler(0, 45, 0));
    Cam()->canLook = false;
    orvane::OrvCore::Instance()->Reload();
    EXPECT_EQ(PlayerBody()->position(), Vec3(3, 0.95f, 2));
    EXPECT_EQ(Cam()->transform()->position(), Vec3(3, 0.95f, 2));
    EXPECT_NEAR(Cam()->desiredX, 45.0f, 0.01f);
    EXPECT_NEAR(Cam()->desiredY, 0.0f, 0.01f);
    EXPECT_TRUE(Cam()->canLook);
    // The next frames look from the eyes, facing where the start point faces.
    Step(2);
    EXPECT_NEAR(Rotation::Angle(PlayerBody()->rotation(), Rotation::Euler(0, 45, 0)), 0.0f, 0.01f);
}

}  // namespace
