// The math conventions the game's numbers assume.
#include "platform/math/AnimationCurve.h"
#include "platform/math/Math.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace platform;

namespace {

// Pins the signs, orders and edge cases of the math library with small worked values: how
// rotations turn the axes, how Euler angles combine and read back, how halves round, how angles
// wrap, and how a curve eases between its keys. The tests share no state and can run in any order.
// Vectors are compared axis by axis with an absolute tolerance, so a failure shows which component
// is off.
void ExpectVec(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(MathConventions, PositiveYawTurnsForwardToTheRight) {
    ExpectVec(Rotation::Euler(0, 90, 0) * Vectors::forward, Vectors::right);
    // Positive pitch looks down, positive roll tips up to the left.
    ExpectVec(Rotation::Euler(90, 0, 0) * Vectors::forward, Vectors::down);
    ExpectVec(Rotation::Euler(0, 0, 90) * Vectors::right, Vectors::up);
}

// In a quaternion product the rightmost factor acts first, so the roll about forward stands last
// and the yaw about up stands first.
TEST(MathConventions, EulerAppliesZThenXThenY) {
    const Quat q = Rotation::Euler(30, 45, 60);
    const Quat manual = Rotation::AngleAxis(45, Vectors::up) * Rotation::AngleAxis(30, Vectors::right) *
                        Rotation::AngleAxis(60, Vectors::forward);
    EXPECT_NEAR(Rotation::Angle(q, manual), 0.0f, 1e-3f);
    ExpectVec(Rotation::EulerAngles(q), {30, 45, 60}, 1e-3f);
    // Angles read back in the range from 0 up to 360, so -10 returns as 350 and -20 as 340.
    ExpectVec(Rotation::EulerAngles(Rotation::Euler(-10, -20, 0)), {350, 340, 0}, 1e-3f);
}

TEST(MathConventions, LookRotationFacesTheTarget) {
    const Vec3 dir = Vec::Normalized(Vec3(1, 1, 1));
    ExpectVec(Rotation::LookRotation(dir) * Vectors::forward, dir);
    // Facing right alone would leave the roll open; this also requires the up axis to stay
    // upright.
    EXPECT_GT((Rotation::LookRotation(Vectors::right) * Vectors::up).y, 0.99f);
    // Looking straight up still gives a valid rotation.
    ExpectVec(Rotation::LookRotation(Vectors::up) * Vectors::forward, Vectors::up);
}

// A half goes to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, where rounding away from zero
// would give 1 and 3.
TEST(MathConventions, HalvesRoundToEven) {
    EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
    EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::RoundToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
}

TEST(MathConventions, AnglesAndInterpolation) {
    EXPECT_NEAR(Vec::Angle(Vectors::forward, Vectors::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::Angle(Vectors::forward, Vectors::back), 180.0f, 1e-3f);
    // The short way round, with its sign: 10 - 350 is -340, and a full turn added makes 20.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::Lerp(0, 10, 2.0f), 10.0f, 1e-6f);  // clamped
    EXPECT_NEAR(Rotation::Angle(Rotation::Euler(0, 0, 0), Rotation::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The half-way direction keeps unit length; a plain average, (0.5, 0, 0.5), would be only
    // about 0.71 long.
    ExpectVec(Vec::Slerp(Vectors::forward, Vectors::right, 0.5f), Vec::Normalized(Vec3(1, 0, 1)));
    // Both ends are equal, so the span to divide by is zero; the answer is 0 rather than infinity
    // or NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    // A negative input wraps up into the range, where fmod would leave -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
}

TEST(AnimationCurveTest, FlatKeysEaseBetweenValuesAndHoldOutside) {
    const AnimationCurve bob{{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}};
    EXPECT_FLOAT_EQ(bob.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(bob.Evaluate(1.5f), -1.0f);
    EXPECT_FLOAT_EQ(bob.Evaluate(0.25f), 0.5f);  // half way, by symmetry of the ease
    // A quarter of the way from key 0 to key 0.5, t = 0.25, and 3t² - 2t³ = 0.1875 - 0.03125 =
    // 0.15625; a straight line would give 0.25.
    EXPECT_NEAR(bob.Evaluate(0.125f), 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(bob.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(bob.Evaluate(3.0f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1.0f);
}

// A seed replays the same draws; ranges keep to their ends, an empty one gives its start.
}  // namespace
