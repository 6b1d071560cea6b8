#include "platform/level/LevelLight.h"

#include "platform/core/Reflection.h"

namespace platform {

VELMOOR_COMPONENT(LevelLight, Component) {
    type.Field("hums", &LevelLight::hums);
}

}  // namespace platform
