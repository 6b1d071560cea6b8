#include "support/StandIns.h"

#include "platform/core/Reflection.h"

namespace standin {

VELMOOR_COMPONENT(DisableBeam, platform::Behaviour) {
    type.Operation("EstadoCosas", &DisableBeam::EstadoCosas);
}

}  // namespace standin
