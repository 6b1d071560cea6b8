/*
 * Starts a hum that follows the lamp when the component is enabled, provided its Light is lit at
 * that moment, and keeps the voice in hum_ so that disabling stops it.
 */
#include "platform/level/LevelLight.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/render/Light.h"

namespace platform {

void LevelLight::OnEnable() {
    const Light* light = GetComponent<Light>();
    if (hums && light && light->enabled() && Audio::HasSoundGroup("lampHum"))
        hum_ = Audio::PlaySoundFollowing("lampHum", transform());
}

void LevelLight::OnDisable() {
    Audio::StopVoice(hum_);
    hum_ = {};
}

VELMOOR_COMPONENT(LevelLight, Behaviour) {
    type.Field("hums", &LevelLight::hums);
}

}  // namespace platform
