/*
 * Photographs the level from above and hands the picture to MapLevelSettings as its map. Start
 * either switches the component off, in Editor mode, or runs CaptureRuntime, which fits the zone,
 * makes the missing texture and camera, and captures. The zone comes first because the picture's
 * shape and the camera's framing are both read from it. CaptureMapAndSave can also be called alone
 * once zone, camera and texture are set.
 */
#include "map/MapCapture.h"

#include "map/MapIcon.h"
#include "map/MapLevelSettings.h"
#include "map/MapZone.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

#include <algorithm>

using platform::Vec3;

namespace {
// How high above the zone's centre the capture camera looks down from.
constexpr float kCameraHeight = 50.0f;
const platform::Color kCaptureAmbient{0.8f, 0.8f, 0.8f, 1.0f};

// Rounded down to a multiple of 4, as picture files want.
int FloorToFour(float v) {
    // The integer division drops the remainder, so 602 becomes 600. The floor of 4 keeps a very
    // thin zone from giving a side of zero.
    return std::max(4, static_cast<int>(v) / 4 * 4);
}
}  // namespace

void MapCapture::Start() {
    if (mode == MapCaptureMode::Editor) {
        SetEnabled(false);
        if (capture_camera) capture_camera->SetEnabled(false);
        return;
    }
    CaptureRuntime();
}

void MapCapture::CaptureRuntime() {
    if (zone) zone->SetBounds(SceneBounds());
    if (!render_texture) render_texture = CreatePicture();
    if (MapLevelSettings* settings = MapLevelSettings::Get()) {
        // The settings get the zone and picture before the icons are refreshed and before anything
        // is drawn; the capture then fills that same texture.
        settings->zone = zone;
        settings->map = render_texture;
    }
    MapIcon::RefreshAll();
    if (!capture_camera) capture_camera = CreateCamera();
    CaptureMapAndSave();
    // Only RuntimeUpdate leaves the camera enabled after this capture; in Runtime mode the picture
    // stays as first drawn.
    if (capture_camera) capture_camera->SetEnabled(mode == MapCaptureMode::RuntimeUpdate);
    initialized_ = true;
}

// Draws into render_texture and writes no file, whatever save_mode says. A missing zone, camera or
// texture is logged and ends the call.
void MapCapture::CaptureMapAndSave() {
    if (!zone || !capture_camera) {
        platform::Debug::LogError("A zone and camera must be set to use this feature");
        return;
    }
    if (!render_texture) {
        platform::Debug::LogError("A render texture must be assigned!");
        return;
    }
    capture_camera->targetTexture = render_texture;
    // The level's own fog and dim light are for walking it: seen from 50 units up
    // they would leave the picture black. The capture is lit flat and clear.
    const bool fog = platform::RenderSettings::fog();
    const platform::Color ambient = platform::RenderSettings::ambientLight();
    platform::RenderSettings::SetFog(false);
    platform::RenderSettings::SetAmbientLight(kCaptureAmbient);
    capture_camera->Render();
    platform::RenderSettings::SetFog(fog);
    platform::RenderSettings::SetAmbientLight(ambient);
}

platform::Bounds MapCapture::SceneBounds() const {
    platform::Bounds bounds;
    bool any = false;
    for (const platform::Renderer* renderer : platform::Renderer::allRenderers()) {
        if (!renderer->isActiveAndEnabled() || renderer->gameObject()->scene() != gameObject()->scene())
            continue;
        platform::Bounds box;
        if (!renderer->GetWorldBounds(box)) continue;
        // The first box replaces the default one, so the result is not stretched by a starting
        // value. Later boxes need only their two extreme corners added. With nothing drawn, the
        // default box is returned.
        if (!any) {
            bounds = box;
            any = true;
        } else {
            bounds.Encapsulate(box.min());
            bounds.Encapsulate(box.max());
        }
    }
    return bounds;
}

platform::Texture* MapCapture::CreatePicture() {
    const platform::Vec2 size = zone ? zone->GetSize() : platform::Vec2(1.0f);
    const float longest = std::max(size.x, size.y);
    // A zone 256 by 75.25 with file_size 2048 gets scale 8, hence 2048 by 602, cut to 2048 by 600.
    const float scale = longest > 0.0f ? static_cast<float>(file_size) / longest : 1.0f;
    // own_texture_ holds the picture, while render_texture and the settings only refer to it.
    own_texture_ =
        platform::Texture::NewRenderTarget(FloorToFour(size.x * scale), FloorToFour(size.y * scale));
    return own_texture_.get();
}

platform::Camera* MapCapture::CreateCamera() {
    if (!zone) return nullptr;
    platform::GameObject* object = platform::GameObject::Create("CaptureCam", transform());
    // Pitch 90 looks straight down, and the zone's own yaw lines the picture up with its sides.
    object->transform()->SetPositionAndRotation(zone->GetCenter() + Vec3(0.0f, kCameraHeight, 0.0f),
                                                platform::Rotation::Euler(90.0f, zone->GetRotation(), 0.0f));
    auto* camera = object->AddComponent<platform::Camera>();
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    camera->backgroundColor = platform::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // From 50 above the centre, these planes cover heights from 49 above it to 450 below.
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 500.0f;
    camera->orthographic = true;
    // The orthographic size is half the visible height, so a zone 100 deep needs 50.
    camera->orthographicSize = zone->GetSize().y * 0.5f;
    return camera;
}

VELMOOR_ENUM(MapCaptureMode, {"Editor", 0}, {"Runtime", 5}, {"RuntimeUpdate", 10});
VELMOOR_ENUM(MapCaptureSaveMode, {"File", 0}, {"RenderTexture", 5});

VELMOOR_COMPONENT(MapCapture, platform::Behaviour) {
    type.Field("mode", &MapCapture::mode)
        .Field("zone", &MapCapture::zone)
        .Field("capture_camera", &MapCapture::capture_camera)
        .Field("save_mode", &MapCapture::save_mode)
        .Field("file_size", &MapCapture::file_size)
        .Field("save_folder", &MapCapture::save_folder)
        .Field("render_texture", &MapCapture::render_texture)
        .Operation("CaptureMapAndSave", &MapCapture::CaptureMapAndSave);
}
