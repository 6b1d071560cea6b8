#pragma once
// A plain pause menu with its panel, for suites that open and close the menu
// without caring what it shows.

#include "platform/core/GameObject.h"
#include "ui/OrvSimpleMenu.h"

#include <string>

namespace velmoor_test {

inline orvane::OrvSimpleMenu* AddSimpleMenu(std::string name = "Menu") {
    platform::GameObject* menu = platform::GameObject::Create(std::move(name));
    platform::GameObject::Create("MenuCanvas", menu->transform());
    return menu->AddComponent<orvane::OrvSimpleMenu>();
}

}  // namespace velmoor_test
