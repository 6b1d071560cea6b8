/*
 * Turns a lamp's brightness into one level per frame. Start records the light's intensity and the
 * panel's emission as the full values, Update picks a level from its countdowns (time to the next
 * stutter, time left in this one), and Show scales both recorded values by it. Disabling puts the
 * light back at full.
 */
#include "platform/render/LightFlicker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace platform {

namespace {
constexpr float kShimmer = 0.04f;  // the steady light's own unrest
}  // namespace

// The spread is even about the mean: at 5 stutters a minute the mean is 12 seconds and waits run
// from 3.6 to 20.4. The floor of 0.01 keeps a rate of zero from dividing by zero.
float LightFlicker::NextWait() {
    const float mean = 60.0f / std::max(stuttersPerMinute, 0.01f);
    return random_.Range(0.3f * mean, 1.7f * mean);
}

void LightFlicker::Start() {
    random_ = RandomStream(Random::seed(), transform()->position());
    light_ = GetComponent<Light>();
    if (light_) baseIntensity_ = light_->intensity;
    if (Renderer* panel = fixture.get()) {
        fixtureMaterial_ = panel->material();
        if (fixtureMaterial_) baseEmission_ = fixtureMaterial_->GetColor("_EmissionColor");
    }
    untilStutter_ = NextWait();
}

void LightFlicker::Update() {
    const float dt = Time::deltaTime();
    float target = 1.0f - kShimmer * random_.value();
    untilStutter_ -= dt;
    // A wait that runs out during a stutter holds until that stutter ends.
    if (stutterLeft_ <= 0.0f && untilStutter_ <= 0.0f) {
        stutterLeft_ = random_.Range(0.15f, 0.9f);
        untilStutter_ = NextWait();
        untilNextDip_ = 0.0f;
    }
    if (stutterLeft_ > 0.0f) {
        stutterLeft_ -= dt;
        untilNextDip_ -= dt;
        // At depth 0.85 a low level falls between 0.15 and 0.66.
        if (untilNextDip_ <= 0.0f) {
            // A quick run of new levels: most of them low, one in four back at full.
            dipLevel_ = random_.value() < 0.25f ? 1.0f : 1.0f - depth * random_.Range(0.4f, 1.0f);
            untilNextDip_ = random_.Range(0.03f, 0.12f);
        }
        target = dipLevel_;
    }
    Show(target);
}

void LightFlicker::OnDisable() {
    if (light_) Show(1.0f);
}

void LightFlicker::Show(float level) {
    level_ = std::clamp(level, 0.0f, 1.0f);
    if (light_) light_->intensity = baseIntensity_ * level_;
    if (fixtureMaterial_) {
        // Scaling starts from the recorded colour, so successive dips do not compound.
        const Color c = baseEmission_;
        fixtureMaterial_->SetColor("_EmissionColor", Color(c.r * level_, c.g * level_, c.b * level_, c.a));
    }
}

VELMOOR_COMPONENT(LightFlicker, Behaviour) {
    type.Field("depth", &LightFlicker::depth)
        .Field("stuttersPerMinute", &LightFlicker::stuttersPerMinute)
        .Field("fixture", &LightFlicker::fixture);
}

}  // namespace platform
