// The furniture and figure shapes: built from parts, standing on their origin.
#include "platform/render/Mesh.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

// Looks up six built-in shapes by name and holds each one's bounds and buffer sizes against a
// table of expected values.
class MeshBuilderTest : public velmoor_test::EngineTest {};

TEST_F(MeshBuilderTest, NamedShapesStandOnTheFloorWithTheirSizes) {
    struct Case {
        const char* name;
        Vec3 size;  // expected overall size, metres
    };
    const Case cases[] = {{"Table", {1.4f, 0.75f, 0.8f}},     {"Chair", {0.45f, 0.97f, 0.45f}},
                          {"Wardrobe", {1.26f, 2.0f, 0.64f}}, {"Bed", {1.0f, 1.0f, 2.0f}},
                          {"Door", {0.9f, 2.05f, 0.16f}},     {"Figure", {0.71f, 1.76f, 0.38f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh* m = Mesh::Primitive(c.name);
        ASSERT_NE(m, nullptr);
        // The lowest point must be at y = 0, so an object placed at floor height neither sinks nor
        // floats.
        EXPECT_NEAR(m->bounds().min().y, 0.0f, 1e-4f);
        // The tolerance is 6 cm an axis: a table 1.4 m wide passes between 1.34 and 1.46.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(m->bounds().size()[axis], c.size[axis], 0.06f) << axis;
        // One normal for each vertex, and indices in whole triangles.
        EXPECT_EQ(m->normals.size(), m->vertices.size());
        EXPECT_EQ(m->indices.size() % 3, 0u);
    }
    EXPECT_NEAR(Mesh::Primitive("Door")->bounds().min().x, 0.0f, 1e-4f)
        << "doors turn about their hinge side";
}

}  // namespace
