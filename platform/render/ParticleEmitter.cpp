/*
 * Moves a fixed set of particles in the object's space and turns them into camera-facing squares
 * in world space when drawn. Awake sizes the arrays and fills the indices and uv, which stay the
 * same afterwards; Update ages and moves the particles; DrawnMesh rewrites positions, normals and
 * colours. One mesh serves all cameras, so each DrawnMesh call overwrites the squares of the one
 * before.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ParticleEmitter::Reborn(Particle& p) {
    // Subtracting 0.5 centres the box on the object: with a size of 1.2, a draw of 0.75 lands at
    // 0.3.
    p.position = (Vec3(random_.value(), random_.value(), random_.value()) - Vec3(0.5f)) * size;
    const Vec3 heading = Vec3(random_.value(), random_.value(), random_.value()) - Vec3(0.5f);
    p.velocity = Vec::Normalized(heading) * speed;
    p.age = 0.0f;
}

void ParticleEmitter::Awake() {
    Renderer::Awake();
    // Must come before the loop below, as Reborn draws from this stream.
    random_ = RandomStream(Random::seed(), transform()->position());
    // A negative count would turn into a huge size_t without the max. The count is read only here,
    // so later changes to maxParticles have no effect.
    particles_.resize(static_cast<size_t>(std::max(0, maxParticles)));
    // Born at different moments, so they do not all fade together.
    for (Particle& p : particles_) {
        Reborn(p);
        p.age = random_.value() * lifetime;
    }
    const size_t n = particles_.size();
    quads_.vertices.resize(4 * n);
    quads_.normals.resize(4 * n);
    quads_.colors.resize(4 * n);
    quads_.uv.resize(4 * n);
    quads_.indices.resize(6 * n);
    for (size_t i = 0; i < n; ++i) {
        // Particle i owns four vertices and six indices: for i = 2, vertices 8 to 11 and indices
        // 12 to 17.
        const auto v = static_cast<uint32_t>(4 * i);
        // Two triangles sharing the diagonal from v to v + 2. The corners run bottom left, top
        // left, top right, bottom right, and DrawnMesh must write them in that order to match the
        // uv.
        const uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
        std::copy(quad, quad + 6, quads_.indices.begin() + static_cast<std::ptrdiff_t>(6 * i));
        const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        std::copy(corners, corners + 4, quads_.uv.begin() + static_cast<std::ptrdiff_t>(4 * i));
    }
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= lifetime) Reborn(p);
        p.position += p.velocity * dt;
    }
}

Vec3 ParticleEmitter::ParticlePosition(int index) const {
    // A bad index gives the world origin, not the emitter's position.
    if (index < 0 || index >= particleCount()) return Vec3(0.0f);
    return transform()->TransformPoint(particles_[static_cast<size_t>(index)].position);
}

bool ParticleEmitter::GetWorldBounds(Bounds& out) const {
    if (particles_.empty()) return false;
    const Transform* t = transform();
    // Drifting motes may stray a little past the box before they are born again.
    const Vec3 half = size * 0.5f + Vec3(speed * lifetime + particleSize);
    // With the default fields, half is 0.5 + 0.04 * 8 + 0.03 = 0.85 on each axis.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const Vec3 p = t->TransformPoint(corner);
        if (i == 0)
            out.SetMinMax(p, p);
        else
            out.Encapsulate(p);
    }
    return true;
}

const Mesh* ParticleEmitter::DrawnMesh(const Camera& camera, Mat4& model) {
    model = Mat4(1.0f);  // the squares are built in world space
    if (particles_.empty()) return nullptr;
    const Transform* t = transform();
    // Half the width to each side of the centre. The emitter's scale moves the centres but does
    // not resize the squares.
    const Vec3 right = camera.transform()->right() * (particleSize * 0.5f);
    const Vec3 up = camera.transform()->up() * (particleSize * 0.5f);
    const Vec3 facing = -camera.transform()->forward();
    // Keeps the division below from being by zero when lifetime is 0.
    const float life = std::max(lifetime, 0.001f);
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        const Vec3 centre = t->TransformPoint(p.position);
        // Fades in and out over its life, brightest half way.
        const float fade = std::sin(Mathf::PI * Mathf::Clamp01(p.age / life));
        // At age 2 of 8 the fade is sin(pi / 4), about 0.71. It is near 0 at both ends, which
        // hides the jump when a particle is born again.
        const Color tint(color.r, color.g, color.b, color.a * fade);
        const Vec3 corners[4] = {centre - right - up, centre - right + up, centre + right + up,
                                 centre + right - up};
        for (size_t k = 0; k < 4; ++k) {
            quads_.vertices[4 * i + k] = corners[k];
            quads_.normals[4 * i + k] = facing;
            quads_.colors[4 * i + k] = tint;
        }
    }
    quads_.MarkChanged();
    return &quads_;
}

VELMOOR_COMPONENT(ParticleEmitter, Renderer) {
    type.Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("size", &ParticleEmitter::size)
        .Field("particleSize", &ParticleEmitter::particleSize)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("color", &ParticleEmitter::color);
}

}  // namespace platform
