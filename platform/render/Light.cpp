/*
 * Keeps one shared list of lights, which add themselves when enabled and drop out when disabled,
 * hands it out by reference, and registers the light's fields by name for reflection.
 */
#include "platform/render/Light.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Light*>& Enabled() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

const std::vector<Light*>& Light::allLights() {
    return Enabled();
}

void Light::OnEnable() {
    auto& list = Enabled();
    // The search keeps a light that is enabled again from being listed twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Light::OnDisable() {
    std::erase(Enabled(), this);
}

VELMOOR_ENUM(LightType, {"Spot", 0}, {"Directional", 1}, {"Point", 2});

VELMOOR_COMPONENT(Light, Behaviour) {
    type.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("cullingMask", &Light::cullingMask)
        .Field("shadows", &Light::shadows);
}

}  // namespace platform
