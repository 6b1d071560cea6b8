// The kill as the machine starts it: a chase at attack range hands the entity to its
// jump scare, the death is declared at the kind's time and the brain wakes 1.8 s
// later with its kill flags still set until a re-arm.
#include "ai/State.h"
#include "ai/StateController.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "scares/JumpScare.h"
#include "support/ScareWorld.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

constexpr double kFrame = velmoor_test::ScareWorld::kFrame;

struct KindDeath {
    const char* name;
    int32_t kind;
    double deathAt;  // seconds after the kill began
};

class KillThroughTheMachine : public velmoor_test::ScareWorld,
                              public ::testing::WithParamInterface<KindDeath> {};

TEST_P(KillThroughTheMachine, TheDeathComesAtTheKindsTimeAndTheBrainWakesAfterIt) {
    const KindDeath row = GetParam();
    GameObject* body = GameObject::Create(row.name);
    body->SetActive(false);
    body->transform()->SetPositionAndRotation({0, 0, 2}, Rotation::Euler(0, 180, 0));
    Transform* eyes = GameObject::Create("Eyes", body->transform())->transform();
    eyes->SetLocalPosition({0, 1.7f, 0});
    Transform* bone = GameObject::Create("Bone", body->transform())->transform();
    bone->SetLocalPosition({0, 1.5f, 0.4f});
    auto* brain = body->AddComponent<StateController>();
    auto* cinema = static_cast<State*>(AssetDatabase::Add("test/states/Cinema", std::make_unique<State>()));
    auto* chase = static_cast<State*>(AssetDatabase::Add("test/states/Chase", std::make_unique<State>()));
    brain->StCinema = cinema;
    brain->StChase = chase;
    brain->currentState = chase;
    brain->eyes = eyes;
    auto* scare = body->AddComponent<JumpScare>();
    scare->SmilerType = row.kind;
    scare->eyes = eyes;
    scare->boneCamera = bone;
    body->SetActive(true);
    Run(2 * kFrame);

    brain->aiActive = true;
    brain->atacando = true;  // what the chase does at attack range
    Run(kFrame);
    EXPECT_TRUE(brain->golpeando);
    EXPECT_EQ(brain->currentState.get(), cinema);
    EXPECT_FALSE(brain->aiActive);
    Run(row.deathAt - 3 * kFrame);
    EXPECT_FALSE(DeathDeclared());
    Run(5 * kFrame);
    EXPECT_TRUE(DeathDeclared());
    Run(1.8 - 4 * kFrame);
    EXPECT_FALSE(brain->aiActive);
    Run(6 * kFrame);
    EXPECT_TRUE(brain->aiActive) << "the scare gives the brain back";
    EXPECT_TRUE(brain->golpeando);
    EXPECT_TRUE(brain->atacando);
    Run(1.0);
    EXPECT_EQ(log.Count("Ofrece revive"), 1) << "no second kill while the flags stay set";
}

INSTANTIATE_TEST_SUITE_P(Kinds, KillThroughTheMachine,
                         ::testing::Values(KindDeath{"Smiler", JumpScare::kGenericAttack, 2.0},
                                           KindDeath{"Faceling", JumpScare::kFaceling, 2.442},
                                           KindDeath{"PartyGoer", JumpScare::kPartyGoer, 2.0}));

}  // namespace
