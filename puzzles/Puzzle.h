#pragma once
// A sliding tile puzzle: a square board of hand-placed tiles with one hole. Started,
// the board shuffles itself by a short random walk of the hole; the player then taps
// tiles next to the hole to slide them. Once every tile is home again the hidden tile
// shows and the puzzle's door no longer needs its item.
//
// A tile is tapped with the mouse or a finger, or aimed at and used (its activatable's
// event calls the tile's DaleClick).
//
// One slide runs at a time: each shuffle move, and each queued tap, starts from the
// end of the slide before it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace platform {
class GameObject;
class Material;
}  // namespace platform

namespace orvane {
class OrvInteraccionActivar;
}

class Block;

enum class PuzzleState : int { Solved = 0, Shuffling = 1, InPlay = 2 };
const char* ToString(PuzzleState state);

class Puzzle : public platform::Behaviour {
public:
    // The listed tile that starts as the hole: the ninth.
    static constexpr int kHoleListPosition = 8;

    platform::Ref<orvane::OrvInteraccionActivar> doorFinal;  // unlocked on solving
    int32_t blocksPerLine = 4;
    int32_t shuffleLength = 20;  // set from the difficulty at creation
    float defaultMoveDuration = 0.2f;
    float shuffleMoveDuration = 0.1f;
    PuzzleState state = PuzzleState::Solved;
    // The board's and the tiles' look at the two hardest difficulties.
    platform::Ref<platform::Material> matFond, matFichas;
    std::vector<platform::Ref<platform::GameObject>> mblocks;  // every tile, row by row
    std::vector<platform::Ref<Block>> blocks;  // the grid, built at the first frame: BlockAt(x, y)
    platform::Ref<Block> emptyBlock;           // the hole
    std::deque<platform::Ref<Block>> inputs;   // taps not yet served
    bool blockIsMoving = false;
    int32_t shuffleMovesRemaining = 0;
    platform::Vec2i prevShuffleOffset{0};
    int32_t facil = 0;  // the difficulty read at creation

    // The level's start event: shuffle the board.
    void Mezclandolo();
    // A tap on a tile.
    void PlayerMoveBlockInput(Block* blockToMove);
    // A tile's slide has ended.
    void OnBlockFinishedMoving();

    Block* BlockAt(platform::Vec2i square) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CreatePuzzle();
    void StartShuffle();
    void MakeNextShuffleMove();
    void MakeNextPlayerMove();
    void MoveBlock(Block* blockToMove, float duration);
    void CheckIfSolved();
    void CambiaMat();
    bool OnBoard(platform::Vec2i square) const;
    // A press on the screen: the tile of this board under it, if any, is tapped.
    void TapAt(platform::Vec2 screenPoint);
    bool Built() const { return emptyBlock != nullptr; }
};
