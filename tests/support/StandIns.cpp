#include "support/StandIns.h"

#include "platform/core/Reflection.h"

namespace standin {

VELMOOR_COMPONENT(OrvMenu, platform::Behaviour) {
    type.Operation("activateMenu", &OrvMenu::activateMenu)
        .Operation("deactivateMenu", &OrvMenu::deactivateMenu);
}

VELMOOR_COMPONENT(DisableBeam, platform::Behaviour) {
    type.Operation("EstadoCosas", &DisableBeam::EstadoCosas);
}

}  // namespace standin
