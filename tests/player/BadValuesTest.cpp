// Values a scene may give that would break the player for good (a zero divisor, a
// move that never ends, a battery or a meter that never or at once runs out, a look
// that is not a number): each is reported once and a safe value kept, and the player works.
#include "PlayerWorld.h"
#include "platform/core/Input.h"
#include "platform/ui/Image.h"
#include "player/Salud.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using namespace platform;
using orvane::CamController;
using orvane::ControlPlayer;

namespace {

// Runs one broken setting per table row against a complete player. The fixture passes the row's
// setter to PlayerWorld, the test body picks the behaviour that the setting would spoil, and that
// behaviour is timed or measured against the fallback value. Afterwards the player's position must
// still be finite and the row's warning must have been logged exactly once. The look row has an
// empty setter, because its bad values arrive later as input.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// What the player is then seen to do well.
enum class Works {
    // Each value selects the fixture method of the same name in the switch of the test body, so a
    // new value needs both a method and a case.
    Crouching,
    Docking,
    ABatteryOfAMinute,
    Walking,
    LookingAround,
    RunningHalfAMinute,
    Madness
};

struct BadValueRow {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Compared as a whole message, not as a fragment.
    const char* warning;
    std::function<void(velmoor_test::PlayerRig&)> give;
    Works works;
};

class BadValues : public velmoor_test::PlayerWorld, public ::testing::WithParamInterface<BadValueRow> {
protected:
    // GetParam() is static and the parameter is set before the fixture is built, so it can already
    // be used to construct the first base.
    BadValues() : PlayerWorld(GetParam().give) {}

    void Crouching() {
        control->isCrouching = true;
        Seconds(2.0);
        // A divisor of 0 or NaN would make this quotient infinite or NaN; the expected height
        // comes from the fallback 2.2.
        EXPECT_NEAR(body->height, kStandingHeight / 2.2f, 1e-3f);
    }
    // Serves both the snap distance row and the glide factor row: each way, dockInProgress() has
    // to turn false within 2 s.
    void Docking() {
        GameObject* dock = GameObject::Create("DockPoint");
        dock->transform()->SetPosition({2, 0.5f, 0});
        control->dockThePlayer(dock->transform(), {30, 20}, {2, 1, 3}, true);
        Seconds(2.0);
        EXPECT_FALSE(control->dockInProgress()) << "the glide in ends";
        control->unDockThePlayer(true);
        Seconds(2.0);
        EXPECT_FALSE(control->dockInProgress()) << "the glide out ends";
    }
    // Still lit at 59 s, out at 60.
    void ABatteryOfAMinute() {
        cam->imgFlash = GameObject::Create("FlashButton")->AddComponent<Image>();
        // The battery has to come before the switch, since switching on an empty flashlight asks
        // for a recharge and leaves the light off.
        cam->TengoBateria();
        cam->SwitchFlash();
        // A failed assertion leaves this method only; the checks at the end of the test body still
        // run.
        ASSERT_TRUE(cam->linterOn);
        // The light goes out at 99 % of the battery time, 59.4 s for the fallback of 60, which
        // falls between the two checks.
        Seconds(59.0);
        EXPECT_TRUE(cam->linterOn);
        Seconds(1.0);
        EXPECT_FALSE(cam->linterOn);
    }
    void Walking() {
        Joystick(0, 1);
        Seconds(1.0);
        // The eyes are checked here because the test body looks at the player's own position only.
        const Vec3 local = eyes->localPosition();
        EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
        EXPECT_GT(player->transform()->position().z, 1.5f);
    }
    // Running empties a full stamina meter in 30 s.
    void RunningHalfAMinute() {
        auto* salud = player->GetComponent<orvane::Salud>();
        salud->Correr();
        // The two checks stand 0.2 s either side of the 30 s fallback, at 29.8 and 30.2 s.
        Seconds(29.8);
        EXPECT_TRUE(salud->corriendo);
        Seconds(0.4);
        EXPECT_FALSE(salud->corriendo);
    }
    // The madness meter is half empty 50 s after it starts.
    void Madness() {
        auto* salud = player->GetComponent<orvane::Salud>();
        auto* meter = GameObject::Create("Sanity")->AddComponent<Image>();
        salud->imgSanity = meter;
        salud->EmpiezaMadness();
        Seconds(50.0);
        // Half in 50 s is 0.01 a second on average, so the tolerance allows about 0.2 s of error.
        EXPECT_NEAR(meter->fillAmount, 0.5f, 0.002f);
    }
    // Looks that are not numbers, by drag and by the look axes, then a good one.
    void LookingAround() {
        cam->ChgSensible(5.0f);
        const float inf = std::numeric_limits<float>::infinity();
        // NaN on either axis and an infinity, each sent by both routes over several frames, yet
        // the test body accepts a single warning for the lot.
        for (const Vec2 bad : {Vec2(kNaN, 0), Vec2(0, kNaN), Vec2(inf, 0)}) {
            // DoOrbit turns nothing outside a drag, so without this call the bad values would be
            // dropped for the wrong reason.
            cam->OnStartOrbit();
            cam->DoOrbit(bad.x, bad.y);
            cam->OnFinishOrbit();
            engine->input().SetAxis("YoPADX", bad.x);
            engine->input().SetAxis("YoPADY", bad.y);
            Seconds(0.1);
        }
        // 12 pixels x 5 degrees per second per pixel gives the 60.
        engine->input().SetAxis("YoPADX", 12.0f);  // 60 degrees a second
        engine->input().SetAxis("YoPADY", 0.0f);
        Seconds(1.0);
        engine->input().SetAxis("YoPADX", 0.0f);
        Seconds(0.5);  // the view catches up
        // Exactly the good look's share: anything kept from the bad ones would shift this sum or
        // turn it into NaN.
        EXPECT_NEAR(cam->desiredX, 60.0f, 0.5f);
        EXPECT_FLOAT_EQ(cam->desiredY, 0.0f);
        EXPECT_NEAR(Mathf::DeltaAngle(cam->transform()->eulerAngles().y, 60.0f), 0.0f, 0.5f);
    }
};

TEST_P(BadValues, AreReportedOnceAndASafeValueKept) {
    const BadValueRow& row = GetParam();
    switch (row.works) {
        case Works::Crouching:
            Crouching();
            break;
        case Works::Docking:
            Docking();
            break;
        case Works::ABatteryOfAMinute:
            ABatteryOfAMinute();
            break;
        case Works::Walking:
            Walking();
            break;
        case Works::LookingAround:
            LookingAround();
            break;
        case Works::RunningHalfAMinute:
            RunningHalfAMinute();
            break;
        case Works::Madness:
            Madness();
            break;
    }
    const Vec3 p = player->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    const auto warnings = log.Messages(LogLevel::Warning);
    // 0 would mean the value was accepted silently, 2 or more that the report is repeated.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), row.warning), 1)
        << ::testing::PrintToString(warnings);
}

template <class F>
std::function<void(velmoor_test::PlayerRig&)> OnControl(F set) {
    // The setter is captured by value because the table keeps this function until its test runs,
    // long after OnControl has returned.
    return [set](velmoor_test::PlayerRig& rig) { set(*rig.control); };
}
template <class F>
std::function<void(velmoor_test::PlayerRig&)> OnCamera(F set) {
    return [set](velmoor_test::PlayerRig& rig) { set(*rig.cam); };
}
template <class F>
std::function<void(velmoor_test::PlayerRig&)> OnMeters(F set) {
    // The meters are looked up when the setter runs, so the rig's player must already carry them.
    return [set](velmoor_test::PlayerRig& rig) { set(*rig.player->GetComponent<orvane::Salud>()); };
}

// These texts pin the number format too: 2.2 printed as 2.200000 would fail the row.
constexpr const char* kNoDivisor =
    "ControlPlayer:: 'Player' has characterCrouchDivisor 0, which must be a positive number; using 2.2.";
constexpr const char* kNaNDivisor =
    "ControlPlayer:: 'Player' has characterCrouchDivisor nan, which must be a positive number; using 2.2.";
constexpr const char* kNoSnap =
    "ControlPlayer:: 'Player' has dockSnapDistance 0, which must be a positive number; using 0.1.";
constexpr const char* kNoGlide =
    "ControlPlayer:: 'Player' has dockingLerpFactor 0, which must be a positive number; using 5.";
constexpr const char* kNoStep =
    "ControlPlayer:: 'Player' has stepInterval 0, which must be a positive number; using 5.";
// The fallback of 60 is what ABatteryOfAMinute measures; change one and the other must follow.
constexpr const char* kBackwardsBattery =
    "CamController:: 'Main Camera' has waitTime -60, which must be a positive number; using 60.";
constexpr const char* kNaNBattery =
    "CamController:: 'Main Camera' has waitTime nan, which must be a positive number; using 60.";
constexpr const char* kNoBattery =
    "CamController:: 'Main Camera' has waitTime 0, which must be a positive number; using 60.";
constexpr const char* kNoRunTime =
    "Salud:: 'Player' has waitTimeSpeed 0, which must be a positive number; using 30.";
constexpr const char* kNaNMadness =
    "Salud:: 'Player' has waitMadness nan, which must be a positive number; using 10.";
// Names neither the axis nor the value, so one text serves NaN and infinity alike.
constexpr const char* kBadLook =
    "CamController:: 'Main Camera' was given a look that is not a number; it is ignored and the view stays "
    "as it was.";

// Zero, negative and NaN settings all appear because they fail differently: NaN compares false
// with everything, so a test for "zero or less" alone lets it through.
INSTANTIATE_TEST_SUITE_P(
    Table, BadValues,
    ::testing::Values(
        BadValueRow{"NoCrouchDivisor", kNoDivisor,
                    OnControl([](ControlPlayer& c) { c.characterCrouchDivisor = 0; }), Works::Crouching},
        BadValueRow{"CrouchDivisorNaN", kNaNDivisor,
                    OnControl([](ControlPlayer& c) { c.characterCrouchDivisor = kNaN; }), Works::Crouching},
        BadValueRow{"NoSnapDistance", kNoSnap, OnControl([](ControlPlayer& c) { c.dockSnapDistance = 0; }),
                    Works::Docking},
        BadValueRow{"NoGlide", kNoGlide, OnControl([](ControlPlayer& c) { c.dockingLerpFactor = 0; }),
                    Works::Docking},
        BadValueRow{"NoStepInterval", kNoStep, OnControl([](ControlPlayer& c) { c.stepInterval = 0; }),
                    Works::Walking},
        BadValueRow{"BatteryBackwards", kBackwardsBattery,
                    OnCamera([](CamController& c) { c.waitTime = -60; }), Works::ABatteryOfAMinute},
        BadValueRow{"BatteryNaN", kNaNBattery, OnCamera([](CamController& c) { c.waitTime = kNaN; }),
                    Works::ABatteryOfAMinute},
        BadValueRow{"NoBattery", kNoBattery, OnCamera([](CamController& c) { c.waitTime = 0; }),
                    Works::ABatteryOfAMinute},
        BadValueRow{"LookNotANumber", kBadLook, [](velmoor_test::PlayerRig&) {}, Works::LookingAround},
        BadValueRow{"NoRunTime", kNoRunTime, OnMeters([](orvane::Salud& s) { s.waitTimeSpeed = 0; }),
                    Works::RunningHalfAMinute},
        BadValueRow{"MadnessNaN", kNaNMadness, OnMeters([](orvane::Salud& s) { s.waitMadness = kNaN; }),
                    Works::Madness}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
