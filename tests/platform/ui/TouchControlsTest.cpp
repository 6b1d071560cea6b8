// The on-screen joystick's axes and the on-screen keyboard's typing, ending and
// drawing, driven through the frame loop as the game drives them.
#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/OnScreenKeyboard.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

class TouchControlsTest : public velmoor_test::UiTest {
protected:
    TouchControlsTest() { canvas = MakeCanvas("Canvas"); }
    ~TouchControlsTest() override { OnScreenKeyboard::Get().LoseFocus(); }

    // A 200x200 stick centred at (240, 200) with a handle.
    OnScreenJoystick* MakeStick() {
        Image* bg = MakeImage("Joystick", canvas, {-400, -160}, {200, 200});
        auto* stick = bg->gameObject()->AddComponent<OnScreenJoystick>();
        stick->handle = MakeRect("Handle", bg, {0, 0}, {60, 60});
        return stick;
    }

    void Tap(KeyCode key) {
        engine->input().SetKey(key, true);
        Frames(1);
        engine->input().SetKey(key, false);
        Frames(1);
    }

    Canvas* canvas;
};

TEST_F(TouchControlsTest, TheJoystickReadsTheFingerAgainstItsRadius) {
    OnScreenJoystick* stick = MakeStick();
    const int finger = 2;
    Down({240, 200}, finger);
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    Move({290, 200}, finger);
    EXPECT_FLOAT_EQ(OnScreenJoystick::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(OnScreenJoystick::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(stick->handle->anchoredPosition, Vec2(50, 0));
    Move({500, 460}, finger);  // far past the rim, up and right: length 1
    EXPECT_NEAR(glm::length(stick->Direction()), 1.0f, 1e-5f);
    EXPECT_NEAR(stick->Horizontal(), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(glm::length(stick->handle->anchoredPosition), 100, 1e-3f);

    stick->axisOptions = OnScreenJoystick::AxisOptions::Horizontal;
    Move({240, 290}, finger);  // straight up: nothing on a horizontal-only stick
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    stick->axisOptions = OnScreenJoystick::AxisOptions::Both;
    stick->deadZone = 0.2f;
    Move({250, 210}, finger);
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));

    Up({250, 210}, finger);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->handle->anchoredPosition, Vec2(0, 0));
}

TEST_F(TouchControlsTest, AReleasedJoystickHandsTheAxesBackToTheNamedInputs) {
    OnScreenJoystick* stick = MakeStick();
    engine->input().SetAxis("Horizontal", -1.0f);  // the keyboard's A key
    EXPECT_EQ(OnScreenJoystick::GetAxis("Horizontal"), -1.0f);
    Down({340, 200}, 0);
    EXPECT_EQ(OnScreenJoystick::GetAxis("Horizontal"), 1.0f);  // a held stick wins
    Down({240, 300}, 1);                                       // a second finger does not take it over
    EXPECT_EQ(OnScreenJoystick::GetAxis("Horizontal"), 1.0f);
    Up({340, 200}, 0);
    EXPECT_EQ(OnScreenJoystick::GetAxis("Horizontal"), -1.0f);
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(OnScreenJoystick::GetAxis("Horizontal"), -1.0f);
}

TEST_F(TouchControlsTest, AFloatingJoystickCentresUnderTheFingerAndGoesBack) {
    Image* zone = MakeImage("ZonaJoystick", canvas, {-340, -160}, {600, 400});
    auto* stick = zone->gameObject()->AddComponent<OnScreenJoystick>();
    stick->floating = true;
    stick->background = MakeRect("Background", zone, {-150, 0}, {200, 200});
    Frames(1);
    Down({100, 300}, 0);
    EXPECT_EQ(Vec2(stick->background->worldCenter()), Vec2(100, 300));
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    Move({50, 300}, 0);
    EXPECT_FLOAT_EQ(stick->Horizontal(), -0.5f);
    Up({50, 300}, 0);
    EXPECT_EQ(stick->background->anchoredPosition, Vec2(-150, 0));
}

TEST_F(TouchControlsTest, TheKeyboardTypesKeysAndKeepsTheTextHoweverItCloses) {
    Button* selected = MakeImage("Ok", canvas, {0, 0}, {100, 40})->gameObject()->AddComponent<Button>();
    int okPresses = 0;
    selected->onClick.AddListener([&] { ++okPresses; });
    Click({640, 360});
    ASSERT_EQ(okPresses, 1);

    OnScreenKeyboard* kb =
        OnScreenKeyboard::Open("", OnScreenKeyboard::KeyboardType::Default, false, false, false);
    EXPECT_TRUE(OnScreenKeyboard::visible());
    for (KeyCode k : {KeyCode::B, KeyCode::Alpha9, KeyCode::X, KeyCode::Backspace, KeyCode::E}) Tap(k);
    engine->input().SetKey(KeyCode::LeftShift, true);
    Tap(KeyCode::M);
    engine->input().SetKey(KeyCode::LeftShift, false);
    EXPECT_EQ(kb->text(), "b9eM");
    Tap(KeyCode::Return);
    EXPECT_FALSE(OnScreenKeyboard::visible());
    EXPECT_EQ(kb->status(), OnScreenKeyboard::Status::Done);
    EXPECT_EQ(kb->text(), "b9eM");
    EXPECT_EQ(okPresses, 1);  // the Return that finished typing submitted nothing else

    OnScreenKeyboard::Open("ab", OnScreenKeyboard::KeyboardType::Default, false, false, false, false, "", 3);
    Tap(KeyCode::C);
    Tap(KeyCode::D);  // past the limit
    Tap(KeyCode::Escape);
    EXPECT_EQ(kb->status(), OnScreenKeyboard::Status::Canceled);
    EXPECT_EQ(kb->text(), "abc");  // a cancelled keyboard still hands over what was typed
    Tap(KeyCode::F);
    EXPECT_EQ(kb->text(), "abc");  // closed: keys are the game's again

    // Shown again by code, it carries on with what was typed, under the same limit.
    kb->SetActive(true);
    EXPECT_TRUE(OnScreenKeyboard::visible());
    EXPECT_EQ(kb->text(), "abc");
    Tap(KeyCode::G);
    EXPECT_EQ(kb->text(), "abc");
    Tap(KeyCode::Backspace);
    Tap(KeyCode::G);
    kb->SetActive(false);
    EXPECT_EQ(kb->status(), OnScreenKeyboard::Status::LostFocus);
    EXPECT_EQ(kb->text(), "abg");
}

TEST_F(TouchControlsTest, TheOpenKeyboardDrawsItsEntryBoxOverEverything) {
    MakeImage("Hud", canvas, {0, 0}, {1280, 720});
    const size_t closed = Draw().batches.size();
    OnScreenKeyboard::Open("secret", OnScreenKeyboard::KeyboardType::Default, false, false, true);
    const UiDrawList open = Draw();
    ASSERT_GT(open.batches.size(), closed);
    const UiBatch& entry = open.batches[open.batches.size() - 2];
    ASSERT_NE(entry.texture, nullptr);  // the typed text, drawn last but for the hint
    EXPECT_GT(entry.clip.z, 0);
    OnScreenKeyboard::Get().LoseFocus();
    EXPECT_EQ(OnScreenKeyboard::Get().status(), OnScreenKeyboard::Status::LostFocus);
    EXPECT_EQ(Draw().batches.size(), closed);
}

}  // namespace
