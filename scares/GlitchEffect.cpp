#include "scares/GlitchEffect.h"

#include "platform/core/Reflection.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

void GlitchEffect::OnEnable() {}

void GlitchEffect::OnRenderImage(platform::Texture*, platform::Texture*) {}

void GlitchEffect::ResetEffect() {}

VELMOOR_COMPONENT(GlitchEffect, platform::ImageEffect) {
    type.Field("displacementMap", &GlitchEffect::displacementMap)
        .Field("Shader", &GlitchEffect::Shader)
        .Field("intensity", &GlitchEffect::intensity)
        .Field("flipIntensity", &GlitchEffect::flipIntensity)
        .Field("colorIntensity", &GlitchEffect::colorIntensity)
        .Field("flicker", &GlitchEffect::flicker)
        .Field("_glitchup", &GlitchEffect::_glitchup)
        .Field("_glitchdown", &GlitchEffect::_glitchdown)
        .Field("_flickerTime", &GlitchEffect::_flickerTime)
        .Field("_glitchupTime", &GlitchEffect::_glitchupTime)
        .Field("_glitchdownTime", &GlitchEffect::_glitchdownTime)
        .Field("_material", &GlitchEffect::_material)
        .Operation("ResetEffect", &GlitchEffect::ResetEffect);
}
