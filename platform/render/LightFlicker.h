#pragma once
// A tired lamp: put it on a Light's object and the light mostly burns steady with a
// faint shimmer, then now and then stutters (a burst of quick dips, sometimes almost
// out) before it settles again. Its draws come from a stream of its own, seeded by
// the run's seed and where the lamp hangs: a seeded run flickers the same way each
// time, and the game's own random draws are left as they were. A `fixture` renderer (the lamp's
// glowing panel) dims with the light through its own copy of its material.

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/math/Math.h"

namespace platform {

class Light;
class Material;
class Renderer;

class LightFlicker : public Behaviour {
public:
    float depth = 0.85f;          // how far a dip may take the light: 1 reaches darkness
    float stuttersPerMinute = 5;  // how often, on average, a stutter begins
    Ref<Renderer> fixture;

    // The share of its intensity the light burns at now (1: full).
    float level() const { return level_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(float level);
    float NextWait();

    Light* light_ = nullptr;
    Material* fixtureMaterial_ = nullptr;
    float baseIntensity_ = 1.0f;
    Color baseEmission_ = Color::black();
    float level_ = 1.0f;
    float untilStutter_ = 0.0f;
    float stutterLeft_ = 0.0f;  // seconds of the current stutter (0: steady)
    float untilNextDip_ = 0.0f;
    float dipLevel_ = 1.0f;
    RandomStream random_;
};

}  // namespace platform
