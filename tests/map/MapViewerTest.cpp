// The map viewer on the map screen and the minimap, driven through the frame loop:
// its geometry at each zoom, opening on the player, panning to the map's edges, the
// hovered icon and the minimap that keeps the player centred.
#include "map/MapControls.h"
#include "map/MapIcon.h"
#include "map/MapLevelSettings.h"
#include "map/MapTool.h"
#include "map/MapUI.h"
#include "map/MapViewer.h"
#include "map/Minimap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A 40 x 20 zone centred on the origin, a 2:1 map picture drawn into a 400 x 200
// texture, and an 800 x 400 view on the map screen: the whole picture height fits
// the view at a pixel scale of 2. The player stands at map position (0.5, 0.5).
constexpr const char* kScene = R"({"name": "MapView", "objects": [
    {"name": "Zone", "id": "zone", "scale": [40, 1, 20], "components": [{"type": "MapZone"}]},
    {"name": "Settings", "components": [{"type": "MapLevelSettings", "fields": {SETTINGS}}]},
    {"name": "Player", "id": "player", "position": [10, 0, 5],
     "components": [{"type": "MapIcon", "fields": {"type": "Player", "icon": "sprites/Dot"}}]},
    {"name": "Well", "position": [-10, 0, -5],
     "components": [{"type": "MapIcon", "fields": {"type": "Important", "icon": "sprites/Dot",
                                                   "title": "Well", "desc": "Deep and dry"}}]},
    {"name": "Controls", "components": [{"type": "MapControls"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "MapScreen", "components": [
         {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
         {"type": "CanvasGroup"}, {"type": "MapUI"}],
       "children": [VIEWER]},
      {"name": "Corner", "components": [
         {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                              "sizeDelta": [160, 160]}},
         {"type": "CanvasGroup"}, {"type": "Minimap", "fields": {"map_zoom": 0.25}}],
       "children": [VIEWER_SMALL]}
    ]},
    MANAGER
]})";

// Builds the JSON of one viewer object with its Image child. `fields` goes inside the braces of
// the MapViewer's fields and may be empty; `extra` lands straight after the Image child, so it is
// either empty or starts with its own comma. The texture size of 400 with multi_resolution off
// gives the 2:1 picture its 400 x 200 texture, on which the pixel numbers in the tests rest.
std::string Viewer(const char* name, const char* size, const std::string& fields, const std::string& extra) {
    return std::string(R"({"name": ")") + name +
           R"(", "components": [
         {"type": "RectTransform", "fields": {"sizeDelta": )" +
           size + R"(}}, {"type": "MapViewer", "fields": {)" + fields + R"(}}],
       "children": [
         {"name": "Image", "components": [
            {"type": "RectTransform"}, {"type": "RawImage"}, {"type": "FogRenderer", "fields": {"multi_resolution": false}},
            {"type": "MapRenderer", "fields": {"render_texture_size": 400, "multi_resolution": false}}]}
       )" + extra +
           "]}";
}

// Replaces the first occurrence of the key and leaves later ones alone. The key must be in the
// text: otherwise find() returns npos and replace() throws std::out_of_range.
std::string Replace(std::string text, const std::string& key, const std::string& with) {
    text.replace(text.find(key), key.size(), with);
    return text;
}

class MapViewerTest : public velmoor_test::EngineTest {
protected:
    // Pointer positions in the tests are pixels of this screen size; (640, 360) is its centre.
    MapViewerTest() { Screen::Set(1280, 720); }

    // `settings` is the inside of the MapLevelSettings fields, so a test can leave the data out.
    // Each test calls this first, because it fills in screen, viewer and player. It returns void,
    // as the ASSERT macros in it require.
    void Load(const std::string& settings = R"("zone": "zone", "data": "map/Settings")",
              bool with_manager = true) {
        UseTempContent();
        engine->AddSystem(std::make_unique<UiSystem>());
        // The zoom_max of 4 fixes the top row of the zoom table: zoom 1 gives a factor of 4 and,
        // from the fitting scale of 2, a pixel scale of 8.
        content->Write("map/Settings.json", R"({"type": "MapSettingsData", "fields": {"zoom_max": 4}})");
        content->Write("sprites/Dot.json", R"({"type": "Sprite"})");
        // Passed as `extra`, hence the leading comma. Its id is what the big viewer's
        // "description" field refers to.
        const std::string description =
            R"(, {"name": "Desc", "id": "desc", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
        std::string scene = Replace(kScene, "SETTINGS", settings);
        // The placeholder is the last element of the objects array, after a comma, so a scene
        // without a manager still needs some object there to stay valid JSON.
        scene = Replace(scene, "MANAGER",
                        with_manager ? R"({"name": "Map", "components": [{"type": "MapManager"}]})"
                                     : R"({"name": "NoMap"})");
        // The longer key goes first because VIEWER is also the start of VIEWER_SMALL; once that is
        // gone, VIEWER matches one place, the map screen's children.
        scene = Replace(scene, "VIEWER_SMALL", Viewer("Small", "[160, 160]", "", ""));
        scene =
            Replace(scene, "VIEWER", Viewer("Big", "[800, 400]", R"("description": "desc")", description));
        content->Write("scenes/MapView.json", scene);
        ASSERT_EQ(SceneManager::LoadSceneNow("MapView"), "");
        // The picture is made in code and handed over after the load, before the first frame runs.
        // Its 2:1 shape is that of the 40 x 20 zone.
        if (MapLevelSettings* level = MapLevelSettings::Get())
            level->map = Texture::Create("MapPicture", 200, 100);
        screen = MapUI::Get();
        ASSERT_TRUE(screen);
        viewer = screen->GetViewer();
        ASSERT_TRUE(viewer);
        player = GameObject::Find("Player")->transform();
        Frames(1);
    }
    // Runs one more frame after the release so that the key is seen going up; Hold(key, 1)
    // therefore advances two frames.
    void Hold(KeyCode key, int frames) {
        engine->input().SetKey(key, true);
        Frames(frames);
        engine->input().SetKey(key, false);
        Frames(1);
    }
    // World x and z over half the zone's size: the player at (10, 0, 5) in the 40 x 20 zone is at
    // (10 / 20, 5 / 10) = (0.5, 0.5).
    Vec2 PlayerOnMap() const { return MapTool::WorldToMapPos(player->position()); }

    MapUI* screen = nullptr;
    MapViewer* viewer = nullptr;
    Transform* player = nullptr;
};

// Compares each axis by itself, in whatever unit the two points share: map units or pixels.
void ExpectNear(Vec2 a, Vec2 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// The factor runs evenly from 1 at zoom 0 to zoom_max at zoom 1, and the pixel scale is twice
// that: zoom 0.5 gives 1 + 0.5 x 3 = 2.5 and 5.
TEST_F(MapViewerTest, GeometryAtEachZoom) {
    Load();
    screen->Show(true);
    struct Row {
        float zoom, pixel_scale, factor;
    };
    for (const Row& row : std::vector<Row>{{0.0f, 2.0f, 1.0f}, {0.5f, 5.0f, 2.5f}, {1.0f, 8.0f, 4.0f}}) {
        SCOPED_TRACE(row.zoom);
        viewer->SetMapZoom(row.zoom);
        EXPECT_FLOAT_EQ(viewer->GetCurrentZoom(), row.zoom);
        EXPECT_FLOAT_EQ(viewer->GetPixelScale(), row.pixel_scale);
        EXPECT_FLOAT_EQ(viewer->GetFactorScale(), row.factor);
        const Vec2 centre = viewer->GetCurrentPos();
        ExpectNear(centre, {0.5f, 0.5f});
        ExpectNear(viewer->GetMapAim(), centre);
        // A tenth of the map to the right is 0.1 x 400 / 2 texture pixels, times the scale.
        ExpectNear(viewer->MapToRectPos(centre + Vec2(0.1f, 0)), {20.0f * row.pixel_scale, 0});
        // Some of these points lie outside the view: at a scale of 8 it spans 0.25 to 0.75 on each
        // axis. The round trip must hold there too, so neither conversion may clamp to the view.
        for (const Vec2 m : {Vec2(-0.3f, 0.2f), Vec2(0.9f, -0.7f), Vec2(0.5f, 0.5f)})
            ExpectNear(viewer->RectToMapPos(viewer->MapToRectPos(m)), m);
        // The view (800 x 400) and the texture (400 x 200) have one shape, so half the
        // view is 2 / scale map units across and as many up.
        const float half_x = 2.0f / row.pixel_scale, half_y = half_x;
        // An offset from the view centre, and whether it counts as inside. The margin grows with
        // the view rather than being in map units: 0.2 puts the limit between 1.3 and 1.5
        // half-widths at each zoom, as a fifth of the full width would, 1 + 0.4 = 1.4.
        struct Edge {
            Vec2 offset;
            float margin;
            bool inside;
        };
        // The points without a margin sit one percent either side of the edge, which keeps float
        // rounding from deciding the result.
        for (const Edge& e : std::vector<Edge>{{{half_x * 0.99f, 0}, 0, true},
                                               {{half_x * 1.01f, 0}, 0, false},
                                               {{0, -half_y * 0.99f}, 0, true},
                                               {{0, -half_y * 1.01f}, 0, false},
                                               {{half_x * 1.3f, 0}, 0.2f, true},
                                               {{half_x * 1.5f, half_y * 0.5f}, 0.2f, false}}) {
            SCOPED_TRACE(testing::PrintToString(e.offset.x) + "," + testing::PrintToString(e.offset.y));
            EXPECT_EQ(viewer->IsInsideView(centre + e.offset, e.margin), e.inside);
        }
    }
    // The loop has left the zoom at 1, yet these positions carry no factor of 4: a map unit stays
    // 200 x 100 pixels.
    ExpectNear(viewer->GetPixelPos(), Vec2(0.5f * 200, 0.5f * 100));
    ExpectNear(viewer->WorldToCanvasPos({-10, 0, -5}), Vec2(-0.5f * 200, -0.5f * 100));
    // Screen pixels become -1 to 1 across the 1280 x 720 screen: 320 / 1280 x 2 - 1 = -0.5 and 540
    // / 720 x 2 - 1 = 0.5.
    ExpectNear(viewer->ScreenPosToScreenPercent({320, 540}), {-0.5f, 0.5f});
}

TEST_F(MapViewerTest, WithoutValidSettingsTheScalesAreOne) {
    // The "data" reference is left out, so the level has a zone but no settings asset.
    Load(R"("zone": "zone")");
    screen->Show(true);
    for (const float zoom : {0.0f, 1.0f}) {
        viewer->SetMapZoom(zoom);
        EXPECT_EQ(viewer->GetPixelScale(), 1.0f);
        EXPECT_EQ(viewer->GetFactorScale(), 1.0f);
    }
    // The player stands at (0.5, 0.5), but without settings the position is exactly zero.
    EXPECT_EQ(viewer->GetCurrentPos(), Vec2(0.0f));
}

TEST_F(MapViewerTest, OpeningStartsAtHalfZoomOnThePlayerWhateverTheViewWasLeftAt) {
    Load();
    screen->Show(false);
    EXPECT_FLOAT_EQ(viewer->GetCurrentZoom(), 0.5f);
    ExpectNear(viewer->GetCurrentPos(), PlayerOnMap());
    Hold(KeyCode::A, 30);
    Hold(KeyCode::E, 30);
    // Bounds rather than exact values, so the test doesn't depend on the pan and zoom speeds; it
    // needs a view clearly moved from where it opened.
    EXPECT_GT(viewer->GetCurrentZoom(), 0.8f);
    EXPECT_LT(viewer->GetCurrentPos().x, 0.45f);
    Hold(KeyCode::Backspace, 1);
    EXPECT_TRUE(log.Contains("Press cancel"));
    EXPECT_FALSE(screen->IsVisible());
    // IsVisible turns false at once, while the object itself is given 20 more frames to be
    // switched off.
    Frames(20);
    EXPECT_FALSE(screen->gameObject()->activeSelf());

    // Moved while the screen is closed, so reopening must read the player's place afresh: (-4 /
    // 20, 2 / 10) = (-0.2, 0.2).
    player->SetPosition({-4, 0, 2});
    screen->Show(false);
    EXPECT_FLOAT_EQ(viewer->GetCurrentZoom(), 0.5f);
    ExpectNear(viewer->GetCurrentPos(), {-0.2f, 0.2f});
}

TEST_F(MapViewerTest, PanningStopsAtTheMapEdges) {
    Load();
    screen->Show(true);
    engine->input().SetKey(KeyCode::D, true);
    engine->input().SetKey(KeyCode::W, true);
    Frames(300);
    ExpectNear(viewer->GetCurrentPos(), {1.0f, 1.0f}, 1e-3f);
    // The tolerance above would let a small overshoot through; these two checks make the edge a
    // hard limit.
    EXPECT_LE(viewer->GetCurrentPos().x, 1.0f);
    EXPECT_LE(viewer->GetCurrentPos().y, 1.0f);
    // Released before the arrow keys go down, or opposite directions would be held together.
    engine->input().SetKey(KeyCode::D, false);
    engine->input().SetKey(KeyCode::W, false);
    engine->input().SetKey(KeyCode::LeftArrow, true);
    engine->input().SetKey(KeyCode::DownArrow, true);
    // Twice the frames of the first leg, since the way back crosses the whole map, 2 units an axis
    // against 0.5 from the player to the edge.
    Frames(600);
    ExpectNear(viewer->GetCurrentPos(), {-1.0f, -1.0f}, 1e-3f);
    EXPECT_GE(viewer->GetCurrentPos().x, -1.0f);
    EXPECT_GE(viewer->GetCurrentPos().y, -1.0f);
}

TEST_F(MapViewerTest, ADragCarriesTheMapWithThePointerUntilASecondFingerComes) {
    Load();
    screen->Show(true);
    const Vec2 start = viewer->GetCurrentPos();
    // The pointer is placed before the button goes down, and a frame runs before it moves, so the
    // drag has a known starting point.
    engine->input().SetMousePosition({640, 360});
    engine->input().SetMouseButton(0, true);
    Frames(1);
    engine->input().SetMousePosition({740, 380});
    Frames(1);
    // A map unit is half the 400 x 200 texture, 1000 x 500 view pixels at a scale of 5:
    // 100 pixels across are 0.1 of it and 20 up 0.04. The map follows the pointer, so
    // the view centre goes the other way.
    ExpectNear(viewer->GetCurrentPos(), start - Vec2(0.1f, 0.04f));
    engine->input().SetTouch(0, {700, 300}, TouchPhase::Began);
    engine->input().SetTouch(1, {800, 300}, TouchPhase::Began);
    Frames(1);
    // The button is still down and the pointer goes 200 pixels further, which would be another 0.2
    // of a map unit. With two touches present the centre must stay where the drag had left it.
    engine->input().SetMousePosition({940, 380});
    Frames(1);
    ExpectNear(viewer->GetCurrentPos(), start - Vec2(0.1f, 0.04f));
}

TEST_F(MapViewerTest, TheIconAtTheAimShowsItsTextAndTakesTheClick) {
    Load();
    screen->Show(true);
    std::vector<Vec2> clicks;
    int icon_clicks = 0;
    screen->onClick.AddListener([&](const Vec2& at) { clicks.push_back(at); });
    // Adds one for a click on the well and zero for another icon, so the count also proves which
    // icon was hit.
    viewer->onClickIcon.AddListener([&](const Ref<MapIcon>& icon) { icon_clicks += icon->title == "Well"; });
    // Key mode aims at the view centre: bring it onto the well at (-0.5, -0.5).
    viewer->SetMapPosition(Vec2(-0.5f, -0.5f));
    Frames(60);
    Hold(KeyCode::S, 1);  // the pointer rested a second before the keys: key mode
    Frames(15);
    const Text* description = GameObject::Find("Desc")->GetComponent<Text>();
    EXPECT_EQ(description->text, "Well: Deep and dry");
    // Return clicks at the aim. One press must reach both listeners once: the screen's with the
    // map position, the viewer's with the icon. The position gets a wider tolerance because the S
    // key may have nudged the view.
    Hold(KeyCode::Return, 1);
    ASSERT_EQ(clicks.size(), 1u);
    ExpectNear(clicks[0], {-0.5f, -0.5f}, 0.01f);
    EXPECT_EQ(icon_clicks, 1);
    // Away from every icon the text goes.
    viewer->SetMapPosition(Vec2(0.0f, -0.5f));
    Frames(16);
    EXPECT_EQ(description->text, "");
}

TEST_F(MapViewerTest, TheMinimapKeepsThePlayerCentredAtItsZoom) {
    Load();
    Minimap* minimap = Minimap::Get();
    ASSERT_TRUE(minimap);
    EXPECT_TRUE(minimap->IsVisible());
    MapViewer* small = minimap->GetViewer();
    ASSERT_TRUE(small);
    EXPECT_NE(small, viewer);
    small->RefreshMap();
    // On the map these are (-0.4, 0.4) and (0.8, -0.9). A single frame has to be enough, so the
    // minimap may not ease towards the player, nor hold its centre back near an edge.
    for (const Vec3 at : {Vec3(-8, 0, 4), Vec3(16, 0, -9)}) {
        player->SetPosition(at);
        Frames(1);
        ExpectNear(small->GetCurrentPos(), PlayerOnMap());
        EXPECT_FLOAT_EQ(small->GetCurrentZoom(), 0.25f);
    }
}

// Each refusal is tried with the other condition met, first the canvas off, then open_on_click
// off, so each is shown to block the click by itself. The last call has both in order and opens
// the screen.
TEST_F(MapViewerTest, AClickOnTheMinimapOpensTheMapScreenOnlyWhileTheMinimapIsSeen) {
    Load();
    Minimap* minimap = Minimap::Get();
    auto* hud = GameObject::Find("Canvas")->GetComponent<Canvas>();
    hud->SetEnabled(false);  // the HUD put away, as under the main menu
    minimap->OnClickMap();
    EXPECT_FALSE(screen->IsVisible());
    hud->SetEnabled(true);
    minimap->open_on_click = false;
    minimap->OnClickMap();
    EXPECT_FALSE(screen->IsVisible());
    minimap->open_on_click = true;
    minimap->OnClickMap();
    EXPECT_TRUE(screen->IsVisible());
}

TEST_F(MapViewerTest, WithoutAMapManagerTheMinimapSaysSoAndSwitchesOff) {
    // The settings repeat the default because with_manager is the second parameter. Load's own
    // checks still pass, since the map screen and its viewer exist without a manager.
    Load(R"("zone": "zone", "data": "map/Settings")", false);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                testing::Contains(testing::HasSubstr("Minimap:: There is no MapManager in the scene")));
    // Corner carries the Minimap; that Find no longer returns it is how the test sees it switched
    // off.
    EXPECT_FALSE(GameObject::Find("Corner"));
}

}  // namespace
