// Stuns and shots: the entity drops out of the machine, lies still for its time and
// stands up where its waist is, posing; a second request meanwhile is ignored.
#include "AiWorld.h"
#include "ai/ActiveStateDecision.h"
#include "game_flow/StoredKeys.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

class StunTest : public velmoor_test::AiWorld {
protected:
    // Armed and patrolling toward (6, 0, 0); the waist is where the body will stand up.
    void Arm(bool powerUp) {
        // The power-up is stored before the entity is created, so it is already there when the
        // entity starts.
        Bake();
        PlayerAt({0, 0, -10});
        if (powerUp) StoredKeys::powerupe1.Write(1);
        // Set with or without the power-up. The plain stun still lasting 11 s and not 16 shows
        // that these seconds count only with it.
        stats->timeStun = 5;
        Entity({0, 0, 0}, 90.0f, {{0, 0, 0}, {6, 0, 0}});
        Frames(1);
        entity->StateDefault();
        entity->CalculatePath({6, 0, 0});
        Frames(30);
        ASSERT_EQ(entity->currentState.get(), patrol);
        // The entity must really be moving, or the zero speed checked after a stun would prove
        // nothing.
        ASSERT_GT(Vec::Magnitude(agent->velocity()), 0.5f) << "walking";
    }
    // Moves the waist as a falling body would.
    void FallTo(const Vec3& where) { entity->cintura->SetPosition(where); }
    // Both flags are needed: an entity in a cinematic, for example, is not knocked out, as
    // hasFiredOne stays false there.
    bool KnockedOut() const { return !entity->aiActive && entity->hasFiredOne; }
};

TEST_F(StunTest, AStunStopsTheEntityDeadForOnePlusItsStunSecondsThenItPosesAtItsWaist) {
    Arm(false);
    entity->Aturdida();
    EXPECT_TRUE(KnockedOut());
    EXPECT_EQ(Vec::Magnitude(agent->velocity()), 0.0f);
    EXPECT_TRUE(agent->isStopped);
    const Vec3 lying = entity->transform()->position();
    // The waist ends 1 up and 1 along z. Only the move along z should show in where the entity
    // stands up, as it returns to the ground.
    FallTo(lying + Vec3(0.0f, 1.0f, 1.0f));

    entity->Aturdida();   // a second stun
    entity->Disparado();  // and a shot meanwhile
    EXPECT_TRUE(log.Contains("hemos recibido shoot"));
    EXPECT_TRUE(agent->enabled()) << "the shot did not rag-doll the stunned body";

    // 11 s are 660 frames. The state is checked at 650 and again at 670, so the end may fall up to
    // ten frames early or late.
    Frames(60 * 11 - 10);
    EXPECT_TRUE(KnockedOut()) << "11 s are 1 + realTimeStun 10";
    EXPECT_EQ(entity->currentState.get(), cinema);
    EXPECT_LT(Vec::Distance(entity->transform()->position(), lying), 0.05f) << "lay still";
    Frames(20);
    EXPECT_FALSE(KnockedOut());
    EXPECT_TRUE(entity->aiActive);
    EXPECT_EQ(entity->currentState.get(), pose);
    EXPECT_LT(Vec::Distance(entity->transform()->position(), lying + Vec3(0, 0, 1)), 0.15f)
        << "stood up at its waist";
}

TEST_F(StunTest, ThePowerUpAddsTheStatsStunSeconds) {
    Arm(true);
    EXPECT_EQ(entity->realTimeStun, 15);
    entity->Aturdida();
    // 1 + 10 + 5 = 16 s, or 960 frames, checked at 950 and 970.
    Frames(60 * 16 - 10);
    EXPECT_TRUE(KnockedOut());
    Frames(20);
    EXPECT_FALSE(KnockedOut());
}

TEST_F(StunTest, APausedStunHoldsTheEntityDownUntilItRestartsFromTheBeginning) {
    Arm(false);
    entity->Aturdida();
    Frames(60 * 5);
    entity->WaitAturdida();
    EXPECT_TRUE(log.Contains("paramos la chica cuando quedaba10"));
    // Longer than the whole stun, so a timer still running would have released the entity by now.
    Frames(60 * 20);
    EXPECT_TRUE(KnockedOut());
    entity->ReanudaStun();
    // The full 11 s are waited again, not the 6 s that were left at the pause.
    Frames(60 * 11 - 10);
    EXPECT_TRUE(KnockedOut());
    Frames(20);
    EXPECT_FALSE(KnockedOut());
}

TEST_F(StunTest, AShotRagDollsTheBodyForTwoSecondsAndRevivesItWhereItFell) {
    Arm(false);
    entity->Disparado();
    EXPECT_TRUE(KnockedOut());
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(entity->GetComponent<Animator>()->enabled()) << "the bones are left to physics";
    EXPECT_EQ(entity->currentState.get(), cinema);
    FallTo({2, 0.3f, 3});
    // Had this stun been accepted, its 11 s would hold the entity down well past the 2 s checked
    // below.
    entity->Aturdida();  // ignored while down
    Frames(60 * 2 - 10);
    EXPECT_TRUE(KnockedOut());
    Frames(20);
    EXPECT_FALSE(KnockedOut());
    EXPECT_TRUE(agent->enabled());
    EXPECT_TRUE(entity->GetComponent<Animator>()->enabled());
    EXPECT_EQ(entity->currentState.get(), pose);
    // It stands at the waist's x and z but at ground height, not at 0.3.
    EXPECT_LT(Vec::Distance(entity->transform()->position(), {2, 0, 3}), 0.15f);
}

TEST_F(StunTest, NoStunDuringTheKillOrACinematic) {
    Arm(false);
    entity->SoloCinematico();
    entity->Aturdida();
    EXPECT_FALSE(entity->hasFiredOne);
    // Ends the cinematic so that the second half starts from a patrolling entity, and only the
    // kill can block the stun.
    entity->FinCinematica();
    ASSERT_EQ(entity->currentState.get(), patrol);
    // No frame runs before the stun, so the request for a kill is enough to block it, even before
    // the kill itself has begun.
    entity->atacando = true;
    entity->Aturdida();
    EXPECT_FALSE(entity->hasFiredOne);
}

}  // namespace
