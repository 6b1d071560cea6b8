#pragma once
// Makes a level's map picture from a camera looking straight down on the zone that
// encloses everything drawn in the scene, for levels without a drawn map.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace platform {
class Camera;
}  // namespace platform

class MapZone;

enum class MapCaptureMode { Editor = 0, Runtime = 5, RuntimeUpdate = 10 };
enum class MapCaptureSaveMode { File = 0, RenderTexture = 5 };

class MapCapture : public platform::Behaviour {
public:
    MapCaptureMode mode = MapCaptureMode::Editor;
    platform::Ref<MapZone> zone;
    platform::Ref<platform::Camera> capture_camera;
    MapCaptureSaveMode save_mode = MapCaptureSaveMode::File;
    int file_size = 2048;  // the long side of a picture captured to a file
    std::string save_folder;
    platform::Ref<platform::Texture> render_texture;

    void Start() override;

    // Captures once more into the render texture.
    void CaptureMapAndSave();
    bool IsInitialized() const { return initialized_; }

private:
    void CaptureRuntime();
    // The box around everything drawn in the capture's scene.
    platform::Bounds SceneBounds() const;
    // A render texture in the zone's proportion, `file_size` along its longer side.
    platform::Texture* CreatePicture();
    platform::Camera* CreateCamera();

    std::unique_ptr<platform::Texture> own_texture_;  // the picture when none is assigned
    bool initialized_ = false;
};
