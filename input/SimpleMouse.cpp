/*
 * Builds a look rotation each frame from a remembered starting orientation and accumulated mouse
 * angles. Start records the starting angles, then Update smooths the raw input, adds it to the
 * running total, clamps that total and writes the result to the transforms. Since rotations are
 * rebuilt from the totals, rounding errors do not pile up in them.
 */
#include "input/SimpleMouse.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/input/Cursor.h"

using platform::Quat;
using platform::Vec2;
using platform::Vec3;
namespace Rotation = platform::Rotation;

namespace {
// The Euler angles (x, y) of a rotation, as the look keeps them.
Vec2 PitchAndYaw(const Quat& rotation) {
    const Vec3 euler = Rotation::EulerAngles(rotation);
    return {euler.x, euler.y};
}

// A limit below a full turn holds the angle within half of it either way.
float ClampToRange(float degrees, float range) {
    // A range of 180 holds the angle between -90 and 90.
    return range < 360.0f ? platform::Mathf::Clamp(degrees, -range * 0.5f, range * 0.5f) : degrees;
}
}  // namespace

// Without these starting angles the first Update would turn the objects away from how the scene
// placed them.
void SimpleMouse::Start() {
    targetDirection = PitchAndYaw(transform()->localRotation());
    if (characterBody) targetCharacterDirection = PitchAndYaw(characterBody->transform()->localRotation());
}

void SimpleMouse::Update() {
    if (lockCursor) platform::Cursor::SetLockState(platform::CursorLockMode::Locked);

    const Quat targetOrientation = Rotation::Euler(targetDirection.x, targetDirection.y, 0.0f);
    const Quat targetCharacterOrientation =
        Rotation::Euler(targetCharacterDirection.x, targetCharacterDirection.y, 0.0f);

    // Multiplying by smoothing makes up for the 1/smoothing step below. With sensitivity 2 and
    // smoothing 3, a raw input of 1 for one frame gives 6; the smoothed value is then 2, 1.33,
    // 0.89 and so on, adding up to 6. A smoothing of 1 passes the input straight through.
    const Vec2 mouseDelta =
        Vec2(platform::Input::GetAxisRaw("Mouse X"), platform::Input::GetAxisRaw("Mouse Y")) * sensitivity *
        smoothing;
    smoothMouse.x = platform::Mathf::Lerp(smoothMouse.x, mouseDelta.x, 1.0f / smoothing.x);
    smoothMouse.y = platform::Mathf::Lerp(smoothMouse.y, mouseDelta.y, 1.0f / smoothing.y);
    mouseAbsolute += smoothMouse;
    mouseAbsolute.x = ClampToRange(mouseAbsolute.x, clampInDegrees.x);
    mouseAbsolute.y = ClampToRange(mouseAbsolute.y, clampInDegrees.y);

    platform::Transform* own = transform();
    // Pitch turns about the starting orientation's right axis, with y negated. This replaces last
    // frame's rotation, yaw included, so the full yaw can be added below.
    own->SetLocalRotation(
        Rotation::AngleAxis(-mouseAbsolute.y, Rotation::Rotate(targetOrientation, platform::Vectors::right)) *
        targetOrientation);
    if (characterBody) {
        characterBody->transform()->SetLocalRotation(
            Rotation::AngleAxis(mouseAbsolute.x, platform::Vectors::up) * targetCharacterOrientation);
    } else {
        // Multiplying on the right turns about the object's own axes, so world up is first
        // converted into them. That conversion depends on the pitch set just above, so the order
        // matters.
        own->SetLocalRotation(
            own->localRotation() *
            Rotation::AngleAxis(mouseAbsolute.x, own->InverseTransformDirection(platform::Vectors::up)));
    }
}

VELMOOR_COMPONENT(SimpleMouse, platform::Behaviour) {
    type.Field("mouseAbsolute", &SimpleMouse::mouseAbsolute)
        .Field("smoothMouse", &SimpleMouse::smoothMouse)
        .Field("clampInDegrees", &SimpleMouse::clampInDegrees)
        .Field("lockCursor", &SimpleMouse::lockCursor)
        .Field("sensitivity", &SimpleMouse::sensitivity)
        .Field("smoothing", &SimpleMouse::smoothing)
        .Field("targetDirection", &SimpleMouse::targetDirection)
        .Field("targetCharacterDirection", &SimpleMouse::targetCharacterDirection)
        .Field("characterBody", &SimpleMouse::characterBody);
}
