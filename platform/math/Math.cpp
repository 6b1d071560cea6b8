/*
 * Free functions for scalars, vectors, rotations and colours, built on glm. Angles are passed in
 * and out in degrees and become radians only around the trigonometric calls. Nothing is kept
 * between calls; the damping functions carry their velocity in a variable the caller owns. Inputs
 * that would divide by zero, such as zero-length directions, are mostly caught early and given a
 * fixed result, and later functions test for that result.
 */
#include "platform/math/Math.h"

#include <algorithm>

namespace platform {

namespace Mathf {

float InverseLerp(float a, float b, float v) {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 2.5 gives
    // 0.75.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Rounding down makes negative values wrap upwards: -30 with a length of 360 gives 330. The
    // clamp catches results that rounding pushes just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // One full trip is twice the length. For t 7 and length 5 the result is 5 - |7 - 5| = 3, on
    // the way back.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 this gives 20; from 10 to 350 it gives 340, which becomes -20 below. An exact
    // half turn stays at +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshooting and ends the motion on the exact value. A
    // negative maxDelta never gets here and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta to go the short way round, so 350 towards 10 by 5 gives 355, and
    // larger steps may pass 360.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Flat at both ends: a t of 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring, stable for any step length.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps omega finite when the caller passes 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): for x = 1 it gives 0.3683 against 0.3679.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed. With maxSpeed 2 and smoothTime 0.5 only a gap of 1 is
    // pursued, so going from 10 to 0 aims at 9 for this step.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has passed the real target, from either side; the output then stops there
    // and the velocity drops to 0.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

float Round(float v) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}
int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
int FloorToInt(float v) {
    // Unlike a plain cast, this goes down for negative values: -1.5 gives -2. The result must fit
    // an int.
    return static_cast<int>(std::floor(v));
}
int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
float Sign(float v) {
    // Zero counts as positive, so the result is never 0.
    return v >= 0.0f ? 1.0f : -1.0f;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value; the Epsilon term takes over near zero, where a
    // relative one would shrink to nothing.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

}  // namespace Mathf

namespace Vec {

float Magnitude(const Vec3& v) {
    return std::sqrt(glm::dot(v, v));
}
float SqrMagnitude(const Vec3& v) {
    return glm::dot(v, v);
}

Vec3 Normalized(const Vec3& v) {
    const float m = Magnitude(v);
    // Very short vectors become exactly zero, which AngleAxis, LookRotation and FromToRotation
    // check for.
    return m > 1e-5f ? v / m : Vec3(0.0f);
}

Vec2 Normalized(const Vec2& v) {
    const float m = std::sqrt(glm::dot(v, v));
    return m > 1e-5f ? v / m : Vec2(0.0f);
}

float Distance(const Vec3& a, const Vec3& b) {
    return Magnitude(a - b);
}
float Dot(const Vec3& a, const Vec3& b) {
    return glm::dot(a, b);
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 delta = target - current;
    const float dist = Magnitude(delta);
    // The second test matters for a negative maxDelta, where a distance of 0 would otherwise be
    // divided by.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + delta / dist * maxDelta;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    const float sq = SqrMagnitude(v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vec3 Project(const Vec3& v, const Vec3& normal) {
    const float sq = SqrMagnitude(normal);
    if (sq < Mathf::Epsilon) return Vec3(0.0f);
    // Dividing by the squared length means the normal need not be a unit vector: (2, 3, 0) onto
    // (0, 2, 0) gives (0, 3, 0).
    return normal * (glm::dot(v, normal) / sq);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) {
    // With a zero normal Project returns zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}
Vec3 Scale(const Vec3& a, const Vec3& b) {
    return a * b;
}

float Angle(const Vec3& from, const Vec3& to) {
    const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    const float d = Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float unsignedAngle = Angle(from, to);
    const Vec3 c = glm::cross(from, to);
    // Turning from x to y is +90 about z and -90 about -z.
    return glm::dot(axis, c) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    t = Mathf::Clamp01(t);
    const float ma = Magnitude(a), mb = Magnitude(b);
    // A zero-length end has no direction to turn from or to, so the blend is linear.
    if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
    const Vec3 na = a / ma, nb = b / mb;
    const float angle = std::acos(Mathf::Clamp(glm::dot(na, nb), -1.0f, 1.0f));
    // Direction and length are interpolated separately: the direction turns while the length
    // changes evenly.
    const float magnitude = Mathf::LerpUnclamped(ma, mb, t);
    if (angle < 1e-5f) return Normalized(LerpUnclamped(na, nb, t)) * magnitude;
    Vec3 axis = glm::cross(na, nb);
    if (SqrMagnitude(axis) < 1e-12f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = glm::cross(na, std::fabs(na.x) < 0.9f ? Vectors::right : Vectors::up);
    }
    const Quat q = glm::angleAxis(angle * t, Normalized(axis));
    return (q * na) * magnitude;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Clamps the gap by its length, not per component, so the direction to the target is kept.
    Vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vec3 clampedTarget = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 output = clampedTarget + (change + temp) * decay;
    // Positive once the output lies beyond the target as seen from the start of the step.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vec3(0.0f);
    }
    return output;
}

float Angle(const Vec2& from, const Vec2& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Distance(const Vec2& a, const Vec2& b) {
    return glm::length(a - b);
}
Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxDelta) {
    const Vec2 delta = target - current;
    const float dist = glm::length(delta);
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + delta / dist * maxDelta;
}

}  // namespace Vec

namespace Rotation {

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 n = Vec::Normalized(axis);
    // A zero axis defines no turn.
    if (Vec::SqrMagnitude(n) == 0.0f) return identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quat Euler(const Vec3& degrees) {
    // The rightmost factor applies first: z, then x, then y. EulerAngles takes the same order
    // apart.
    return AngleAxis(degrees.y, Vectors::up) * AngleAxis(degrees.x, Vectors::right) *
           AngleAxis(degrees.z, Vectors::forward);
}

static float WrapDegrees(float deg) {
    // fmod keeps the sign, so -30 stays -30 until the next line makes it 330.
    float d = std::fmod(deg, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    // Tiny negative values wrap to 360 - epsilon; snap them back to 0.
    if (d > 359.9999f) d = 0.0f;
    return d;
}

Vec3 EulerAngles(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // Elements of the rotation matrix R = Ry * Rx * Rz (row, column).
    const float m12 = 2.0f * (y * z - w * x);
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m20 = 2.0f * (x * z - w * y);
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    // In this order, element (1, 2) is minus the sine of the x angle.
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax, ay, az;
    ax = std::asin(sx);
    // Within about a quarter of a degree of vertical, the four terms used here shrink towards zero
    // and their ratios become unreliable.
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll share an axis; keep it all in yaw.
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    }
    return {WrapDegrees(ax * Mathf::Rad2Deg), WrapDegrees(ay * Mathf::Rad2Deg),
            WrapDegrees(az * Mathf::Rad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = Vec::Normalized(forward);
    if (Vec::SqrMagnitude(f) == 0.0f) return identity();
    Vec3 r = glm::cross(up, f);
    if (Vec::SqrMagnitude(r) < 1e-10f) {
        // Up parallel to forward: the shortest turn from z to the forward.
        return FromToRotation(Vectors::forward, f);
    }
    // Up need not be perpendicular to forward, so r may be shorter than 1. The true up is then
    // rebuilt from f and r.
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    const glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Vec::Normalized(from), b = Vec::Normalized(to);
    if (Vec::SqrMagnitude(a) == 0.0f || Vec::SqrMagnitude(b) == 0.0f) return identity();
    const float d = glm::dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite directions both 1 + d and the cross product vanish, so a half turn about any
    // perpendicular axis is used.
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(Vectors::right, a);
        if (Vec::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vectors::up, a);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    const Vec3 axis = glm::cross(a, b);
    // 1 + cos and sin of the angle stand in the same ratio as cos and sin of its half, so
    // normalizing gives the quaternion without trigonometry.
    Quat q(1.0f + d, axis.x, axis.y, axis.z);
    return glm::normalize(q);
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, Mathf::Clamp01(t));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping one keeps the blend on the shorter way.
    Quat bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(
        Quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

float Dot(const Quat& a, const Quat& b) {
    return glm::dot(a, b);
}

float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Differences below about
    // 0.16 degrees count as 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target. Otherwise a limit of 30 over a 90
    // degree gap goes a third of the way.
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat Inverse(const Quat& q) {
    return glm::inverse(q);
}
Vec3 Rotate(const Quat& q, const Vec3& v) {
    return q * v;
}

}  // namespace Rotation

Color LerpColor(const Color& a, const Color& b, float t) {
    // Alpha is blended like the other channels.
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace platform
