#pragma once
// Base of the controls the player can point at, press and select (buttons,
// toggles, sliders, and the game's own menu buttons). It tracks whether the
// pointer is inside and down and whether it is selected, and shows that state by
// tinting `targetGraphic` with `colors` (transition ColorTint) or not at all
// (transition None, for controls that colour themselves).
//
// Pressing a selectable selects it (unless its navigation mode is None); the event
// system's moves (arrow keys, d-pad, stick) then take the selection to the nearest
// selectable in that direction that the pointer could press, or to the explicit
// neighbours of an Explicit navigation. A control is interactable when
// its own flag is on and every canvas group above it allows interaction; a
// non-interactable control ignores the pointer and shows `disabledColor`.
//
// Subclasses override the handlers and call the base version to keep the state.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"

#include <vector>

namespace platform {

class Graphic;
class Selectable;

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of real time
};

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;  // Explicit only
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // the graphic on the same object when not set
    ColorBlock colors;
    Navigation navigation;

    bool IsInteractable() const;
    void SetInteractable(bool on);
    SelectionState currentSelectionState() const;
    bool IsHighlighted() const { return isPointerInside_ && !isPointerDown_ && !hasSelection_; }
    bool IsPressed() const { return isPointerDown_; }
    // Makes this the event system's selection.
    virtual void Select();

    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // The nearest interactable selectable in a screen direction, or nullptr.
    Selectable* FindSelectable(Vec2 direction) const;
    // Every enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& allSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows interactability changes made behind its back (flags, canvas groups).
    void LateUpdate() override;

protected:
    // Shows the current state on the target graphic (at once when `instant`).
    void UpdateTransition(bool instant = false);
    // Where the selection goes from here in a direction, by the navigation mode;
    // nullptr when it stays.
    Selectable* Navigate(MoveDirection direction) const;

private:
    Color ColorFor(SelectionState state) const;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    bool shownInteractable_ = true;
    // Asked every frame (LateUpdate), so the groups above are remembered.
    mutable CanvasGroup::Above groups_;
};

}  // namespace platform
