// Rectangles laid out from anchors, pivots, positions and sizes; canvases fitted
// to the screen and scaled; Transforms moved by code staying in step.
#include "UiTestSupport.h"
#include "platform/ui/CanvasScaler.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace platform;

namespace {

class LayoutTest : public velmoor_test::UiTest {
protected:
    // Lower-left corner and size on screen.
    static Vec4 ScreenRect(const RectTransform& rt) {
        Vec3 c[4];
        rt.GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

void ExpectRect(const Vec4& got, const Vec4& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
}

struct Placement {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec4 screen;  // lower-left x, y, width, height on a 1280x720 screen
};

TEST_F(LayoutTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    const Placement cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {600, 355, 100, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {1175, 665, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}, {30, 40, 10, 10}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-100, 60}, {50, 650, 1180, 60}},
        {"pivot off the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0},
         {0, 0},
         {200, 100},
         {590, 360, 200, 100}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = MakeRect(c.what, canvas, {0, 0}, {0, 0});
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.position);
        ExpectRect(ScreenRect(*rt), c.screen);
    }
}

TEST_F(LayoutTest, ChildrenHangFromTheirParentsRectangleAndFollowItsSize) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas, {100, 0}, {400, 200});
    RectTransform* corner = MakeRect("Corner", panel, {0, 0}, {20, 20});
    corner->SetAnchors({1, 0}, {1, 0});
    corner->SetPivot({1, 0});
    ExpectRect(ScreenRect(*corner), {920, 260, 20, 20});  // the panel's lower-right corner

    // The parent grows: the anchored child moves with its corner at the next layout.
    panel->SetSizeDelta({600, 200});
    Draw();
    ExpectRect(ScreenRect(*corner), {1020, 260, 20, 20});
}

TEST_F(LayoutTest, ARootCanvasCoversTheScreenAndFollowsItsSize) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* full = MakeRect("Full", canvas, {0, 0}, {0, 0});
    full->SetAnchors({0, 0}, {1, 1});
    ExpectRect(ScreenRect(*full), {0, 0, 1280, 720});
    Screen::Set(800, 600);
    Frames(1);
    ExpectRect(ScreenRect(*full), {0, 0, 800, 600});
}

TEST_F(LayoutTest, TheScalerSizesCanvasUnitsForTheScreen) {
    struct Case {
        CanvasScaler::ScaleMode mode;
        Vec2 reference;
        float match;
        float factor;
    } cases[] = {
        {CanvasScaler::ScaleMode::ConstantPixelSize, {0, 0}, 0, 1.5f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, {640, 360}, 0, 2},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, {640, 720}, 0, 2},  // matches the width
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, {640, 720}, 1, 1},  // matches the height
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, {640, 720}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas("Scaled");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = c.mode;
        scaler->scaleFactor = 1.5f;
        scaler->referenceResolution = c.reference;
        scaler->matchWidthOrHeight = c.match;
        Draw();
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        // A 100-unit square is `factor` times as many pixels, and the canvas spans the screen.
        RectTransform* square = MakeRect("Square", canvas, {0, 0}, {100, 100});
        EXPECT_NEAR(ScreenRect(*square).z, 100 * c.factor, 1e-3f);
        EXPECT_NEAR(canvas->GetComponent<RectTransform>()->size().x * c.factor, 1280, 1e-2f);
        Destroy(canvas->gameObject());
    }
}

TEST_F(LayoutTest, ATransformMovedByCodeIsTakenIntoTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Dragged", canvas, {0, 0}, {50, 50});
    rt->transform()->SetPosition({100, 200, 0});  // screen pixels, as a dragged element does
    Draw();
    EXPECT_EQ(rt->anchoredPosition, Vec2(100 - 640, 200 - 360));
    ExpectRect(ScreenRect(*rt), {75, 175, 50, 50});

    rt->anchoredPosition = {0, 0};  // and the field written directly wins next time
    Draw();
    EXPECT_EQ(Vec2(rt->transform()->position()), Vec2(640, 360));
}

TEST_F(LayoutTest, ATurnedRectangleHitTestsWhereItIsDrawn) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Crouch", canvas, {0, 0}, {100, 40});
    rt->SetPivot({0, 0.5f});
    // Facing inwards from the left edge: turned half way round the vertical axis.
    rt->transform()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(rt->ContainsScreenPoint({590, 360}));
    EXPECT_FALSE(rt->ContainsScreenPoint({690, 360}));
    Vec2 local;
    ASSERT_TRUE(rt->ScreenPointToLocalPoint({600, 370}, local));
    EXPECT_NEAR(local.x, 40, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);

    rt->transform()->SetLocalScale({0, 0, 0});  // a label shrunk away hits nothing
    EXPECT_FALSE(rt->ContainsScreenPoint({590, 360}));
}

}  // namespace
