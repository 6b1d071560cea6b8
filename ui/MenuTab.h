#pragma once
// A tab along the top of the pause menu. It only tracks its highlight (exclusive
// among the tabs under one parent) and fires its event when pressed while
// highlighted, or submitted (keys, gamepad) while selected; whoever owns the tabs
// colours them.

#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace platform {
class Text;
}

namespace orvane {

class MenuTab : public platform::Selectable, public platform::ISubmitHandler {
public:
    platform::Color regularColor = platform::Color::white();
    platform::Color highlightColor{1, 0.92f, 0.016f, 1};
    platform::Ref<platform::Text> myText;
    bool highlighted = false;
    platform::EventList OnClickEvent;
    std::vector<platform::Ref<MenuTab>> allTabs;

    void highlight();
    void unhighlight();
    void ForceSelectTab();
    void ForceUnhighlight();

    void Awake() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnSelect(platform::BaseEventData& eventData) override;
    void OnDeselect(platform::BaseEventData& eventData) override;
    void OnSubmit(platform::BaseEventData& eventData) override;
};

}  // namespace orvane
