#pragma once
// A small UI world for the UI tests: an engine with the UI system on a 1280x720
// screen, an event system, the keyboard and gamepad under the game's bindings, and
// helpers that build canvases and rectangles and send pointer events straight into
// the event system.

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputDevices.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/TestSupport.h"

#include <string>

namespace velmoor_test {

class UiTest : public EngineTest {
protected:
    UiTest() {
        platform::Screen::Set(1280, 720);
        engine->AddSystem(std::make_unique<platform::UiSystem>());
        devices = engine->AddSystem(
            std::make_unique<platform::InputDevices>(platform::InputBindings::LoadContent(), false));
        events = platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    }

    platform::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* c = platform::GameObject::Create(name)->AddComponent<platform::Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // A rectangle anchored at its parent's centre, pivot in the middle.
    platform::RectTransform* MakeRect(const std::string& name, platform::Component* parent,
                                      platform::Vec2 position, platform::Vec2 size) {
        platform::GameObject* go = platform::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<platform::RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
        return rt;
    }

    platform::Image* MakeImage(const std::string& name, platform::Component* parent, platform::Vec2 position,
                               platform::Vec2 size) {
        return MakeRect(name, parent, position, size)->gameObject()->AddComponent<platform::Image>();
    }

    // To the current event system: a loaded scene may bring its own.
    void Pointer(platform::PointerEvent::Kind kind, platform::Vec2 at, int id = -1) {
        platform::EventSystem::current()->ProcessPointerEvent({kind, id, at, {}});
    }
    void Down(platform::Vec2 at, int id = -1) { Pointer(platform::PointerEvent::Kind::Down, at, id); }
    void Move(platform::Vec2 at, int id = -1) { Pointer(platform::PointerEvent::Kind::Move, at, id); }
    void Up(platform::Vec2 at, int id = -1) { Pointer(platform::PointerEvent::Kind::Up, at, id); }
    void Click(platform::Vec2 at, int id = -1) {
        Down(at, id);
        Up(at, id);
    }

    // A key held for one frame, as the keyboard gives it.
    void Key(platform::KeyCode key) {
        devices->PressKey(key, true);
        Frames(1);
        devices->PressKey(key, false);
    }

    platform::UiDrawList Draw() {
        platform::UiDrawList list;
        platform::UiDrawSource::Collect({1280.0f, 720.0f}, list);
        return list;
    }

    platform::InputDevices* devices = nullptr;
    platform::EventSystem* events = nullptr;
};

}  // namespace velmoor_test
