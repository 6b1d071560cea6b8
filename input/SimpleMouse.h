#pragma once
// A smoothed mouse look for desktop play: the raw mouse axes, scaled and smoothed,
// accumulate into a pitch on this object and a yaw on the character body (or on this
// object when there is none), clamped where the limits are below a full turn.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace platform {
class GameObject;
}

class SimpleMouse : public platform::Behaviour {
public:
    platform::Vec2 mouseAbsolute{0.0f};  // accumulated degrees
    platform::Vec2 smoothMouse{0.0f};
    platform::Vec2 clampInDegrees{360.0f, 180.0f};  // full ranges; 360 or more never clamps
    bool lockCursor = false;
    platform::Vec2 sensitivity{2.0f, 2.0f};
    platform::Vec2 smoothing{3.0f, 3.0f};
    platform::Vec2 targetDirection{0.0f};               // own starting rotation, Euler degrees (x, y)
    platform::Vec2 targetCharacterDirection{0.0f};      // the body's starting rotation, Euler degrees
    platform::Ref<platform::GameObject> characterBody;  // turned for the yaw when set

    void Start() override;
    void Update() override;
};
