// What images and raw images draw: fill geometry for every fill method, nine-slice
// borders, texture coordinates, and the draw list built from the canvases.
#include "UiTestSupport.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiMesh.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace platform;

namespace {

// What Measure gets out of a mesh: total covered area and its centre, in the mesh's own units.
// Both stay zero for a mesh without triangles, which is what the "empty" fill case relies on.
struct Shape {
    float area = 0;
    Vec2 centroid{0.0f};
};

// Area and centroid of a triangle list.
Shape Measure(const std::vector<UiVertex>& v) {
    // Each triangle adds its centre weighted by its area, so the result does not depend on how a
    // shape is cut into triangles. Overlapping triangles count twice, so a mesh that covers a spot
    // two times shows up as too much area.
    Shape s;
    Vec2 weighted(0.0f);
    // Writing the bound as i + 2 < size() keeps an empty vector from wrapping the unsigned size,
    // and skips an incomplete last triangle.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        // Half the cross product of two edges; abs makes the winding irrelevant, so this measure
        // says nothing about which way triangles face.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        s.area += area;
        weighted += (a + b + c) / 3.0f * area;
    }
    // Dividing by a zero area would give NaN, so the centroid of nothing stays at the origin.
    if (s.area > 0) s.centroid = weighted / s.area;
    return s;
}

class GraphicsTest : public velmoor_test::UiTest {
protected:
    GraphicsTest() { canvas = MakeCanvas("Canvas"); }
    Canvas* canvas;
};

// One fill setting and the shape it must give. Area alone cannot tell left from right, so the
// centroid pins down the side: 0.3 from the left covers -1 to -0.4 in half sizes, whose middle is
// -0.7.
struct FillCase {
    const char* what;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;     // fraction of the rectangle covered
    Vec2 centroid;  // of the covered part, in units of the half size (-1..1)
};

TEST_F(GraphicsTest, FillsCoverTheirShareOfTheImageOnTheRightSide) {
    using M = Image::FillMethod;
    // The radial rows are worked out on the rectangle stretched to a square. An eighth of a turn
    // clockwise from the bottom is the triangle (0, 0), (0, -1), (-1, -1): area 0.5 out of 4, or
    // 0.125, with its centre at (-1/3, -2/3). On the 200 by 100 image the sweep therefore ends
    // exactly at the corner, not at a true 45 degrees.
    const FillCase cases[] = {
        {"horizontal from the left", M::Horizontal, 0, true, 0.3f, 0.3f, {-0.7f, 0}},
        {"horizontal from the right", M::Horizontal, 1, true, 0.3f, 0.3f, {0.7f, 0}},
        {"vertical from the bottom", M::Vertical, 0, true, 0.5f, 0.5f, {0, -0.5f}},
        {"vertical from the top", M::Vertical, 1, true, 0.25f, 0.25f, {0, 0.75f}},
        {"empty", M::Horizontal, 0, true, 0.0f, 0.0f, {0, 0}},
        {"over full", M::Vertical, 0, true, 1.5f, 1.0f, {0, 0}},
        {"radial 90 lower-left, clockwise", M::Radial90, 0, true, 0.5f, 0.5f, {-1.0f / 3, 1.0f / 3}},
        {"radial 90 lower-left, counter", M::Radial90, 0, false, 0.5f, 0.5f, {1.0f / 3, -1.0f / 3}},
        {"radial 90 upper-right, clockwise", M::Radial90, 2, true, 0.5f, 0.5f, {1.0f / 3, -1.0f / 3}},
        {"radial 180 bottom, clockwise", M::Radial180, 0, true, 0.5f, 0.5f, {-0.5f, 0}},
        {"radial 180 left, counter", M::Radial180, 1, false, 0.5f, 0.5f, {0, -0.5f}},
        {"radial 360 bottom, clockwise, an eighth",
         M::Radial360,
         0,
         true,
         0.125f,
         0.125f,
         {-1.0f / 3, -2.0f / 3}},
        {"radial 360 bottom, clockwise", M::Radial360, 0, true, 0.25f, 0.25f, {-0.5f, -0.5f}},
        {"radial 360 bottom, counter", M::Radial360, 0, false, 0.25f, 0.25f, {0.5f, -0.5f}},
        {"radial 360 top, clockwise", M::Radial360, 2, true, 0.5f, 0.5f, {0.5f, 0}},
        {"radial 360 full", M::Radial360, 3, true, 1.0f, 1.0f, {0, 0}},
    };
    // Width and height differ so that a mix-up of the axes cannot pass.
    Image* image = MakeImage("Meter", canvas, {0, 0}, {200, 100});
    image->type = Image::Type::Filled;
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        UiMesh mesh;
        image->PopulateMesh(mesh);
        const Shape s = Measure(mesh.vertices);
        EXPECT_NEAR(s.area / (200 * 100), c.area, 1e-4f);
        // An empty fill has no centre to compare.
        if (c.area > 0) {
            EXPECT_NEAR(s.centroid.x / 100, c.centroid.x, 1e-3f);
            EXPECT_NEAR(s.centroid.y / 50, c.centroid.y, 1e-3f);
        }
        // A right area and centre could still hide vertices outside the rectangle, so the bounds
        // are checked vertex by vertex.
        for (const UiVertex& v : mesh.vertices) {
            EXPECT_LE(std::abs(v.position.x), 100 + 1e-3f);
            EXPECT_LE(std::abs(v.position.y), 50 + 1e-3f);
            // Texture coordinates follow the position (no sprite: the whole texture, v down).
            EXPECT_NEAR(v.uv.x, v.position.x / 200 + 0.5f, 1e-4f);
            // The minus sign turns v over: the top edge, y = 50, gives 0 and the bottom edge, y =
            // -50, gives 1.
            EXPECT_NEAR(v.uv.y, 0.5f - v.position.y / 100, 1e-4f);
        }
    }
}

TEST_F(GraphicsTest, ABadFillOriginIsReportedOnceAndFillsFromTheStart) {
    Image* image = MakeImage("Meter", canvas, {0, 0}, {100, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    // Horizontal fills know only origins 0 and 1.
    image->fillOrigin = 3;
    image->fillAmount = 0.5f;
    UiMesh mesh;
    image->PopulateMesh(mesh);
    // The second call, with the same bad origin, must not log again.
    image->PopulateMesh(mesh);
    EXPECT_EQ(
        log.Count(
            "Image:: fillOrigin 3 of 'Meter' does not exist for its fill method (0 to 1); filling from 0."),
        1);
    // Half of a 100-unit width from the left spans -50 to 0, centred on -25. Being an
    // area-weighted mean, the centre is the same whether the second call replaced the mesh or
    // added to it.
    EXPECT_NEAR(Measure(mesh.vertices).centroid.x, -25, 1e-3f);
}

TEST_F(GraphicsTest, SlicedBordersKeepTheirSizeAndShrinkOnlyWhenTheyDoNotFit) {
    auto* texture = Texture::Create("ui/frame", 30, 30);
    auto* sprite = static_cast<Sprite*>(AssetDatabase::Add("ui/frameSprite", std::make_unique<Sprite>()));
    sprite->texture = texture;
    // Ten pixels of a 30-pixel texture on each side cut it into thirds, hence the 1/3 texture
    // coordinate expected below.
    sprite->border = {10, 10, 10, 10};
    Image* image = MakeImage("Frame", canvas, {0, 0}, {100, 60});
    image->sprite = sprite;
    image->type = Image::Type::Sliced;

    UiMesh mesh;
    image->PopulateMesh(mesh);
    // Nine pieces of two triangles each. This must be an ASSERT, since the lines below index into
    // the vertices.
    ASSERT_EQ(mesh.vertices.size(), 9u * 6u);
    // The lower-left piece: 10 units of rectangle showing the sprite's first 10 pixels.
    const UiVertex& corner = mesh.vertices[0];
    EXPECT_EQ(corner.position, Vec2(-50, -30));
    // Vertex 2 is the corner of the first piece diagonally opposite vertex 0, so it marks where
    // the border ends: -50 + 10.
    EXPECT_NEAR(mesh.vertices[2].position.x, -40, 1e-4f);
    EXPECT_NEAR(mesh.vertices[2].uv.x, 1.0f / 3, 1e-4f);
    EXPECT_NEAR(Measure(mesh.vertices).area, 100 * 60, 1e-2f);

    // Without the centre, the 80 by 40 middle left between the borders goes missing: 6000 - 3200 =
    // 2800.
    image->fillCenter = false;
    mesh.Clear();
    image->PopulateMesh(mesh);
    EXPECT_NEAR(Measure(mesh.vertices).area, 100 * 60 - 80 * 40, 1e-2f);

    // Two borders of 10 need 20 units and only 15 are there, so they are scaled down to meet in
    // the middle, at x = 0.
    image->GetComponent<RectTransform>()->SetSizeDelta({15, 15});
    mesh.Clear();
    image->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.vertices[2].position.x, -7.5f + 7.5f, 1e-4f);  // borders halve to 7.5 each
}

TEST_F(GraphicsTest, RawImagesShowTheirUvRectUpright) {
    RawImage* raw = MakeRect("Map", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<RawImage>();
    raw->uvRect = {0.25f, 0.5f, 0.5f, 0.5f};  // the upper middle of the picture
    raw->texture = Texture::Create("pic", 4, 4);
    UiMesh mesh;
    raw->PopulateMesh(mesh);
    // AddQuad's second vertex is the upper-left one.
    EXPECT_EQ(mesh.vertices[1].uv, Vec2(0.25f, 0.0f));  // row 0 is the picture's top
    // Rectangle y counts up from the bottom while v counts down from the top, so the lower edge at
    // 0.5 becomes 1 - 0.5 and the upper edge at 1 becomes 0.
    EXPECT_EQ(mesh.vertices[4].uv, Vec2(0.75f, 0.5f));  // lower-right: the middle row
}

TEST_F(GraphicsTest, TheDrawListGoesBackToFrontInScreenPixelsWithGroupAlpha) {
    // Made after the fixture's canvas and holding the red image, so the order checks below can
    // tell the canvases apart by colour.
    Canvas* top = MakeCanvas("Top", 5);
    Image* over = MakeImage("Over", top, {0, 0}, {100, 100});
    over->color = Color(1, 0, 0, 1);
    auto* group = top->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Image* under = MakeImage("Under", canvas, {-100, 0}, {50, 50});
    under->color = Color(0, 0, 1, 0.8f);

    UiDrawList list = Draw();
    ASSERT_EQ(list.batches.size(), 1u);  // plain colours, no clip: one batch
    const auto& v = list.batches[0].vertices;
    ASSERT_EQ(v.size(), 12u);
    // The screen is 1280 by 720 with the canvas origin at its middle: 640 - 100 - 25 = 515 and 360
    // - 25 = 335.
    EXPECT_EQ(v[0].position, Vec2(515, 335));  // "Under" first: its canvas sorts lower
    EXPECT_FLOAT_EQ(v[0].color.a, 0.8f);
    // Six vertices make one image, so index 6 starts "Over": 640 - 50 and 360 - 50.
    EXPECT_EQ(v[6].position, Vec2(590, 310));
    // The group's 0.5 multiplies the image's alpha of 1; "Under" kept its 0.8 because the group
    // sits on the other canvas.
    EXPECT_FLOAT_EQ(v[6].color.a, 0.5f);

    // Now below the other canvas, the red image has to come first.
    top->sortingOrder = -1;
    EXPECT_EQ(Draw().batches[0].vertices[0].color.r, 1.0f);

    top->SetEnabled(false);  // a disabled canvas draws nothing
    EXPECT_EQ(Draw().batches[0].vertices.size(), 6u);
    // Two ways to hide an image, the component disabled and the object inactive; neither may leave
    // an empty batch behind.
    under->SetEnabled(false);
    over->gameObject()->SetActive(false);
    EXPECT_TRUE(Draw().batches.empty());
}

TEST_F(GraphicsTest, TexturesAndMasksSplitBatches) {
    Texture* texture = Texture::Create("ui/pic", 8, 8);
    auto* sprite = static_cast<Sprite*>(AssetDatabase::Add("ui/picSprite", std::make_unique<Sprite>()));
    sprite->texture = texture;
    RectTransform* view = MakeRect("View", canvas, {0, 0}, {200, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    MakeImage("Plain", canvas, {300, 0}, {10, 10});
    // Larger than its masked parent on both axes. It is created after "Plain" yet drawn before it,
    // because its parent "View" is the earlier sibling.
    Image* pictured = MakeImage("Pictured", view, {0, 0}, {400, 400});
    pictured->sprite = sprite;

    const UiDrawList list = Draw();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].texture, texture);  // the mask's child comes first, as its sibling order says
    // The clip is the view's rectangle as lower-left corner and size in pixels, not the image's:
    // 640 - 100 and 360 - 50.
    EXPECT_EQ(list.batches[0].clip, Vec4(540, 310, 200, 100));
    EXPECT_EQ(list.batches[1].texture, nullptr);
    // "Plain" lies outside the masked parent; an all-zero clip stands for no clipping.
    EXPECT_EQ(list.batches[1].clip, Vec4(0.0f));
}

}  // namespace
