// The scripted chasers through the frame loop, in the scare world with a baked
// floor: the canned kill's steps on time (the view locked, the hit and the
// knock-down, the player's own death, black, the view given back, and no continue
// window), the wake-up, putting a chaser back for a new attempt, and the boss's
// stand-down. Also the registry rows scene files use.
#include "ai/State.h"
#include "ai/StateController.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "scares/CtrlJumpBoss.h"
#include "scares/CtrlJumpVeza.h"
#include "support/ScareWorld.h"

#include <gmock/gmock.h>

#include <string>

using namespace platform;
using orvane::CamController;

namespace {

// Calls the chasers' methods by hand and steps the frame loop between the calls, so that each
// timed effect is looked for just before and just after it is due. The ChaseTest constructor bakes
// the floor; Sleeper builds an idle chaser and leaves its brain and hands in the fixture's fields,
// which the tests then read and change. Sleeper must therefore run before a test uses either
// field. The last test builds no sleeper and only compares what the registry says about the types.
constexpr double kFrame = velmoor_test::ScareWorld::kFrame;
// An early check stops kBefore short of the due time and a late one kAfter past it, which leaves a
// step room to land a few frames late. The next wait takes kAfter off again, so the slack does not
// add up from step to step.
constexpr double kBefore = 2 * kFrame, kAfter = 5 * kFrame;

class ChaseTest : public velmoor_test::ScareWorld {
protected:
    ChaseTest() {
        GameObject::Find("Floor")->SetStatic(true);
        Scene* scene = SceneManager::GetActiveScene();
        // One agent type with id 0. On cells of 0.1 its radius of 0.3 spans three cells.
        scene->settings()["navigation"] = {{"cellSize", 0.1},
                                           {"agents", {{{"id", 0}, {"radius", 0.3}, {"height", 1.8}}}}};
        // With the cache off, the mesh has to come from the scene built here and not from an
        // earlier bake.
        engine->GetSystem<NavigationSystem>()->useCache = false;
        EXPECT_TRUE(engine->GetSystem<NavigationSystem>()->Bake(*scene).built);
    }

    // A sleeping chaser five metres ahead, turned 90°, with its hands, a route of
    // two points and its states; its first frame has run.
    template <class Chaser>
    Chaser* Sleeper() {
        GameObject* body = GameObject::Create("Chaser");
        // Kept inactive until the pose, the references and the states are in place, so the
        // components wake with all of them set. The chaser is later expected to have recorded this
        // pose in posInicial and rotaInicial.
        body->SetActive(false);
        body->transform()->SetPositionAndRotation({0, 0, 5}, Rotation::Euler(0, 90, 0));
        hands = GameObject::Create("Hands", body->transform())->transform();
        brain = body->AddComponent<StateController>();
        brain->agent = body->AddComponent<NavMeshAgent>();
        brain->agent->SetEnabled(false);
        for (Vec3 at : {Vec3{0, 0, 5}, Vec3{4, 0, 5}}) {
            GameObject* point = GameObject::Create("Point");
            point->transform()->SetPosition(at);
            brain->WayPointBase.push_back(point->transform());
        }
        brain->StPatrol = State("Patrol");
        brain->StPose = State("Pose");
        brain->StCinema = State("Cinema");
        // Asleep: the brain is on (off, the machine would hold it in its cinematic
        // state) in a state of no actions, and the agent is off.
        brain->currentState = State("Sleep");
        brain->aiActive = true;
        auto* chaser = body->AddComponent<Chaser>();
        chaser->walkVeza = "walkCemento";
        // Compiled in only for a chaser type that has a manos field. CtrlJumpBoss has none, so for
        // it nothing is assigned and the hands are just a child object.
        if constexpr (requires { chaser->manos; }) chaser->manos = hands;
        body->SetActive(true);
        Run(2 * kFrame);
        return chaser;
    }
    ::State* State(const std::string& name) {
        // The database takes over the new state through the unique_ptr, and the caller gets a
        // plain pointer that it must not delete. The leading :: is needed because inside the class
        // this method's name hides the type.
        return static_cast<::State*>(AssetDatabase::Add("test/states/" + name, std::make_unique<::State>()));
    }

    StateController* brain = nullptr;
    Transform* hands = nullptr;
};

class EachChaser : public ChaseTest {
protected:
    // Runs the canned kill the attack animation's events drive, in their order.
    template <class Chaser>
    void KillAndCheck(bool staresAtHands) {
        Chaser* chaser = Sleeper<Chaser>();
        CamController* cam = rig->cam;
        auto* salud = rig->player->GetComponent<orvane::Salud>();
        EXPECT_EQ(chaser->gameCamera.get(), cam);
        EXPECT_EQ(chaser->player.get(), rig->player);
        EXPECT_EQ(chaser->mCtroler.get(), brain);
        EXPECT_LT(Vec::Distance(chaser->posInicial, Vec3(0, 0, 5)), 1e-4f);
        EXPECT_NEAR(chaser->rotaInicial.y, 90.0f, 1e-3f);

        chaser->Jumpscare1();
        EXPECT_FALSE(cam->canLook);
        EXPECT_TRUE(cam->jumpscare);
        // Checks both ways with one line: for CtrlJumpVeza the target must be the hands, for
        // CtrlJumpBoss it must be something else or nothing.
        EXPECT_EQ(cam->target.get() == hands, staresAtHands);

        chaser->QuitaRigid();
        EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "golpe"), 1);
        // The knock-down is timed from QuitaRigid. This stops two frames short of 0.4 s with the
        // view still held, and the next wait of seven frames ends five frames past it.
        Run(0.4 - kBefore);
        EXPECT_TRUE(cam->jumpscare);
        Run(kBefore + kAfter);
        EXPECT_FALSE(cam->jumpscare) << "knocked down at 0.4 s";

        chaser->FinJump();
        EXPECT_EQ(salud->vidas, 1);
        EXPECT_TRUE(orvane::OrviPlayer::Instance()->muriendo);
        // From here the times count from FinJump, and the overlay must still be fully clear two
        // frames before 2.2 s.
        Run(2.2 - kBefore);
        EXPECT_EQ(OverlayAlpha(), 0.0f);
        Run(kBefore + kAfter);
        EXPECT_GT(OverlayAlpha(), 0.0f);
        // The clock stands at 2.2 s + kAfter, so this wait ends at 3.0 s - kBefore and the next at
        // 3.0 s + kAfter, on either side of the moment the view comes back.
        Run(0.8 - kAfter - kBefore);
        EXPECT_FALSE(cam->canLook);
        Run(kBefore + kAfter);
        EXPECT_TRUE(cam->canLook) << "view given back 3 s after the death";
        Run(2.0);
        EXPECT_FALSE(DeathDeclared()) << "what follows the black screen is the level's";
    }
};

TEST_F(EachChaser, VezaKillLocksTheViewOnItsHandsKnocksDownAndDiesThePlayersOwnDeath) {
    KillAndCheck<CtrlJumpVeza>(true);
}

TEST_F(EachChaser, BossKillKnocksDownWithoutTurningTheViewAndDiesThePlayersOwnDeath) {
    KillAndCheck<CtrlJumpBoss>(false);
}

TEST_F(ChaseTest, TheEndingOfAKillWhileThePlayerIsAlreadyDyingStillCountsADeath) {
    auto* chaser = Sleeper<CtrlJumpVeza>();
    // Set by hand before the kill ends. Each of the two FinJump calls must still add one to vidas,
    // which gives 2, and the black overlay must still come after 2.2 s.
    orvane::OrviPlayer::Instance()->muriendo = true;
    chaser->FinJump();
    chaser->FinJump();
    EXPECT_EQ(rig->player->GetComponent<orvane::Salud>()->vidas, 2);
    Run(2.2 + kAfter);
    EXPECT_GT(OverlayAlpha(), 0.0f);
}

TEST_F(ChaseTest, WakingUpTurnsTheAgentOnAfterASecondAndPatrolsAfterTwo) {
    auto* chaser = Sleeper<CtrlJumpVeza>();
    chaser->Despertar();
    Run(1.0 - kBefore);
    EXPECT_FALSE(brain->agent->enabled());
    Run(kBefore + kAfter);
    EXPECT_TRUE(brain->agent->enabled());
    EXPECT_NE(brain->currentState.get(), brain->StPatrol.get());
    // Starts at 1.0 s + kAfter and so ends at 2.0 s - kBefore, when the agent is already on but
    // the patrol must not have begun.
    Run(1.0 - kAfter - kBefore);
    EXPECT_NE(brain->currentState.get(), brain->StPatrol.get());
    Run(kBefore + kAfter);
    EXPECT_EQ(brain->currentState.get(), brain->StPatrol.get());
    // A further second shows that no later step of the wake-up turns the agent off again or leaves
    // the patrol.
    Run(1.0);
    EXPECT_TRUE(brain->agent->enabled());
    EXPECT_EQ(brain->currentState.get(), brain->StPatrol.get());
}

TEST_F(ChaseTest, ResetAgentTurnsTheChaserBackAndReArmsItButNotWhileItIsOff) {
    auto* chaser = Sleeper<CtrlJumpVeza>();
    chaser->ChaseTotal();
    EXPECT_TRUE(Logged("Comienza el chase total"));
    EXPECT_TRUE(brain->aiActive);
    EXPECT_EQ(brain->currentState.get(), brain->StPose.get());
    Run(1.0);

    // Switched off by the level: nothing happens, not even the re-arm.
    brain->gameObject()->SetActive(false);
    // These three values differ from what a reset would leave (aiActive true, StPose, a yaw of
    // 90), so a call that did anything would show up in the checks.
    brain->aiActive = false;
    brain->currentState = brain->StCinema;
    chaser->transform()->SetEulerAngles({0, 10, 0});
    chaser->ResetAgent();
    EXPECT_FALSE(brain->aiActive);
    EXPECT_EQ(brain->currentState.get(), brain->StCinema.get());
    EXPECT_NEAR(chaser->transform()->eulerAngles().y, 10.0f, 1e-3f);

    brain->gameObject()->SetActive(true);
    // The brain is still in StCinema and the chaser still at a yaw of 10, so with the object
    // active the same call now has all of it to put right.
    brain->aiActive = false;
    brain->atacando = brain->golpeando = true;  // as a kill leaves it
    chaser->ResetAgent();
    EXPECT_NEAR(chaser->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(brain->aiActive);
    EXPECT_FALSE(brain->atacando);
    EXPECT_FALSE(brain->golpeando);
    EXPECT_EQ(brain->currentState.get(), brain->StPose.get());
    EXPECT_LT(Vec::Distance(brain->agent->transform()->position(), Vec3(0, 0, 5)), 0.2f);
}

TEST_F(ChaseTest, TheBossIsStoodDownByTheLevelAndStepsWhereItStands) {
    auto* boss = Sleeper<CtrlJumpBoss>();
    boss->ChaseTotal();
    EXPECT_TRUE(Logged("limpiado"));
    EXPECT_NE(brain->currentState.get(), brain->StPose.get()) << "the boss's chase is the level's to start";
    // Moved to the patrol first, so that finding StCinema afterwards can only be the work of
    // AnulaDemon.
    brain->currentState = brain->StPatrol;
    boss->AnulaDemon();
    EXPECT_EQ(brain->currentState.get(), brain->StCinema.get());

    boss->SoundPisada();
    const std::vector<AudioEvent> steps = record->Events(AudioEvent::Kind::Play);
    // Calling back() on an empty vector or reading an empty optional is undefined, so both are
    // asserted before they are used.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().group, "walkCemento");
    ASSERT_TRUE(steps.back().position.has_value());
    EXPECT_LT(Vec::Distance(*steps.back().position, Vec3(0, 0, 5)), 1e-3f);
}

// What the registry should hold for one type. Only the type's own members are listed: player
// stands in the row of CtrlJumpscare and is not repeated for the two types based on it.
struct TypeRow {
    const char* type;
    const char* base;
    std::vector<std::string> fields, operations;
};

TEST_F(ChaseTest, TheChasersAreKnownToTheRegistryWithTheirFieldsAndOperations) {
    const TypeRow rows[] = {
        {"CtrlJumpscare",
         "Behaviour",
         {"mCtroler", "gameCamera", "mCtrl", "player"},
         {"Jumpscare1", "ResetAgent"}},
        {"CtrlJumpVeza",
         "CtrlJumpscare",
         {"cabeza", "manos", "destinoBossPuente", "posRoomGuard", "posInicial", "rotaInicial", "walkVeza"},
         {"ChaseTotal", "MiraManos", "QuitaRigid", "FinJump", "Despertar", "SoundPisada"}},
        {"CtrlJumpBoss",
         "CtrlJumpscare",
         {"posInicial", "rotaInicial", "walkVeza", "children", "_connectedAnchor", "_anchor",
          "ragdollJoints"},
         {"ChaseTotal", "MiraManos", "QuitaRigid", "FinJump", "AnulaDemon", "SoundPisada", "SetKinematic"}},
    };
    for (const TypeRow& row : rows) {
        SCOPED_TRACE(row.type);
        // The type is asked for by its name as text, so the registry alone has to find and build
        // it.
        Component* component = GameObject::Create(row.type)->AddComponent(row.type);
        ASSERT_NE(component, nullptr);
        const TypeInfo* type = component->type();
        ASSERT_NE(type->base(), nullptr);
        EXPECT_EQ(type->base()->name, row.base);
        std::vector<std::string> fields, operations;
        for (const FieldInfo& f : type->fields) fields.push_back(f.name);
        for (const OperationInfo& o : type->operations) operations.push_back(o.name);
        // Whole vectors are compared, so a changed order or an extra name fails just as a missing
        // one does.
        EXPECT_EQ(fields, row.fields);
        EXPECT_EQ(operations, row.operations);
    }
}

}  // namespace
