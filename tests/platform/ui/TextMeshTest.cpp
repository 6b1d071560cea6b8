// Text in the world: drawn on a quad of its own, sized to the text, through an
// unlit alpha-blended material carrying the rasterised glyphs and the colour;
// rebuilt when the text changes, and nothing drawn for no text.
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextMesh.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

// Builds a one-character sign and keeps its parts at hand for the tests.
class TextMeshTest : public velmoor_test::EngineTest {
protected:
    TextMeshTest() {
        GameObject* sign = GameObject::Create("Sign");
        text = sign->AddComponent<TextMesh>();
        text->text = "1";
        text->color = {0.1f, 0.2f, 0.3f, 1.0f};
        // The test adds only the TextMesh; the filter and renderer are looked up after a frame has
        // run, because they come from the text component.
        Frames(1);
        filter = sign->GetComponent<MeshFilter>();
        renderer = sign->GetComponent<MeshRenderer>();
    }
    // Read through the filter on each call, so it shows the quad as last rebuilt.
    Bounds QuadBounds() const { return filter->mesh->bounds(); }

    TextMesh* text = nullptr;
    MeshFilter* filter = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(TextMeshTest, DrawsTheTextOnAQuadOfItsSizeWithAnUnlitBlendedMaterial) {
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(renderer, nullptr);
    const Vec2 size = text->size();
    EXPECT_GT(size.x, 0.0f);
    // Font size times character size is the nominal line height in world units; the real line is a
    // little taller, but under twice that.
    const float pixels = static_cast<float>(text->fontSize) * text->characterSize;
    EXPECT_GT(size.y, pixels);  // one line of the font's size, in metres
    EXPECT_LT(size.y, 2.0f * pixels);
    EXPECT_NEAR(QuadBounds().size().x, size.x, 1e-5f);
    EXPECT_NEAR(QuadBounds().size().y, size.y, 1e-5f);
    EXPECT_FLOAT_EQ(QuadBounds().size().z, 0.0f);

    const Material* material = renderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader->shaderName(), "Unlit/Transparent");
    EXPECT_EQ(material->color(), text->color);
    const Texture* glyphs = material->mainTexture();
    ASSERT_NE(glyphs, nullptr);
    // Size and material could be right with a blank texture, so at least one pixel must be more
    // than half opaque. The search stops at the first one.
    bool inked = false;
    for (int y = 0; y < glyphs->height() && !inked; ++y)
        for (int x = 0; x < glyphs->width() && !inked; ++x) inked = glyphs->GetPixel(x, y).a > 0.5f;
    EXPECT_TRUE(inked);
}

TEST_F(TextMeshTest, ALongerTextWidensTheQuadAndNoTextDrawsNothing) {
    // Kept to show that a rebuild refills the same Mesh object instead of swapping in a new one.
    const Mesh* quad = filter->mesh.get();
    const Vec2 one = text->size();
    text->text = "188";
    // The new text reaches size() and the quad only once a frame has run.
    Frames(1);
    EXPECT_EQ(filter->mesh.get(), quad);
    // Three characters against one, with some slack below three times the width; the height stays,
    // as it is still one line.
    EXPECT_GT(text->size().x, 2.5f * one.x);
    EXPECT_FLOAT_EQ(text->size().y, one.y);
    EXPECT_NEAR(QuadBounds().size().x, text->size().x, 1e-5f);
    text->text = "";
    Frames(1);
    EXPECT_EQ(text->size(), Vec2(0.0f));
    // The mesh stays on the filter but shrinks to zero width, so nothing is visible.
    EXPECT_FLOAT_EQ(QuadBounds().size().x, 0.0f);
}

}  // namespace
