/*
 * Shows and hides one child panel, with menuActive recording which of the two holds. The flag
 * makes repeated opens or closes do nothing, and it changes even when the panel was not found.
 */
#include "ui/OrvSimpleMenu.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace orvane {

void OrvSimpleMenu::Awake() {
    // The base goes first because it claims the instance and resets menuActive to false, which
    // matches the panel being hidden below.
    OrvMenu::Awake();
    platform::Transform* panel = transform()->Find("MenuCanvas");
    menuCanvas = panel ? panel->gameObject() : nullptr;
    if (!menuCanvas) {
        platform::Debug::LogError(":: Cannot find MenuCanvas child object! Menu will not function.");
        return;
    }
    menuCanvas->SetActive(false);
}

void OrvSimpleMenu::activateMenu() {
    if (menuActive) return;
    if (menuCanvas) menuCanvas->SetActive(true);
    menuActive = true;
}

void OrvSimpleMenu::deactivateMenu() {
    if (!menuActive) return;
    if (menuCanvas) menuCanvas->SetActive(false);
    menuActive = false;
}

void OrvSimpleMenu::exitGameButtonPressed() {
    platform::Application::Quit();
}

VELMOOR_COMPONENT(OrvSimpleMenu, OrvMenu) {
    type.Operation("exitGameButtonPressed", &OrvSimpleMenu::exitGameButtonPressed);
}

}  // namespace orvane
