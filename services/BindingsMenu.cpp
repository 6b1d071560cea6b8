/*
 * Shows the input bindings as rows of two cells and lets the player replace what a cell holds.
 * Start clones one row per entry of kRows and ties its buttons to Rebind, which notes the waiting
 * cell and sets the devices listening. Update collects what was heard, Apply writes it into a copy
 * of the bindings, and Adopt saves that copy and puts it to use. The row index is the link
 * throughout: rows_, kRows and waitingRow_ all count the same way, with -1 for no waiting cell.
 * Every row is redrawn after a change, because binding an input in one row can remove it from
 * another.
 */
#include "services/BindingsMenu.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputBindings.h"
#include "platform/services/Localization.h"
#include "platform/ui/Localize.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/OrvTextButton.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

using platform::AxisBinding;
using platform::ButtonBinding;
using platform::HeardInput;
using platform::InputBindings;
using platform::KeyCode;
using platform::Localization;

namespace {

// Button rows stand for a named button, Direction rows for one way of an axis, and Look rows for a
// whole axis that the mouse's motion can also drive.
enum class RowKind { Button, Direction, Look };

// The input must match the binding's name exactly, since it is looked up by text. The sign is not
// read for Button rows.
struct RowSpec {
    const char* input;  // the named button or axis
    RowKind kind;
    int sign;          // the way of the axis the row is for (+1 or -1)
    const char* term;  // its label
};

// The order here is the order on the page. Vertical and Horizontal each stand twice, once per
// sign, so that both ways of an axis get their own keys.
constexpr std::array kRows{
    RowSpec{"Interact", RowKind::Button, 1, "bindInteract"},
    RowSpec{"Put In Inventory", RowKind::Button, 1, "bindStore"},
    RowSpec{"Close", RowKind::Button, 1, "bindClose"},
    RowSpec{"Crouch", RowKind::Button, 1, "bindCrouch"},
    RowSpec{"Run", RowKind::Button, 1, "bindRun"},
    RowSpec{"Jump", RowKind::Button, 1, "bindJump"},
    RowSpec{"Menu", RowKind::Button, 1, "bindMenu"},
    RowSpec{"Vertical", RowKind::Direction, 1, "bindForward"},
    RowSpec{"Vertical", RowKind::Direction, -1, "bindBack"},
    RowSpec{"Horizontal", RowKind::Direction, -1, "bindLeft"},
    RowSpec{"Horizontal", RowKind::Direction, 1, "bindRight"},
    RowSpec{"YoPADX", RowKind::Look, 1, "bindLookSide"},
    RowSpec{"YoPADY", RowKind::Look, 1, "bindLookUp"},
};

// A stick that an axis row gets when it had none to copy the feel of.
constexpr float kStickDeadZone = 0.2f;

// Asked for at each use and may be null, so callers test the result.
platform::InputDevices* Devices() {
    return platform::Engine::Get().GetSystem<platform::InputDevices>();
}

// "LeftShift" -> "Left Shift".
std::string KeyText(KeyCode key) {
    std::string text;
    for (const char c : std::string_view(platform::KeyName(key))) {
        // A space goes in only where a capital follows a small letter, so "F12" stays whole. The
        // casts matter because the character tests are undefined for negative char values.
        if (!text.empty() && std::isupper(static_cast<unsigned char>(c)) &&
            std::islower(static_cast<unsigned char>(text.back())))
            text += ' ';
        text += c;
    }
    return text;
}

std::string MouseText(int button) {
    // Button 0 becomes the term "mouse_0", so every button that can be bound needs a translation
    // under such a name.
    return Localization::Translate("mouse_" + std::to_string(button));
}

std::string PadText(const std::string& name) {
    return Localization::Translate("pad_" + name);
}

void Join(std::string& list, const std::string& item) {
    // The comma goes in front of later items only: "E" alone stays "E", and adding "F" gives "E,
    // F".
    if (!list.empty()) list += ", ";
    list += item;
}

template <class T>
void Erase(std::vector<T>& list, const T& value) {
    // Takes out every copy of the value and leaves the list as it was when there is none.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

bool OnThePage(const std::string& input) {
    return std::any_of(kRows.begin(), kRows.end(), [&](const RowSpec& row) { return input == row.input; });
}

// One press drives one input of play: what is bound anew is taken off every other
// row. The menus' own inputs (submit, cancel, their moves) keep it, as no one reads
// them during play.
void TakeOffEverywhere(InputBindings& bindings, const HeardInput& heard) {
    for (ButtonBinding& b : bindings.buttons) {
        if (!OnThePage(b.name)) continue;
        switch (heard.kind) {
            case HeardInput::Kind::Key:
                Erase(b.keys, static_cast<KeyCode>(heard.code));
                break;
            case HeardInput::Kind::MouseButton:
                Erase(b.mouseButtons, heard.code);
                break;
            case HeardInput::Kind::GamepadButton:
                Erase(b.gamepadButtons, heard.code);
                break;
            case HeardInput::Kind::GamepadTrigger:
                Erase(b.gamepadTriggers, heard.code);
                break;
            // Button bindings hold no sticks, so there is nothing to take off.
            case HeardInput::Kind::GamepadStick:
                break;
        }
    }
    // Of the inputs heard, only keys stand in an axis's two lists. Both are searched, so a key
    // moved from forward to back does not stay on forward.
    if (heard.kind == HeardInput::Kind::Key)
        for (AxisBinding& a : bindings.axes) {
            if (!OnThePage(a.name)) continue;
            Erase(a.positive, static_cast<KeyCode>(heard.code));
            Erase(a.negative, static_cast<KeyCode>(heard.code));
        }
}

// Adds an empty binding when the name has none yet. The reference points into the vector, so it
// must not be kept across another addition.
ButtonBinding& ButtonOf(InputBindings& bindings, const char* name) {
    if (ButtonBinding* b = bindings.FindButton(name)) return *b;
    ButtonBinding& added = bindings.buttons.emplace_back();
    added.name = name;
    return added;
}

AxisBinding& AxisOf(InputBindings& bindings, const char* name) {
    if (AxisBinding* a = bindings.FindAxis(name)) return *a;
    AxisBinding& added = bindings.axes.emplace_back();
    added.name = name;
    return added;
}

}  // namespace

int BindingsMenu::rowCount() const {
    return static_cast<int>(kRows.size());
}

void BindingsMenu::Start() {
    if (!rowTemplate) {
        platform::Debug::LogWarning("BindingsMenu:: '" + objectName() +
                                    "' has no rowTemplate; the page shows no bindings.");
        return;
    }
    platform::Transform* parent = rowTemplate->transform()->parent();
    const auto* templateRect = rowTemplate->GetComponent<platform::RectTransform>();
    for (int i = 0; i < rowCount(); ++i) {
        platform::GameObject* row = platform::Instantiate(*rowTemplate, parent);
        row->SetName(std::string("Row ") + kRows[i].term);
        // Rows go downwards from the template's place: with a spacing of 40, row 3 sits 120 below
        // it.
        if (auto* rect = row->GetComponent<platform::RectTransform>(); rect && templateRect)
            rect->anchoredPosition =
                templateRect->anchoredPosition - platform::Vec2(0.0f, rowSpacing * static_cast<float>(i));
        // Switched on explicitly, so the template itself can be kept inactive.
        row->SetActive(true);
        if (platform::Transform* label = row->transform()->Find("Label")) {
            // A Localize component is preferred because it keeps the term; a plain text only
            // receives the translation of this moment.
            if (auto* localize = label->GetComponent<platform::Localize>()) {
                localize->term = kRows[i].term;
                localize->OnLocalize();
            } else if (auto* text = label->GetComponent<platform::Text>()) {
                text->text = Localization::Translate(kRows[i].term);
            }
        }
        RowView view;
        // A missing child or button yields an empty Ref, which the later code tests for. The
        // listener copies the row and column, because it runs long after this loop has ended.
        const auto cell = [&](const char* child, Column column) -> platform::Ref<orvane::OrvTextButton> {
            platform::Transform* found = row->transform()->Find(child);
            orvane::OrvTextButton* button = found ? found->GetComponent<orvane::OrvTextButton>() : nullptr;
            if (button)
                button->OnClickEvent.AddListener([self = platform::Ref<BindingsMenu>(this), i, column] {
                    if (self) self->Rebind(i, column);
                });
            return button;
        };
        view.keys = cell("Keys", Column::KeyboardMouse);
        view.pad = cell("Pad", Column::Gamepad);
        // The mouse turns the view whatever is bound; there is nothing to press for it.
        if (view.keys && kRows[i].kind == RowKind::Look) view.keys->setButtonInteractionState(false);
        // Added even when both cells are empty, so that rows_[i] always belongs to kRows[i].
        rows_.push_back(view);
    }
    ShowRows();
    ShowPrompt(nullptr);
}

std::string BindingsMenu::CellText(int row, Column column) const {
    const platform::InputDevices* devices = Devices();
    // An empty string means that there is nothing to ask, unlike the "bindNone" text below, which
    // means that nothing is bound.
    if (!devices || row < 0 || row >= rowCount()) return "";
    const InputBindings& bindings = devices->bindings();
    const RowSpec& spec = kRows[row];
    std::string text;
    if (spec.kind == RowKind::Button) {
        const ButtonBinding* b = nullptr;
        for (const ButtonBinding& candidate : bindings.buttons)
            if (candidate.name == spec.input) b = &candidate;
        if (b && column == Column::KeyboardMouse) {
            for (KeyCode k : b->keys) Join(text, KeyText(k));
            for (int m : b->mouseButtons) Join(text, MouseText(m));
        } else if (b) {
            for (int button : b->gamepadButtons) Join(text, PadText(platform::GamepadButtonName(button)));
            for (int trigger : b->gamepadTriggers) Join(text, PadText(platform::GamepadAxisName(trigger)));
        }
    } else if (const AxisBinding* a = bindings.FindAxis(spec.input)) {
        if (column == Column::Gamepad) {
            for (const platform::GamepadAxisSource& g : a->gamepad)
                Join(text, PadText(platform::GamepadAxisName(g.axis)));
        } else if (spec.kind == RowKind::Direction) {
            // The two rows of an axis read different lists: with sign 1 the row shows the positive
            // keys, with -1 the negative ones.
            for (KeyCode k : spec.sign > 0 ? a->positive : a->negative) Join(text, KeyText(k));
        } else if (std::any_of(a->motion.begin(), a->motion.end(),
                               [](const platform::MotionSource& m) { return m.look; })) {
            text = Localization::Translate("bindMouseMotion");
        }
    }
    return text.empty() ? Localization::Translate("bindNone") : text;
}

// Choosing another cell while one is waiting just moves the wait there.
void BindingsMenu::Rebind(int row, Column column) {
    platform::InputDevices* devices = Devices();
    if (!devices || row < 0 || row >= rowCount()) return;
    // Repeats the rule of the disabled button for any other caller: a Look row takes no key.
    if (kRows[row].kind == RowKind::Look && column == Column::KeyboardMouse) return;
    waitingRow_ = row;
    waitingColumn_ = column;
    devices->Listen(true);
    if (column == Column::KeyboardMouse)
        ShowPrompt("bindPressKey");
    else
        ShowPrompt(kRows[row].kind == RowKind::Button ? "bindPressPad" : "bindPushStick");
}

void BindingsMenu::CancelRebind() {
    // Does nothing when no cell waits, so OnDisable and ResetToDefaults can call it without asking
    // first.
    if (!waiting()) return;
    waitingRow_ = -1;
    if (platform::InputDevices* devices = Devices()) devices->Listen(false);
    ShowPrompt(nullptr);
}

void BindingsMenu::Update() {
    if (!waiting()) return;
    platform::InputDevices* devices = Devices();
    if (!devices) {
        CancelRebind();
        return;
    }
    const std::optional<HeardInput> heard = devices->TakeHeard();
    if (!heard) return;
    // Tested before the input reaches Apply, so Escape gives up in either column and cannot be
    // bound from this page.
    if (heard->kind == HeardInput::Kind::Key && heard->code == static_cast<int>(KeyCode::Escape)) {
        CancelRebind();
        return;
    }
    // Worked on as a copy, so the bindings in use change only when Adopt installs the finished
    // set.
    InputBindings bindings = devices->bindings();
    if (!Apply(*heard, bindings)) {
        devices->Listen(true);  // not for this cell: keep waiting
        return;
    }
    // Cleared only after Apply, which finds its row through waitingRow_.
    waitingRow_ = -1;
    ShowPrompt(nullptr);
    Adopt(std::move(bindings));
}

// Needs a waiting row, as it indexes kRows with it. Each refusal comes before the first change, so
// a false result leaves the bindings as they were.
bool BindingsMenu::Apply(const HeardInput& heard, InputBindings& bindings) const {
    const RowSpec& spec = kRows[waitingRow_];
    using Kind = HeardInput::Kind;
    const bool keyboardMouse = heard.kind == Kind::Key || heard.kind == Kind::MouseButton;
    // The input must come from the side the cell stands for: a key heard for the Gamepad column
    // compares true with false and is refused.
    if (keyboardMouse != (waitingColumn_ == Column::KeyboardMouse)) return false;
    if (spec.kind == RowKind::Button) {
        if (heard.kind == Kind::GamepadStick) return false;
        // Must come before the new input is stored, because it clears this row as well and would
        // remove what was just bound.
        TakeOffEverywhere(bindings, heard);
        ButtonBinding& b = ButtonOf(bindings, spec.input);
        if (keyboardMouse) {
            // Keys and mouse buttons share one cell, so both lists are emptied: a row with a key
            // and a mouse button holds only the new input afterwards. The gamepad lists stay
            // untouched.
            b.keys.clear();
            b.mouseButtons.clear();
            if (heard.kind == Kind::Key)
                b.keys.push_back(static_cast<KeyCode>(heard.code));
            else
                b.mouseButtons.push_back(heard.code);
        } else {
            // Buttons and triggers share the Gamepad cell in the same way.
            b.gamepadButtons.clear();
            b.gamepadTriggers.clear();
            (heard.kind == Kind::GamepadButton ? b.gamepadButtons : b.gamepadTriggers).push_back(heard.code);
        }
        return true;
    }
    if (keyboardMouse) {
        // Mouse buttons are refused because an axis has lists for keys only.
        if (heard.kind != Kind::Key) return false;
        TakeOffEverywhere(bindings, heard);
        AxisBinding& a = AxisOf(bindings, spec.input);
        std::vector<KeyCode>& keys = spec.sign > 0 ? a.positive : a.negative;
        // Replaces this direction's keys with the one heard; the opposite direction keeps its own,
        // unless it held the same key.
        keys.assign(1, static_cast<KeyCode>(heard.code));
        return true;
    }
    if (heard.kind != Kind::GamepadStick) return false;
    AxisBinding& a = AxisOf(bindings, spec.input);
    // The new stick keeps the feel (scale, dead zone) of the one it replaces, and
    // reads this row's way when pushed the way it was.
    platform::GamepadAxisSource stick =
        a.gamepad.empty() ? platform::GamepadAxisSource{0, 1.0f, kStickDeadZone, false} : a.gamepad.front();
    stick.axis = heard.code;
    // Inverted when the push and the row disagree: a push of -1 for the forward row (+1) gives
    // true, the same push for the back row (-1) gives false.
    stick.invert = heard.sign != spec.sign;
    // Both directions of an axis read this one list, so binding the stick in the forward row
    // changes the back row too.
    a.gamepad.assign(1, stick);
    return true;
}

void BindingsMenu::Adopt(InputBindings bindings) {
    // Saved before the move below, which gives the set away. A failed save only warns, and the
    // bindings still take effect.
    if (const std::string error = bindings.SaveForPlayer(); !error.empty())
        platform::Debug::LogWarning("BindingsMenu:: " + error + "; the new bindings hold for this run only.");
    if (platform::InputDevices* devices = Devices()) devices->SetBindings(std::move(bindings));
    ShowRows();
}

void BindingsMenu::ResetToDefaults() {
    // Ends the wait first, so that an input heard late is not bound on top of the defaults.
    CancelRebind();
    if (const std::string error = InputBindings::ForgetPlayerFile(); !error.empty())
        platform::Debug::LogWarning("BindingsMenu:: " + error +
                                    "; the next run may bind the saved keys again.");
    // The defaults are loaded and put to use even when the player's file could not be removed.
    if (platform::InputDevices* devices = Devices()) devices->SetBindings(InputBindings::LoadContent());
    ShowRows();
}

void BindingsMenu::OnDisable() {
    // Closing the page in the middle of a wait would otherwise leave the devices listening.
    CancelRebind();
}

void BindingsMenu::ShowRows() {
    // Counts the rows that were built, so without a template there is nothing to fill.
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const auto put = [&](const platform::Ref<orvane::OrvTextButton>& cell, Column column) {
            if (cell && cell->myText) cell->myText->text = CellText(i, column);
        };
        put(rows_[static_cast<size_t>(i)].keys, Column::KeyboardMouse);
        put(rows_[static_cast<size_t>(i)].pad, Column::Gamepad);
    }
}

void BindingsMenu::ShowPrompt(const char* term) {
    // A null term clears the prompt.
    if (prompt) prompt->text = term ? Localization::Translate(term) : "";
}

// Rebind is not registered because it needs a row and a column; the listeners added in Start
// supply them.
VELMOOR_COMPONENT(BindingsMenu, platform::Behaviour) {
    type.Field("rowTemplate", &BindingsMenu::rowTemplate)
        .Field("rowSpacing", &BindingsMenu::rowSpacing)
        .Field("prompt", &BindingsMenu::prompt)
        .Operation("CancelRebind", &BindingsMenu::CancelRebind)
        .Operation("ResetToDefaults", &BindingsMenu::ResetToDefaults);
}
