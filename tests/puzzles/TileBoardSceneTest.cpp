// The TileBoard scene played headless: stepping up to the board shuffles it, and
// sliding the tiles back by aiming at each and using it unlocks the room door; a
// tile is tapped on the screen as well.
#include "interaction/InteractionManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "puzzles/Block.h"
#include "puzzles/Puzzle.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

class TileBoardScene : public velmoor_test::EngineTest {
protected:
    TileBoardScene() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        Random::InitState(5);
        EXPECT_EQ(SceneManager::LoadSceneNow("TileBoard"), "");
        puzzle = GameObject::Find("TilePuzzle")->GetComponent<Puzzle>();
        door = puzzle->doorFinal.get();
        cam = orvane::CamController::Instance();
        manager = orvane::InteractionManagerScript::Instance();
    }
    void LookAt(const Vec3& target) {
        const Vec3 d = target - cam->eyesPosition->position();
        cam->desiredX = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        cam->desiredY = std::atan2(-d.y, std::hypot(d.x, d.z)) * Mathf::Rad2Deg;
        Frames(30);
    }
    void Press(const char* button) {
        engine->input().SetButton(button, true);
        Frames(1);
        engine->input().SetButton(button, false);
        Frames(1);
    }

    // Runs until the shuffle is over; the squares the hole went through.
    std::vector<Vec2i> Shuffle() {
        std::vector<Vec2i> walk;
        for (int frame = 0; frame < 240 && puzzle->state != PuzzleState::InPlay; ++frame) {
            if (puzzle->emptyBlock && (walk.empty() || walk.back() != puzzle->emptyBlock->coord))
                walk.push_back(puzzle->emptyBlock->coord);
            Frames(1);
        }
        return walk;
    }

    Puzzle* puzzle = nullptr;
    orvane::OrvInteraccionActivar* door = nullptr;
    orvane::CamController* cam = nullptr;
    orvane::InteractionManagerScript* manager = nullptr;
};

TEST_F(TileBoardScene, TheShuffledBoardIsSolvedByAimingAtTilesAndUsingThemAndUnlocksTheDoor) {
    ASSERT_TRUE(puzzle && door && cam && manager);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty())
        << testing::PrintToString(log.Messages(LogLevel::Error));
    EXPECT_TRUE(door->requiereObjetoInventario);
    // The player starts in front of the board, inside the volume that shuffles it.
    const std::vector<Vec2i> walk = Shuffle();
    ASSERT_EQ(puzzle->state, PuzzleState::InPlay);
    ASSERT_EQ(walk.size(), 11u);

    // Back along the hole's walk, one aimed use per slide.
    for (size_t i = walk.size() - 1; i-- > 0;) {
        Block* tile = puzzle->BlockAt(walk[i]);
        LookAt(tile->transform()->position());
        ASSERT_EQ(manager->currentInteractableObject.get(), tile->gameObject()) << i;
        Press("Interact");
        Frames(20);
        EXPECT_EQ(tile->coord, walk[i + 1]) << i;
    }
    EXPECT_EQ(puzzle->state, PuzzleState::Solved);
    EXPECT_FALSE(door->requiereObjetoInventario);
    EXPECT_TRUE(puzzle->emptyBlock->gameObject()->activeSelf());
}

TEST_F(TileBoardScene, ATileTappedOnTheScreenSlides) {
    const std::vector<Vec2i> walk = Shuffle();
    ASSERT_EQ(puzzle->state, PuzzleState::InPlay);
    Block* beside = puzzle->BlockAt(walk[walk.size() - 2]);
    Block* away = nullptr;  // a tile not beside the hole, tapped first: it stays
    for (int i = 0; i < 9 && !away; ++i) {
        const Vec2i d = Vec2i(i % 3, i / 3) - puzzle->emptyBlock->coord;
        if (std::abs(d.x) + std::abs(d.y) >= 2) away = puzzle->BlockAt(Vec2i(i % 3, i / 3));
    }
    const Vec2i awaySquare = away->coord;
    LookAt(puzzle->transform()->position());
    for (Block* tile : {away, beside}) {
        const Vec3 onScreen = Camera::main()->WorldToScreenPoint(tile->transform()->position());
        engine->input().PushPointerEvent({PointerEvent::Kind::Down, 0, {onScreen.x, onScreen.y}, {}});
        Frames(1);
        engine->input().PushPointerEvent({PointerEvent::Kind::Up, 0, {onScreen.x, onScreen.y}, {}});
        Frames(20);
    }
    EXPECT_EQ(away->coord, awaySquare);
    EXPECT_EQ(beside->coord, walk.back());
    EXPECT_EQ(puzzle->emptyBlock->coord, walk[walk.size() - 2]);
}

}  // namespace
