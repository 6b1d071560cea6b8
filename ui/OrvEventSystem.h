#pragma once
// Marks the scene's UI event system, so the menus find it. The first one made is
// the instance; another removes its object.

#include "platform/core/Component.h"

namespace orvane {

class OrvEventSystem : public platform::Behaviour {
public:
    static OrvEventSystem* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

private:
    static OrvEventSystem* instance;
};

}  // namespace orvane
