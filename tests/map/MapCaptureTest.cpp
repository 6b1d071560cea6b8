// The map picture taken at run time: the zone framed round everything drawn, one
// top-down orthographic shot into the level's map picture, lit flat.
#include "map/MapCapture.h"
#include "map/MapTestWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

// Takes the map picture in a small level and checks it against hand-worked numbers. Capture places
// two boxes, builds the level around them and activates a capture object in the chosen mode; the
// frames that follow let it do its work. The tests then read the zone, the map texture, the camera
// it made and the views that the render backend recorded. Settings must be in place before the
// object is activated.
class MapCaptureTest : public map_test::MapWorldTest {
protected:
    void Box(const Vec3& position, const Vec3& scale) {
        GameObject* box = GameObject::Create("Box");
        box->transform()->SetPosition(position);
        box->transform()->SetLocalScale(scale);
        box->AddComponent<MeshFilter>()->mesh = Mesh::Primitive("Box");
        box->AddComponent<MeshRenderer>();
    }

    // The level's boxes, its map, and a capture in `mode` on the map's object.
    MapCapture* Capture(MapCaptureMode mode) {
        Box(Vec3(-10.0f, 1.0f, 0.0f), Vec3(2.0f));
        Box(Vec3(20.0f, 1.0f, 30.0f), Vec3(4.0f));
        BuildLevel();
        // Cleared so that any map found later must have come from the capture.
        MapLevelSettings::Get()->map = nullptr;
        GameObject* object = Inactive("Capture");
        auto* capture = object->AddComponent<MapCapture>();
        capture->mode = mode;
        capture->zone = MapLevelSettings::Get()->zone;
        capture->file_size = 1000;
        object->SetActive(true);
        return capture;
    }
};

// The numbers follow from the two boxes. They span x from -11 to 22 and z from -1 to 32, which
// gives a square of 33 centred on (5.5, 15.5). Heights from -1 to 3 put the centre's y at 1.
TEST_F(MapCaptureTest, AtRunTimeTheZoneFramesTheLevelAndOneShotBecomesTheMap) {
    // Fog and a dim light are given to the level so that the end of the test can tell whether the
    // shot put them back.
    RenderSettings::SetFog(true);
    const Color dim(0.03f, 0.03f, 0.03f, 1.0f);
    RenderSettings::SetAmbientLight(dim);
    Icon("player", MapIconType::Player, Vec3(20.0f, 0.0f, 30.0f));
    MapCapture* capture = Capture(MapCaptureMode::Runtime);
    Frames(1);

    const MapZone* zone = MapLevelSettings::Get()->zone;
    EXPECT_EQ(zone->GetCenter(), Vec3(5.5f, 1.0f, 15.5f));
    EXPECT_EQ(zone->GetSize(), Vec2(33.0f, 33.0f));
    Texture* shot = MapLevelSettings::Get()->map;
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot, capture->render_texture.get());
    EXPECT_EQ(Vec2i(shot->width(), shot->height()), Vec2i(1000, 1000));
    // Map positions run from -1 to 1 across the zone: the icon is 20 - 5.5 = 14.5 from the centre,
    // and the half width is 16.5, so it sits at about 0.88.
    EXPECT_NEAR(MapIcon::GetPlayer()->GetMapPos().x, 2.0f * 14.5f / 33.0f, 1e-4f)
        << "positions follow the new zone";

    Transform* cam_object = capture->transform()->Find("CaptureCam");
    ASSERT_TRUE(cam_object);
    const Camera* camera = cam_object->gameObject()->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic);
    // An orthographic size is half the height of the view: 33 / 2 = 16.5.
    EXPECT_EQ(camera->orthographicSize, 16.5f);
    EXPECT_EQ(camera->nearClipPlane, 1.0f);
    EXPECT_EQ(camera->farClipPlane, 500.0f);
    // A clear alpha of zero leaves the places where nothing is drawn transparent in the picture.
    EXPECT_EQ(camera->backgroundColor.a, 0.0f);
    // The camera stands over the zone's centre, 50 above its y of 1.
    EXPECT_EQ(cam_object->position(), Vec3(5.5f, 51.0f, 15.5f));
    EXPECT_NEAR(Vec::Dot(cam_object->forward(), Vectors::down), 1.0f, 1e-5f);
    EXPECT_FALSE(camera->enabled()) << "a one-off shot";
    int shots = 0;
    for (const auto& view : backend->views) shots += view.camera == camera && view.target == shot;
    EXPECT_EQ(shots, 1);
    Frames(3);
    // The backend's list still holds the first shot, so taking off every view by this camera gives
    // 1 - 1 = 0. A further shot in these frames would make it negative.
    for (const auto& view : backend->views) shots -= view.camera == camera;
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(RenderSettings::fog()) << "the level's look comes back after the shot";
    EXPECT_EQ(RenderSettings::ambientLight(), dim);
}

struct ModeCase {
    MapCaptureMode mode;
    // `captured` expects both an initialized capture and a camera object; `camera_on` expects that
    // camera to be still enabled after the shot.
    bool captured, camera_on;
};

class MapCaptureModeTest : public MapCaptureTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(MapCaptureModeTest, EachModeKeepsOrDropsItsCamera) {
    const ModeCase c = GetParam();
    MapCapture* capture = Capture(c.mode);
    Frames(2);
    EXPECT_EQ(capture->IsInitialized(), c.captured);
    EXPECT_EQ(capture->enabled(), c.mode != MapCaptureMode::Editor);
    const Transform* cam = capture->transform()->Find("CaptureCam");
    ASSERT_EQ(cam != nullptr, c.captured);
    // The Editor row takes no picture during play, so it has no camera to ask.
    if (cam) {
        EXPECT_EQ(cam->gameObject()->GetComponent<Camera>()->enabled(), c.camera_on);
    }
}

// Tests are named by the mode's number, so each mode can have only one row.
INSTANTIATE_TEST_SUITE_P(Modes, MapCaptureModeTest,
                         ::testing::Values(ModeCase{MapCaptureMode::Editor, false, false},
                                           ModeCase{MapCaptureMode::Runtime, true, false},
                                           ModeCase{MapCaptureMode::RuntimeUpdate, true, true}),
                         [](const auto& row) { return std::to_string(static_cast<int>(row.param.mode)); });

// Editor mode is used because it sets up neither camera nor texture by itself. The zone is already
// given, so the first error is about the camera; once there is one, the check moves on to the
// missing texture.
TEST_F(MapCaptureTest, ACaptureWithoutAZoneOrPictureSaysWhatIsMissing) {
    MapCapture* capture = Capture(MapCaptureMode::Editor);
    Frames(1);
    capture->CaptureMapAndSave();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A zone and camera must be set to use this feature"));
    capture->capture_camera = GameObject::Create("Cam")->AddComponent<Camera>();
    capture->CaptureMapAndSave();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A render texture must be assigned!"));
}

}  // namespace
