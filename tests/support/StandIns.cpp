#include "support/StandIns.h"

#include "platform/core/Reflection.h"

namespace standin {

VELMOOR_COMPONENT(OrvMenu, platform::Behaviour) {
    type.Operation("activateMenu", &OrvMenu::activateMenu)
        .Operation("deactivateMenu", &OrvMenu::deactivateMenu);
}

VELMOOR_COMPONENT(GestorCutScn, platform::Behaviour) {
    type.Field("cutsceneHasPlayed", &GestorCutScn::cutsceneHasPlayed);
}

VELMOOR_COMPONENT(BandasCine, platform::Behaviour) {
    type.Operation("moveInLetterBox", &BandasCine::moveInLetterBox)
        .Operation("moveOutLetterBox", &BandasCine::moveOutLetterBox);
}

VELMOOR_COMPONENT(DisableBeam, platform::Behaviour) {
    type.Operation("EstadoCosas", &DisableBeam::EstadoCosas);
}

}  // namespace standin
