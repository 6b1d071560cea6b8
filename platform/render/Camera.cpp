/*
 * Keeps the list of enabled cameras and turns a camera's transform, lens and viewport rectangle
 * into matrices, culling planes and coordinate conversions. The matrices are computed afresh on
 * each call from the public fields, so a changed field takes effect at once. Screen conversions go
 * through viewport ones, which use the projection times the view matrix. Both matrices are
 * left-handed with clip depth from -w to w; the plane extraction and the un-projection rely on
 * that.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace platform {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// glm indexes as [column][row], so each r gathers one row across the four columns. The planes are
// not normalised: only the sign of a plane's value has a meaning, its size is not a distance.
Frustum Frustum::FromMatrix(const Mat4& m) {
    // Rows of the matrix combined as in Gribb & Hartmann; clip depth is -w..w.
    const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    Frustum f;
    f.planes[0] = r3 + r0;
    f.planes[1] = r3 - r0;
    f.planes[2] = r3 + r1;
    f.planes[3] = r3 - r1;
    f.planes[4] = r3 + r2;
    f.planes[5] = r3 - r2;
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vec3 lo = box.min(), hi = box.max();
    for (const Vec4& p : planes) {
        // The corner furthest along the plane's normal.
        const Vec3 far(p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z);
        // Rejects a box only when it is wholly outside one plane, so one near a corner of the
        // volume may pass though unseen. For plane (1, 0, 0, -5) and x from 1 to 4, the furthest
        // corner gives 4 - 5 = -1: outside.
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0) return false;
    }
    return true;
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Vec2 Camera::pixelSize() const {
    const Texture* t = targetTexture.get();
    const float w = t ? static_cast<float>(t->width()) : static_cast<float>(Screen::width());
    const float h = t ? static_cast<float>(t->height()) : static_cast<float>(Screen::height());
    // At least one pixel each way, so aspect() never divides by zero.
    return {std::max(1.0f, w * rect.z), std::max(1.0f, h * rect.w)};
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Scale is left out, so a scaled object does not distort its camera's view.
    return glm::inverse(glm::translate(Mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation()));
}

Mat4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(1e-4f, nearClipPlane);
    // Equal planes would divide by zero in the projection; near 5 with far 5 becomes 5 and 5.001.
    const float farPlane = std::max(nearPlane + 1e-3f, farClipPlane);
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(Mathf::Deg2Rad * Mathf::Clamp(fieldOfView, 0.01f, 179.0f), aspect(),
                                 nearPlane, farPlane);
}

Frustum Camera::frustum() const {
    return Frustum::FromMatrix(projectionMatrix() * worldToCameraMatrix());
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix() * view;
    // Points behind the camera have a negative w in perspective and come out mirrored, so callers
    // need to look at the sign of z.
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    // Un-project the point on the near plane, then walk along the ray to depth z.
    const Mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    const Vec4 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, -1.0f, 1.0f);
    Vec4 nearPoint = inverse * ndc;
    nearPoint /= nearPoint.w;
    const Mat4 toCamera = worldToCameraMatrix();
    const Vec3 camPos = transform()->position();
    const Vec3 local = Vec3(toCamera * nearPoint);
    if (orthographic) return Vec3(nearPoint) + transform()->forward() * (viewport.z - local.z);
    const Vec3 dir = Vec3(nearPoint) - camPos;
    // The ray to the near plane is stretched until its depth is z: with the near plane at 0.3 and
    // z = 3 it grows tenfold.
    return camPos + dir * (viewport.z / std::max(1e-6f, local.z));
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    // Dividing by the viewport's share gives back the whole target's size. With rect (0.5, 0, 0.5,
    // 1) on a screen 1920 wide, 960 / 0.5 = 1920, and the viewport's middle lands at (0.5 + 0.25)
    // * 1920 = 1440.
    const Vec2 full = pixelSize() / Vec2(rect.z > 0 ? rect.z : 1.0f, rect.w > 0 ? rect.w : 1.0f);
    return {(rect.x + v.x * rect.z) * full.x, (rect.y + v.y * rect.w) * full.y, v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec2 full = pixelSize() / Vec2(rect.z > 0 ? rect.z : 1.0f, rect.w > 0 ? rect.w : 1.0f);
    const float vx = (screen.x / full.x - rect.x) / (rect.z > 0 ? rect.z : 1.0f);
    const float vy = (screen.y / full.y - rect.y) / (rect.w > 0 ? rect.w : 1.0f);
    return ViewportToWorldPoint({vx, vy, screen.z});
}

void Camera::Render() {
    if (RenderSystem* system = RenderSystem::Current()) system->RenderCamera(*this);
}

VELMOOR_ENUM(CameraClearFlags, {"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4});

VELMOOR_COMPONENT(Camera, Behaviour) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("rect", &Camera::rect)
        .Operation("Render", &Camera::Render);
}

}  // namespace platform
