#pragma once
// Cameras draw the scene every frame, lowest depth first, so a camera with a
// higher depth draws on top (the held-object camera, a scare's own camera).
// Cameras with a target texture draw into it, before the cameras of the screen,
// so materials that show the texture (portals) get this frame's picture.
// The main camera is the first enabled camera tagged "MainCamera".

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflection.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"

#include <vector>

namespace platform {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// The six planes of a view volume, for culling on the CPU.
struct Frustum {
    Vec4 planes[6];  // ax + by + cz + d >= 0 inside
    static Frustum FromMatrix(const Mat4& viewProjection);
    bool Intersects(const Bounds& box) const;
};

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    // Skybox clears to the background colour too (the game has no sky).
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    int cullingMask = LayerMask::kEverything;  // layers this camera draws
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, metres
    Ref<Texture> targetTexture;     // none: the screen
    Vec4 rect{0, 0, 1, 1};          // normalised viewport x, y, width, height (origin bottom-left)

    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Size in pixels of what it draws into (its share of the target).
    Vec2 pixelSize() const;
    float aspect() const;
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Frustum frustum() const;

    // Viewport coordinates: (0,0) bottom-left to (1,1) top-right; z is the distance
    // in front of the camera in metres.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    // Screen pixels, origin bottom-left.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    // Draws this camera now (enabled or not), outside the frame's own pass.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
