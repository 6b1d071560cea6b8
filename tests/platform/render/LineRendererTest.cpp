// Lines as the render system draws them (recording back end): ribbons turned to
// each camera or lying flat, widths and colours along the line, corners, the
// picture stretched or repeated and marching with the clock, and what is culled.
#include "RenderTestScene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using render_test::MakeCamera;
using ::testing::ElementsAre;

namespace {

class LineRendererTest : public velmoor_test::EngineTest {
protected:
    LineRendererTest() {
        Screen::Set(640, 360);
        auto b = std::make_unique<RecordingRenderBackend>();
        backend = b.get();
        engine->AddSystem(std::make_unique<RenderSystem>(std::move(b)));
    }
    static LineRenderer* Line(const char* name, std::vector<Vec3> points) {
        auto* line = GameObject::Create(name)->AddComponent<LineRenderer>();
        line->SetPositions(points);
        return line;
    }
    // The ribbon `camera` draws of `line`.
    static const Mesh& Ribbon(LineRenderer& line, const Camera& camera) {
        Mat4 model(1.0f);
        const Mesh* mesh = line.DrawnMesh(camera, model);
        EXPECT_EQ(model, Mat4(1.0f)) << "ribbons are built in world space";
        return *mesh;
    }
    RecordingRenderBackend* backend;
};

void ExpectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(LineRendererTest, AViewRibbonTurnsToEachCameraWithItsWidthAndColourRunningAlong) {
    Camera* front = MakeCamera("Front", Vec3(0, 0, 0));
    Camera* above = MakeCamera("Above", Vec3(0, 10, 5), Vec3(90, 0, 0));
    LineRenderer* line = Line("Line", {Vec3(-1, 0, 5), Vec3(0, 0, 5), Vec3(1, 0, 5)});
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->startColor = Color::red();
    line->endColor = Color(0, 0, 1, 0);

    Frames(1);
    ASSERT_EQ(backend->views.size(), 2u);
    EXPECT_THAT(backend->views[0].objects, ElementsAre("Line"));
    EXPECT_THAT(backend->views[1].objects, ElementsAre("Line"));

    const Mesh& seen = Ribbon(*line, *front);
    ASSERT_EQ(seen.vertices.size(), 6u);
    // Seen from the front the ribbon's edges are above and below the line, each point
    // half its width away...
    const float halves[] = {0.1f, 0.2f, 0.3f};
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 point(static_cast<float>(i) - 1.0f, 0, 5);
        const Vec3 side = seen.vertices[2 * i] - point;
        ExpectNear(side, Vec3(0, side.y > 0 ? halves[i] : -halves[i], 0));
        ExpectNear(seen.vertices[2 * i + 1] - point, -side);
    }
    EXPECT_EQ(seen.colors[0], Color::red());
    EXPECT_EQ(seen.colors[2], LerpColor(Color::red(), Color(0, 0, 1, 0), 0.5f));
    EXPECT_EQ(seen.colors[5], Color(0, 0, 1, 0));
    // ...and from above they are in front and behind it.
    const Mesh& fromAbove = Ribbon(*line, *above);
    for (size_t i = 0; i < fromAbove.vertices.size(); ++i) EXPECT_NEAR(fromAbove.vertices[i].y, 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(fromAbove.vertices[4].z - 5.0f), 0.3f, 1e-4f);
    EXPECT_EQ(fromAbove.indices.size(), 2u * 12u) << "two segments, each drawn from both sides";
}

TEST_F(LineRendererTest, AFloorRibbonLiesFlatAndKeepsItsWidthRoundACorner) {
    Camera* camera = MakeCamera("Eye", Vec3(1, 5, -3), Vec3(60, 0, 0));
    LineRenderer* path = Line("Path", {Vec3(0, 0.1f, 0), Vec3(2, 0.1f, 0), Vec3(2, 0.1f, 2)});
    path->transform()->SetEulerAngles(Vec3(90, 0, 0));
    path->alignment = LineAlignment::TransformZ;
    path->startWidth = path->endWidth = 0.5f;
    const Mesh& ribbon = Ribbon(*path, *camera);
    for (const Vec3& v : ribbon.vertices) EXPECT_NEAR(v.y, 0.1f, 1e-4f) << "flat on the floor";
    EXPECT_NEAR(std::abs(ribbon.vertices[0].z), 0.25f, 1e-4f);
    // At the right-angled corner each edge meets its other half: sqrt(2) times half the width away.
    EXPECT_NEAR(Vec::Distance(ribbon.vertices[2], Vec3(2, 0.1f, 0)), 0.25f * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(Vec::Distance(ribbon.vertices[3], Vec3(2, 0.1f, 0)), 0.25f * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(std::abs(ribbon.vertices[4].x - 2.0f), 0.25f, 1e-4f);

    // Points in the object's own space follow it; the ribbon then lies across its z axis.
    path->useWorldSpace = false;
    path->transform()->SetPosition(Vec3(10, 0, 0));
    Bounds box;
    ASSERT_TRUE(path->GetWorldBounds(box));
    EXPECT_NEAR(box.center.x, 11.0f, 1e-4f);
}

TEST_F(LineRendererTest, ThePictureStretchesOrRepeatsPerMetreAndMarchesWithTheClock) {
    Camera* camera = MakeCamera("Eye", Vec3(0, 0, -5));
    LineRenderer* line = Line("Line", {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(4, 0, 0)});
    auto along = [&] {
        const Mesh& m = Ribbon(*line, *camera);
        return std::vector<float>{m.uv[0].x, m.uv[2].x, m.uv[4].x};
    };
    EXPECT_THAT(along(), ElementsAre(0.0f, 0.25f, 1.0f)) << "stretched once over the whole length";
    line->textureMode = LineTextureMode::Tile;
    EXPECT_THAT(along(), ElementsAre(0.0f, 1.0f, 4.0f)) << "once per metre";
    const Mesh& across = Ribbon(*line, *camera);
    EXPECT_EQ(across.uv[0].y, 0.0f);
    EXPECT_EQ(across.uv[1].y, 1.0f);

    // A quarter repeat later the picture has moved a quarter of a metre towards the end.
    line->textureScrollSpeed = Vec2(0.5f, 0.0f);
    Frames(30);
    const std::vector<float> moved = along();
    EXPECT_NEAR(moved[0], -0.25f, 1e-3f);
    EXPECT_NEAR(moved[2], 3.75f, 1e-3f);
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(along()[0], -0.25f, 1e-3f) << "a paused game holds it";
}

TEST_F(LineRendererTest, ALineOfFewerThanTwoPointsOrOutOfViewIsNotDrawn) {
    MakeCamera("Eye", Vec3(0));
    LineRenderer* dot = Line("Dot", {Vec3(0, 0, 5)});
    LineRenderer* behind = Line("Behind", {Vec3(-1, 0, -5), Vec3(1, 0, -5)});
    // Only its width brings this one into view: it runs along the bottom edge, just outside.
    LineRenderer* wide = Line("Wide", {Vec3(-1, -3.05f, 5), Vec3(1, -3.05f, 5)});
    wide->startWidth = wide->endWidth = 0.4f;
    Frames(1);
    ASSERT_EQ(backend->views.size(), 1u);
    EXPECT_THAT(backend->views[0].objects, ElementsAre("Wide"));
    EXPECT_FALSE(dot->isVisible());
    EXPECT_FALSE(behind->isVisible());

    dot->SetPositionCount(3);
    dot->SetPosition(2, Vec3(1, 0, 5));
    EXPECT_EQ(dot->GetPosition(1), Vec3(0, 0, 5)) << "new points start where the last one was";
    backend->Reset();
    Frames(1);
    EXPECT_THAT(backend->views[0].objects, ElementsAre("Dot", "Wide"));
}

}  // namespace
