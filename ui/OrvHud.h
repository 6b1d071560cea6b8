#pragma once
// The touch HUD of a level: the root of the on-screen controls, which the player's
// components search for the buttons they drive ("Crouch", the flash and battery
// buttons). One per level scene, reached through Instance().

#include "platform/core/Component.h"

namespace orvane {

class OrvHud : public platform::Behaviour {
public:
    static OrvHud* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

private:
    static OrvHud* instance;
};

}  // namespace orvane
