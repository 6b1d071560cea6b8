// The player's options as the camera rig and the body read them when they start:
// each at its default leaves the game as it plays without them, and at its other
// end does what it says (no head bob, no shake, a wide view, an inverted look).
#include "PlayerWorld.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/PlayerPrefs.h"
#include "player/CameraShake.h"
#include "player/Salud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace platform;

namespace {

// Options stored before the player wakes, as an earlier run would have left them.
using StoredOptions = std::function<void()>;

class PlayerOptionsTest : public velmoor_test::PlayerWorld {
protected:
    explicit PlayerOptionsTest(const StoredOptions& stored = {})
        : PlayerWorld([stored](velmoor_test::PlayerRig& parts) {
              if (stored) stored();
              parts.player->GetComponent<orvane::Salud>()->SetEnabled(false);
          }) {}

    // How far the eye point strays from where it stood over three seconds of walking.
    float EyeTravelWhileWalking() {
        const Vec3 rest = eyes->localPosition();
        float travel = 0.0f;
        Joystick(0, 1);
        for (int i = 0; i < 180; ++i) {
            Frames(1);
            travel = std::max(travel, Vec::Distance(eyes->localPosition(), rest));
        }
        Joystick(0, 0);
        return travel;
    }
};

struct BobCase {
    const char* name;
    StoredOptions stored;
    float least, most;  // metres the eye point strays while walking
};

class HeadBob : public PlayerOptionsTest, public ::testing::WithParamInterface<BobCase> {
protected:
    HeadBob() : PlayerOptionsTest(GetParam().stored) {}
};

TEST_P(HeadBob, SwaysTheEyesAsMuchAsTheOptionKeeps) {
    const Vec3 start = player->transform()->position();
    const float travel = EyeTravelWhileWalking();
    EXPECT_GT(Vec::Distance(player->transform()->position(), start), 3.0f);  // he did walk
    EXPECT_GE(travel, GetParam().least);
    EXPECT_LE(travel, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(Options, HeadBob,
                         ::testing::Values(
                             // The full bob: up and down by 0.1 and a step forward to z -0.15.
                             BobCase{"Default", {}, 0.15f, 0.25f},
                             BobCase{"Full", [] { PlayerPrefs::SetInt("HeadBob", 100); }, 0.15f, 0.25f},
                             BobCase{"Half", [] { PlayerPrefs::SetInt("HeadBob", 50); }, 0.07f, 0.13f},
                             BobCase{"None", [] { PlayerPrefs::SetInt("HeadBob", 0); }, 0.0f, 0.0f},
                             BobCase{"BelowTheRange", [] { PlayerPrefs::SetInt("HeadBob", -40); }, 0.0f,
                                     0.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

class NoHeadBob : public PlayerOptionsTest {
protected:
    NoHeadBob() : PlayerOptionsTest([] { PlayerPrefs::SetInt("HeadBob", 0); }) {}
};

// The bob is also what lifts the eyes back up after a crouch; without it they still
// come back to where they rest, and stay there.
TEST_F(NoHeadBob, StandingUpAfterACrouchStillBringsTheEyesBackToRest) {
    const Vec3 rest = eyes->localPosition();
    control->isCrouching = true;
    Seconds(0.5);
    ASSERT_LT(eyes->localPosition().y, rest.y - 0.2f);
    control->isCrouching = false;
    Joystick(0, 1);
    Seconds(3.0);
    EXPECT_NEAR(Vec::Distance(eyes->localPosition(), rest), 0.0f, 1e-3f);
    EXPECT_LT(EyeTravelWhileWalking(), 1e-6f);  // what is left of the last few micrometres
}

struct ViewCase {
    const char* name;
    StoredOptions stored;
    float fieldOfView;  // of play, and after a scare's shot
};

class FieldOfView : public PlayerOptionsTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    FieldOfView() : PlayerOptionsTest(GetParam().stored) {
        MakeCamera([](orvane::CamController& c) {
            Camera* own = c.GetComponent<Camera>();
            own->fieldOfView = 60.0f;  // as the camera template has it
            c.mCamera = own;
        });
        Frames(1);
    }
};

TEST_P(FieldOfView, IsThePlayersInPlayAndComesBackAfterAScare) {
    Camera* view = cam->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(view->fieldOfView, GetParam().fieldOfView);
    cam->PrePreJump();  // the scare is framed as it always is
    Frames(1);
    EXPECT_FLOAT_EQ(view->fieldOfView, 60.0f);
    cam->SetFieldOfView(90.0f);  // changed meanwhile from a menu: the scare keeps its own
    EXPECT_FLOAT_EQ(view->fieldOfView, 60.0f);
    cam->AfterJump();
    EXPECT_FLOAT_EQ(view->fieldOfView, 90.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Options, FieldOfView,
    ::testing::Values(ViewCase{"Default", {}, 60.0f},
                      ViewCase{"Widest", [] { PlayerPrefs::SetFloat("FieldOfView", 100.0f); }, 100.0f},
                      ViewCase{"Narrowest", [] { PlayerPrefs::SetFloat("FieldOfView", 50.0f); }, 50.0f},
                      ViewCase{"PastTheRange", [] { PlayerPrefs::SetFloat("FieldOfView", 170.0f); }, 100.0f}),
    [](const auto& row) { return std::string(row.param.name); });

struct LookCase {
    const char* name;
    StoredOptions stored;
    float pitch;  // wanted after dragging up
};

class VerticalLook : public PlayerOptionsTest, public ::testing::WithParamInterface<LookCase> {
protected:
    VerticalLook() : PlayerOptionsTest(GetParam().stored) {
        MakeCamera({});
        Frames(1);
    }
};

TEST_P(VerticalLook, DragsAndTheLookAxesTurnTheWayTheOptionSays) {
    cam->ChgSensible(5.0f);
    cam->OnStartOrbit();
    cam->DoOrbit(0.0f, 60.0f);  // a drag up: 5 degrees at 1/60 s a frame
    cam->OnFinishOrbit();
    EXPECT_FLOAT_EQ(cam->desiredY, GetParam().pitch);
    engine->input().AddAxisDelta("YoPADY", 60.0f);  // the pad's stick or the captured mouse, up
    Frames(1);
    EXPECT_FLOAT_EQ(cam->desiredY, 2.0f * GetParam().pitch);
}

INSTANTIATE_TEST_SUITE_P(Options, VerticalLook,
                         ::testing::Values(LookCase{"Default", {}, -5.0f},
                                           LookCase{"Inverted", [] { PlayerPrefs::SetInt("InvertLook", 1); },
                                                    5.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ShakeCase {
    const char* name;
    StoredOptions stored;
    float most;  // metres of jitter from a 0.1 shake
};

class Shake : public PlayerOptionsTest, public ::testing::WithParamInterface<ShakeCase> {
protected:
    Shake() : PlayerOptionsTest(GetParam().stored) {
        MakeCamera({});
        Frames(1);
    }
};

TEST_P(Shake, JittersTheCameraNoMoreThanTheOptionKeeps) {
    cam->PrePreJump();  // the view is taken away first, as the scares do
    Frames(1);
    Transform* camera = cam->transform();
    const Vec3 stood = camera->localPosition();
    cam->GetComponent<orvane::CameraShake>()->Shake(0.25f, 0.1f);
    float jitter = 0.0f;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        jitter = std::max(jitter, Vec::Distance(camera->localPosition(), stood));
    }
    EXPECT_LE(jitter, GetParam().most + 1e-5f);
    if (GetParam().most > 0.0f) {
        EXPECT_GT(jitter, 0.0f);
    }
    Frames(6);
    EXPECT_EQ(camera->localPosition(), stood);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Shake,
    ::testing::Values(ShakeCase{"Default", {}, 0.1f},
                      ShakeCase{"Quarter", [] { PlayerPrefs::SetInt("CameraShake", 25); }, 0.025f},
                      ShakeCase{"None", [] { PlayerPrefs::SetInt("CameraShake", 0); }, 0.0f}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
