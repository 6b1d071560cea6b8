#include "StandIns.h"

#include "platform/core/Reflection.h"

namespace standin {
namespace {

// Registered under the names of the classes they stand in for.
template <class T>
void Register(const char* name, void (*describe)(platform::TypeBuilder<T>&)) {
    platform::detail::RegisterType<T, platform::Behaviour>(name, platform::TypeInfo::Kind::Component,
                                                           describe);
}

// The lambda is called on the spot, for its effect; the constant exists only to give that call a
// place to run.
[[maybe_unused]] const bool registered = [] {
    Register<OrvMenu>("OrvMenu", [](auto& type) {
        type.Field("menuActive", &OrvMenu::menuActive)
            .Operation("activateMenu", &OrvMenu::activateMenu)
            .Operation("deactivateMenu", &OrvMenu::deactivateMenu);
    });
    Register<GameGestor>("GameGestor",
                         [](auto& type) { type.Operation("SacaTexto", &GameGestor::SacaTexto); });
    Register<GestorIA>("GestorIA",
                       [](auto& type) { type.Field("mePuedoEsconde", &GestorIA::mePuedoEsconde); });
    Register<TouchActions>("TouchActions",
                           [](auto& type) { type.Operation("Sentados", &TouchActions::Sentados); });
    return true;
}();

}  // namespace
}  // namespace standin
