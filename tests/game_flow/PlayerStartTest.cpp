// The start point moves to one of its five checkpoints, with its rotation; other
// numbers, and a checkpoint the scene left unset, leave it where it is.
#include "game_flow/PlayerStart.h"
#include "platform/core/GameObject.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using orvane::PlayerStart;

namespace {

class PlayerStartTest : public velmoor_test::EngineTest {
protected:
    PlayerStartTest() {
        start = GameObject::Create("PuntoIni")->AddComponent<PlayerStart>();
        // Home lies at negative x and z, away from the checkpoints, whose x runs from 1 to 5. A
        // start point that stayed put can therefore not be taken for one that moved.
        start->transform()->SetPosition(kHome);
        // Pointers to the five separate fields let the loop fill them by index, in the same order
        // as the numbers MueveCheck takes.
        Ref<Transform>* checkpoints[] = {&start->checkP0, &start->checkP1, &start->checkP2, &start->checkP3,
                                         &start->checkP4};
        for (int i = 0; i < 5; ++i) {
            Transform* t = GameObject::Create("Check" + std::to_string(i))->transform();
            t->SetPosition(Place(i));
            // Each checkpoint has its own yaw as well as its own place: number 3 stands at (4, 0,
            // 6) and is turned by 90 degrees. The largest yaw is 120, so it reads back without
            // wrapping.
            t->SetEulerAngles({0, 30.0f * static_cast<float>(i), 0});
            *checkpoints[i] = t;
        }
    }
    static Vec3 Place(int i) { return {static_cast<float>(i) + 1.0f, 0.0f, 2.0f * static_cast<float>(i)}; }
    static constexpr Vec3 kHome{-5, 0, -5};

    PlayerStart* start = nullptr;
};

TEST_F(PlayerStartTest, TakesThePositionAndRotationOfEachCheckpoint) {
    // The start point is not put back between rounds, so each move begins at the previous
    // checkpoint and must replace its position and rotation.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        start->MueveCheck(i);
        EXPECT_NEAR(Vec::Distance(start->transform()->position(), Place(i)), 0.0f, 1e-5f);
        EXPECT_NEAR(start->transform()->eulerAngles().y, 30.0f * static_cast<float>(i), 1e-3f);
    }
}

TEST_F(PlayerStartTest, OtherNumbersAndAnUnsetCheckpointLeaveItWhereItIs) {
    // The numbers just outside 0 to 4 on either side. They are ignored silently, and the empty log
    // is checked before the unset checkpoint adds its warning.
    start->MueveCheck(-1);
    start->MueveCheck(5);
    EXPECT_TRUE(log.Messages().empty());
    start->checkP3 = nullptr;
    start->MueveCheck(3);
    // One check covers all three calls, because a move made by any of them would have left the
    // start point away from home.
    EXPECT_NEAR(Vec::Distance(start->transform()->position(), kHome), 0.0f, 1e-5f);
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ::testing::ElementsAre("PlayerStart:: 'PuntoIni' has no checkP3; the start point stays where it is. "
                               "Set the checkpoint in the scene."));
}

}  // namespace
