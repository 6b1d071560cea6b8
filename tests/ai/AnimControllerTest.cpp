// The entity's animation follows what its brain does: triggers by state, the run
// kept to a walk at the lowest difficulties, nothing overriding the attack, a random
// idle pose, and the head look easing in.
#include "ai/AnimController.h"
#include "ai/ForceLookMe.h"
#include "ai/LookAt.h"
#include "ai/StateController.h"
#include "game_flow/GameGestor.h"
#include "platform/anim/AnimFixture.h"
#include "platform/anim/Figure.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "support/PlayerRig.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

using namespace platform;

namespace {

// Walk, run, pose, stunned and attack states taken from any state by their
// triggers, and an idle machine whose RandomPose picks the pose.
constexpr const char* kController = R"({"type": "AnimatorController",
  "parameters": {"enpose": "trigger", "andando": "trigger", "correr": "trigger", "aturdida": "trigger",
                 "atacar": "trigger", "idleAnimID": "int", "Crouched": "bool"},
  "states": [{"name": "Walk", "length": 1, "loop": true}, {"name": "Run", "length": 1, "loop": true},
             {"name": "Stunned", "length": 1, "loop": true}, {"name": "Attack", "length": 1}],
  "machines": [{"name": "Poses",
                "behaviours": [{"type": "RandomPose", "fields": {"m_stateIDArray": [0, 1, 2]}}],
                "entry": [{"to": "Pose1", "when": "idleAnimID == 1"}, {"to": "Pose2", "when": "idleAnimID == 2"}],
                "states": [{"name": "Pose0", "length": 1, "loop": true}, {"name": "Pose1", "length": 1, "loop": true},
                           {"name": "Pose2", "length": 1, "loop": true}]}],
  "anyState": [{"to": "Poses", "when": "enpose", "duration": 0}, {"to": "Walk", "when": "andando", "duration": 0},
               {"to": "Run", "when": "correr", "duration": 0}, {"to": "Stunned", "when": "aturdida", "duration": 0},
               {"to": "Attack", "when": "atacar", "duration": 0}]})";

class AnimControllerTest : public velmoor_test::AnimTest {
protected:
    AnimControllerTest() {
        File("Entity", kController);
        game = GameObject::Create("Game")->AddComponent<GameGestor>();
        animator = Animated("Entity");
        brain = animator->gameObject()->AddComponent<StateController>();
        anim = animator->gameObject()->AddComponent<AnimController>();
        anim->acciones = {"enpose", "andando", "correr", "aturdida", "atacar"};
        Step();
    }
    std::string State() const { return std::string(animator->GetCurrentStateInfo().name); }

    GameGestor* game = nullptr;
    Animator* animator = nullptr;
    StateController* brain = nullptr;
    AnimController* anim = nullptr;
};

TEST_F(AnimControllerTest, FindsItsAnimatorAndBrainOnItsEntity) {
    EXPECT_EQ(anim->animator.get(), animator);
    EXPECT_EQ(anim->miStCtrl.get(), brain);
}

struct MoveRow {
    const char* name;
    int facil;
    void (AnimController::*move)();
    const char* state;
};

class Moves : public AnimControllerTest, public ::testing::WithParamInterface<MoveRow> {};

// The chase runs only above the two lowest difficulties.
TEST_P(Moves, EachCallPlaysItsState) {
    const MoveRow& row = GetParam();
    game->facil = row.facil;
    std::invoke(row.move, *anim);
    Step();
    EXPECT_EQ(State(), row.state);
    for (const char* trigger : {"enpose", "andando", "correr", "aturdida", "atacar"})
        EXPECT_EQ(animator->GetBool(trigger), false) << trigger << " is left set";
}

INSTANTIATE_TEST_SUITE_P(Table, Moves,
                         ::testing::Values(MoveRow{"Walk", 2, &AnimController::Andar, "Walk"},
                                           MoveRow{"RunAtNormal", 2, &AnimController::Correr, "Run"},
                                           MoveRow{"RunAtEasyWalks", 1, &AnimController::Correr, "Walk"},
                                           MoveRow{"RunAtEasiestWalks", 0, &AnimController::Correr, "Walk"},
                                           MoveRow{"Stunned", 2, &AnimController::Aturdida, "Stunned"},
                                           MoveRow{"Attack", 2, &AnimController::JumpSCare, "Attack"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A walk or run asked for in the same frame as the kill must not win over it.
TEST_F(AnimControllerTest, OnceTheKillIsAskedForNeitherWalkNorRunOverridesTheAttack) {
    game->facil = 2;
    anim->JumpSCare();
    brain->atacando = true;
    anim->Correr();
    anim->Andar();
    Step();
    EXPECT_EQ(State(), "Attack");
    anim->Correr();
    Step();
    EXPECT_EQ(State(), "Attack");
}

TEST_F(AnimControllerTest, APoseIsOneOfTheVariantsDrawnOnTheSeededSource) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Random::InitState(seed);
        const int expected = Random::Range(0, 3);
        Random::InitState(seed);
        anim->Andar();
        Step();
        anim->Parado();
        Step();
        EXPECT_EQ(animator->GetInteger("idleAnimID"), expected);
        EXPECT_EQ(State(), "Pose" + std::to_string(expected)) << "seed " << seed;
        EXPECT_EQ(animator->speed, 1.0f);
    }
}

TEST_F(AnimControllerTest, TheHeadLookEasesInOverItsHeatTimeAndOutOverItsCoolTime) {
    GameObject* head = GameObject::Create("Head", animator->transform());
    head->transform()->SetLocalPosition({0, 1.7f, 0});
    auto* look = animator->gameObject()->AddComponent<LookAt>();
    look->head = head->transform();
    look->lookAtHeatTime = 0.5f;
    look->lookAtCoolTime = 0.25f;
    animator->Rebind();
    Step(2);  // from its first frame on, looking straight ahead: 0.25 s of 0.5
    EXPECT_NEAR(look->lookAtWeight, 0.5f, 1e-4f);
    EXPECT_NEAR(look->lookAtPosition.y, 1.7f, 1e-4f);

    // The target sideways: the look turns at most a full turn a second toward it, at head height.
    look->lookAtTargetPosition = {5, 0, 0};
    Step();
    const Vec3 dir = look->lookAtPosition - head->transform()->position();
    EXPECT_NEAR(Vec::Angle(dir, Vec3(0, 0, 1)), 6.28f * 0.125f * 57.29578f, 0.1f);
    EXPECT_NEAR(dir.y, 0.0f, 1e-4f);

    look->looking = false;
    Step();
    EXPECT_NEAR(look->lookAtWeight, 0.75f - 0.5f, 1e-4f) << "0.125 s of 0.25 down from 0.75";
}

TEST_F(AnimControllerTest, AHeadLookWithoutAHeadSwitchesItselfOff) {
    auto* look = animator->gameObject()->AddComponent<LookAt>();
    Step();
    EXPECT_FALSE(look->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No head transform - LookAt disabled"));
}

// A scripted look: after its delay the camera turns onto the object and stays on it
// for the gaze, then the look is handed back and the component switches off.
class ForceLookMeTest : public velmoor_test::EngineTest {};

TEST_F(ForceLookMeTest, TurnsTheCameraOntoItsObjectForTheGazeAfterTheDelay) {
    velmoor_test::PlayerRig::Options options;
    options.cameraFollows = false;
    velmoor_test::PlayerRig rig(options);
    rig.camera->transform()->SetPosition({0, 1.6f, 0});
    rig.cam->canLook = false;  // a cutscene holds the look
    auto* look = GameObject::Create("Doll")->AddComponent<ForceLookMe>();
    look->transform()->SetPosition({3, 1.6f, 0});
    Frames(1);
    const Vec3 ahead = rig.camera->transform()->forward();

    look->forceLookAt(1.0f, 5.0f, 0.5f);
    EXPECT_EQ(look->currentFocusPosition, rig.control->GetCurrentPlayerFocalPoint());
    Frames(27);  // 0.45 s: still waiting
    EXPECT_NEAR(Vec::Angle(rig.camera->transform()->forward(), ahead), 0.0f, 0.01f);
    Frames(36);  // 0.6 s into the gaze
    EXPECT_TRUE(look->enabled());
    EXPECT_LT(Vec::Angle(rig.camera->transform()->forward(), Vec3(1, 0, 0)), 10.0f);
    Frames(30);
    EXPECT_FALSE(look->enabled());
    EXPECT_LT(Vec::Angle(rig.camera->transform()->forward(), Vec3(1, 0, 0)), 1.0f);
}

// The three figures' own controllers, from the game's content: each call of the
// brain reaches its state, and the attack starts no second jump scare.
class EntityAnimation : public velmoor_test::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    EntityAnimation() {
        engine->AddSystem(std::make_unique<AnimationSystem>());
        game = GameObject::Create("Game")->AddComponent<GameGestor>();
        game->facil = 2;
        const std::string kind = GetParam();
        GameObject* entity = GameObject::Create(kind);
        entity->AddComponent<Figure>()->rig =
            static_cast<Rig*>(AssetDatabase::Load("anim/entities/" + kind + "/" + kind));
        entity->AddComponent<AudioSource>()->playOnAwake = false;  // its steps
        animator = entity->AddComponent<Animator>();
        animator->controller =
            static_cast<AnimatorController*>(AssetDatabase::Load("anim/entities/" + kind + "/Controller"));
        anim = entity->AddComponent<AnimController>();
        anim->acciones = {"enpose", "andando", "correr", "aturdida", "atacar", "romper"};
        Frames(1);
    }
    std::string After(void (AnimController::*call)(), double seconds = 0.5) {
        (anim->*call)();
        Frames(static_cast<int>(seconds * 60));
        return std::string(animator->GetCurrentStateInfo().path);
    }

    GameGestor* game = nullptr;
    Animator* animator = nullptr;
    AnimController* anim = nullptr;
};

TEST_P(EntityAnimation, EachCallOfTheBrainReachesItsState) {
    EXPECT_THAT(After(&AnimController::Parado), ::testing::StartsWith("Poses."));
    EXPECT_EQ(After(&AnimController::Andar), "Walk");
    EXPECT_EQ(After(&AnimController::AnimCrouch), "CrouchWalk");
    EXPECT_EQ(After(&AnimController::Correr), "Run");
    EXPECT_EQ(After(&AnimController::Aturdida), "Stunned");
    EXPECT_EQ(After(&AnimController::PlayBurn), "Quemada");
    EXPECT_THAT(After(&AnimController::ReduceBurn), ::testing::StartsWith("Poses."));
    EXPECT_EQ(After(&AnimController::TurnBack), "TurnBack");
    EXPECT_EQ(After(&AnimController::AnimEscala), "Escaleras");
    EXPECT_EQ(After(&AnimController::BreakDoor, 0.2), "BreakDoor");

    log.Clear();
    EXPECT_EQ(After(&AnimController::JumpSCare, 0.1), "Attack");
    Frames(84);  // past the 1.5 s lunge
    // The kill has started the scare already; the lunge must not start it again.
    EXPECT_FALSE(log.Contains("Desde animacion me llaman y quito rigid"));
    EXPECT_FALSE(log.Contains("Fin JSC"));
    EXPECT_EQ(std::string(animator->GetCurrentStateInfo().name), "Attack") << "the attack holds its end";
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << log.Messages(LogLevel::Warning).front();
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

INSTANTIATE_TEST_SUITE_P(Figures, EntityAnimation, ::testing::Values("Smiler", "Faceling", "PartyGoer"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
