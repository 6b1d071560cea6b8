#pragma once
// Motes drifting in a box: dust in a shaft of light, ash, spores. Each particle
// drifts slowly in a straight line, fading in and out over its life, and is born
// again somewhere else in the box; each camera that sees them draws them as small
// squares turned to face it. The count is fixed, so once awake they allocate
// nothing. Their colour tints the material's (Unlit/Additive suits dust):
//   {"type": "ParticleEmitter", "fields": {"materials": ["materials/Dust"],
//     "maxParticles": 60, "size": [1.2, 2.5, 1.2], "particleSize": 0.02}}
// Time is scaled game time: a paused game holds the dust still. The scatter comes
// from the emitter's own stream, so dust never takes numbers from the game's
// random source.

#include "platform/core/Random.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace platform {

class ParticleEmitter : public Renderer {
public:
    int maxParticles = 48;
    Vec3 size{1.0f, 1.0f, 1.0f};   // the box they live in, metres, centred on the object
    float particleSize = 0.03f;    // metres across
    float lifetime = 8.0f;         // seconds from birth to birth
    float speed = 0.04f;           // metres per second
    Color color = Color::white();  // its alpha is the motes' full opacity

    // Where each particle is now, in world space.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    Vec3 ParticlePosition(int index) const;

    bool GetWorldBounds(Bounds& out) const override;
    const Mesh* DrawnMesh(const Camera& camera, Mat4& model) override;

    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vec3 position;  // in the object's space
        Vec3 velocity;
        float age;
    };
    void Reborn(Particle& p);

    std::vector<Particle> particles_;
    Mesh quads_;
    RandomStream random_;
};

}  // namespace platform
