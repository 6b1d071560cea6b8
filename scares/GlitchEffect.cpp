#include "scares/GlitchEffect.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "services/PlayerOptions.h"

namespace {
// The bursts are tuned for draws in [0, 1); the platform's are in [0, 1], so its
// rare 1 is drawn again (a seeded run still plays the same).
float Draw() {
    float v = platform::Random::value();
    while (v >= 1.0f) v = platform::Random::value();
    return v;
}
}  // namespace

void GlitchEffect::Awake() {
    distortionScale = PlayerOptions::ScreenDistortionScale();
}

// One material for the life of the effect: enabling it again keeps it.
void GlitchEffect::OnEnable() {
    if (_material) return;
    if (!Shader) {
        if (!reportedNoShader_)
            platform::Debug::LogWarning("GlitchEffect:: '" + objectName() +
                                        "' has no Shader; the picture passes unchanged. Set Shader to "
                                        "shader/Glitch.");
        reportedNoShader_ = true;
        return;
    }
    platform::Material* material = platform::Material::Create(Shader.get(), "GlitchEffect");
    // Every property the frames write, at rest, so no frame adds one (and allocates).
    material->SetFloat("_Intensity", 0.0f);
    material->SetFloat("_ColorIntensity", 0.0f);
    material->SetTexture("_DispTex", displacementMap.get());
    material->SetFloat("filterRadius", 0.0f);
    material->SetVector("direction", platform::Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    material->SetFloat("flip_up", 0.0f);
    material->SetFloat("flip_down", 1.0f);
    material->SetFloat("displace", 0.0f);
    material->SetFloat("scale", 1.0f);
    _material = material;
}

void GlitchEffect::OnRenderImage(platform::Texture* source, platform::Texture* destination) {
    platform::Material* material = _material.get();
    if (!material) {
        platform::Graphics::Blit(source, destination);
        return;
    }
    const float dt = platform::Time::deltaTime();
    // What reaches the screen of the meter's intensities.
    const float bursts = intensity * distortionScale;
    const float tears = flipIntensity * distortionScale;
    const float colours = colorIntensity * distortionScale;
    material->SetFloat("_Intensity", bursts);
    material->SetFloat("_ColorIntensity", colours);
    material->SetTexture("_DispTex", displacementMap.get());

    // Colour split: a new radius and direction each time the accumulator passes its
    // threshold, which comes sooner the stronger the colour intensity.
    flicker += dt * colours;
    if (flicker > _flickerTime) {
        material->SetFloat("filterRadius", platform::Random::Range(-3.0f, 3.0f) * colours);
        const float degrees = colours * static_cast<float>(platform::Random::Range(0, 360));
        const platform::Vec3 direction =
            platform::Rotation::Euler(0.0f, 0.0f, degrees) * platform::Vec3(1.0f, 1.0f, 1.0f);
        material->SetVector("direction", platform::Vec4(direction, 0.0f));
        flicker = 0.0f;
        _flickerTime = Draw();
    }
    if (colours == 0.0f) material->SetFloat("filterRadius", 0.0f);

    // Tears at the top and the bottom, each on its own clock.
    _glitchup += dt * tears;
    if (_glitchup > _glitchupTime) {
        material->SetFloat("flip_up", Draw() < tears * 0.1f ? Draw() * tears : 0.0f);
        _glitchup = 0.0f;
        _glitchupTime = Draw() / 10.0f;
    }
    if (tears == 0.0f) material->SetFloat("flip_up", 0.0f);

    _glitchdown += dt * tears;
    if (_glitchdown > _glitchdownTime) {
        material->SetFloat("flip_down", Draw() < tears * 0.1f ? 1.0f - Draw() * tears : 1.0f);
        _glitchdown = 0.0f;
        _glitchdownTime = Draw() / 10.0f;
    }
    if (tears == 0.0f) material->SetFloat("flip_down", 1.0f);

    // Displacement bursts; the zoom of the distortion stays as the last burst left it.
    if (bursts * 0.05f > Draw()) {
        material->SetFloat("displace", Draw() * bursts);
        material->SetFloat("scale", 1.0f - Draw() * bursts);
    } else {
        material->SetFloat("displace", 0.0f);
    }

    platform::Graphics::Blit(source, destination, material);
}

void GlitchEffect::ResetEffect() {
    if (!_material) return;
    _material->SetFloat("_Intensity", 0.0f);
    _material->SetFloat("_ColorIntensity", 0.0f);
}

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
