#pragma once
// A switch: clicking it (or submitting while it is selected) flips `isOn` and runs
// `onValueChanged` with the new state. `graphic` (a checkmark) is shown while on.
// Toggles that share a ToggleGroup are exclusive.

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiValueEvent.h"

namespace platform {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    bool isOn = false;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UiValueEvent<bool> onValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Set(bool on, bool notify);
    void ShowState(bool instant);
    void Flip();
    Ref<ToggleGroup> joined_;  // the group it is registered with
};

}  // namespace platform
