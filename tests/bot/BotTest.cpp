// The bot's pieces on real scenes: the door a path crosses, the item a lock sends it
// for (fetched, stored and used), the hiding place it runs to when an entity has the
// player in sight, and the continue offer after a death.
#include "ai/GestorIA.h"
#include "bot/BotPilot.h"
#include "bot/BotRun.h"
#include "bot/BotWorld.h"
#include "bot/TileSlides.h"
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/Puerta.h"
#include "platform/anim/Animator.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "puzzles/GestorPanel.h"
#include "puzzles/Puzzle.h"
#include "services/InstanceADS.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

// The leaf is 1 wide along z, so it reaches 0.5 from its centre, and the margin of 0.2 stretches
// that to 0.7: a walk at z = 0.7 still counts, one at z = 1.0 does not. Along x the box with its
// margin starts at -0.05 - 0.2 = -0.25, so a walk that ends at -0.5 never reaches it.
TEST(BotGeometry, AWalkCrossesABoxOnlyWhereItPassesIt) {
    const Bounds door(Vec3(0, 1, 0), Vec3(0.1f, 2, 1));  // a leaf across the x axis
    struct Row {
        Vec3 a, b;
        bool crosses;
    } rows[] = {
        {{-2, 0, 0}, {2, 0, 0}, true},         // straight through
        {{-2, 0, 0.7f}, {2, 0, 0.7f}, true},   // brushing it within the margin
        {{-2, 0, 1.0f}, {2, 0, 1.0f}, false},  // past its edge
        {{-2, 0, 0}, {-0.5f, 0, 0}, false},    // stopping short
        {{0, 0, -3}, {0, 0, 3}, true},         // along it
        {{-2, 5, 0}, {2, 5, 0}, true},         // the floor plane: height does not matter
    };
    for (const Row& row : rows)
        EXPECT_EQ(SegmentCrossesBox(row.a, row.b, door, 0.2f), row.crosses) << row.a.z << " " << row.b.x;
}

TEST(BotTileSlides, APlanBringsEveryTileHomeInTheFewestSlides) {
    // Boards 3 wide, row by row: what stands on each square by its home; 8 is the hole.
    struct Row {
        // Indexed by square, each value being the home square of the tile that stands there. In
        // the third row the tile for 4 stands on 5 and the tile for 5 on 8, so sliding from 5 and
        // then from 8 finishes the board in 2.
        std::vector<int> homes;
        // Must be the index at which homes holds 8, since the planner is given the hole separately
        // from the board.
        int hole;
        // In the last row all eight tiles stand one square from home, so fewer than 8 slides is
        // impossible; the plan 5, 2, 1, 0, 3, 6, 7, 8 reaches that bound.
        size_t slides;  // the shortest plan's length
    } rows[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 8, 0},  // home already
        {{0, 1, 2, 3, 4, 5, 6, 8, 7}, 7, 1},
        {{0, 1, 2, 3, 8, 4, 6, 7, 5}, 4, 2},
        {{8, 1, 2, 0, 4, 5, 3, 6, 7}, 0, 4},
        {{1, 2, 5, 0, 8, 4, 3, 6, 7}, 4, 8},  // a tile or more away from home each
    };
    for (const Row& row : rows) {
        std::vector<int> board = row.homes;
        int hole = row.hole;
        // The plan lists squares, not tiles: each entry is where the tile to slide stands at that
        // moment, so the plan only makes sense replayed in order.
        const std::vector<int> slides = PlanSlides(board, 3, hole);
        EXPECT_EQ(slides.size(), row.slides);
        for (int square : slides) {
            // Column distance plus row distance must be exactly 1. Comparing indices would not do:
            // squares 2 and 3 are neighbours in the list but lie at opposite ends of two rows, a
            // distance of 3.
            EXPECT_EQ(std::abs(square % 3 - hole % 3) + std::abs(square / 3 - hole / 3), 1)
                << "next to the hole";
            std::swap(board[static_cast<size_t>(square)], board[static_cast<size_t>(hole)]);
            // The tile's old square is the new hole, against which the next slide is checked.
            hole = square;
        }
        EXPECT_EQ(board, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }
    // Each slide swaps a tile with the hole, so with the hole back on its square only an even
    // rearrangement of tiles can be reached, and one swapped pair is odd. The empty plan is also
    // the answer for a solved board, so a caller has to tell the two apart by looking at the
    // board.
    EXPECT_TRUE(PlanSlides({0, 1, 2, 3, 4, 5, 7, 6, 8}, 3, 8).empty())
        << "two tiles swapped: no plan solves it";
}

// The whole text is compared, so key order and spacing count too. Seconds are given to one
// decimal: 212.44 becomes 212.4.
TEST(BotResult, TheLineIsOneJsonObject) {
    EXPECT_EQ(BotRun::ResultLine("Nivel1", "exit", 212.44, 0),
              R"({"level": "Nivel1", "outcome": "exit", "seconds": 212.4, "deaths": 0})");
}

namespace {

class BotOnScene : public velmoor_test::EngineTest {
protected:
    // The ASSERT needs a function returning void, and when it fails it leaves only Load; the
    // calling test carries on, which is why the tests check the objects they look up before using
    // them.
    void Load(const char* scene) {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        ASSERT_EQ(SceneManager::LoadSceneNow(scene), "");
        Frames(1);
    }
    // Frames until `done` or `seconds` pass; whether it came.
    template <class F>
    bool FramesUntil(double seconds, F done) {
        // Time is counted in frames at 60 a second, so 30 seconds allow 1800 frames however fast
        // the machine is. The condition is tested before each frame and once more after the last,
        // so a change made by the final frame still counts.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // The room door east of the test ground's middle room.
    Puerta* EastDoor() const {
        for (const auto& object : engine->activeScene().objects())
            if (auto* door = object->GetComponent<Puerta>(); door && object->transform()->position().x > 2.0f)
                return door;
        return nullptr;
    }
};

}  // namespace

TEST_F(BotOnScene, APathThroughARoomDoorMeetsThatDoorShut) {
    Load("AiTest");
    BotWorld world;
    world.Scan(engine->activeScene());
    Puerta* east = EastDoor();
    ASSERT_NE(east, nullptr);
    NavMeshPath path;
    // This succeeds while the door is shut, so the navigation mesh runs through closed room doors
    // and the bot has to find them on the path itself.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {5.5f, 0, -1.5f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(world.ClosedDoorAcross(path.corners), east);
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {0, 0, -2.2f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(world.ClosedDoorAcross(path.corners), nullptr) << "a walk inside one room";
    // Only the flag changes, and the world is not scanned again, so ClosedDoorAcross has to read
    // the door's present state rather than one remembered from the scan.
    east->isClosed = false;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {5.5f, 0, -1.5f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(world.ClosedDoorAcross(path.corners), nullptr) << "an open door is no obstacle";
}

TEST_F(BotOnScene, ItOpensTheShutDoorOnItsWayBeforeTheOneItWasSentTo) {
    Load("AiTest");
    Puerta* west = nullptr;
    for (const auto& object : engine->activeScene().objects())
        if (auto* door = object->GetComponent<Puerta>(); door && object->transform()->position().x < -2.0f)
            west = door;
    Puerta* east = EastDoor();
    ASSERT_TRUE(west && east);
    // The engine owns the pilot and the returned pointer is only borrowed. The first argument is
    // how many deaths it may continue after, the second the object it is sent to.
    BotPilot* pilot = engine->AddSystem(std::make_unique<BotPilot>(0, east->gameObject()));
    EXPECT_TRUE(FramesUntil(30, [&] { return pilot->goal() == west->gameObject(); }))
        << "the start room's door stands between";
    EXPECT_TRUE(FramesUntil(30, [&] { return !west->isClosed; }));
    // FramesUntil returns as soon as the west door opens, so this looks at the east door at that
    // very moment and proves the order of the two.
    EXPECT_TRUE(east->isClosed);
    EXPECT_TRUE(FramesUntil(30, [&] { return !east->isClosed; }));
}

TEST_F(BotOnScene, ALockedCabinetSendsItForItsKeyWhichItStoresAndUses) {
    Load("TestRoom");
    GameObject* cabinet = nullptr;
    for (const auto& object : engine->activeScene().objects())
        if (auto* lock = object->GetComponent<orvane::OrvInteraccionActivar>();
            lock && lock->RequireInventoryItem())
            if (lock->RequiredItemType() == orvane::InventoryManagerScript::eInventoryItems::KeyRed)
                cabinet = object.get();
    ASSERT_NE(cabinet, nullptr);
    BotWorld world;
    // The cabinet is passed to the scan as the target, the same object the pilot is later sent to.
    world.Scan(engine->activeScene(), cabinet);
    orvane::InteractableInventoryItemScript* key = world.ItemNeededFor(*cabinet);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->InventoryItemType(), orvane::InventoryManagerScript::eInventoryItems::KeyRed);

    BotPilot* pilot = engine->AddSystem(std::make_unique<BotPilot>(0, cabinet));
    const Ref<GameObject> keyObject = key->gameObject();
    EXPECT_TRUE(FramesUntil(60, [&] { return pilot->goal() == keyObject.get(); }))
        << "it goes for the key first";
    // Opening the object it was sent to is what ends the run as an Exit, so the cabinet stands in
    // for a level's exit here.
    EXPECT_TRUE(FramesUntil(60, [&] { return pilot->outcome() == BotOutcome::Exit; }))
        << "it takes the key, comes back and opens the cabinet";
    EXPECT_TRUE(log.Contains("bot: presses Put In Inventory"));
    EXPECT_TRUE(LockOf(*cabinet)->eventHasFiredOnce);
}

TEST_F(BotOnScene, ASecurityDoorDownAcrossThePathAsksForTheSuitAndAStepOnItsPanelOnThisSide) {
    Load("Workshop");
    GestorPanel* panel = nullptr;
    for (const auto& object : engine->activeScene().objects())
        if (auto* found = object->GetComponent<GestorPanel>()) panel = found;
    ASSERT_TRUE(panel && panel->mDoorSecure);
    BotWorld world;
    world.Scan(engine->activeScene());
    const GameObject* suit = world.UsedFor("PickSuite", *panel);
    ASSERT_NE(suit, nullptr);
    EXPECT_NE(suit->name().find("Suit"), std::string::npos) << suit->name();

    const Vec3 door = panel->mDoorSecure->transform()->position();
    for (const float side : {-3.0f, 3.0f}) {
        // The walk runs along z straight through the door, once from each side, so the same panel
        // must be found in both directions.
        const Vec3 from = door + Vec3(0, 0, side), to = door - Vec3(0, 0, side);
        // The mesh stops at the leaf; the walk goes on from there.
        EXPECT_EQ(world.ShutSecurityDoorAcross({from, to}), panel);
        const Vec3 spot = world.PanelSpot(*panel, from);
        // Multiplying by side turns this into one test for both directions: with side -3 an offset
        // of -0.2 gives 0.6 and passes, while 0.2 gives -0.6, the wrong side of the leaf, and
        // fails.
        EXPECT_GT((spot.z - door.z) * side, 0.4f) << "the panel on the walker's side, clear of the leaf";
        EXPECT_LT(std::abs(spot.z - door.z), 1.5f);
        EXPECT_NEAR(spot.x, door.x, 0.01f);
    }
    EXPECT_EQ(world.ShutSecurityDoorAcross({door + Vec3(3, 0, 1), door + Vec3(3, 0, -1)}), nullptr)
        << "a walk beside it";
    panel->doorSecureOpen = true;
    EXPECT_EQ(world.ShutSecurityDoorAcross({door + Vec3(0, 0, -3), door + Vec3(0, 0, 3)}), nullptr)
        << "a raised door is no obstacle";
}

TEST_F(BotOnScene, ADoorATileBoardLocksSendsItToSolveTheBoardByTappingTiles) {
    Load("TileBoard");
    Puerta* door = nullptr;
    for (const auto& object : engine->activeScene().objects())
        if (auto* found = object->GetComponent<Puerta>()) door = found;
    ASSERT_NE(door, nullptr);
    const Puzzle* board = nullptr;
    for (const auto& object : engine->activeScene().objects())
        if (const auto* found = object->GetComponent<Puzzle>()) board = found;
    ASSERT_NE(board, nullptr);
    BotPilot* pilot = engine->AddSystem(std::make_unique<BotPilot>(0, door->gameObject()));
    // Each wait starts at the frame where the one before it stopped, so together they check the
    // order: sent to the board, board in play, board solved, door open.
    EXPECT_TRUE(FramesUntil(30, [&] { return pilot->goal() == board->gameObject(); }))
        << "the door is locked";
    EXPECT_TRUE(FramesUntil(30, [&] { return board->state == PuzzleState::InPlay; }))
        << "stepping up shuffles it";
    EXPECT_TRUE(FramesUntil(60, [&] { return board->state == PuzzleState::Solved; }));
    EXPECT_TRUE(FramesUntil(30, [&] { return !door->isClosed; }));
    EXPECT_FALSE(log.Contains("gives up"));
}

TEST_F(BotOnScene, SeenByTheEntityItHidesAndComesOutOnceItHasGone) {
    Load("AiTest");
    ASSERT_NE(EastDoor(), nullptr);
    BotPilot* pilot = engine->AddSystem(std::make_unique<BotPilot>(0, EastDoor()->gameObject()));
    GestorIA* director = GestorIA::Instance();
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(FramesUntil(15, [&] { return pilot->goal() != nullptr; })) << "play starts";
    // The Smiler has him in sight.
    director->mePuedoEsconde = false;
    // The pilot needs a frame to notice the flag before it can be asked whether it is hiding.
    Frames(1);
    ASSERT_TRUE(pilot->hiding());
    const auto* interaction = orvane::InteractionManagerScript::Instance();
    // Both parts are needed: a dock with docking still in progress means he is on his way in, not
    // yet hidden.
    EXPECT_TRUE(FramesUntil(30, [&] { return interaction->currentDock && !interaction->dockingInProgress; }))
        << "it gets into the hiding place";
    EXPECT_TRUE(FramesUntil(60, [&] { return !pilot->hiding(); }))
        << "and out again once the Smiler has gone";
    EXPECT_FALSE(interaction->currentDock);
}

TEST_F(BotOnScene, AtTheContinueOfferItCountsTheDeathAndContinuesUpToItsLimit) {
    Load("AiTest");
    GameObject::Create("Rewards")->AddComponent<InstanceADS>();  // as a bot run makes it
    ASSERT_NE(EastDoor(), nullptr);
    // A limit of 1 allows one continue: the first death makes the count 1 and play goes on, the
    // second makes it 2 and ends the run.
    BotPilot* pilot = engine->AddSystem(std::make_unique<BotPilot>(1, EastDoor()->gameObject()));
    ASSERT_TRUE(FramesUntil(15, [&] { return pilot->goal() != nullptr; })) << "play starts";
    GameGestor* game = GameGestor::Instance();
    ASSERT_NE(game, nullptr);
    const GameObject* offer = MenuHUD::Instance()->wdContinue.get();
    ASSERT_NE(offer, nullptr);

    game->Muerto(0);
    EXPECT_TRUE(FramesUntil(5, [&] { return log.Contains("Video por continuar"); })) << "its yes is clicked";
    EXPECT_TRUE(FramesUntil(5, [&] { return !offer->activeInHierarchy(); }));
    EXPECT_EQ(pilot->deaths(), 1);
    EXPECT_EQ(pilot->outcome(), BotOutcome::Playing);

    // A second of play separates the deaths, so the second one comes after the continue has taken
    // hold.
    Frames(60);
    game->Muerto(0);
    EXPECT_TRUE(FramesUntil(5, [&] { return pilot->outcome() == BotOutcome::Death; }))
        << "one death too many";
    EXPECT_EQ(pilot->deaths(), 2);
    EXPECT_TRUE(offer->activeInHierarchy()) << "left unanswered";
}
