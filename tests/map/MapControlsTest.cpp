// The map's input and panels on their own: the fading panel's show and hide, the
// keyboard and pinch commands of the map controls, and the top-down follower.
#include "map/MapControls.h"
#include "map/MiniMap.h"
#include "map/UIPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Drives the fading panel, the map controls and the follower one frame at a time, setting state or
// input first and reading the result after the frame. The fixtures build bare objects in code,
// without loading a level. Time is counted in frames, 60 to the second, so the frame counts in the
// tests are exact limits and not rough waits. The panel tests also keep a journal of the show and
// hide events, which proves that an event fired once and in the right order.
class MapPanelTest : public velmoor_test::EngineTest {
protected:
    MapPanelTest() {
        GameObject* go = GameObject::Create("Panel");
        group = go->AddComponent<CanvasGroup>();
        panel = go->AddComponent<UIPanel>();
        // The listeners capture this, so they write to the journal of the fixture that owns the
        // panel.
        panel->onShow.AddListener([this] { journal.push_back("show"); });
        panel->onHide.AddListener([this] { journal.push_back("hide"); });
    }

    CanvasGroup* group = nullptr;
    UIPanel* panel = nullptr;
    std::vector<std::string> journal;
};

TEST_F(MapPanelTest, StartsTransparentAndFadesInOverAQuarterOfASecond) {
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(panel->IsVisible());
    panel->Show(false);
    EXPECT_TRUE(log.Contains("activa cancel"));
    // The event comes with the call itself, before any frame has run.
    EXPECT_THAT(journal, testing::ElementsAre("show"));
    // A quarter of a second is 15 frames, so each adds 1/15: after 14 the panel is at 14/15, and
    // the next one completes it.
    Frames(14);
    EXPECT_FALSE(panel->IsFullyVisible());
    Frames(1);
    EXPECT_TRUE(panel->IsFullyVisible());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(MapPanelTest, HidingFadesOutOverAQuarterOfASecondThenSwitchesThePanelOff) {
    // Passing true skips the fade, so the hide below starts from full alpha.
    panel->Show(true);
    EXPECT_EQ(panel->GetAlpha(), 1.0f);
    panel->Hide(false);
    EXPECT_THAT(journal, testing::ElementsAre("show", "hide"));
    Frames(14);
    // The object has to stay active while it fades, with 1/15 of the alpha left; it is switched
    // off only in the frame that reaches zero.
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_NEAR(panel->GetAlpha(), 1.0f / 15.0f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Showing again switches it back on.
    panel->Show(false);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST_F(MapPanelTest, ToggleAndSetVisibleFollowTheState) {
    panel->Toggle(true);
    EXPECT_TRUE(panel->IsVisible());
    panel->SetVisible(true);  // no change: no second show
    EXPECT_THAT(journal, testing::ElementsAre("show"));
    panel->Toggle(true);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(panel->GetAlpha(), 0.0f);
    // The panel is already hidden, so this adds no second hide to the journal.
    panel->SetVisible(false);
    EXPECT_THAT(journal, testing::ElementsAre("show", "hide"));
}

TEST_F(MapPanelTest, AStandstillSpeedShowsAndHidesAtOnce) {
    // No frames run in this test: a speed of zero must jump straight to the end value, not fade at
    // a rate that never arrives.
    panel->display_speed = 0.0f;
    panel->Show(false);
    EXPECT_EQ(panel->GetAlpha(), 1.0f);
    panel->Hide(false);
    EXPECT_EQ(panel->GetAlpha(), 0.0f);
}

class MapControlsTest : public velmoor_test::EngineTest {
protected:
    MapControlsTest() {
        // The pinch tests divide by this height of 720.
        Screen::Set(1280, 720);
        controls = GameObject::Create("Controls")->AddComponent<MapControls>();
    }
    void Key(KeyCode key, bool down) { engine->input().SetKey(key, down); }
    // One frame with these fingers down; fingers lifted since the last call end now
    // and are still counted in this frame, as a lifted finger is.
    void Touches(const std::vector<Vec2>& fingers) {
        // A finger's id is its place in the list, so fingers can only lift from the end of it.
        // Going from three to two ends id 2.
        const int count = static_cast<int>(fingers.size());
        for (int id = 0; id < count; ++id)
            engine->input().SetTouch(id, fingers[static_cast<size_t>(id)], TouchPhase::Moved);
        for (int id = count; id < fingers_down; ++id)
            engine->input().SetTouch(id, Vec2(0.0f), TouchPhase::Ended);
        // Updated only after the loop above, which needs the previous count to know which ids to
        // end.
        fingers_down = count;
        Frames(1);
    }

    MapControls* controls = nullptr;
    int fingers_down = 0;
};

TEST_F(MapControlsTest, KeysAndArrowsMoveWithinTheUnitCircle) {
    struct Row {
        std::vector<KeyCode> keys;
        Vec2 move;
    };
    // About 0.707, the length of each part of a diagonal of length 1.
    const float d = 1.0f / std::sqrt(2.0f);
    const std::vector<Row> rows{
        {{KeyCode::A}, {-1, 0}},
        {{KeyCode::RightArrow}, {1, 0}},
        {{KeyCode::W, KeyCode::D}, {d, d}},
        {{KeyCode::DownArrow, KeyCode::LeftArrow}, {-d, -d}},
        {{KeyCode::A, KeyCode::D}, {0, 0}},
        {{KeyCode::S, KeyCode::DownArrow}, {0, -1}},  // the same direction twice still moves at full speed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.move.x) + "," + testing::PrintToString(row.move.y));
        for (KeyCode k : row.keys) Key(k, true);
        Frames(1);
        EXPECT_NEAR(controls->GetMove().x, row.move.x, 1e-5f);
        EXPECT_NEAR(controls->GetMove().y, row.move.y, 1e-5f);
        EXPECT_EQ(controls->IsMoving(), row.move != Vec2(0.0f));
        // The keys are released and a frame is run so that the next row starts from rest.
        for (KeyCode k : row.keys) Key(k, false);
        Frames(1);
        EXPECT_EQ(controls->GetMove(), Vec2(0.0f));
    }
}

TEST_F(MapControlsTest, ZoomKeysHoldAndPressKeysLastOneFrame) {
    Key(KeyCode::E, true);
    Key(KeyCode::Return, true);
    Key(KeyCode::M, true);
    Frames(1);
    EXPECT_EQ(controls->GetZoomValue(), 1.0f);
    EXPECT_TRUE(controls->IsPressAccept());
    EXPECT_TRUE(controls->IsPressMap());
    EXPECT_FALSE(controls->IsPressCancel());
    // E, Return and M are still held from the first frame. E therefore goes on zooming and is
    // cancelled by Q, while accept and map fall back to false because they report only the frame
    // of the press.
    Key(KeyCode::Q, true);
    Key(KeyCode::Backspace, true);
    Frames(1);
    EXPECT_EQ(controls->GetZoomValue(), 0.0f);  // both zoom keys cancel out
    EXPECT_FALSE(controls->IsPressAccept());
    EXPECT_FALSE(controls->IsPressMap());
    EXPECT_TRUE(controls->IsPressCancel());
    Key(KeyCode::E, false);
    Frames(1);
    EXPECT_EQ(controls->GetZoomValue(), -1.0f);
    EXPECT_FALSE(controls->IsPressCancel());
}

TEST_F(MapControlsTest, PausedControlsReportNothing) {
    // Paused before the keys go down, so neither a held key nor a fresh press gets through.
    controls->paused = true;
    Key(KeyCode::W, true);
    Key(KeyCode::M, true);
    Frames(1);
    EXPECT_TRUE(controls->IsPaused());
    EXPECT_EQ(controls->GetMove(), Vec2(0.0f));
    EXPECT_FALSE(controls->IsPressMap());
}

TEST_F(MapControlsTest, KeysTakeOverOnlyOnceThePointerRestedASecondBeforeThem) {
    // The release is only set here; the controls see it in the next frame the test runs.
    const auto tapKey = [this] {
        Key(KeyCode::W, true);
        Frames(1);
        Key(KeyCode::W, false);
    };
    engine->input().SetMousePosition({100, 100});
    Frames(1);
    EXPECT_TRUE(controls->IsUseMouse());
    Frames(30);
    tapKey();  // half a second after the pointer moved: still the pointer's
    EXPECT_TRUE(controls->IsUseMouse());
    // With the frames before it, this makes about a second and a half since the pointer moved.
    Frames(60);
    tapKey();  // the pointer rested more than a second before the keys
    EXPECT_FALSE(controls->IsUseMouse());
    // Two seconds without any input do not hand control back; only a pointer movement does.
    Frames(120);
    EXPECT_FALSE(controls->IsUseMouse());
    // Half a pixel is enough, and the pointer takes over at once, without the wait that keys have.
    engine->input().SetMousePosition({100.5f, 100});
    Frames(1);
    EXPECT_TRUE(controls->IsUseMouse());
}

TEST_F(MapControlsTest, TwoFingersPinchFromTheirSecondFrameAndThreeDoNothing) {
    Touches({{500, 360}, {700, 360}});
    EXPECT_EQ(controls->GetZoomTouchValue(), 0.0f);  // the first frame only records the fingers
    // The fingers go from 200 to 272 pixels apart, a change of 72, or 0.1 of the screen height.
    Touches({{464, 360}, {736, 360}});
    EXPECT_NEAR(controls->GetZoomTouchValue(), 72.0f / 720.0f, 1e-6f);
    Touches({{500, 360}, {700, 360}});
    EXPECT_NEAR(controls->GetZoomTouchValue(), -72.0f / 720.0f, 1e-6f);
    Touches({{400, 360}, {800, 360}, {640, 100}});
    EXPECT_EQ(controls->GetZoomTouchValue(), 0.0f);
    Touches({{380, 360}, {820, 360}, {640, 100}});
    EXPECT_EQ(controls->GetZoomTouchValue(), 0.0f);
    // Back to two fingers (the third counts in the frame it lifts), the pinch starts
    // afresh rather than from before the third.
    Touches({{400, 360}, {800, 360}});
    // The last pinch ended with the fingers 200 apart and they are now 400 apart. Measured against
    // that, this frame would jump by 200/720; it must give zero and only record the new distance.
    Touches({{400, 360}, {800, 360}});
    EXPECT_EQ(controls->GetZoomTouchValue(), 0.0f);
    Touches({{390, 360}, {810, 360}});
    EXPECT_NEAR(controls->GetZoomTouchValue(), 20.0f / 720.0f, 1e-6f);
}

class MiniMapTest : public velmoor_test::EngineTest {};

// Only x and z follow the player. The player's own height changes from 1.5 to 0 and must not move
// the camera from 30.
TEST_F(MiniMapTest, StaysAboveThePlayerAtItsOwnHeight) {
    Transform* player = GameObject::Create("Player")->transform();
    GameObject* above = GameObject::Create("MapCamera");
    above->transform()->SetPosition({0, 30, 0});
    above->AddComponent<MiniMap>()->player = player;
    player->SetPosition({4, 1.5f, -7});
    Frames(1);
    EXPECT_EQ(above->transform()->position(), Vec3(4, 30, -7));
    player->SetPosition({-2, 0, 3});
    Frames(1);
    EXPECT_EQ(above->transform()->position(), Vec3(-2, 30, 3));
}

}  // namespace
