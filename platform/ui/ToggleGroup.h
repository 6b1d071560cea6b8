#pragma once
// Makes the toggles that name it exclusive: switching one on switches the others
// off. Without `allowSwitchOff`, one of them always stays on (clicking the one that
// is on does nothing).

#include "platform/core/Component.h"

#include <vector>

namespace platform {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    // Switches every other member off (each fires its own onValueChanged).
    void NotifyToggleOn(Toggle& on);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
    std::vector<Toggle*> ActiveToggles() const;

    // Membership, kept by the toggles themselves.
    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);
    // Without allowSwitchOff, turns the first member on when none is.
    void EnsureValidState();

    void Start() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace platform
