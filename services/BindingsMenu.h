#pragma once
// The bindings page: one row per named input the game reads (its buttons, the four
// walking directions and the two look axes), each with what drives it on the
// keyboard and mouse and on a gamepad. Pressing a row's cell and then a key, mouse
// button, gamepad button or trigger (or, for the walking and look rows, a stick
// pushed that way) binds that in place of what the cell had; Escape cancels. Every
// change takes over at once and is saved to the player's own bindings file; the
// reset goes back to the game's bindings and forgets that file. The look rows'
// keyboard and mouse cell is the mouse itself and does not rebind.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/InputDevices.h"

#include <vector>

namespace platform {
class GameObject;
class InputBindings;
class Text;
}  // namespace platform

namespace orvane {
class OrvTextButton;
}

class BindingsMenu : public platform::Behaviour {
public:
    enum class Column { KeyboardMouse = 0, Gamepad = 1 };

    // An inactive row with the children "Label" (a localized text), "Keys" and "Pad"
    // (text buttons); the page makes one of it per named input, under its parent,
    // `rowSpacing` units apart.
    platform::Ref<platform::GameObject> rowTemplate;
    float rowSpacing = 44.0f;
    platform::Ref<platform::Text> prompt;  // what the page waits for; empty otherwise

    // Starts waiting for the press that rebinds a cell.
    void Rebind(int row, Column column);
    void CancelRebind();
    void ResetToDefaults();
    int rowCount() const;
    // The text a cell shows.
    std::string CellText(int row, Column column) const;
    bool waiting() const { return waitingRow_ >= 0; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct RowView {
        platform::Ref<orvane::OrvTextButton> keys, pad;
    };

    // Applies a heard press to the cell waited on; false when it does not fit there
    // (a gamepad button for the keyboard, say).
    bool Apply(const platform::HeardInput& heard, platform::InputBindings& bindings) const;
    void Adopt(platform::InputBindings bindings);
    void ShowRows();
    void ShowPrompt(const char* term);

    std::vector<RowView> rows_;
    int waitingRow_ = -1;
    Column waitingColumn_ = Column::KeyboardMouse;
};
