// The ladder climb, the menu camera's glide and the camera shake through the frame
// loop, on the camera rig the levels build: the climb's canned shot from the
// ladder's activation to the clip's end event, both glides' timing, and a shake that
// counts real time while the game is paused and a climb glide that stands still.
#include "interaction/InteractionManagerScript.h"
#include "platform/anim/Animation.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "player/ActivaEscalera.h"
#include "player/AnimaSalto.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/LerpCamera.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <memory>

using namespace platform;
using orvane::eInteractionState;

namespace {

constexpr float kNear = 1e-3f;

// Calls an operation by its registered name, as scene and animation events do.
bool CallOperation(Component& target, const char* operation, const Value& arg) {
    const OperationInfo* op = target.type() ? target.type()->FindOperation(operation) : nullptr;
    if (!op) return false;
    op->call(target, arg);
    return true;
}

class CameraMovesTest : public velmoor_test::EngineTest {
protected:
    CameraMovesTest() {
        Runner::LoadProject();
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
        velmoor_test::PlayerRig::Options options;
        options.interaction = true;
        rig = std::make_unique<velmoor_test::PlayerRig>(options);
        Frames(30);
        camera = rig->camera->transform();
    }
    ~CameraMovesTest() override { Time::SetTimeScale(1.0f); }

    Transform* Spot(const char* name, Vec3 position, Vec3 euler) {
        Transform* spot = GameObject::Create(name)->transform();
        spot->SetPositionAndRotation(position, Rotation::Euler(euler));
        return spot;
    }
    // The ladder: its foot in front of the player, its top three metres up.
    orvane::ActivaEscalera* Ladder(int escala) {
        auto* ladder = GameObject::Create("Ladder")->AddComponent<orvane::ActivaEscalera>();
        ladder->posIni = Spot("Foot", {0, 1.6f, 2}, {-20, 0, 0});
        ladder->posEnd = Spot("Top", {0, 4, 3}, {0, 0, 0});
        ladder->escala = escala;
        ladder->animSalto = rig->camera->GetComponent<orvane::AnimaSalto>();
        return ladder;
    }
    eInteractionState State() const { return rig->manager->currentInteractionState; }
    Animation* Clips() const { return rig->camera->GetComponent<Animation>(); }

    std::unique_ptr<velmoor_test::PlayerRig> rig;
    Transform* camera = nullptr;
};

TEST_F(CameraMovesTest, TheCameraPlaysEachLadderClimbItsNumberNames) {
    const struct {
        int escala;
        const char* clip;
    } rows[] = {{1, "SubirEscala"}, {2, "SubirEscala2"}, {3, "SubirEscala3"}, {4, "SubirEscala4"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clip);
        EXPECT_STREQ(orvane::AnimaSalto::ClimbClip(row.escala), row.clip);
        EXPECT_NE(Clips()->GetClip(row.clip), nullptr);
    }
    EXPECT_EQ(orvane::AnimaSalto::ClimbClip(0), nullptr);
    EXPECT_EQ(orvane::AnimaSalto::ClimbClip(5), nullptr);
}

TEST_F(CameraMovesTest, AClimbPutsThePlayerAtTheTopGlidesToTheFootClimbsAndHandsTheViewBack) {
    orvane::ActivaEscalera* ladder = Ladder(1);
    // As the ladder's activation event calls it, by name.
    ASSERT_TRUE(CallOperation(*ladder, "SubeEscala", {}));
    EXPECT_THAT(rig->player->transform()->position().y, testing::FloatNear(4.0f, kNear));
    EXPECT_EQ(State(), eInteractionState::SUSPENDED);
    EXPECT_FALSE(rig->cam->canLook);

    const Vec3 start = camera->position();
    const float away = Vec::Distance(start, ladder->posIni->position());
    Frames(5);  // the glide waits 0.1 s first
    EXPECT_EQ(camera->position(), start);
    Frames(12);  // under way, easing out
    const float left = Vec::Distance(camera->position(), ladder->posIni->position());
    EXPECT_GT(left, 0.1f * away);
    EXPECT_LT(left, 0.9f * away);
    Frames(51);  // the 1 s glide ends at the foot; the climb starts the frame after
    EXPECT_TRUE(Clips()->IsPlaying("SubirEscala"));
    EXPECT_EQ(State(), eInteractionState::SUSPENDED);

    engine->RunSeconds(2.6);  // the clip's end event hands the view back
    EXPECT_FALSE(Clips()->isPlaying());
    EXPECT_EQ(State(), eInteractionState::FREE);
    EXPECT_TRUE(rig->cam->canLook);
    Frames(2);  // following the player's eyes at the top
    EXPECT_THAT(Vec::Distance(camera->position(), rig->eyes->position()), testing::FloatNear(0.0f, kNear));
    EXPECT_GT(rig->player->transform()->position().y, 3.5f);
}

TEST_F(CameraMovesTest, AClimbGlideStandsStillWhileThePauseLasts) {
    Ladder(2)->SubeEscala();
    Frames(20);  // into the glide
    const Vec3 pausedAt = camera->position();
    Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_EQ(camera->position(), pausedAt);
    EXPECT_FALSE(Clips()->isPlaying());
    Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_TRUE(Clips()->IsPlaying("SubirEscala2"));
}

TEST_F(CameraMovesTest, AShakeJittersAboutWhereTheCameraStoodAndEndsInRealTimeWhilePaused) {
    rig->cam->PrePreJump();  // as the jump scares shake it: the view is taken away first
    Frames(1);
    const Vec3 stood = camera->localPosition();
    auto* shake = rig->camera->GetComponent<orvane::CameraShake>();
    ASSERT_NE(shake, nullptr);
    Time::SetTimeScale(0.0f);
    shake->Shake(0.25f, 0.1f);
    Frames(12);  // 0.2 s of real time
    EXPECT_NE(camera->localPosition(), stood);
    EXPECT_LE(Vec::Distance(camera->localPosition(), stood), 0.1f + kNear);
    Frames(4);  // past 0.25 s
    EXPECT_EQ(camera->localPosition(), stood);

    shake->Shake(0.0f, 0.5f);  // no time at all: put back at once
    EXPECT_EQ(camera->localPosition(), stood);
}

TEST_F(CameraMovesTest, ANewShakeReplacesARunningOneAndEndsWhereTheCameraStood) {
    rig->cam->PrePreJump();
    Frames(1);
    const Vec3 stood = camera->localPosition();
    auto* shake = rig->camera->GetComponent<orvane::CameraShake>();
    shake->Shake(1.0f, 0.1f);
    Frames(3);
    shake->Shake(0.1f, 0.02f);  // the first shake's jitter is not taken for the place it stood
    EXPECT_EQ(shake->originalPos, stood);
    Frames(12);
    EXPECT_EQ(camera->localPosition(), stood);
    EXPECT_EQ(shake->RunningRoutineCount(), 0);
}

TEST_F(CameraMovesTest, AShakeRidesOnAMoveMadeMeanwhileAndEndsWhereThatMovePutTheCamera) {
    rig->cam->PrePreJump();
    Frames(1);
    auto* shake = rig->camera->GetComponent<orvane::CameraShake>();
    shake->Shake(0.2f, 0.1f);
    Frames(3);
    camera->SetLocalPosition({1, 2, 3});  // as a scare's slide puts it on its bone
    Frames(3);
    EXPECT_LE(Vec::Distance(camera->localPosition(), {1, 2, 3}), 0.1f + kNear);
    Frames(10);
    EXPECT_EQ(camera->localPosition(), Vec3(1, 2, 3));
}

TEST_F(CameraMovesTest, TheMenuCameraGlidesToThePresetSpotItIsSent) {
    GameObject* menuCamera = GameObject::Create("MenuCamera");
    auto* lerp = menuCamera->AddComponent<orvane::LerpCamera>();
    lerp->tiempo = 1.0f;
    lerp->posSettings = Spot("Settings", {4, 2, 0}, {0, 90, 0});
    lerp->posPartida = Spot("Partida", {-4, 1, 2}, {10, -90, 0});
    Frames(1);
    ASSERT_TRUE(CallOperation(*lerp, "SoyLerHacia", Value(Ref<Object>(lerp->posSettings.get()))));
    Frames(30);
    const float left = Vec::Distance(menuCamera->transform()->position(), lerp->posSettings->position());
    EXPECT_GT(left, 1.5f);
    EXPECT_LT(left, 2.5f);
    Frames(32);
    EXPECT_THAT(Vec::Distance(menuCamera->transform()->position(), lerp->posSettings->position()),
                testing::FloatNear(0.0f, kNear));
    EXPECT_LT(Rotation::Angle(menuCamera->transform()->rotation(), lerp->posSettings->rotation()), 0.1f);

    lerp->SoyLerHacia(lerp->posPartida.get());
    Frames(20);
    lerp->SoyLerHacia(lerp->posSettings.get());  // sent back halfway: that glide wins
    Frames(62);
    EXPECT_THAT(Vec::Distance(menuCamera->transform()->position(), lerp->posSettings->position()),
                testing::FloatNear(0.0f, kNear));
}

}  // namespace
