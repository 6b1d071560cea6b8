#pragma once
// The event type of the interaction system: a list of calls bound in the scene,
// invoked in order with no arguments. An event with nothing bound is skipped.

#include "platform/core/Events.h"

namespace orvane {

class GenericEvent : public platform::EventList {
public:
    // How an activatable fires its events.
    enum class eEventFireType : int { ONCE = 0, EVERYTIME = 1, TOGGLE = 2 };
    // Whether a pickup's pickup and put-back events fire once or every time.
    enum class eRepeatMode : int { ONETIME = 0, REPEAT = 1 };

    // Something is bound: a call with an operation, or a listener added by code.
    bool isSet() const;
};

const char* ToString(GenericEvent::eEventFireType type);

}  // namespace orvane

// Scene files write these events like any other event list.
template <>
struct platform::FieldCodec<orvane::GenericEvent> : platform::FieldCodec<platform::EventList> {};
