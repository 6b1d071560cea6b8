#pragma once
// The two enumerations every part of the interaction system and the HUD speak:
// what kind of thing is held or looked at, and whose turn it is to drive the
// player. They are nested in their owning classes (BaseInteraccion::eInteractionType,
// InteractionManagerScript::eInteractionState); they live here so the HUD record
// and the HUD can name them without pulling in the classes.

namespace orvane {

enum class eInteractionType : int {
    NULL_TYPE = 0,
    PUT_BACK = 1,  // reported by the manager while it has a put-back target
    STATIC = 2,
    PICKUP = 3,
    ACTIVATE = 4,
    INVENTORY = 5,
    DOCK = 6,
    DROP = 7,   // set by no component
    THROW = 8,  // set by no component
};

enum class eInteractionState : int {
    FREE = 0,       // aiming, interacting and the menu button are live
    IN_MENU = 1,    // only the menu button is read, to close the menu
    SUSPENDED = 2,  // a cutscene or puzzle owns the player; nothing is read
};

// Enumerator names, as log messages write them ("PICKUP").
const char* ToString(eInteractionType kind);
const char* ToString(eInteractionState state);

}  // namespace orvane
