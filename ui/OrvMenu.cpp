/*
 * Keeps a single menu through the static instance pointer: Awake claims it, OnDestroy releases it.
 * A subclass that overrides either has to call the base version, or the pointer is never set or is
 * left dangling. Opening and closing here only log a warning, so a working menu must override
 * them.
 */
#include "ui/OrvMenu.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "ui/OrvEventSystem.h"

namespace orvane {

using platform::Debug;

OrvMenu* OrvMenu::instance = nullptr;

namespace {
void WarnNotOverridden() {
    Debug::LogWarning(".activateMenu() - looks like you forgot to override in a child class.");
}
}  // namespace

void OrvMenu::Awake() {
    if (instance && instance != this) {
        // The newcomer destroys its whole game object and returns before touching the pointer, so
        // the menu from the earlier scene stays the instance.
        Debug::LogWarning(":: Duplicate instance of QelMenu called '" + instance->objectName() +
                          "', deleting.");
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(gameObject());
    menuActive = false;
}

void OrvMenu::Start() {
    OrvEventSystem* marker = OrvEventSystem::Instance();
    // The event system is taken from the same object that carries the marker component; without a
    // marker the reference is null and an error is logged.
    myEventSystem = marker ? marker->GetComponent<platform::EventSystem>() : nullptr;
    if (!myEventSystem) Debug::LogError(":: There is no QelEventSystem in the scene!");
}

void OrvMenu::OnDestroy() {
    // A duplicate being destroyed is not the instance, so this test keeps it from clearing the
    // surviving menu's pointer.
    if (instance == this) instance = nullptr;
}

void OrvMenu::SacaNotasAntes() {
    WarnNotOverridden();
}

void OrvMenu::activateMenu() {
    WarnNotOverridden();
}

void OrvMenu::deactivateMenu() {
    WarnNotOverridden();
}

VELMOOR_COMPONENT(OrvMenu, platform::Behaviour) {
    type.Field("menuActive", &OrvMenu::menuActive)
        .Operation("SacaNotasAntes", &OrvMenu::SacaNotasAntes)
        .Operation("activateMenu", &OrvMenu::activateMenu)
        .Operation("deactivateMenu", &OrvMenu::deactivateMenu);
}

}  // namespace orvane
