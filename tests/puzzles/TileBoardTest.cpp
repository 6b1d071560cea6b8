// The sliding tile puzzle on a 3 x 3 board of tiles one unit apart, the ninth (top
// right) the hole, run through the frame loop at 1/64 s: the difficulty, the
// shuffle's walk of the hole, taps, and the door it unlocks when solved.
#include "audio_fx/SoundManager.h"
#include "game_flow/StoredKeys.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "puzzles/Block.h"
#include "puzzles/Puzzle.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

// Builds a board in code for each case and drives it by calling Mezclandolo or DaleClick and then
// running frames. Build leaves it solved and at rest, and Play goes straight to InPlay without a
// shuffle, so a case starts from a known layout. A slide changes the coordinates of tile and hole
// as it starts, while the tile's position catches up over later frames; checks on squares can
// therefore follow a tap at once, but checks on positions need time to run. Sounds are counted
// from the end of Build.
constexpr double kFrame = 1.0 / 64.0;
constexpr int kLine = 3;
const Vec2i kHoleHome{2, 2};

class TileBoardTest : public velmoor_test::EngineTest {
protected:
    // The recording backend is fetched after the systems are installed, and the door starts locked
    // so that a later unlock can be seen.
    TileBoardTest() {
        Runner::LoadProject();
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        record = Audio::Current()->recording();
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        GameObject* doorObject = GameObject::Create("Door");
        door = doorObject->AddComponent<orvane::OrvInteraccionActivar>();
        door->requiereObjetoInventario = true;
    }

    // The board asleep with its tiles listed row by row, woken as a scene load would.
    void Build(int dificil = 0) {
        // Stored before the board wakes, because waking is when the puzzle takes up the difficulty
        // and derives its shuffle length and materials.
        StoredKeys::Dificil.Write(dificil);
        GameObject* board = GameObject::Create("Board");
        // Off while it is being filled, so the puzzle wakes with its line length, materials and
        // full tile list in place.
        board->SetActive(false);
        board->AddComponent<MeshRenderer>();
        puzzle = board->AddComponent<Puzzle>();
        puzzle->blocksPerLine = kLine;
        puzzle->doorFinal = door;
        puzzle->matFond = Material::Create(nullptr, "Fond");
        puzzle->matFichas = Material::Create(nullptr, "Fichas");
        for (int y = 0; y < kLine; ++y)
            for (int x = 0; x < kLine; ++x) {
                GameObject* tile = GameObject::Create("Tile", board->transform());
                tile->transform()->SetLocalPosition({x, y, 0});
                tile->AddComponent<MeshRenderer>();
                tile->AddComponent<Block>()->miPuzz = puzzle;
                puzzle->mblocks.emplace_back(tile);
            }
        board->SetActive(true);
        Run(kFrame);
        record->Clear();
    }

    // In play on the solved board, as a shuffle's end leaves it.
    void Play() {
        Build();
        puzzle->state = PuzzleState::InPlay;
    }

    // Rounds to whole frames, so the time run is only near the one asked for: 0.1 s is 6.4 frames
    // and runs 6, 0.15 s runs 10, 0.3 s runs 19.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    // The tile whose home is `home`.
    Block* Tile(Vec2i square) const {
        // The list keeps its building order, so this finds a tile by its home wherever it has slid
        // since: home (1, 2) is entry 2 * 3 + 1 = 7. BlockAt looks up by present square instead.
        return puzzle->mblocks[static_cast<size_t>(square.y * kLine + square.x)]->GetComponent<Block>();
    }
    Vec2i Hole() const { return puzzle->emptyBlock->coord; }
    int Plays(const char* group) const { return record->Count(AudioEvent::Kind::Play, group); }
    // Seeds the random source so the next shuffle move tries the directions from `start`.
    static void SeedForStart(int start) {
        // Tries seeds until one draws the wanted start, then seeds again, since the trial draw has
        // used up the value the shuffle must get. The start must be 0 to 3, or the loop never
        // ends.
        for (uint32_t seed = 1;; ++seed) {
            Random::InitState(seed);
            if (Random::Range(0, 4) != start) continue;
            Random::InitState(seed);
            return;
        }
    }

    RecordingAudioBackend* record = nullptr;
    orvane::OrvInteraccionActivar* door = nullptr;
    Puzzle* puzzle = nullptr;
};

TEST_F(TileBoardTest, TheDifficultySetsTheShuffleLengthAndAtTheHardestTheMaterials) {
    struct Row {
        int dificil;
        int shuffleLength;
        bool hardLook;
    };
    // Up to 3 the length is 10 + 2 * difficulty; 7 gets 20, not 24, and the ordinary look. The
    // special materials belong to 2 and 3 alone.
    for (const Row& row :
         std::vector<Row>{{0, 10, false}, {1, 12, false}, {2, 14, true}, {3, 16, true}, {7, 20, false}}) {
        SCOPED_TRACE(row.dificil);
        Build(row.dificil);
        EXPECT_EQ(puzzle->facil, row.dificil);
        EXPECT_EQ(puzzle->shuffleLength, row.shuffleLength);
        // Compared with the flag rather than just expected true, so the easier rows also prove the
        // material was left alone.
        EXPECT_EQ(puzzle->GetComponent<Renderer>()->sharedMaterial() == puzzle->matFond.get(), row.hardLook);
        for (const Ref<GameObject>& tile : puzzle->mblocks)
            EXPECT_EQ(tile->GetComponent<Renderer>()->sharedMaterial() == puzzle->matFichas.get(),
                      row.hardLook);
        Destroy(puzzle->gameObject());
    }
}

TEST_F(TileBoardTest, TheBoardIsBuiltRowByRowWithTheNinthTileTheHole) {
    Build();
    for (int y = 0; y < kLine; ++y)
        for (int x = 0; x < kLine; ++x) {
            EXPECT_EQ(puzzle->BlockAt({x, y}), Tile({x, y}));
            EXPECT_EQ(Tile({x, y})->startingCoord, Vec2i(x, y));
        }
    EXPECT_EQ(puzzle->emptyBlock.get(), Tile(kHoleHome));
    EXPECT_EQ(puzzle->state, PuzzleState::Solved);
}

TEST_F(TileBoardTest, TheShuffleWalksTheHoleTenSlidesOfATenthNeverBackThenPlays) {
    Build();
    Random::InitState(17);
    puzzle->Mezclandolo();
    EXPECT_EQ(puzzle->state, PuzzleState::Shuffling);
    EXPECT_FALSE(puzzle->emptyBlock->gameObject()->activeSelf());
    std::vector<Vec2i> walk{kHoleHome};
    int frames = 0;
    // The limit of 100 frames makes a shuffle that never finishes fail the checks below instead of
    // hanging the run.
    for (; frames < 100 && puzzle->state == PuzzleState::Shuffling; ++frames) {
        if (Hole() != walk.back()) walk.push_back(Hole());
        // Taps while shuffling are not kept for later.
        Tile({0, 0})->DaleClick();
        Run(kFrame);
    }
    EXPECT_EQ(puzzle->state, PuzzleState::InPlay);
    EXPECT_TRUE(puzzle->inputs.empty());
    // The home square plus ten moves. Each move is seen because the hole's square changes when a
    // slide starts and is sampled before every frame.
    ASSERT_EQ(walk.size(), 11u);
    // One sound per slide; the tap made in every frame adds none while shuffling.
    EXPECT_EQ(Plays("PickPaper"), 10);
    for (size_t i = 1; i < walk.size(); ++i) {
        const Vec2i step = walk[i] - walk[i - 1];
        EXPECT_EQ(std::abs(step.x) + std::abs(step.y), 1) << i;
        if (i >= 2) {
            // Two opposite steps add up to zero, as (-1, 0) and (1, 0) do, which would mean the
            // hole went straight back.
            EXPECT_NE(step + (walk[i - 1] - walk[i - 2]), Vec2i(0)) << i;
        }
    }
    // Ten slides of 0.1 s: seven frames each, the next starting in the frame one ends.
    EXPECT_EQ(frames, 70);
}

TEST_F(TileBoardTest, InTheCornerTheFirstAllowedDirectionFromTheRandomStartWins) {
    struct Row {
        Vec2i previous;
        int start;
        Vec2i taken;
    };
    const Vec2i left{-1, 0}, down{0, -1};
    // From the corner (2, 2) only left and down stay on the board. The rows fit a cycle with left
    // at 1 and down at 3: from start 2 with down barred, the search passes 2, 3 and 0 and wraps
    // round to left at 1.
    for (const Row& row : std::vector<Row>{{{0, 0}, 0, left},
                                           {{0, 0}, 1, left},
                                           {{0, 0}, 2, down},
                                           {{0, 0}, 3, down},
                                           {{1, 0}, 0, down},  // came in going right: left is barred
                                           {{1, 0}, 1, down},
                                           {{0, 1}, 2, left},  // came in going up: down is barred
                                           {{0, 1}, 3, left}}) {
        SCOPED_TRACE(testing::Message()
                     << "start " << row.start << " previous " << row.previous.x << "," << row.previous.y);
        Build();
        puzzle->prevShuffleOffset = row.previous;
        // Seeded last before the shuffle, so that nothing else draws from the random source in
        // between.
        SeedForStart(row.start);
        puzzle->Mezclandolo();
        EXPECT_EQ(Hole(), kHoleHome + row.taken);
        EXPECT_EQ(puzzle->prevShuffleOffset, row.taken);
        // The first slide starts inside the call itself, leaving 10 - 1 moves without a frame
        // having run.
        EXPECT_EQ(puzzle->shuffleMovesRemaining, 9);
        Destroy(puzzle->gameObject());
    }
}

TEST_F(TileBoardTest, ATapOnATileNotBesideTheHoleSoundsAndMovesNothing) {
    Play();
    for (Vec2i tapped : {Vec2i(1, 1), Vec2i(0, 0), Vec2i(0, 2)}) {  // diagonal, far, two along
        Tile(tapped)->DaleClick();
        Run(0.3);
        EXPECT_EQ(Tile(tapped)->coord, tapped);
        EXPECT_EQ(Tile(tapped)->transform()->localPosition(), Vec3(tapped.x, tapped.y, 0));
    }
    EXPECT_EQ(Hole(), kHoleHome);
    EXPECT_EQ(Plays("PickPaper"), 3);
    EXPECT_FALSE(puzzle->blockIsMoving);
}

TEST_F(TileBoardTest, ATapDuringASlideWaitsAndSlidesWhenItEnds) {
    Play();
    Block* first = Tile({1, 2});
    Block* second = Tile({0, 2});
    first->DaleClick();
    second->DaleClick();  // beside the hole only once the first has moved
    EXPECT_EQ(first->coord, kHoleHome);
    EXPECT_EQ(second->coord, Vec2i(0, 2));
    // The waiting tap is silent until its turn comes; its sound is counted only after the first
    // slide has ended.
    EXPECT_EQ(Plays("PickPaper"), 1);
    Run(0.15);
    // Ten frames, about 0.156 s, do not finish a played slide; the six after them bring it to 0.25
    // s, by which time it has ended and the next has begun.
    EXPECT_EQ(second->coord, Vec2i(0, 2));
    EXPECT_LT(first->transform()->localPosition().x, 2.0f);
    Run(0.1);
    EXPECT_EQ(first->transform()->localPosition(), Vec3(2, 2, 0));
    EXPECT_EQ(second->coord, Vec2i(1, 2));
    EXPECT_EQ(Plays("PickPaper"), 2);
    Run(0.25);
    EXPECT_EQ(second->transform()->localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(Hole(), Vec2i(0, 2));
    // The hole's own object is moved too, two squares left after two slides, so it is in the right
    // place when shown again.
    EXPECT_EQ(puzzle->emptyBlock->transform()->localPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(puzzle->state, PuzzleState::InPlay);
}

TEST_F(TileBoardTest, SlidingEveryTileHomeShowsTheHoleUnlocksTheDoorAndDropsQueuedTaps) {
    Play();
    // Hidden by hand, as a shuffle would do, since Play skips that; otherwise finding it shown at
    // the end would prove nothing.
    puzzle->emptyBlock->gameObject()->SetActive(false);
    Block* tile = Tile({1, 2});
    tile->DaleClick();
    Run(0.3);
    // One tile is away from home, so the end of this slide must not count as solved.
    EXPECT_TRUE(door->requiereObjetoInventario);
    tile->DaleClick();  // back home: solved at the end of this slide
    Tile({1, 1})->DaleClick();
    // This is the telling tap: (2, 1) lies right below the hole's home and would slide if the
    // queue outlived the solving. (1, 1) is diagonal to it and could not move anyway.
    Tile({2, 1})->DaleClick();
    Run(0.3);
    EXPECT_EQ(puzzle->state, PuzzleState::Solved);
    EXPECT_THAT(log.Messages(), testing::Contains("Estamos InPlay"));
    EXPECT_EQ(Plays("PuzzleOk"), 1);
    EXPECT_FALSE(door->requiereObjetoInventario);
    EXPECT_TRUE(puzzle->emptyBlock->gameObject()->activeSelf());
    EXPECT_EQ(Tile({1, 1})->coord, Vec2i(1, 1));
    EXPECT_EQ(Tile({2, 1})->coord, Vec2i(2, 1));
    EXPECT_TRUE(puzzle->inputs.empty());
    // Solved, the board takes no more taps.
    tile->DaleClick();
    // The tile is beside the hole again, so only the solved state keeps it from sliding.
    Run(0.3);
    EXPECT_EQ(tile->coord, Vec2i(1, 2));
}

TEST_F(TileBoardTest, ABoardListingTheWrongNumberOfTilesIsRefusedAndDoesNotShuffle) {
    StoredKeys::Dificil.Write(0);
    GameObject* board = GameObject::Create("Board");
    board->SetActive(false);
    puzzle = board->AddComponent<Puzzle>();
    puzzle->blocksPerLine = kLine;
    // One tile where 3 * 3 = 9 are needed.
    puzzle->mblocks.emplace_back(GameObject::Create("Tile"));
    board->SetActive(true);
    Run(kFrame);
    puzzle->Mezclandolo();
    // The refused board stays at rest: the call neither enters the shuffling state nor needs a
    // hole to move.
    EXPECT_EQ(puzzle->state, PuzzleState::Solved);
    EXPECT_THAT(log.Messages(),
                testing::Contains(testing::HasSubstr("Puzzle:: 'Board' lists 1 tiles for 3 per line")));
}

}  // namespace
