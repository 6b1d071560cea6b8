#include "puzzles/Block.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "puzzles/Puzzle.h"

using platform::Vec3;

void Block::Init(platform::Vec2i start) {
    coord = start;
    startingCoord = start;
}

void Block::MoveToPosition(const Vec3& target, float duration) {
    StartCoroutine(AnimateMove(target, duration), "AnimateMove");
}

void Block::DaleClick() {
    if (miPuzz) miPuzz->PlayerMoveBlockInput(this);
}

platform::Routine Block::AnimateMove(Vec3 target, float duration) {
    const Vec3 start = transform()->localPosition();
    float progress = 0.0f;
    // The first step moves at once, in the frame the slide starts; the tile rests on
    // the target for one frame before the board hears the slide is over.
    while (true) {
        progress += platform::Time::deltaTime() / duration;
        transform()->SetLocalPosition(glm::mix(start, target, platform::Mathf::Clamp01(progress)));
        co_await platform::NextFrame{};
        if (progress >= 1.0f) break;
    }
    transform()->SetLocalPosition(target);
    if (miPuzz) miPuzz->OnBlockFinishedMoving();
}

VELMOOR_COMPONENT(Block, platform::Behaviour) {
    type.Field("coord", &Block::coord)
        .Field("startingCoord", &Block::startingCoord)
        .Field("miPuzz", &Block::miPuzz)
        .Operation("DaleClick", &Block::DaleClick);
}
