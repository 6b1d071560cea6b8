/*
 * Holds the list of enabled toggles that registered themselves and enforces that at most one is
 * on. A toggle switching on calls NotifyToggleOn, which switches the rest off through their own
 * SetIsOn, and each of those consults the group again.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform {

void ToggleGroup::RegisterToggle(Toggle& t) {
    // Ignores a repeated registration, so each member appears once.
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    std::erase(toggles_, &t);
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    // Iterates over a copy, because SetIsOn runs listeners that may add or remove members.
    const auto members = toggles_;
    for (Toggle* t : members)
        if (t != &on) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;  // so the last one may go off too
    const auto members = toggles_;
    for (Toggle* t : members) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    // Goes through SetIsOn, so the chosen toggle's listeners hear of it.
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

VELMOOR_COMPONENT(ToggleGroup, Behaviour) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Operation("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

}  // namespace platform
