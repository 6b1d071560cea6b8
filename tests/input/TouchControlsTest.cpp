// The touch pieces on their own: the press-and-release button under the pointer and
// the keyboard's submit, the arrow state's single instance, and the smoothed mouse
// look's limits.
#include "input/MyTouchControls.h"
#include "input/MyVirtualButton.h"
#include "input/SimpleMouse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Negative ids stand for the mouse buttons and 0 for a finger. The button answers kMouse and
// kFinger and ignores kRightMouse.
constexpr int kMouse = -1, kRightMouse = -2, kFinger = 0;

// Sets up the least a press needs: an event system, a canvas and one button. The listeners write
// into the journal, so a test checks the order of the events as well as their number.
class VirtualButtonTest : public velmoor_test::EngineTest {
protected:
    VirtualButtonTest() {
        // The screen size is fixed before any UI exists, because kCentre and the off-button point
        // (1200, 700) only make sense at 1280 by 720.
        Screen::Set(1280, 720);
        engine->AddSystem(std::make_unique<UiSystem>());
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("Lever", canvas->transform());
        go->AddComponent<RectTransform>()->sizeDelta = {200, 200};
        go->AddComponent<Image>();
        button = go->AddComponent<MyVirtualButton>();
        button->OnPressEvent.AddListener([this] { journal.push_back("press"); });
        button->OnReleaseEvent.AddListener([this] { journal.push_back("release"); });
        // The new objects get one frame of their own before the first pointer event arrives.
        Frames(1);
    }
    // Queues one event and runs one frame, so the listeners have had their turn by the time the
    // caller reads the journal. Down and up therefore fall in different frames.
    void Pointer(PointerEvent::Kind kind, int pointer, Vec2 at = kCentre) {
        engine->input().PushPointerEvent({kind, pointer, at, {}});
        Frames(1);
    }

    // Half of 1280 by 720, where the 200 by 200 button sits. The point (1200, 700) is 560 across
    // and 340 along from here, far beyond the button's half size of 100.
    static constexpr Vec2 kCentre{640, 360};
    EventSystem* events = nullptr;
    MyVirtualButton* button = nullptr;
    std::vector<std::string> journal;
};

TEST_F(VirtualButtonTest, PressesOnTheWayDownAndReleasesOnTheWayUpForTheMouseAndAFinger) {
    for (int pointer : {kMouse, kFinger}) {
        SCOPED_TRACE(pointer);
        // Both pointers use the same button, so without this the finger's round would start with
        // the mouse's press and release still in the list.
        journal.clear();
        Pointer(PointerEvent::Kind::Down, pointer);
        EXPECT_THAT(journal, ::testing::ElementsAre("press"));
        Pointer(PointerEvent::Kind::Move, pointer, {1200, 700});  // slides off the button: still held
        EXPECT_THAT(journal, ::testing::ElementsAre("press"));
        Pointer(PointerEvent::Kind::Up, pointer, {1200, 700});
        EXPECT_THAT(journal, ::testing::ElementsAre("press", "release"));
    }
}

TEST_F(VirtualButtonTest, TheRightMouseButtonAndAnUninteractableButtonDoNothing) {
    Pointer(PointerEvent::Kind::Down, kRightMouse);
    Pointer(PointerEvent::Kind::Up, kRightMouse);
    button->interactable = false;
    // The finger works on an interactable button, so here only the flag can be what stops it.
    Pointer(PointerEvent::Kind::Down, kFinger);
    Pointer(PointerEvent::Kind::Up, kFinger);
    EXPECT_TRUE(journal.empty());
}

// Made uninteractable while held, the button still lets go, so nothing stays pressed.
TEST_F(VirtualButtonTest, AReleaseFollowsEveryPress) {
    Pointer(PointerEvent::Kind::Down, kFinger);
    button->interactable = false;
    Pointer(PointerEvent::Kind::Up, kFinger);
    EXPECT_THAT(journal, ::testing::ElementsAre("press", "release"));
}

TEST_F(VirtualButtonTest, ASubmitOnTheSelectedButtonIsRefusedInTheLog) {
    events->SetSelectedGameObject(button->gameObject());
    // Submit goes down for one frame and up in the next, so a press on either edge would show in
    // the journal.
    engine->input().SetButton("Submit", true);
    Frames(1);
    engine->input().SetButton("Submit", false);
    Frames(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MyVirtualButton:: submit is not implemented; the button 'Lever' "
                             "only answers presses and releases."));
}

class TouchControlsTest : public velmoor_test::EngineTest {};

// The holders are added in order, and the one that came first must stay the instance.
TEST_F(TouchControlsTest, ASecondArrowHolderWarnsAndGoesAndTheFirstOutlivesSceneLoads) {
    auto* first = GameObject::Create("Arrows")->AddComponent<MyTouchControls>();
    GameObject* second = GameObject::Create("MoreArrows");
    second->AddComponent<MyTouchControls>();
    // After this frame the second holder's whole object must be gone, not just its component,
    // which is why the test looks for it by name.
    Frames(1);
    EXPECT_EQ(log.Count("MyTouchControls:: Duplicate instance of MyTouchControls, deleting second one."), 1);
    EXPECT_EQ(GameObject::Find("MoreArrows"), nullptr);
    EXPECT_EQ(MyTouchControls::Instance(), first);
    // No scene is loaded here; being in the persistent scene is what stands for surviving a load.
    EXPECT_EQ(first->gameObject()->scene(), SceneManager::PersistentScene());
    first->leftArrowDown();
    first->upArrowDown();
    // Left counts as -1 and up as +1, and holding one arrow leaves the other axis alone.
    EXPECT_EQ(first->Horizontal(), -1.0f);
    EXPECT_EQ(first->Vertical(), 1.0f);
}

// The mouse look under a steady sweep of both axes for two seconds: a limit of a
// full turn or more never holds, a smaller one holds at half of it either way.
struct ClampRow {
    const char* name;
    // The limits are whole ranges, x for yaw and y for pitch: {200, 60} allows yaw from -100 to
    // 100 and pitch from -30 to 30.
    Vec2 clampInDegrees, sweep;  // sweep: the raw axes each frame
    // With a body the yaw goes to the body; without one it must leave the parent object alone.
    bool withBody;
    float yaw;  // the yaw held there, or, when 0, the yaw is past a full turn either way
    float pitch;
};

class MouseLook : public velmoor_test::EngineTest, public ::testing::WithParamInterface<ClampRow> {};

TEST_P(MouseLook, ClampsOnlyBelowAFullTurn) {
    const ClampRow& row = GetParam();
    GameObject* body = GameObject::Create("Body");
    // The body starts at 30 degrees rather than 0, so a look that overwrote the starting rotation
    // instead of adding to it would be caught.
    body->transform()->SetLocalRotation(Rotation::Euler(0, 30, 0));
    GameObject* head = GameObject::Create("Head", body->transform());
    auto* look = head->AddComponent<SimpleMouse>();
    look->clampInDegrees = row.clampInDegrees;
    if (row.withBody) look->characterBody = body;
    // The axes are set once and keep their value, so every one of the 120 frames sees the same
    // sweep.
    engine->input().SetAxis("Mouse X", row.sweep.x);
    engine->input().SetAxis("Mouse Y", row.sweep.y);
    Frames(120);

    EXPECT_FLOAT_EQ(look->mouseAbsolute.y, row.pitch);
    if (row.yaw != 0.0f)
        EXPECT_FLOAT_EQ(look->mouseAbsolute.x, row.yaw);
    else
        EXPECT_GT(std::abs(look->mouseAbsolute.x), 360.0f) << "never clamped";
    // The pitch tilts the head about its right; the yaw turns the body when there is one.
    const Vec3 gaze = head->transform()->forward();
    // The height of a unit vector is the sine of its pitch. The clamp matters at 90 degrees, where
    // rounding could push the value just past 1 and make asin return NaN.
    EXPECT_NEAR(glm::degrees(std::asin(std::clamp(gaze.y, -1.0f, 1.0f))), row.pitch, 0.1f);
    const float bodyYaw = Rotation::EulerAngles(body->transform()->localRotation()).y;
    // fmod keeps the sign of its first argument, so 3600 is added to keep the sum positive. A yaw
    // of -400 gives 30 - 400 + 3600 = 3230, which leaves 350.
    const float turned = std::fmod(30.0f + look->mouseAbsolute.x + 3600.0f, 360.0f);
    EXPECT_NEAR(bodyYaw, row.withBody ? turned : 30.0f, 0.05f);
}

// The full-turn rows still hold the pitch at 90, half of 180, while their yaw runs free.
// NarrowLimits sweeps down, so its pitch ends at -30 and its body at 30 + 100 = 130 degrees.
INSTANTIATE_TEST_SUITE_P(Table, MouseLook,
                         ::testing::Values(ClampRow{"FullTurnUpward", {360, 180}, {1, 1}, true, 0, 90},
                                           ClampRow{"FullTurnDownward", {360, 180}, {-1, -1}, true, 0, -90},
                                           ClampRow{"NoBodyTurnsTheHead", {360, 180}, {1, 1}, false, 0, 90},
                                           ClampRow{"NarrowLimits", {200, 60}, {1, -1}, true, 100, -30}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
