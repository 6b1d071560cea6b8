#pragma once
// The HUD's look zone: a screen area whose drags turn the camera. The drag's start,
// its movement (in pixels, as each drag event reports it) and its end go to the
// camera controller. One finger at a time drives it, so a second finger landing in
// the zone neither restarts nor ends the look; the right mouse button, which turns
// the view through the named look axes already, is left to them.

#include "platform/core/Component.h"
#include "platform/ui/EventInterfaces.h"

#include <optional>

class DraggingZone : public platform::Behaviour,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
public:
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    // A zone switched off in the middle of a drag lets the camera go.
    void OnDisable() override;

private:
    bool Drives(const platform::PointerEventData& eventData) const;
    void Finish();
    std::optional<int> pointerId_;  // the finger (or mouse button) looking now
};
