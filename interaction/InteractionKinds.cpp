/*
 * Gives the interaction enumerations their text for log messages and registers their names and
 * numbers for reflection.
 */
#include "interaction/InteractionKinds.h"

#include "platform/core/Reflection.h"

namespace orvane {

const char* ToString(eInteractionType kind) {
    switch (kind) {
        case eInteractionType::NULL_TYPE:
            return "NULL_TYPE";
        case eInteractionType::PUT_BACK:
            return "PUT_BACK";
        case eInteractionType::STATIC:
            return "STATIC";
        case eInteractionType::PICKUP:
            return "PICKUP";
        case eInteractionType::ACTIVATE:
            return "ACTIVATE";
        case eInteractionType::INVENTORY:
            return "INVENTORY";
        case eInteractionType::DOCK:
            return "DOCK";
        case eInteractionType::DROP:
            return "DROP";
        case eInteractionType::THROW:
            return "THROW";
    }
    // Reached only by a number that matches no enumerator, such as 9 cast to the type. Leaving out
    // a default case lets compilers warn when a new enumerator has no text.
    return "UNKNOWN_TYPE";
}

const char* ToString(eInteractionState state) {
    switch (state) {
        case eInteractionState::FREE:
            return "FREE";
        case eInteractionState::IN_MENU:
            return "IN_MENU";
        case eInteractionState::SUSPENDED:
            return "SUSPENDED";
    }
    return "UNKNOWN_STATE";
}

// These pairs are written by hand, so a new or renumbered enumerator has to be changed here, in
// the header and in ToString.
VELMOOR_ENUM(eInteractionType, {"NULL_TYPE", 0}, {"PUT_BACK", 1}, {"STATIC", 2}, {"PICKUP", 3},
             {"ACTIVATE", 4}, {"INVENTORY", 5}, {"DOCK", 6}, {"DROP", 7}, {"THROW", 8});
VELMOOR_ENUM(eInteractionState, {"FREE", 0}, {"IN_MENU", 1}, {"SUSPENDED", 2});

}  // namespace orvane
