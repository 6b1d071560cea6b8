/*
 * Registers ImageEffect with reflection as a Behaviour, with no fields.
 */
#include "platform/render/ImageEffect.h"

#include "platform/core/Reflection.h"

namespace platform {

VELMOOR_COMPONENT(ImageEffect, Behaviour) {}

}  // namespace platform
