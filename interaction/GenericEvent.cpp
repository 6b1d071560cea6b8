/*
 * Tells whether an event has anything to fire, and names the fire types for text output.
 */
#include "interaction/GenericEvent.h"

namespace orvane {

bool GenericEvent::isSet() const {
    // One entry with an operation is enough, so a list of blank entries and no listeners counts as
    // unset.
    for (const platform::EventCall& c : calls)
        if (!c.operation.empty()) return true;
    // Entries left empty in the scene do not count; listeners do.
    return listenerCount() > 0;
}

const char* ToString(GenericEvent::eEventFireType type) {
    switch (type) {
        case GenericEvent::eEventFireType::ONCE:
            return "ONCE";
        case GenericEvent::eEventFireType::EVERYTIME:
            return "EVERYTIME";
        case GenericEvent::eEventFireType::TOGGLE:
            return "TOGGLE";
    }
    return "UNKNOWN";
}

using eEventFireType = GenericEvent::eEventFireType;
using eRepeatMode = GenericEvent::eRepeatMode;
// These numbers must stay equal to the enum values in the class.
VELMOOR_ENUM(eEventFireType, {"ONCE", 0}, {"EVERYTIME", 1}, {"TOGGLE", 2});
VELMOOR_ENUM(eRepeatMode, {"ONETIME", 0}, {"REPEAT", 1});

}  // namespace orvane
