/*
 * Registers the fixed joint for reflection, with no fields of its own.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/core/Reflection.h"

namespace platform {

VELMOOR_COMPONENT(FixedJoint, Joint) {}

}  // namespace platform
