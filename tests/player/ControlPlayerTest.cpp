// The movement controller through the frame loop: joystick input, speeds and run
// rewriting, crouching with the head-room probe and the feet kept down, footsteps
// by floor and when they stay silent, ladders, pushing, docks and freezing.
#include "PlayerWorld.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/Salud.h"

#include <gmock/gmock.h>

#include <functional>

using namespace platform;
using orvane::ControlPlayer;
using orvane::ePlayerDockingState;

namespace {

// Fixture for the tests below: each one changes the input, the controller or the scene, lets the
// frame loop run, and then reads the body, the camera, the log or the recorded sounds. With the
// stamina meter off, a speed set by a test stays as set until the controller itself changes it.
class ControlPlayerTest : public velmoor_test::PlayerWorld {
protected:
    // The controller on its own: the stamina meter, which sets the run every frame
    // (its own tests cover the speeds it gives), stays out of the way.
    ControlPlayerTest()
        : PlayerWorld([](velmoor_test::PlayerRig& parts) {
              parts.player->GetComponent<orvane::Salud>()->SetEnabled(false);
          }) {}
    // Holds the button for one frame and leaves it up for one, so that the next call is a new
    // press and not the same one held on. It returns while the height is still changing, so a
    // caller that needs the settled height has to wait; the tests here give it two seconds.
    void PressCrouch() {
        engine->input().SetButton("Crouch", true);
        Frames(1);
        engine->input().SetButton("Crouch", false);
        Frames(1);
    }
    // Runs the loop itself and divides the straight-line distance on the floor by the time,
    // leaving height out. It is the true speed only on a straight walk that is already up to
    // speed, since a curved path or a standing start reads low. The time must not be zero.
    float HorizontalSpeedOver(double seconds) {
        const Vec3 start = player->transform()->position();
        Seconds(seconds);
        const Vec3 moved = player->transform()->position() - start;
        return std::sqrt(moved.x * moved.x + moved.z * moved.z) / static_cast<float>(seconds);
    }
};

// Input is cut, not normalised: (1, 1) is about 1.41 long and comes down to 1, while (0.3, 0.4)
// has length 0.5 and must keep it, so that a half-pushed stick still walks slowly.
TEST_F(ControlPlayerTest, ADiagonalJoystickIsCutToLengthOne) {
    Joystick(1, 1);
    Frames(2);
    EXPECT_NEAR(glm::length(control->m_Input), 1.0f, 1e-5f);
    Joystick(0.3f, 0.4f);
    Frames(2);
    EXPECT_NEAR(glm::length(control->m_Input), 0.5f, 1e-5f);
}

// One row of the speed table. The setup runs on the live controller before the stick is pushed,
// and the speed, in metres per second, is expected both in the controller's field and in the
// distance the body covers.
struct SpeedCase {
    const char* name;
    std::function<void(ControlPlayer&)> setUp;
    float speed;
};

class Speeds : public ControlPlayerTest, public ::testing::WithParamInterface<SpeedCase> {};

// The field is compared exactly and the measured walk within 0.05, so a speed that is chosen but
// never reaches the body fails here too.
TEST_P(Speeds, TheBodyWalksAtTheSpeedOfItsState) {
    GetParam().setUp(*control);
    Joystick(0, 1);
    Seconds(0.5);  // up to speed, and any crouch settled
    EXPECT_FLOAT_EQ(control->currentSpeed, GetParam().speed);
    EXPECT_NEAR(HorizontalSpeedOver(1.0), GetParam().speed, 0.05f);
}

// An untouched controller walks at 2.4, but disabling the run gives 2.0, so that call is not a way
// back to the starting speed. The row names become part of the test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Speeds,
    ::testing::Values(SpeedCase{"Walking", [](ControlPlayer&) {}, 2.4f},
                      SpeedCase{"RunDisabled", [](ControlPlayer& c) { c.disableRun(); }, 2.0f},
                      SpeedCase{"Running", [](ControlPlayer& c) { c.enableRun(); }, 4.0f},
                      SpeedCase{"RunningPowered",
                                [](ControlPlayer& c) {
                                    // The run speed is written before the run is enabled, and it
                                    // then takes the place of the 4.0 expected in the row above.
                                    c.speedrun = 5;
                                    c.enableRun();
                                },
                                5.0f},
                      SpeedCase{"Crouched", [](ControlPlayer& c) { c.isCrouching = true; }, 2.0f}),
    [](const auto& row) { return std::string(row.param.name); });

// Stick forward means forward for the body, so a yaw of 90 turns the walk from +z to +x. One
// second at 2.4 m/s covers about 2.4 m, which leaves some slack above the 2 m asked for, and z has
// to stay at zero.
TEST_F(ControlPlayerTest, WalkingFollowsTheBodyYawSetByTheCamera) {
    cam->desiredX = 90.0f;  // face +x
    Joystick(0, 1);
    Seconds(1.0);
    const Vec3 p = player->transform()->position();
    EXPECT_GT(p.x, 2.0f);
    EXPECT_NEAR(p.z, 0.0f, 0.05f);
}

// The feet are checked on every frame of the change and not just at its end: a body that shrank
// about a fixed centre would lift its lower end by half the height lost. For a height of 1.8 going
// to 1.8 / 2.2, about 0.82, that would be nearly half a metre.
TEST_F(ControlPlayerTest, CrouchingLerpsTheHeightWithTheFeetOnTheFloor) {
    const float floorY = FeetY();
    PressCrouch();
    EXPECT_TRUE(control->isSit());
    EXPECT_TRUE(log.Contains("como ves no sirve de False"));
    float previous = body->height;
    int shrinkingFrames = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        EXPECT_NEAR(FeetY(), floorY, 0.01f) << "frame " << i;
        // The small margin keeps rounding noise, and the last tiny steps of the lerp, from being
        // counted as shrinking.
        if (body->height < previous - 1e-4f) ++shrinkingFrames;
        previous = body->height;
    }
    EXPECT_GT(shrinkingFrames, 10);  // over many frames, not at once
    EXPECT_NEAR(body->height, kStandingHeight / 2.2f, 1e-3f);
    EXPECT_EQ(eyes->localPosition(), Vec3(0, 0.28f, -0.15f));
    EXPECT_EQ(feet->localPosition(), Vec3(0, 0.052f, 0));
    EXPECT_FLOAT_EQ(body->stepOffset, 0.15f);

    // The crouch button is a toggle here, so the same press now stands the player up, and the
    // height needs its time again.
    PressCrouch();
    Seconds(2.0);
    EXPECT_FALSE(control->isSit());
    EXPECT_NEAR(body->height, kStandingHeight, 1e-3f);
    EXPECT_NEAR(FeetY(), floorY, 0.01f);
    EXPECT_FLOAT_EQ(body->stepOffset, 0.65f);  // standing gives the larger step back
}

// The player crouches in the open first, because a standing body would not fit under the box he is
// then moved to.
TEST_F(ControlPlayerTest, UnderALowCeilingThePlayerStaysCrouched) {
    PressCrouch();
    Seconds(2.0);
    // Crouched eyes are 0.69 m up; the probe reaches 0.5 m above them.
    Box("LowCeiling", {5, 1.1f + 0.5f, 0}, {3, 1, 3}, "Cemento");
    // The box is centred at 1.6 m and is 1 m thick, so its underside is at 1.1 m, within the
    // probe's reach of 0.69 + 0.5 = 1.19 m. It covers x from 3.5 to 6.5, which leaves the spot at
    // x = 0 clear.
    PlaceOnFloor(5, 0);
    PressCrouch();
    EXPECT_TRUE(control->isSit());
    // The message is a fixed text with the name of the object overhead joined on without a space.
    EXPECT_TRUE(log.Contains("el boton funcionaLowCeiling"));
    control->Sentarse();  // the on-screen button does nothing either
    Frames(2);
    EXPECT_FALSE(input->GetButton(orvane::eInput::INPUT_CROUCH));
    PlaceOnFloor(0, 0);
    // One press is enough in the open, so the presses refused under the ceiling were dropped and
    // not stored up.
    PressCrouch();
    EXPECT_FALSE(control->isSit());
}

// The virtual button reads as pressed as soon as the call returns, before any frame has run. The
// two frames and the full second that follow go just past its one-second hold.
TEST_F(ControlPlayerTest, TheCrouchButtonPressesTheVirtualButtonForOneSecond) {
    control->Sentarse();
    EXPECT_TRUE(log.Contains("Crouch"));
    EXPECT_TRUE(input->GetButton(orvane::eInput::INPUT_CROUCH));
    Frames(2);
    EXPECT_TRUE(control->isSit());  // the press reached the toggle on the next frame
    Seconds(1.0);
    EXPECT_FALSE(input->GetButton(orvane::eInput::INPUT_CROUCH));
}

// The HUD has to be complete before the new player is made, because the player looks for the
// button once his delay is over. Presses at 0.5 s and 0.7 s fall on either side of that moment.
TEST_F(ControlPlayerTest, TheHudsCrouchButtonIsTakenSixTenthsOfASecondAfterTheFirstFrame) {
    // The game's concrete HUD when there is one, else the HUD root itself.
    const char* hudType = TypeRegistry::Instance().Find("DefaultHUD") ? "DefaultHUD" : "OrvHud";
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent(hudType);
    // The button sits two levels down, under HUD and then Controls, so a search of the HUD's
    // direct children alone would miss it.
    GameObject* crouch =
        GameObject::Create("Crouch", GameObject::Create("Controls", hud->transform())->transform());
    Button* button = crouch->AddComponent<Button>();
    Image* picture = crouch->AddComponent<Image>();
    // The fixture's player was made before this HUD, so a fresh one takes his place. Only the
    // player and controller pointers are renewed; the body, eyes, feet and camera pointers are
    // not, and this test does not read them afterwards.
    Destroy(player);
    player = SceneFile::InstantiateTemplate("Player", nullptr, nullptr, nullptr);
    ASSERT_NE(player, nullptr) << log.Messages(LogLevel::Error).front();
    control = player->GetComponent<ControlPlayer>();
    Seconds(0.5);
    button->Press();
    EXPECT_FALSE(input->GetButton(orvane::eInput::INPUT_CROUCH));  // no handler yet
    Seconds(0.2);
    EXPECT_EQ(control->imgBotonSentado.get(), picture);
    button->Press();
    EXPECT_TRUE(input->GetButton(orvane::eInput::INPUT_CROUCH));
}

// The HUD has no children at all, and 0.7 s is just past the 0.6 s delay. The controller pointer
// is not renewed after the player is replaced, so only the log is read here.
TEST_F(ControlPlayerTest, AHudWithoutACrouchButtonIsReported) {
    const char* hudType = TypeRegistry::Instance().Find("DefaultHUD") ? "DefaultHUD" : "OrvHud";
    GameObject::Create("HUD")->AddComponent(hudType);
    Destroy(player);
    player = SceneFile::InstantiateTemplate("Player", nullptr, nullptr, nullptr);
    Seconds(0.7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "ControlPlayer:: the HUD 'HUD' has no child \"Crouch\" with a "
                             "Button; the crouch button does nothing."));
}

// In this mode the crouch follows the button's state. Letting go under a ceiling leaves a wish to
// stand that is tried again later, so the player rises when he comes out although no button
// changes at that moment.
TEST_F(ControlPlayerTest, WithoutTheToggleCrouchIsHeldAndLettingGoStandsOnceThereIsHeadRoom) {
    control->crouchAsToggle = false;
    engine->input().SetButton("Crouch", true);
    Frames(2);
    EXPECT_TRUE(control->isSit());
    Seconds(1.0);
    EXPECT_TRUE(control->isSit());
    Box("LowCeiling", {5, 1.1f + 0.5f, 0}, {3, 1, 3}, "Cemento");
    PlaceOnFloor(5, 0);
    engine->input().SetButton("Crouch", false);
    Seconds(1.0);
    EXPECT_TRUE(control->isSit());  // let go under the ceiling: still down
    // The blocked probe is reported once, not on every frame spent under the ceiling.
    EXPECT_EQ(log.Count("el boton funcionaLowCeiling"), 1);
    PlaceOnFloor(0, 0);
    EXPECT_FALSE(control->isSit());  // out from under it, up without another press
    Seconds(2.0);
    EXPECT_NEAR(body->height, kStandingHeight, 1e-3f);
}

// Crouching is set directly on the controller and then forbidden: the next frame must stand him
// up, and a later press must have no effect.
TEST_F(ControlPlayerTest, CrouchingDisabledStandsThePlayerUp) {
    control->isCrouching = true;
    control->disableCrouch();
    Frames(1);
    EXPECT_FALSE(control->isSit());
    PressCrouch();
    EXPECT_FALSE(control->isSit());
}

// Ties the tag on a floor's collider to the sound group its steps must come from and to the number
// the controller keeps for that floor.
struct FloorCase {
    const char* tag;
    const char* group;
    int kind;
};

class Floors : public ControlPlayerTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(Floors, FootstepsSoundTheFloorWalkedOn) {
    Box("Patch", {0, -0.5f, 30}, {8, 1, 8}, GetParam().tag);  // beyond the wooden floor
    PlaceOnFloor(0, 27);
    // Cleared after the move, so that sounds made on the way to the patch are not counted as steps
    // on it.
    record->Clear();
    // The patch runs from z = 26 to z = 34 and the walk starts at 27. At full stick, three seconds
    // at 2.4 m/s would cover 7.2 m and end at 34.2, off the far edge.
    Joystick(0, 0.5f);
    Seconds(3.0);
    EXPECT_EQ(control->tipoSuelo, GetParam().kind);
    EXPECT_GT(Plays(GetParam().group), 0);
    // The total has to equal this group's count, so a single step with another floor's sound fails
    // the test.
    EXPECT_EQ(Footsteps(), Plays(GetParam().group));
}

INSTANTIATE_TEST_SUITE_P(Table, Floors,
                         ::testing::Values(FloorCase{"Madera", "walkMadera", 1},
                                           FloorCase{"Cemento", "walkCemento", 2},
                                           FloorCase{"Moqueta", "walkMoqueta", 3},
                                           FloorCase{"Water", "walkWater", 4}),
                         [](const auto& row) { return std::string(row.param.tag); });

// One condition and whether steps may be heard under it. The setup also gets the world, so a row
// can change the scene as well as the controller.
struct SilenceCase {
    const char* name;
    std::function<void(velmoor_test::PlayerWorld&, ControlPlayer&)> setUp;
    bool footsteps;
};

class Silence : public ControlPlayerTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(Silence, FootstepsOnlyWhileUprightGroundedAndSounding) {
    GetParam().setUp(*this, *control);
    // Gives the condition time to take hold before the record is emptied, so sounds from before
    // the walk do not count.
    Seconds(0.1);
    record->Clear();
    Joystick(0, 1);
    Seconds(1.5);
    EXPECT_EQ(Footsteps() > 0, GetParam().footsteps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Silence,
    ::testing::Values(
        SilenceCase{"Walking", [](velmoor_test::PlayerWorld&, ControlPlayer&) {}, true},
        SilenceCase{"Crouched", [](velmoor_test::PlayerWorld&, ControlPlayer& c) { c.isCrouching = true; },
                    false},
        SilenceCase{"SoundsOff",
                    [](velmoor_test::PlayerWorld&, ControlPlayer& c) { c.enableMovementSounds = false; },
                    false},
        SilenceCase{"Airborne",
                    [](velmoor_test::PlayerWorld&, ControlPlayer& c) {
                        c.transform()->SetPosition({0, 60, 0});  // still falling 1.5 s later
                    },
                    false}),
    [](const auto& row) { return std::string(row.param.name); });

// The range starts at the standing eye height and is widened on each of 180 frames, so both the
// size of the bob and its limits can be checked. The small extra in the limits allows for
// rounding.
TEST_F(ControlPlayerTest, WalkingBobsTheEyesOnTheCurveAndCrouchingStopsIt) {
    const float standingY = eyes->localPosition().y;
    Joystick(0, 1);
    float low = standingY, high = standingY, side = 0.0f;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        low = std::min(low, eyes->localPosition().y);
        high = std::max(high, eyes->localPosition().y);
        side = std::max(side, std::abs(eyes->localPosition().x));
    }
    // Up and down by at most the 0.1 upright range, sideways by at most 0.05.
    EXPECT_GT(high - low, 0.05f);
    EXPECT_GE(low, standingY - 0.1f - 1e-4f);
    EXPECT_LE(high, standingY + 0.1f + 1e-4f);
    EXPECT_GT(side, 0.01f);
    EXPECT_LE(side, 0.05f + 1e-4f);
    // The place on the curve must stay within the curve's length of 2, even after walking for
    // longer than that.
    EXPECT_LE(control->bobCycleX, control->bobCurveTime);
    EXPECT_FLOAT_EQ(control->bobCurveTime, 2.0f);

    // The stick is still forward, so the player goes on walking while crouched. Half a second lets
    // the eyes reach their crouched place, and from then on they must not move at all.
    control->isCrouching = true;
    Seconds(0.5);
    const Vec3 crouched = eyes->localPosition();
    Seconds(1.0);
    EXPECT_EQ(eyes->localPosition(), crouched);
}

// Freezing stops the body and the sounds, but not the reading of input or the choice of speed,
// which still come out as (1, 0) and 2.4. The position is compared exactly, so even a slight drift
// fails.
TEST_F(ControlPlayerTest, AFrozenPlayerReadsInputButNeitherMovesNorSounds) {
    control->playerFrozen = true;
    const Vec3 start = player->transform()->position();
    Joystick(1, 0);
    engine->input().SetButton("Horizontal", true);  // the keyboard step start too
    Seconds(1.0);
    EXPECT_EQ(player->transform()->position(), start);
    EXPECT_EQ(control->m_Input, Vec2(1, 0));
    EXPECT_FLOAT_EQ(control->currentSpeed, 2.4f);
    EXPECT_EQ(Footsteps(), 0);
}

// The button stays down for all three frames and there are still just two steps, so holding it
// adds none. The started flag must be used up, or each later frame could count as a new start.
TEST_F(ControlPlayerTest, AKeyboardStepStartPlaysAFootstepAtOnce) {
    engine->input().SetButton("Vertical", true);
    Frames(3);                  // the manager's edge is reported the frame after it saw it
    EXPECT_EQ(Footsteps(), 2);  // one edge restarts the cycle and steps twice
    EXPECT_FALSE(control->movementStarted);
}

TEST_F(ControlPlayerTest, LandingBringsTheNextFootstepHalfAUnitAway) {
    Seconds(1.0);  // more than a second into the level
    player->transform()->SetPosition({0, 3, 0});
    Seconds(0.1);
    ASSERT_FALSE(body->isGrounded());
    // A value far out of reach, so that the check below can pass only if landing has written a new
    // one.
    control->nextStepInCycle = 100.0f;
    // Stops on the first grounded frame, before walking can move the step count on, so the half
    // unit can be compared exactly. The limit of 120 frames keeps a player who never lands from
    // hanging the test.
    for (int i = 0; i < 120 && !body->isGrounded(); ++i) Frames(1);
    ASSERT_TRUE(body->isGrounded());
    EXPECT_FLOAT_EQ(control->nextStepInCycle, control->cumulativeStepCycleCount + 0.5f);
    EXPECT_FLOAT_EQ(control->m_MoveDir.y, 0.0f);
}

// The height changes inside the call, with no lerp, but the crouched state comes only when the
// virtual press is read a frame later. That is why the height is checked before any frame runs and
// the state after two. The two standing calls are checked as a pair, with no frame between them
// and the checks.
TEST_F(ControlPlayerTest, TheQuickCrouchAndStandOperationsActAtOnce) {
    control->SiqueSientas();
    EXPECT_FLOAT_EQ(body->height, kStandingHeight / 2.2f);
    EXPECT_FLOAT_EQ(control->StepCrouch, 0.15f);
    EXPECT_TRUE(log.Contains("Mi altura es1.8"));
    Frames(2);  // the virtual crouch press reaches the toggle
    EXPECT_TRUE(control->isSit());
    control->NoSientas();
    control->EnPieRapid();
    EXPECT_FALSE(control->isSit());
    EXPECT_FLOAT_EQ(body->height, kStandingHeight);
    EXPECT_FLOAT_EQ(control->StepCrouch, 0.65f);
    EXPECT_EQ(feet->localPosition(), Vec3(0, 0.15f, 0));
}

// The volumes span x from 9 to 11 and from 10.5 to 12.5, so they share only the strip from 10.5 to
// 11. Climbing acts as one flag and not as a count of volumes: leaving A clears it although the
// player is still inside B.
TEST_F(ControlPlayerTest, LeavingEitherOfTwoOverlappingLadderVolumesStopsTheClimb) {
    Box("LadderA", {10, 2, 0}, {2, 4, 2}, "Escalera", true);
    Box("LadderB", {11.5f, 2, 0}, {2, 4, 2}, "Escalera", true);
    PlaceOnFloor(9.5f, 0);  // A only
    EXPECT_TRUE(control->climbing);
    PlaceOnFloor(10.75f, 0);  // A and B
    EXPECT_TRUE(control->climbing);
    PlaceOnFloor(12.0f, 0);  // left A, still inside B
    EXPECT_FALSE(control->climbing);
    PlaceOnFloor(20, 0);
    EXPECT_FALSE(control->climbing);
}

// The volume reaches from the floor to 6 m, so a second of climbing does not carry the player out
// of its top. With the stick released he must hang within a millimetre of his height for a second,
// which gravity would not allow.
TEST_F(ControlPlayerTest, OnALadderLookingUpClimbsWithoutGravity) {
    Box("Ladder", {0, 3, 0}, {2, 6, 2}, "Escalera", true);
    Seconds(0.1);
    ASSERT_TRUE(control->climbing);
    const float startY = player->transform()->position().y;
    cam->desiredY = -60.0f;  // looking up
    Joystick(0, 1);
    Seconds(1.0);
    EXPECT_GT(player->transform()->position().y, startY + 1.5f);
    Joystick(0, 0);
    const float heldY = player->transform()->position().y;
    Seconds(1.0);
    EXPECT_NEAR(player->transform()->position().y, heldY, 1e-3f);
}

// The crate is 0.8 m tall, more than the standing step of 0.65 m, so the player cannot simply walk
// up onto it. Its centre starts at z = 1.5 and has to be pushed at least half a metre.
TEST_F(ControlPlayerTest, WalkingIntoALooseBoxPushesIt) {
    GameObject* crate = Box("Crate", {0, 0.4f, 1.5f}, {0.8f, 0.8f, 0.8f});
    Rigidbody* rb = crate->AddComponent<Rigidbody>();
    Joystick(0, 1);
    Seconds(1.0);
    EXPECT_GT(crate->transform()->position().z, 2.0f);
    (void)rb;
}

// The crate gets half a second to come to rest before the player is dropped on it. Only its
// sideways speed is checked, since a landing may still press it down.
TEST_F(ControlPlayerTest, LandingOnALooseBoxDoesNotPushIt) {
    GameObject* crate = Box("Crate", {5, 0.4f, 0}, {0.8f, 0.8f, 0.8f});
    Rigidbody* rb = crate->AddComponent<Rigidbody>();
    Seconds(0.5);
    player->transform()->SetPosition({5, 3, 0});
    Seconds(1.0);
    const Vec3 v = rb->velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
}

// With the last argument false, the body is at the dock, and later back at its old place, before a
// single frame runs. The crouch and the eye position are given a second to settle.
TEST_F(ControlPlayerTest, AnImmediateDockPlacesTheBodyAndTheUndockBringsItBack) {
    GameObject* dock = GameObject::Create("DockPoint");
    dock->transform()->SetPosition({3, 0.5f, 3});
    const Vec3 before = player->transform()->position();
    control->dockThePlayer(dock->transform(), {30, 20}, {3, 1, 6}, false);
    EXPECT_EQ(player->transform()->position(), Vec3(3, 0.5f, 3));
    EXPECT_FALSE(control->movementEnabled);
    EXPECT_FALSE(control->dockInProgress());
    Seconds(1.0);
    EXPECT_TRUE(control->isSit());
    EXPECT_EQ(eyes->localPosition(), Vec3(0, 0.28f, -0.15f));
    control->unDockThePlayer(false);
    EXPECT_EQ(player->transform()->position(), before);
    EXPECT_TRUE(control->movementEnabled);
    EXPECT_FALSE(control->playerDocked);
}

// Three frames in, the body must be strictly between start and dock, which rules out a jump. At
// the end it must be on the dock exactly, so the glide has to finish on its target and not just
// near it.
TEST_F(ControlPlayerTest, ASmoothDockGlidesInAndOutAndFinishes) {
    GameObject* dock = GameObject::Create("DockPoint");
    dock->transform()->SetPosition({2, 0.5f, 0});
    const Vec3 before = player->transform()->position();
    control->dockThePlayer(dock->transform(), {30, 20}, {2, 1, 3}, true);
    EXPECT_TRUE(control->dockInProgress());
    Frames(3);
    const float x = player->transform()->position().x;
    EXPECT_GT(x, before.x);
    EXPECT_LT(x, 2.0f);  // on the way
    Seconds(2.0);
    EXPECT_FALSE(control->dockInProgress());
    EXPECT_EQ(player->transform()->position(), Vec3(2, 0.5f, 0));

    control->unDockThePlayer(true);
    EXPECT_EQ(control->currentDockingState, ePlayerDockingState::UNDOCKING);
    // Movement is given back as soon as undocking begins, while the glide out is still running.
    EXPECT_TRUE(control->movementEnabled);
    Seconds(2.0);
    EXPECT_FALSE(control->dockInProgress());
    EXPECT_FALSE(control->playerDocked);
    const Vec3 back = player->transform()->position();
    EXPECT_NEAR(back.x, before.x, 1e-3f);  // the crouched body then settles to the floor
    EXPECT_NEAR(back.z, before.z, 1e-3f);
}

// The seat crouches the player; getting up from it stands him up again, unless
// something is overhead where he gets up.
struct GettingUpRow {
    const char* name;
    bool smooth;
    bool underALowCeiling;
};

class GettingUp : public ControlPlayerTest, public ::testing::WithParamInterface<GettingUpRow> {};

// The ceiling covers z from -1.5 to 1.5 and the seat is at z = 3, in the open. Only the place the
// player returns to is under the box, so head-room has to be judged there and not at the seat.
TEST_P(GettingUp, StandsThePlayerUpWhenThereIsRoom) {
    const GettingUpRow& row = GetParam();
    if (row.underALowCeiling) {
        PressCrouch();
        Seconds(2.0);
        Box("LowCeiling", {5, 1.1f + 0.5f, 0}, {3, 1, 3}, "Cemento");
        PlaceOnFloor(5, 0);
    }
    GameObject* dock = GameObject::Create("DockPoint");
    dock->transform()->SetPosition({5, 0.5f, 3});
    control->dockThePlayer(dock->transform(), {30, 20}, {5, 1, 6}, row.smooth);
    Seconds(2.0);
    ASSERT_TRUE(control->isSit());
    control->unDockThePlayer(row.smooth);
    // Long enough for the glide back and, after it, the change to standing height.
    Seconds(3.0);
    EXPECT_FALSE(control->dockInProgress());
    EXPECT_EQ(control->isSit(), row.underALowCeiling);
    EXPECT_NEAR(body->height, row.underALowCeiling ? kStandingHeight / 2.2f : kStandingHeight, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, GettingUp,
                         ::testing::Values(GettingUpRow{"Smooth", true, false},
                                           GettingUpRow{"Immediate", false, false},
                                           GettingUpRow{"SmoothUnderALowCeiling", true, true},
                                           GettingUpRow{"ImmediateUnderALowCeiling", false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// No frame runs between the call and the second reading, so the movement comes from the call
// itself. The input it leaves behind is checked by range, up to 0.5 either way on each axis, and
// not by value.
TEST_F(ControlPlayerTest, TheStaggerMovesTheBodyOnceSideways) {
    const Vec3 start = player->transform()->position();
    control->SanityCrazy();
    EXPECT_LE(std::abs(control->m_Input.x), 0.5f);
    EXPECT_LE(std::abs(control->m_Input.y), 0.5f);
    const Vec3 moved = player->transform()->position() - start;
    EXPECT_GT(moved.x * moved.x + moved.z * moved.z, 0.0f);
}

// The expected point is built from the camera's own transform and not from the body's, so looking
// up or down moves it too.
TEST_F(ControlPlayerTest, TheFocalPointIsFiveMetresAlongTheView) {
    const Transform* view = cam->transform();
    EXPECT_EQ(control->GetCurrentPlayerFocalPoint(), view->position() + 5.0f * view->forward());
}

}  // namespace
