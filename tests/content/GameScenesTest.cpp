// The game's first scenes as the player meets them: the start-up scene plays its
// splash and opens the main area on its main menu, with the loader kept across the
// load; and in the main area and the first level every exit the level controller
// may open, every checkpoint and the hub door of level 1 can be walked to from the
// level start over the navigation mesh; the flashlight on the start room's table
// is the player's once taken.
#include "game_flow/GestorCasa.h"
#include "game_flow/GestorDoorHub.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/OrvCore.h"
#include "game_flow/PlayerStart.h"
#include "input/TouchActions.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/TestSupport.h"
#include "ui/OrvHud.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

class GameScenes : public velmoor_test::EngineTest {
protected:
    GameScenes() {
        RunOptions headless;
        headless.headless = true;
        startScene = Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
    }
    std::string startScene;
};

TEST_F(GameScenes, TheStartUpSceneShowsItsSplashAndOpensTheMainAreaOnItsMenu) {
    EXPECT_EQ(startScene, "Loading");
    ASSERT_EQ(SceneManager::LoadSceneNow(startScene), "");
    // The splash lasts 3.2 s of game time; the background load that follows takes as
    // many frames as the machine needs, so the wait is bounded by a generous count.
    Frames(60);
    EXPECT_EQ(engine->activeScene().name(), "Loading") << "the splash is still playing";
    for (int frame = 0; frame < 20000 && engine->activeScene().name() != "Nivel0"; ++frame) Frames(1);
    ASSERT_EQ(engine->activeScene().name(), "Nivel0");
    Frames(1);

    EXPECT_THAT(log.Messages(),
                ::testing::IsSupersetOf({"SceneManager:: loaded 'Loading'", "Cargamos aditive",
                                         "SceneManager:: loaded 'Nivel0'"}));
    ASSERT_NE(LoadLevelScript::Instance(), nullptr) << "the loader lives on into the main area";
    EXPECT_EQ(LoadLevelScript::Instance()->nivel, 0);
    const GameObject* menu = GameObject::Find("MainMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->activeInHierarchy());
    const GestorCasa* level = GameObject::Find("LevelCore")->GetComponent<GestorCasa>();
    EXPECT_EQ(level->mMainMenu.get(), menu->GetComponent<Canvas>());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

struct LevelRow {
    const char* scene;
    int checkpoints;                    // set on the start point, from checkpoint 0 on
    size_t exits;                       // candidate exit doors of the level controller
    int openExits;                      // open once the level has loaded: the drawn one, or level 1's own
    std::vector<int32_t> openHubDoors;  // the numbers of the hub doors open from the start; none: no hub
};

class LevelScenes : public GameScenes, public ::testing::WithParamInterface<LevelRow> {
protected:
    // From the start point to a spot 0.8 m in front of `object`'s door (its -z side).
    void ExpectWalkable(const Vec3& from, const Transform& door, const std::string& what) {
        const Vec3 doorMiddle = door.TransformPoint({0.45f, 0, 0});
        const Vec3 inFront = doorMiddle - door.forward() * 0.8f;
        NavMeshPath path;
        NavMesh::CalculatePath(from, inFront, NavMesh::kAllAreas, path);
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << what;
    }
};

TEST_P(LevelScenes, EveryExitCheckpointAndOpenHubDoorCanBeWalkedToFromTheStart) {
    const LevelRow& row = GetParam();
    // The level number is the loader's, set as its request for the scene sets it.
    LoadLevelScript* loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
    for (const LoadLevelScript::Level& each : LoadLevelScript::kLevels)
        if (each.scene == row.scene) loader->nivel = each.nivel;
    ASSERT_EQ(SceneManager::LoadSceneNow(row.scene), "");
    Frames(1);

    const GameObject* core = GameObject::Find("LevelCore");
    ASSERT_NE(core, nullptr);
    const orvane::OrvCore* orvCore = core->GetComponent<orvane::OrvCore>();
    const GestorCasa* level = core->GetComponent<GestorCasa>();
    ASSERT_NE(orvCore, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(orvCore->mGestorLevel.get(), level);
    const orvane::PlayerStart* start = orvCore->puntoIni.get();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->checkP0.get(), nullptr);
    const Vec3 from = start->checkP0->position();
    EXPECT_LT(glm::distance(start->transform()->position(), from), 0.01f)
        << "the start point waits at checkpoint 0";

    const Ref<Transform>* checkpoints[] = {&start->checkP0, &start->checkP1, &start->checkP2, &start->checkP3,
                                           &start->checkP4};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("checkpoint " + std::to_string(i));
        const Transform* checkpoint = checkpoints[i]->get();
        ASSERT_EQ(checkpoint != nullptr, i < row.checkpoints);
        if (!checkpoint) continue;
        NavMeshPath path;
        NavMesh::CalculatePath(from, checkpoint->position(), NavMesh::kAllAreas, path);
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    }

    ASSERT_EQ(level->salidas.size(), row.exits);
    int open = 0;
    for (const Ref<GameObject>& exit : level->salidas) {
        ASSERT_NE(exit.get(), nullptr);
        open += exit->activeSelf();
        ExpectWalkable(from, *exit->transform(), "exit " + exit->name());
    }
    EXPECT_EQ(open, row.openExits);
    ASSERT_NE(level->doorGoal.get(), nullptr);
    EXPECT_TRUE(level->doorGoal->activeSelf()) << "the guide path leads to an open exit";

    std::vector<int32_t> numbers;
    for (const std::unique_ptr<GameObject>& object : engine->activeScene().objects()) {
        const GestorDoorHub* door = object->GetComponent<GestorDoorHub>();
        if (!door) continue;
        numbers.push_back(door->doorLevel);
        const bool opensAlways =
            std::ranges::find(row.openHubDoors, door->doorLevel) != row.openHubDoors.end();
        EXPECT_EQ(door->manualopen, opensAlways) << "door " << door->doorLevel;
        if (opensAlways)
            ExpectWalkable(from, *object->transform(), "hub door " + std::to_string(door->doorLevel));
    }
    if (!row.openHubDoors.empty())
        EXPECT_THAT(numbers, ::testing::UnorderedElementsAre(1, 37, 188, 277));
    else
        EXPECT_TRUE(numbers.empty());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScenes,
                         ::testing::Values(LevelRow{"Nivel0", 3, 2, 1, {1, 37, 188, 277}},
                                           LevelRow{"Nivel1", 1, 1, 1, {}}, LevelRow{"Nivel2", 1, 2, 1, {}},
                                           LevelRow{"NivelVentana", 1, 2, 1, {}},
                                           LevelRow{"NivelFun", 1, 2, 1, {}}),
                         [](const auto& row) { return std::string(row.param.scene); });

TEST_F(GameScenes, TheFlashlightOnTheStartRoomsTableIsThePlayersOnceTaken) {
    LoadLevelScript* loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
    ASSERT_EQ(SceneManager::LoadSceneNow("Nivel0"), "");
    Frames(1);
    GameObject* flashlight = GameObject::Find("Flashlight");
    ASSERT_NE(flashlight, nullptr);
    flashlight->GetComponent<orvane::OrvInteraccionActivar>()->activate();
    EXPECT_TRUE(loader->haveFlashLight);
    EXPECT_FALSE(flashlight->activeSelf()) << "taken off the table";
    const TouchActions* touch = orvane::OrvHud::Instance()->GetComponent<TouchActions>();
    EXPECT_TRUE(touch->flashBack->gameObject()->activeSelf()) << "the flash button shows";
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

}  // namespace
