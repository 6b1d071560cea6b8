// Buttons' colour transitions, toggles and toggle groups, sliders, and the value
// events that scene data binds to them.
#include "UiTestSupport.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gmock/gmock.h>

#include <functional>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Builds controls either in code or from a scene written as JSON, then moves a pointer over them
// and steps frames to see state, tint and value events change. The probe component is the
// receiving end of the scene's events: the scene names its operations, the controls call them, and
// the test reads back what arrived and in which order. Values are checked right after an input,
// but tints need frames, since they fade. Positions are in pixels on a 1280 x 720 screen, so an
// object anchored at the centre with offset (-200, 0) sits at (440, 360).
class SettingsProbe : public Behaviour {
public:
    std::vector<float> sensitivity;
    std::vector<bool> smoothing;
    int quality = 0;
    void changeMouseSensitivity(float v) { sensitivity.push_back(v); }
    void toggleLookSmoothing(bool v) { smoothing.push_back(v); }
    void SetQuality(int q) { quality = q; }
};

}  // namespace

// Makes the methods callable from scene data. These strings are what the JSON below writes under
// "call", so renaming one here means renaming it there too.
VELMOOR_COMPONENT(SettingsProbe, Behaviour) {
    type.Operation("changeMouseSensitivity", &SettingsProbe::changeMouseSensitivity)
        .Operation("toggleLookSmoothing", &SettingsProbe::toggleLookSmoothing)
        .Operation("SetQuality", &SettingsProbe::SetQuality);
}

namespace {

class ControlsTest : public velmoor_test::UiTest {
protected:
    ControlsTest() { canvas = MakeCanvas("Canvas"); }

    // A settings page: a toggle at (440, 360) with a checkmark, a slider track
    // 540..740 wide at y 360 with its fill and handle.
    SettingsProbe* LoadSettingsPage() {
        UseTempContent();
        content->Write("scenes/Settings.json", R"({"name": "Settings", "objects": [
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Menu", "components": [{"type": "SettingsProbe"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Smoothing", "components": [
                    {"type": "RectTransform", "fields": {"anchoredPosition": [-200, 0], "sizeDelta": [40, 40]}},
                    {"type": "Image"},
                    {"type": "Toggle", "fields": {"graphic": "check", "onValueChanged": [
                        {"target": "Menu", "call": "toggleLookSmoothing"},
                        {"target": "Menu", "call": "SetQuality", "arg": 2}]}}],
                 "children": [{"name": "Check", "id": "check", "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [30, 30]}}, {"type": "Image"}]}]},
                {"name": "Sensitivity", "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [200, 20]}},
                    {"type": "Image"},
                    {"type": "Slider", "fields": {"fillRect": "fill", "handleRect": "handle", "value": 0.5,
                        "onValueChanged": [{"target": "Menu", "call": "changeMouseSensitivity"}]}}],
                 "children": [
                    {"name": "Fill", "id": "fill", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}}]},
                    {"name": "Handle", "id": "handle", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 0]}}]}]}]}]})");
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and so don't
        // compile in a function that returns one.
        EXPECT_EQ(SceneManager::LoadSceneNow("Settings"), "");
        Frames(1);
        return GameObject::Find("Menu")->GetComponent<SettingsProbe>();
    }

    Canvas* canvas;
};

TEST_F(ControlsTest, AButtonTintsItsGraphicForEachStateAndFadesBetweenThem) {
    Image* image = MakeImage("Button", canvas, {0, 0}, {100, 50});
    image->color = Color(0.5f, 0.5f, 1, 1);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->colors.highlightedColor = Color(1, 1, 0, 1);
    button->colors.pressedColor = Color(1, 0, 0, 1);
    button->colors.selectedColor = Color(0, 1, 0, 1);
    button->colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(image->tint(), Color::white());

    Move({640, 360});
    Frames(3);  // 0.05 s of a 0.1 s fade
    // Halfway through the fade from white to yellow, blue has gone from 1 to 0.5. Red and green
    // are 1 at both ends and would show nothing.
    EXPECT_NEAR(image->tint().b, 0.5f, 0.02f);
    // Together with the 3 frames before it this makes 7, about 0.117 s, which is past the end of
    // the 0.1 s fade. The later waits of 7 frames have the same margin.
    Frames(4);
    EXPECT_EQ(image->tint(), Color(1, 1, 0, 1));
    Down({640, 360});
    Frames(7);
    EXPECT_EQ(image->tint(), Color(1, 0, 0, 1));
    // Worked through by channel: (0.5, 0.5, 1) times the pressed tint (1, 0, 0) gives (0.5, 0, 0).
    // The image's own colour is not overwritten by the tint.
    EXPECT_EQ(Draw().batches.at(0).vertices.at(0).color, Color(0.5f, 0, 0, 1));  // colour times tint
    Up({640, 360});
    Frames(7);
    EXPECT_EQ(image->tint(), Color(0, 1, 0, 1));  // selected outranks highlighted

    button->interactable = false;  // written directly: noticed in the next frame
    // One frame more than the other waits, because the fade starts only once the written field has
    // been noticed.
    Frames(8);
    EXPECT_EQ(image->tint(), Color(0.5f, 0.5f, 0.5f, 0.5f));

    button->transition = Selectable::Transition::None;
    // The button can be used again, yet without a transition nobody writes its tint, so the
    // disabled colour stays on the image.
    button->SetInteractable(true);
    Frames(8);
    EXPECT_EQ(image->tint(), Color(0.5f, 0.5f, 0.5f, 0.5f));  // no transition: left alone
}

// A control remembers which canvas groups lie above it; each kind of change must
// still reach it at once: fields written, groups switched, added and destroyed, the
// control moved to another parent.
TEST_F(ControlsTest, AControlFollowsEveryChangeOfTheGroupsAboveIt) {
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {400, 300});
    RectTransform* row = MakeRect("Row", panel, {0, 0}, {400, 100});
    auto* button = MakeImage("Button", row, {0, 0}, {100, 50})->gameObject()->AddComponent<Button>();
    RectTransform* side = MakeRect("Side", canvas, {500, 0}, {100, 100});
    auto* panelGroup = panel->gameObject()->AddComponent<CanvasGroup>();
    side->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    // Filled in by a later step. The steps capture it by reference, so those after that one see
    // the group that was added.
    CanvasGroup* rowGroup = nullptr;
    Frames(1);

    // The steps form a chain: each starts from what the one before left behind, so they can't be
    // reordered or run alone. For example, the panel's alpha of 0.5, set in the third step, gives
    // 0.5 * 0.5 = 0.25 once Row has a group of 0.5. When that group ignores its parents its own
    // 0.5 is left, and when it is destroyed the panel's 0.5 is.
    const struct Step {
        const char* what;
        std::function<void()> change;
        bool interactable;
        float alpha;
    } steps[] = {
        {"as built", [] {}, true, 1.0f},
        {"the panel's group written not interactable", [&] { panelGroup->interactable = false; }, false,
         1.0f},
        {"and back, half faded",
         [&] {
             panelGroup->interactable = true;
             panelGroup->alpha = 0.5f;
         },
         true, 0.5f},
        {"a switched-off group counts for nothing",
         [&] {
             panelGroup->interactable = false;
             panelGroup->SetEnabled(false);
         },
         true, 1.0f},
        {"switched on again", [&] { panelGroup->SetEnabled(true); }, false, 0.5f},
        {"moved under another group that does not let it react",
         [&] {
             panelGroup->interactable = true;
             button->transform()->SetParent(side->transform(), false);
         },
         false, 1.0f},
        {"moved back", [&] { button->transform()->SetParent(row->transform(), false); }, true, 0.5f},
        {"a group added between",
         [&] {
             rowGroup = row->gameObject()->AddComponent<CanvasGroup>();
             rowGroup->alpha = 0.5f;
         },
         true, 0.25f},
        {"which ignores the groups above it", [&] { rowGroup->ignoreParentGroups = true; }, true, 0.5f},
        {"and is destroyed", [&] { Destroy(rowGroup); }, true, 0.5f},
        {"a second group on the panel's object",
         [&] { panel->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, false, 0.5f},
        {"the panel's object switched off and on",
         [&] {
             panel->gameObject()->SetActive(false);
             panel->gameObject()->SetActive(true);
         },
         false, 0.5f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Asked before any frame has run, so a remembered list of groups that is refreshed only
        // once a frame would fail here.
        EXPECT_EQ(button->IsInteractable(), step.interactable);
        EXPECT_FLOAT_EQ(CanvasGroup::Effective(*button->gameObject()).alpha, step.alpha);
        Frames(1);
        // The selection state is compared after a frame, which is when directly written fields are
        // picked up.
        EXPECT_EQ(button->currentSelectionState() == Selectable::SelectionState::Disabled,
                  !step.interactable);
    }
}

TEST_F(ControlsTest, AToggleFlipsOnClickAndSendsItsStateToSceneBoundCalls) {
    SettingsProbe* menu = LoadSettingsPage();
    auto* toggle =
        GameObject::Find("Canvas")->transform()->Find("Smoothing")->gameObject()->GetComponent<Toggle>();
    auto* check = toggle->graphic.get();
    // The toggle shows its checkmark through the tint's alpha, so the graphic's object stays in
    // place whether the toggle is on or off.
    EXPECT_EQ(check->tint().a, 0.0f);  // off at the start: no checkmark
    Click({440, 360});
    Frames(8);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(check->tint().a, 1.0f);
    // The second binding in the scene carries "arg": 2, which is passed on in place of the
    // toggle's own true or false.
    EXPECT_EQ(menu->quality, 2);  // the call with a fixed argument gets it
    Click({440, 360});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_THAT(menu->smoothing, ElementsAre(true, false));
    toggle->SetIsOnWithoutNotify(true);
    // Still the two entries from the clicks: the state was set without telling the listeners.
    EXPECT_EQ(menu->smoothing.size(), 2u);
}

TEST_F(ControlsTest, TogglesInAGroupAreExclusiveAndOneStaysOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    // Joins the group before listening, and does both before the first frame, so the group's own
    // switching on of the first toggle is written down as "Low+". The name is captured by value
    // because the listener outlives this call.
    auto make = [&](const char* name, float x) {
        auto* t = MakeImage(name, canvas, {x, 0}, {40, 40})->gameObject()->AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&changes, name](bool on) { changes.push_back(name + std::string(on ? "+" : "-")); });
        return t;
    };
    Toggle* low = make("Low", -100);
    Toggle* high = make("High", 100);
    Frames(1);  // the group starts with its first toggle on
    EXPECT_TRUE(low->isOn);
    Click({740, 360});
    EXPECT_FALSE(low->isOn);
    EXPECT_TRUE(high->isOn);
    Click({740, 360});  // the one that is on stays on
    EXPECT_TRUE(high->isOn);
    // The click on High first switches Low off and then High on. The second click on High leaves
    // no entry, as the group refuses to be left with nothing on.
    EXPECT_THAT(changes, ElementsAre("Low+", "Low-", "High+"));
    // With this set, the same click that was refused above now switches the toggle off.
    group->allowSwitchOff = true;
    Click({740, 360});
    EXPECT_FALSE(high->isOn);
}

TEST_F(ControlsTest, ASliderTakesTheValueUnderThePointerAndMovesItsFillAndHandle) {
    SettingsProbe* menu = LoadSettingsPage();
    auto* slider =
        GameObject::Find("Canvas")->transform()->Find("Sensitivity")->gameObject()->GetComponent<Slider>();
    EXPECT_EQ(slider->handleRect->anchorMin.x, 0.5f);  // placed from the scene's value at once
    // The track runs from 540 to 740, so (690 - 540) / 200 = 0.75. The press alone sets the value,
    // with no drag needed.
    Down({690, 360});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
    EXPECT_EQ(slider->fillRect->anchorMax, Vec2(0.75f, 1));
    EXPECT_EQ(slider->handleRect->anchorMin, Vec2(0.75f, 0));
    Move({800, 365});  // dragging past the end stops at the end, at once
    Up({800, 365});
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    // Two calls for three inputs: the release at the place of the last move changes nothing and
    // sends nothing.
    EXPECT_THAT(menu->sensitivity, ElementsAre(0.75f, 1.0f));

    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // Whole numbers apply to values set from code as well: 3.4 becomes 3.
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->GetValue(), 3.0f);
    Click({606, 360});  // a third of the way: 3.3, rounded
    EXPECT_EQ(slider->GetValue(), 3.0f);
    Key(KeyCode::RightArrow);  // selected by the press: the arrows step it
    EXPECT_EQ(slider->GetValue(), 4.0f);
    slider->direction = Slider::Direction::RightToLeft;
    // (700 - 540) / 200 = 0.8 from the left. Read from the right that is 0.2, and on the range 0
    // to 10 the value is 2, while the handle stays under the pointer at 0.8.
    Click({700, 360});
    EXPECT_FLOAT_EQ(slider->GetValue(), 2.0f);  // 80 % from the left is a fifth from the right
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.8f);
}

}  // namespace
