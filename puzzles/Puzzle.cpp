/*
 * Runs a sliding-tile board from building to solving. Start builds the grid from the listed tiles,
 * StartShuffle mixes it with legal moves, and then taps are queued and served one at a time.
 * Shuffle and player moves both go through MoveBlock, which swaps a tile with the hole and raises
 * blockIsMoving; OnBlockFinishedMoving must follow each slide, as it lowers the flag and triggers
 * the next move. The state field decides which kind of move comes next and whether taps count at
 * all.
 */
#include "puzzles/Puzzle.h"

#include "audio_fx/SoundManager.h"
#include "game_flow/StoredKeys.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "puzzles/Block.h"

#include <array>
#include <string>

using platform::Debug;
using platform::Vec2i;
using platform::Vec3;

namespace {

void PlaySound(const char* name) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido(name);
}

// How far from the eye a tapped tile may be, in metres.
constexpr float kTapReach = 3.0f;

// The shuffle's directions, tried in this order from a random start.
constexpr std::array<Vec2i, 4> kShuffleDirections{Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)};

}  // namespace

const char* ToString(PuzzleState state) {
    switch (state) {
        case PuzzleState::Solved:
            return "Solved";
        case PuzzleState::Shuffling:
            return "Shuffling";
        case PuzzleState::InPlay:
            return "InPlay";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Stored levels 0 to 3 give 10, 12, 14 and 16 shuffle moves, and 2 and 3 also change the
// materials. Another value leaves shuffleLength as it was set.
void Puzzle::Awake() {
    facil = StoredKeys::Dificil.ReadInt();
    switch (facil) {
        case 0:
            shuffleLength = 10;
            break;
        case 1:
            shuffleLength = 12;
            break;
        case 2:
            shuffleLength = 14;
            CambiaMat();
            break;
        case 3:
            shuffleLength = 16;
            CambiaMat();
            break;
        default:
            break;
    }
}

void Puzzle::Start() {
    CreatePuzzle();
}

void Puzzle::Update() {
    if (state != PuzzleState::InPlay) return;
    for (const platform::PointerEvent& event : platform::Input::pointerEvents())
        if (event.kind == platform::PointerEvent::Kind::Down) TapAt(event.position);
}

// Casts a ray from the eye through the pressed point. The first collider within reach decides, so
// an object in front of a tile takes the tap.
void Puzzle::TapAt(platform::Vec2 screenPoint) {
    platform::Camera* view = platform::Camera::main();
    if (!view) return;
    // A press on a HUD button is the button's; the look zone under the rest of the
    // screen lets taps through.
    if (platform::EventSystem* ui = platform::EventSystem::current())
        if (platform::GameObject* widget = ui->Raycast(screenPoint))
            if (widget->GetComponentInParent<platform::Selectable>()) return;
    const Vec3 eye = view->transform()->position();
    // A depth of 1 puts the point in front of the eye; the subtraction below then yields a
    // direction.
    const Vec3 through = view->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f});
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(eye, glm::normalize(through - eye), hit, kTapReach)) return;
    Block* tile = hit.collider->GetComponent<Block>();
    // Each board in play sees the same press, so a tile answers only through the board it belongs
    // to.
    if (tile && tile->miPuzz.get() == this) tile->DaleClick();
}

// Works on mblocks, not blocks, because Awake calls this before Start has built the grid.
void Puzzle::CambiaMat() {
    for (const platform::Ref<platform::GameObject>& tile : mblocks)
        if (tile)
            if (platform::Renderer* look = tile->GetComponent<platform::Renderer>())
                look->SetSharedMaterial(matFichas.get());
    if (platform::Renderer* board = GetComponent<platform::Renderer>())
        board->SetSharedMaterial(matFond.get());
}

void Puzzle::CreatePuzzle() {
    // A negative setting becomes 0 here and is turned down below, instead of wrapping to a huge
    // size.
    const size_t line = blocksPerLine > 0 ? static_cast<size_t>(blocksPerLine) : 0;
    const size_t squares = line * line;
    if (line < 3 || mblocks.size() != squares) {
        Debug::LogError("Puzzle:: '" + objectName() + "' lists " + std::to_string(mblocks.size()) +
                        " tiles for " + std::to_string(blocksPerLine) +
                        " per line; it needs blocksPerLine x blocksPerLine tiles, at least nine. The board "
                        "stays unbuilt.");
        return;
    }
    // Filled apart from blocks, so a bad tile halfway through leaves the board's own grid
    // untouched.
    std::vector<platform::Ref<Block>> grid(squares);
    for (size_t i = 0; i < squares; ++i) {
        Block* tile = mblocks[i] ? mblocks[i]->GetComponent<Block>() : nullptr;
        if (!tile) {
            Debug::LogError("Puzzle:: '" + objectName() + "' tile " + std::to_string(i) +
                            " is missing or has no Block. The board stays unbuilt.");
            return;
        }
        grid[i] = tile;
    }
    blocks = std::move(grid);
    inputs.clear();
    for (int y = 0; y < blocksPerLine; ++y)
        for (int x = 0; x < blocksPerLine; ++x) {
            // Row by row: with 4 per line, x = 1 and y = 2 is tile 9.
            const int listed = y * blocksPerLine + x;
            Block* tile = blocks[static_cast<size_t>(listed)].get();
            tile->Init({x, y});
            if (listed == kHoleListPosition) emptyBlock = tile;
        }
}

// Returns nullptr for a square off the board or while the board is unbuilt, so the index below
// stays in range.
Block* Puzzle::BlockAt(Vec2i square) const {
    if (!OnBoard(square) || blocks.empty()) return nullptr;
    return blocks[static_cast<size_t>(square.y * blocksPerLine + square.x)].get();
}

bool Puzzle::OnBoard(Vec2i square) const {
    return square.x >= 0 && square.x < blocksPerLine && square.y >= 0 && square.y < blocksPerLine;
}

// The registered way to start a shuffle; StartShuffle itself is not registered.
void Puzzle::Mezclandolo() {
    StartShuffle();
}

void Puzzle::StartShuffle() {
    if (!Built()) {
        Debug::LogWarning("Puzzle:: '" + objectName() + "' has no board to shuffle.");
        return;
    }
    // Set before the first move, because OnBlockFinishedMoving chains further moves only in this
    // state. With a length of 10, the first move leaves 9 to go, and play begins once the tenth
    // slide has ended.
    state = PuzzleState::Shuffling;
    shuffleMovesRemaining = shuffleLength;
    emptyBlock->gameObject()->SetActive(false);
    MakeNextShuffleMove();
}

// Moves the hole one square in a random direction. From start 2 the directions are tried in the
// order 2, 3, 0, 1. Even in a corner two neighbours exist and at most one is ruled out as a step
// back, so a move is found.
void Puzzle::MakeNextShuffleMove() {
    const int start = platform::Random::Range(0, 4);
    for (int i = 0; i < 4; ++i) {
        const Vec2i offset = kShuffleDirections[static_cast<size_t>((start + i) % 4)];
        // Opposite steps add up to zero: after (1, 0), the step (-1, 0) would only undo the last
        // move.
        if (offset + prevShuffleOffset == Vec2i(0)) continue;
        const Vec2i square = emptyBlock->coord + offset;
        if (!OnBoard(square)) continue;
        MoveBlock(BlockAt(square), shuffleMoveDuration);
        PlaySound("PickPaper");
        prevShuffleOffset = offset;
        --shuffleMovesRemaining;
        return;
    }
}

// Checks the state itself, since it is also a registered operation and can be reached without
// Update. Taps made during a slide wait in inputs and are served in order.
void Puzzle::PlayerMoveBlockInput(Block* blockToMove) {
    if (state != PuzzleState::InPlay || !blockToMove) return;
    inputs.emplace_back(blockToMove);
    MakeNextPlayerMove();
}

void Puzzle::MakeNextPlayerMove() {
    // A tap on a tile that is not beside the hole leaves blockIsMoving down, so the loop goes on
    // to the next tap; a real move raises it and ends the loop. Whether a tile is beside the hole
    // is judged when its tap is served, not when it was made.
    while (!inputs.empty() && !blockIsMoving) {
        const platform::Ref<Block> tile = inputs.front();
        inputs.pop_front();
        if (tile) MoveBlock(tile.get(), defaultMoveDuration);
        PlaySound("PickPaper");
    }
}

void Puzzle::MoveBlock(Block* blockToMove, float duration) {
    const Vec2i d = blockToMove->coord - emptyBlock->coord;
    // Only a direct neighbour passes: (1, 0) gives 1, while the diagonal (1, 1) gives 2, (2, 0)
    // gives 4 and the hole itself 0.
    if (d.x * d.x + d.y * d.y != 1) return;
    // Both squares are copied first, as the coords are overwritten below. Grid and coords must
    // change together, or BlockAt would return a tile that believes it is elsewhere.
    const Vec2i tileSquare = blockToMove->coord;
    const Vec2i holeSquare = emptyBlock->coord;
    blocks[static_cast<size_t>(tileSquare.y * blocksPerLine + tileSquare.x)] = emptyBlock;
    blocks[static_cast<size_t>(holeSquare.y * blocksPerLine + holeSquare.x)] = blockToMove;
    blockToMove->coord = holeSquare;
    emptyBlock->coord = tileSquare;

    platform::Transform* hole = emptyBlock->transform();
    // Saved before the hole jumps to the tile's place, since it is where the tile must slide to.
    // The hole moves at once; only the tile takes time.
    const Vec3 holePosition = hole->localPosition();
    hole->SetLocalPosition(blockToMove->transform()->localPosition());
    blockToMove->MoveToPosition(holePosition, duration);
    blockIsMoving = true;
}

void Puzzle::OnBlockFinishedMoving() {
    // Lowered first, because the next move started below raises it again.
    blockIsMoving = false;
    // Comes before the state tests: if it sets Solved, neither a shuffle move nor a waiting tap
    // follows.
    CheckIfSolved();
    if (state == PuzzleState::Shuffling) {
        if (shuffleMovesRemaining > 0)
            MakeNextShuffleMove();
        else
            state = PuzzleState::InPlay;
    }
    if (state == PuzzleState::InPlay) MakeNextPlayerMove();
}

// The first tile away from its starting square ends the check. The hidden hole tile is in the grid
// too, so it also has to be home.
void Puzzle::CheckIfSolved() {
    for (const platform::Ref<Block>& tile : blocks)
        if (!tile->IsAtStartingCoord()) return;
    Debug::Log(std::string("Estamos ") + ToString(state));
    state = PuzzleState::Solved;
    // Taps left over are dropped, or a later shuffle would serve them.
    inputs.clear();
    PlaySound("PuzzleOk");
    // The puzzle's reward: the door stops asking for an inventory object.
    if (doorFinal) doorFinal->requiereObjetoInventario = false;
    // StartShuffle hid this tile to make the hole; showing it again completes the picture.
    emptyBlock->gameObject()->SetActive(true);
}

VELMOOR_ENUM(PuzzleState, {"Solved", 0}, {"Shuffling", 1}, {"InPlay", 2});

VELMOOR_COMPONENT(Puzzle, platform::Behaviour) {
    type.Field("doorFinal", &Puzzle::doorFinal)
        .Field("blocksPerLine", &Puzzle::blocksPerLine)
        .Field("shuffleLength", &Puzzle::shuffleLength)
        .Field("defaultMoveDuration", &Puzzle::defaultMoveDuration)
        .Field("shuffleMoveDuration", &Puzzle::shuffleMoveDuration)
        .Field("state", &Puzzle::state)
        .Field("matFond", &Puzzle::matFond)
        .Field("matFichas", &Puzzle::matFichas)
        .Field("mblocks", &Puzzle::mblocks)
        .Field("blocks", &Puzzle::blocks)
        .Field("emptyBlock", &Puzzle::emptyBlock)
        .Field("blockIsMoving", &Puzzle::blockIsMoving)
        .Field("shuffleMovesRemaining", &Puzzle::shuffleMovesRemaining)
        .Field("prevShuffleOffset", &Puzzle::prevShuffleOffset)
        .Field("facil", &Puzzle::facil)
        .Operation("Mezclandolo", &Puzzle::Mezclandolo)
        .Operation("PlayerMoveBlockInput", &Puzzle::PlayerMoveBlockInput)
        .Operation("OnBlockFinishedMoving", &Puzzle::OnBlockFinishedMoving);
}
