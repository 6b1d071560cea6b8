#pragma once
// Lights of the scene. A spot light shines along its object's forward axis (the
// flashlight is one, on the camera); point lights shine all round. Both fall off
// with the square of the distance (flattening out within a couple of metres of the
// light) and fade smoothly to nothing at their range; a spot's beam softens from
// its core to its edge. Directional lights light everything from one direction.
// `color` is authored as it looks (sRGB); `intensity` multiplies it in linear light,
// so doubling it doubles the light, and the frame's filmic curve keeps bright
// surfaces short of white. Disabling the component (or deactivating its object)
// switches the light off.

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflection.h"
#include "platform/math/Math.h"

#include <vector>

namespace platform {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;                       // metres (point and spot)
    float spotAngle = 30.0f;                   // full cone angle, degrees
    int cullingMask = LayerMask::kEverything;  // layers it lights
    // Spots only: what stands in the beam darkens what lies behind it. Costly, so
    // kept for the lamp the player carries; the lowest quality level draws none.
    bool shadows = false;

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& allLights();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
