/*
 * Registers the switch as a component without fields or operations.
 */
#include "platform/cinema/CutsceneCameraSwitch.h"

#include "platform/core/Reflection.h"

namespace platform {

VELMOOR_COMPONENT(CutsceneCameraSwitch, Behaviour) {}

}  // namespace platform
