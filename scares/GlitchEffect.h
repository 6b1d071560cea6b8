#pragma once
// The madness glitch: a full-screen pass on the player camera that jitters, tears
// and splits the colours of the picture through the "Glitch" screen shader. The
// player's meters raise its three intensities and clear them with ResetEffect(); its
// random bursts accumulate with time, so their rate follows the intensities and not
// the frame rate.

#include "platform/core/Object.h"
#include "platform/render/ImageEffect.h"

namespace platform {
class Material;
class Shader;
class Texture;
}  // namespace platform

class GlitchEffect : public platform::ImageEffect {
public:
    platform::Ref<platform::Texture> displacementMap;  // the shader's "_DispTex"
    platform::Ref<platform::Shader> Shader;            // the material is made from it
    float intensity = 0.0f;                            // strength of the displacement bursts
    float flipIntensity = 0.0f;                        // strength and frequency of the tears
    float colorIntensity = 0.0f;                       // strength and frequency of the colour splits
    // Time accumulators of the colour change, the upper tear and the lower tear.
    float flicker = 0.0f;
    float _glitchup = 0.0f;
    float _glitchdown = 0.0f;
    // Thresholds of the next colour change and of the next upper and lower tear.
    float _flickerTime = 0.5f;
    float _glitchupTime = 0.05f;
    float _glitchdownTime = 0.05f;
    platform::Ref<platform::Material> _material;  // made from Shader when enabled
    // How much of the three intensities reaches the screen, from the player's
    // ScreenDistortion option, 0 to 1; at 0 the picture is never distorted. The
    // intensities themselves stay the madness meter's.
    float distortionScale = 1.0f;

    // "_Intensity" and "_ColorIntensity" back to 0 on the material.
    void ResetEffect();

    void Awake() override;
    void OnEnable() override;
    void OnRenderImage(platform::Texture* source, platform::Texture* destination) override;

private:
    bool reportedNoShader_ = false;  // a missing Shader is reported once
};
