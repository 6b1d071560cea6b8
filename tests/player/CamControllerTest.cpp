// The camera controller through the frame loop: drag look within the pitch limits,
// the after-frame follow, dock and jump-scare shots, the knock-down, and the
// flashlight with its gauge, drain, recharge offer and spare batteries.
#include "PlayerWorld.h"
#include "ai/GestorIA.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "input/TouchActions.h"
#include "platform/core/Asset.h"
#include "platform/core/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/InstanceADS.h"
#include "ui/DefaultHUD.h"

#include <gmock/gmock.h>

using namespace platform;
using orvane::CamController;

namespace {

// Drives the camera controller by drags, look axes, keys, buttons and direct calls, and reads the
// result from its fields, its transform and the objects it controls. The wanted angles, desiredX
// for yaw and desiredY for pitch, change at once, while the visible rotation eases after them over
// frames, so many tests check the two separately. The flashlight tests replace the rig's camera
// with one whose buttons, pictures and light are set before its first frame, because that frame
// does the hooking up. They follow the battery through the controller's flags, the gauge, the
// loader and the stored count.
class CamControllerTest : public velmoor_test::PlayerWorld {
protected:
    CamControllerTest() {
        Camera* main = cam->GetComponent<Camera>();
        // Differs from the 60 that a jump scare sets, so that the change can be seen.
        main->fieldOfView = 40.0f;
        cam->mCamera = main;
    }
    // Drags by (dx, dy) pixels over one frame.
    void Drag(float dx, float dy) {
        cam->OnStartOrbit();
        cam->DoOrbit(dx, dy);
        cam->OnFinishOrbit();
        // The whole drag falls between two frames; this frame lets the view and the body follow
        // the new angles.
        Frames(1);
    }
    // CheckAngle wraps angles above 180 to negative ones, so an upward pitch of 340 reads as -20.
    float Pitch() const { return CamController::CheckAngle(cam->transform()->eulerAngles().x); }
    float Yaw() const { return CamController::CheckAngle(cam->transform()->eulerAngles().y); }
};

TEST_F(CamControllerTest, WithNoStoredSensitivityDraggingTurnsAtTheFirstRunValue) {
    Drag(120, 60);  // 5 degrees per second per pixel, over 1/60 s
    EXPECT_FLOAT_EQ(cam->desiredX, 10.0f);
    // Dragging up lowers the pitch angle: 60 pixels x 5 / 60 = 5 degrees, negated.
    EXPECT_FLOAT_EQ(cam->desiredY, -5.0f);
}

TEST_F(CamControllerTest, DragsOnlyTurnWhileADragIsOn) {
    cam->ChgSensible(5.0f);
    // No OnStartOrbit came before; counted, these pixels would turn the view by 600 x 5 / 60 = 50
    // degrees.
    cam->DoOrbit(600, 0);
    EXPECT_FLOAT_EQ(cam->desiredX, 0.0f);
}

struct DragCase {
    const char* name;
    float dx, dy;  // pixels per drag event
    int events;
    // The yaw is the running total, not wrapped to one turn, so it can exceed 360.
    float yaw, pitch;  // wanted angles afterwards
};

class Drags : public CamControllerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drags, PitchStaysWithinItsLimitsAndYawIsFree) {
    cam->ChgSensible(5.0f);  // degrees per second per pixel, at 1/60 s a frame
    const DragCase& c = GetParam();
    // One frame per event, so every event is scaled by the same 1/60 s.
    for (int i = 0; i < c.events; ++i) Drag(c.dx, c.dy);
    EXPECT_NEAR(cam->desiredX, c.yaw, 1e-3f);
    EXPECT_NEAR(cam->desiredY, c.pitch, 1e-3f);
    Seconds(1.0);  // the view catches up
    EXPECT_NEAR(Pitch(), c.pitch, 0.05f);
    // Compared as a difference of angles because the total of 750 and the view's 30 are the same
    // heading (750 - 720).
    EXPECT_NEAR(Mathf::DeltaAngle(Yaw(), c.yaw), 0.0f, 0.05f);
    EXPECT_NEAR(player->transform()->eulerAngles().x, 0.0f, 1e-3f);  // the body only turns about y
}

// At 5 / 60 degrees a pixel, FarDown asks for 3 x 50 = 150 and stops at 85, FarUp asks for -100 in
// one event and stops at -85, and ManyTurns adds 3 x 250 = 750 with no limit.
INSTANTIATE_TEST_SUITE_P(Table, Drags,
                         ::testing::Values(DragCase{"Right", 120, 0, 1, 10, 0},
                                           DragCase{"Up", 0, 240, 1, 0, -20},
                                           DragCase{"FarDown", 0, -600, 3, 0, 85},
                                           DragCase{"FarUp", 0, 1200, 1, 0, -85},
                                           DragCase{"ManyTurns", 3000, 0, 3, 750, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CamControllerTest, TheNamedLookAxesTurnTheViewAsADragWould) {
    cam->ChgSensible(5.0f);
    engine->input().SetAxis("YoPADX", 12.0f);  // drag pixels per frame
    // -30 x 5 asks for 150 degrees downward within the second, so the pitch ends at its limit of
    // 85.
    engine->input().SetAxis("YoPADY", -30.0f);
    Seconds(1.0);
    EXPECT_NEAR(cam->desiredX, 60.0f, 0.01f);
    EXPECT_FLOAT_EQ(cam->desiredY, 85.0f);
    // The axes are still held, so another second of turning would bring the yaw to 120 if the look
    // were not off.
    cam->canLook = false;
    Seconds(1.0);
    EXPECT_NEAR(cam->desiredX, 60.0f, 0.01f);
}

TEST_F(CamControllerTest, AfterEachFrameTheViewSitsAtTheEyesAndTurnsTheBody) {
    cam->desiredX = 30.0f;
    Seconds(1.0);
    EXPECT_NEAR(glm::distance(cam->transform()->position(), eyes->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(CamController::CheckAngle(player->transform()->eulerAngles().y), 30.0f, 1e-3f);
    // The view eases toward the wanted rotation, 20 x the frame time a frame.
    cam->desiredX = 60.0f;
    // 20 / 60 is a third of the way, so one frame takes the yaw from 30 to about 40.
    Frames(1);
    EXPECT_GT(Yaw(), 30.0f);
    EXPECT_LT(Yaw(), 60.0f);
}

TEST_F(CamControllerTest, FollowOnlyCopiesTheBodyAndLeavesItsTurnAlone) {
    cam->soloFollow = true;
    cam->desiredX = 45.0f;
    // The body faces away from the wanted 45, so a controller that still turned it would be
    // noticed.
    player->transform()->SetRotation(Rotation::Euler(0, 120, 0));
    Frames(1);
    EXPECT_NEAR(Mathf::DeltaAngle(player->transform()->eulerAngles().y, 120.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(cam->transform()->position(), eyes->position()), 0.0f, 1e-4f);
    EXPECT_GT(Yaw(), 45.0f);  // eased from the body's 120 toward the wanted 45, not there yet
    const Vec4 published = Shader::GetGlobalVector("_PlayerPos");
    // The published vector carries the camera's position, not that of the body's own transform,
    // with 0 in w.
    EXPECT_EQ(Vec3(published), cam->transform()->position());
    EXPECT_FLOAT_EQ(published.w, 0.0f);
}

TEST_F(CamControllerTest, DockedPitchIsHeldWithinFortyDegrees) {
    // Allowed while undocked, where the limit is 85; the docked limit has to pull it back within
    // one frame.
    cam->desiredY = 70.0f;
    cam->docked = true;
    Frames(1);
    EXPECT_FLOAT_EQ(cam->desiredY, 40.0f);
}

TEST_F(CamControllerTest, UpdateCameraToCurrentRotationWrapsTheAngles) {
    cam->canLook = false;
    cam->transform()->SetRotation(Rotation::Euler(350, 200, 0));
    cam->UpdateCameraToCurrentRotation();
    // 350 - 360 = -10 for the pitch and 200 - 360 = -160 for the yaw. 180 itself is not wrapped,
    // as the last check shows.
    EXPECT_NEAR(cam->desiredY, -10.0f, 1e-3f);
    EXPECT_NEAR(cam->desiredX, -160.0f, 1e-3f);
    EXPECT_FLOAT_EQ(CamController::CheckAngle(180.0f), 180.0f);
}

TEST_F(CamControllerTest, ADockShotLooksAtTheFocusAndEndsWithTheLookBack) {
    Camera* pickup = GameObject::Create("PickupCamera")->AddComponent<Camera>();
    cam->camPickup = pickup;
    // Measured from the eyes, so the direction is exactly +x whatever their height, which is a yaw
    // of 90.
    const Vec3 focus = eyes->position() + Vec3(3, 0, 0);
    cam->CamDocking(focus);
    EXPECT_FALSE(cam->canLook);
    // The pickup camera is switched off for the length of the shot and comes back with
    // CamDockFinish.
    EXPECT_FALSE(pickup->enabled());
    Frames(1);
    EXPECT_NEAR(glm::dot(cam->transform()->forward(), Vec3(1, 0, 0)), 1.0f, 1e-4f);
    cam->CamDockFinish();
    EXPECT_FALSE(cam->docking);
    EXPECT_TRUE(cam->canLook);
    EXPECT_TRUE(pickup->enabled());
    // Without taking over the dock's angles, the view would swing back to the old yaw of 0 once
    // the look returns.
    EXPECT_NEAR(cam->desiredX, 90.0f, 1e-3f);  // the look resumes from the dock's view
}

TEST_F(CamControllerTest, LeavingAHidingPlaceWhereThePlayerWasSeenKeepsTheLookOff) {
    // With this flag set, CamDockFinish still ends the docking but does not hand the look back.
    GameObject::Create("Director")->AddComponent<GestorIA>()->escondidoVisto = true;
    cam->CamDocking(Vec3(0, 1, 5));
    cam->CamDockFinish();
    EXPECT_FALSE(cam->docking);
    EXPECT_FALSE(cam->canLook);
}

TEST_F(CamControllerTest, ADockRequestDuringAJumpScareIsIgnored) {
    GameObject* face = GameObject::Create("Face");
    // Behind the player, who starts facing +z, so the camera must turn almost right round to meet
    // it.
    face->transform()->SetPosition({0, 1.6f, -4});
    cam->target = face->transform();
    cam->PrePreJump();
    EXPECT_FLOAT_EQ(cam->mCamera->fieldOfView, 60.0f);
    EXPECT_FALSE(cam->canLook);
    // The jump scare already holds the view; accepting this would turn the camera away from the
    // face.
    cam->CamDocking(Vec3(5, 1, 0));
    EXPECT_FALSE(cam->docking);
    Frames(1);
    const Vec3 toFace = glm::normalize(face->transform()->position() - cam->transform()->position());
    EXPECT_NEAR(glm::dot(cam->transform()->forward(), toFace), 1.0f, 1e-4f);
}

TEST_F(CamControllerTest, TheKnockDownDropsTheCameraAndAfterJumpPicksItUp) {
    // The rig's own body and the two boxes it rests on once fallen.
    Rigidbody* rb = cam->ragDoll.get();
    BoxCollider* rest1 = cam->cub1.get();
    BoxCollider* rest2 = cam->cub2.get();
    // Stops the test before a missing part is dereferenced below.
    ASSERT_TRUE(rb && rest1 && rest2);
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_FALSE(rest1->enabled() || rest2->enabled());

    cam->PrePreJump();
    cam->PrevJump();
    // The fall starts 0.4 s after PrevJump, so the checks at 0.35 and 0.45 s stand on either side
    // of it.
    Seconds(0.35);
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_TRUE(cam->jumpscare);
    Seconds(0.1);  // 0.4 s after
    EXPECT_FALSE(rb->isKinematic);
    EXPECT_TRUE(rest1->enabled() && rest2->enabled());
    EXPECT_FALSE(cam->jumpscare);
    // The fall ends the jump scare but not the loss of control; the look stays off until
    // AfterJump.
    EXPECT_FALSE(cam->canLook);

    // The field of view is already 60 from PrePreJump, so it is moved away to show that AfterJump
    // sets it again.
    cam->mCamera->fieldOfView = 30.0f;
    cam->AfterJump();
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_FALSE(rest1->enabled() || rest2->enabled());
    EXPECT_TRUE(cam->canLook);
    EXPECT_FLOAT_EQ(cam->mCamera->fieldOfView, 60.0f);

    // Drops the body at once, with no delay and no frame needed.
    cam->Camarasuelo();
    EXPECT_FALSE(rb->isKinematic);
    EXPECT_TRUE(log.Contains("Disable thus"));
}

TEST_F(CamControllerTest, TheTouchHudHandsTheCameraItsFlashAndBatteryButtons) {
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<orvane::DefaultHUD>();
    auto* touch = hud->AddComponent<TouchActions>();
    GameObject* flashButton = GameObject::Create("FlashButton");
    touch->flashBtn = flashButton->AddComponent<Button>();
    Image* gauge = flashButton->AddComponent<Image>();
    GameObject* back = GameObject::Create("FlashBack");
    touch->flashBack = back->AddComponent<Image>();
    // Hidden twice over, by the component and by its object, so showing the backing has to undo
    // both.
    touch->flashBack->SetEnabled(false);
    back->SetActive(false);
    touch->btnBatery = GameObject::Create("BatteryButton")->AddComponent<Button>();
    touch->baterQt = GameObject::Create("BatteryCount")->AddComponent<Text>();
    // Made after the HUD is complete, since the camera collects the buttons on its first frame.
    MakeCamera({});
    Frames(1);
    EXPECT_EQ(cam->flashLight.get(), touch->flashBtn.get());
    EXPECT_EQ(cam->imgFlash.get(), gauge);
    EXPECT_EQ(cam->btnBatyer.get(), touch->btnBatery.get());
    EXPECT_EQ(cam->txtBatery.get(), touch->baterQt.get());
    cam->CogeFlashLight();  // a charged flashlight shows its backing
    EXPECT_TRUE(back->activeSelf());
    EXPECT_TRUE(touch->flashBack->enabled());
    touch->flashBtn->Press();
    EXPECT_TRUE(cam->linterOn);
}

// The flash and battery buttons as plain UI objects, the light, and the pictures.
class FlashlightTest : public CamControllerTest {
protected:
    FlashlightTest() {
        loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
        // The rewards service, which grants the recharge at once (without the ads SDK).
        GameObject::Create("Rewards")->AddComponent<InstanceADS>()->testGame = true;
        GameObject* flashButton = GameObject::Create("FlashButton");
        Button* flashLight = flashButton->AddComponent<Button>();
        gauge = flashButton->AddComponent<Image>();
        GameObject* batteryButton = GameObject::Create("BatteryButton");
        // Starts hidden so that a test can see a picked-up battery bring the button out.
        batteryButton->SetActive(false);
        Button* btnBatyer = batteryButton->AddComponent<Button>();
        count = GameObject::Create("BatteryCount")->AddComponent<Text>();
        light = GameObject::Create("Flash");
        light->SetActive(false);
        // The database takes ownership of the sprite; the pointer kept here only serves to compare
        // which picture the gauge shows.
        empty = static_cast<Sprite*>(AssetDatabase::Add("sprites/FlashEmpty", std::make_unique<Sprite>()));
        charged =
            static_cast<Sprite*>(AssetDatabase::Add("sprites/FlashCharged", std::make_unique<Sprite>()));

        // A camera whose first frame hooks these buttons.
        MakeCamera([&](CamController& c) {
            // The lambda refers to locals of this constructor, so it has to run before the
            // constructor returns. imgFlash is deliberately not among the fields set, as the check
            // below expects the first frame to find it.
            c.flashLight = flashLight;
            c.btnBatyer = btnBatyer;
            c.txtBatery = count;
            c.flash = light;
            c.videoLanter = empty;
            c.lanterBatery = charged;
        });
        Frames(1);
        EXPECT_EQ(cam->imgFlash.get(), gauge);  // the flash button's own image is the gauge
    }
    void TakeFlashlight() {
        // Taking the flashlight also charges it, which the switch needs in order to light it.
        cam->CogeFlashLight();
        cam->SwitchFlash();
        ASSERT_TRUE(cam->linterOn);
    }

    LoadLevelScript* loader = nullptr;
    Image* gauge = nullptr;
    Text* count = nullptr;
    GameObject* light = nullptr;
    Sprite* empty = nullptr;
    Sprite* charged = nullptr;
};

TEST_F(FlashlightTest, TakingTheFlashlightSetsTheLoaderFlagAndChargesIt) {
    cam->CogeFlashLight();
    EXPECT_TRUE(loader->haveFlashLight);
    EXPECT_TRUE(cam->tengoBateria);
    // Matched letter for letter, spelling included. The word after "battery" is the loader's empty
    // flag, not the charge, so a full flashlight logs False here.
    EXPECT_TRUE(log.Contains("Coger FlashliughtTrue,y battery False"));
    cam->SwitchFlash();
    EXPECT_TRUE(log.Contains("encendida  Falsetemg bateroTrue"));
    EXPECT_TRUE(log.Contains("encendida  True"));
    EXPECT_TRUE(light->activeSelf());
    cam->SwitchFlash();
    EXPECT_FALSE(light->activeSelf());
}

TEST_F(FlashlightTest, TheKeyboardSwitchesOnlyAnOwnedFlashlight) {
    // Gives a charge without ownership, so the loader's haveFlashLight is the one thing that keeps
    // F from working.
    cam->TengoBateria();
    engine->input().SetKey(KeyCode::F, true);
    Frames(1);
    // The key is released for a frame so that the next press counts as a new one.
    engine->input().SetKey(KeyCode::F, false);
    Frames(1);
    EXPECT_FALSE(cam->linterOn);
    loader->haveFlashLight = true;
    engine->input().SetKey(KeyCode::F, true);
    Frames(1);
    EXPECT_TRUE(cam->linterOn);
}

struct DrainCase {
    float waitTime;
};

class Drains : public FlashlightTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(Drains, AFullBatteryLastsItsTimeAndEndsInTheRechargeOffer) {
    // Changed after the camera's first frame, so the drain has to use the current value.
    cam->waitTime = GetParam().waitTime;
    const double full = GetParam().waitTime;
    TakeFlashlight();
    // The light goes out when the gauge passes 0.01, at 99 % of the battery time.
    engine->RunSeconds(0.985 * full, 0.05);
    // For 60 s this is 59.1 s with 0.015 left on the gauge; the next step reaches 59.7 s and about
    // 0.005, past the 0.01 mark at 59.4 s.
    EXPECT_TRUE(cam->linterOn);
    EXPECT_NEAR(gauge->fillAmount, 0.015f, 0.001f);
    engine->RunSeconds(0.01 * full, 0.05);
    EXPECT_FALSE(cam->linterOn);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(cam->tengoBateria);
    EXPECT_EQ(gauge->sprite.get(), empty);  // the recharge offer, shown full
    // A full gauge does not mean a charged battery: the offer is drawn full too, and tengoBateria
    // tells them apart.
    EXPECT_FLOAT_EQ(gauge->fillAmount, 1.0f);
    EXPECT_TRUE(loader->haveFlashempty);
}

INSTANTIATE_TEST_SUITE_P(Table, Drains, ::testing::Values(DrainCase{60.0f}, DrainCase{120.0f}),
                         [](const auto& row) {
                             // Fractions are cut off, so two times that share their whole seconds
                             // would clash as test names.
                             return std::to_string(static_cast<int>(row.param.waitTime)) + "s";
                         });

TEST_F(FlashlightTest, TheGaugeOnlyDrainsWhileTheLightIsOn) {
    cam->CogeFlashLight();
    // Long enough to empty a 60 s battery if the light were on.
    engine->RunSeconds(100.0, 0.05);
    EXPECT_FLOAT_EQ(gauge->fillAmount, 1.0f);
}

TEST_F(FlashlightTest, SwitchingOnAnEmptyFlashlightAsksForTheRechargeInstead) {
    cam->CogeFlashLight();
    cam->NoBateria();
    cam->SwitchFlash();  // the rewards service grants the recharge at once
    // The recharge fills the battery but does not light the lamp; that takes another switch.
    EXPECT_FALSE(cam->linterOn);
    EXPECT_TRUE(cam->tengoBateria);
    EXPECT_EQ(gauge->sprite.get(), charged);
    EXPECT_FALSE(loader->haveFlashempty);
}

TEST_F(FlashlightTest, AnEmptyFlashlightTakenAtLevelStartShowsTheOffer) {
    // Set before the flashlight is taken, which would otherwise come charged.
    loader->haveFlashempty = true;
    cam->CogeFlashLight();
    EXPECT_FALSE(cam->tengoBateria);
    EXPECT_EQ(gauge->sprite.get(), empty);
    EXPECT_TRUE(log.Contains("Coger FlashliughtTrue,y battery True"));
}

TEST_F(FlashlightTest, ASpareBatterySpentWithTheLightOffLeavesItOffAndFull) {
    cam->PickBatery();
    cam->PickBatery();
    EXPECT_TRUE(cam->btnBatyer->gameObject()->activeSelf());
    EXPECT_EQ(count->text, "2");
    EXPECT_EQ(StoredKeys::qtBatery.ReadInt(), 2);
    // Nothing is left waiting to be written, so the count would survive a sudden end of the game.
    EXPECT_FALSE(PlayerPrefs::dirty());  // a pick-up is saved at once

    cam->CogeFlashLight();
    cam->NoBateria();
    cam->OnlyIncreaseBatery();
    // A spare refills the battery without touching the switch.
    EXPECT_FALSE(cam->linterOn);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_TRUE(cam->tengoBateria);
    EXPECT_FLOAT_EQ(gauge->fillAmount, 1.0f);
    EXPECT_EQ(gauge->sprite.get(), charged);
    EXPECT_FALSE(loader->haveFlashempty);
    // The field, the label and the stored value must agree after a spare is spent, here 2 - 1 = 1.
    EXPECT_EQ(cam->qtBatery, 1);
    EXPECT_EQ(count->text, "1");
    EXPECT_EQ(StoredKeys::qtBatery.ReadInt(), 1);
}

TEST_F(FlashlightTest, SpendingWithNoSpareLeftDoesNothing) {
    cam->CogeFlashLight();
    cam->NoBateria();
    cam->OnlyIncreaseBatery();
    EXPECT_FALSE(cam->tengoBateria);
    // The count stops at 0 and does not go negative.
    EXPECT_EQ(cam->qtBatery, 0);
}

TEST_F(FlashlightTest, KeyTwoAndTheBatteryButtonSpendASpare) {
    cam->PickBatery();
    cam->PickBatery();
    cam->CogeFlashLight();
    engine->input().SetKey(KeyCode::Alpha2, true);
    Frames(1);
    EXPECT_EQ(cam->qtBatery, 1);
    // Unlike the key, which is read during a frame, the button acts within the press itself.
    cam->btnBatyer->Press();
    EXPECT_EQ(cam->qtBatery, 0);
}

TEST_F(FlashlightTest, StoredBatteriesAreReadOnTheFirstFrameAndAfterEachEnabling) {
    StoredKeys::qtBatery.Write(3);
    GameObject* second = GameObject::Create("SecondCamera");
    // Kept inactive while its fields are set, so that its first frame finds them in place.
    second->SetActive(false);
    CamController* other = second->AddComponent<CamController>();
    GameObject* button = GameObject::Create("Spare");
    button->SetActive(false);
    other->btnBatyer = button->AddComponent<Button>();
    other->txtBatery = count;
    second->SetActive(true);
    Frames(1);
    EXPECT_EQ(other->qtBatery, 3);
    EXPECT_TRUE(button->activeSelf());
    StoredKeys::qtBatery.Write(5);
    // Switching the object off and on is what triggers the second read; the new stored value alone
    // does not reach the camera.
    second->SetActive(false);
    second->SetActive(true);
    // The read after enabling is delayed: at 0.3 s the old count still stands, and by 0.5 s the
    // new one is in.
    Seconds(0.3);
    EXPECT_EQ(other->qtBatery, 3);
    Seconds(0.2);
    EXPECT_EQ(other->qtBatery, 5);
    EXPECT_EQ(count->text, "5");
}

TEST_F(FlashlightTest, TheFlashButtonSwitchesTheLight) {
    // Leaves the loader's haveFlashLight unset: the button works without it, while the F key does
    // not.
    cam->TengoBateria();
    cam->flashLight->Press();
    EXPECT_TRUE(cam->linterOn);
}

}  // namespace
