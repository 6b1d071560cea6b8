#pragma once
// The game's math conventions, stated once:
// - Left-handed coordinates, y up, z forward, x right. A positive rotation about y
//   turns forward (0,0,1) towards right (1,0,0) — clockwise seen from above.
// - Euler angles are in degrees and are applied z first, then x, then y:
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// - Quaternions rotate vectors by q * v; composing a * b applies b first.
// - Rounding of halves goes to the even integer (RoundToInt(2.5) == 2).
// Everything here is plain value math on GLM types; nothing allocates.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA colour, components 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace Vectors {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
}  // namespace Vectors

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = INFINITY;

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// 0 when a == b, as game engines define it.
float InverseLerp(float a, float b, float v);
// Wraps t into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// Halves round to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
float Round(float v);
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);
float Sign(float v);  // 1 for v >= 0, else -1
bool Approximately(float a, float b);
}  // namespace Mathf

// Vector helpers with the engine's usual meanings.
namespace Vec {
float Magnitude(const Vec3& v);
float SqrMagnitude(const Vec3& v);
// Zero for vectors too short to normalise.
Vec3 Normalized(const Vec3& v);
Vec2 Normalized(const Vec2& v);
float Distance(const Vec3& a, const Vec3& b);
float Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 Project(const Vec3& v, const Vec3& normal);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
Vec3 Scale(const Vec3& a, const Vec3& b);
// Unsigned angle in degrees, 0..180.
float Angle(const Vec3& from, const Vec3& to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
float Angle(const Vec2& from, const Vec2& to);
float Distance(const Vec2& a, const Vec2& b);
Vec2 Lerp(const Vec2& a, const Vec2& b, float t);
Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxDelta);
}  // namespace Vec

namespace Rotation {
inline Quat identity() {
    return Quat(1, 0, 0, 0);
}
// Degrees, applied z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
// Inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible;
// identity for a zero forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vectors::up);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Quat Inverse(const Quat& q);
// Angle in degrees between two rotations, 0..180.
float Angle(const Quat& a, const Quat& b);
Vec3 Rotate(const Quat& q, const Vec3& v);
float Dot(const Quat& a, const Quat& b);
}  // namespace Rotation

// An axis-aligned box.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size
    Bounds() = default;
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}
    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    void SetMinMax(const Vec3& lo, const Vec3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(const Vec3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    bool Contains(const Vec3& p) const {
        const Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        const Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
};

// Colour helpers.
Color LerpColor(const Color& a, const Color& b, float t);

}  // namespace platform
