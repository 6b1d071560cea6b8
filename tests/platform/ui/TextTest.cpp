// Texts rasterised with SDL_ttf and the DejaVu fonts: where the ink lands, how
// lines wrap and truncate, when the texture is redone, and bad fonts.
#include "UiTestSupport.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace platform;

namespace {

// Checks what a label draws by reading back its texture and its screen quad. InkOf walks the
// pixels of the first textured batch in a draw list and maps the covered ones to screen
// coordinates, so a test can compare the ink with the label's rectangle. The fixture makes one
// canvas, and MakeText centres a label on it. Tests then change the label's fields and ask for
// lines(), mainTexture() or Draw() again, with no frames run in between.
struct Ink {
    bool any = false;
    // The bounds start inside out, so the first covered pixel replaces all four through min and
    // max.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

// The screen box of the covered pixels of the first textured batch.
Ink InkOf(const UiDrawList& list) {
    Ink ink;
    for (const UiBatch& b : list.batches) {
        if (!b.texture) continue;
        const Texture& t = *b.texture;
        const Vec2 bl = b.vertices[0].position, tr = b.vertices[2].position;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                // Pixels under half coverage are left out, so the faint edge of a smoothed glyph
                // does not widen the box.
                if (t.GetPixel(x, y).a < 0.5f) continue;
                const float sx =
                    bl.x + (static_cast<float>(x) + 0.5f) / static_cast<float>(t.width()) * (tr.x - bl.x);
                // Row 0 is the top of the texture while screen y grows upward, hence the
                // subtraction: 20 rows on a quad from y 350 to 370 put row 0 at 369.5.
                const float sy =
                    tr.y - (static_cast<float>(y) + 0.5f) / static_cast<float>(t.height()) * (tr.y - bl.y);
                ink.any = true;
                ink.left = std::min(ink.left, sx);
                ink.right = std::max(ink.right, sx);
                ink.bottom = std::min(ink.bottom, sy);
                ink.top = std::max(ink.top, sy);
            }
        break;
    }
    // Without a covered pixel, any stays false and the bounds are still the inside-out start
    // values, so check any first.
    return ink;
}

class TextTest : public velmoor_test::UiTest {
protected:
    TextTest() { canvas = MakeCanvas("Canvas"); }
    Text* MakeText(const std::string& s, Vec2 size, int fontSize = 24) {
        Text* t = MakeRect("Label", canvas, {0, 0}, size)->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = fontSize;
        return t;
    }
    Canvas* canvas;
};

TEST_F(TextTest, GlyphsLandInsideTheRectangleWhereTheAlignmentPutsThem) {
    // The rectangle spans x 440..840 and y 310..410.
    Text* label = MakeText("Velmoor", {400, 100});
    struct Case {
        TextAnchor alignment;
        float x, y;  // where the ink's centre should be, within a few pixels
    } cases[] = {{TextAnchor::UpperLeft, 480, 395},
                 {TextAnchor::MiddleCenter, 640, 360},
                 {TextAnchor::LowerRight, 800, 322}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->alignment = c.alignment;
        const Ink ink = InkOf(Draw());
        // Must stop here on failure: the start value 1e9 of left would pass the first check below.
        ASSERT_TRUE(ink.any);
        EXPECT_GE(ink.left, 440);
        EXPECT_LE(ink.right, 840);
        EXPECT_GE(ink.bottom, 310);
        EXPECT_LE(ink.top, 410);
        EXPECT_GT(ink.right - ink.left, 60);  // seven letters at 24 pixels
        // Centred ink does not depend on the text's width, so 3 pixels suffice. At the corners the
        // centre lies half a text width from the edge, taken as 40 (440 + 40 = 480), and 45 allows
        // for the font.
        EXPECT_NEAR((ink.left + ink.right) / 2, c.x, c.alignment == TextAnchor::MiddleCenter ? 3 : 45);
        EXPECT_NEAR((ink.bottom + ink.top) / 2, c.y, 8);
    }
}

TEST_F(TextTest, LinesWrapAtTheWidthAndDropBelowTheHeight) {
    Text* label = MakeText("one two three four five six", {80, 300}, 16);
    // A copy, because its size is compared again after the label has been laid out differently.
    const auto wrapped = label->lines();
    EXPECT_GT(wrapped.size(), 2u);
    std::string joined;
    for (const std::string& line : wrapped) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, "one two three four five six");  // broken at spaces only
    ASSERT_NE(label->mainTexture(), nullptr);
    EXPECT_LE(label->mainTexture()->width(), 80);

    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(label->lines().size(), 1u);
    EXPECT_GT(label->mainTexture()->width(), 80);

    label->horizontalOverflow = HorizontalWrapMode::Wrap;
    // 22 pixels hold one line of 16-pixel text but not two, so the rest is cut until vertical
    // overflow is allowed.
    label->GetComponent<RectTransform>()->SetSizeDelta({80, 22});  // room for one line
    EXPECT_EQ(label->lines().size(), 1u);
    label->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(label->lines().size(), wrapped.size());

    // Vertical overflow is still on, so the pieces count although the box has room for one line.
    label->text = "unbreakablewordlongerthanthebox";  // a word too long breaks where it must
    for (const std::string& line : label->lines()) EXPECT_FALSE(line.empty());
    EXPECT_GT(label->lines().size(), 1u);
}

TEST_F(TextTest, RecolouringKeepsTheTextureAndNewTextRedoesIt) {
    Text* label = MakeText("HP", {100, 40});
    // Kept across the text change below: the label has to redo this same object and raise its
    // version, not swap in another texture.
    const Texture* texture = label->mainTexture();
    ASSERT_NE(texture, nullptr);
    const uint64_t version = texture->version();
    label->color = Color::red();
    Draw();
    EXPECT_EQ(texture->version(), version);
    // The colour travels in the vertices, which is why a new one needs no new raster.
    EXPECT_EQ(Draw().batches.at(0).vertices.at(0).color, Color::red());
    label->text = "HP 10";
    Draw();
    EXPECT_GT(texture->version(), version);
    label->text = "";
    EXPECT_TRUE(Draw().batches.empty());
}

TEST_F(TextTest, TextOnAScaledCanvasIsRasterisedAtScreenResolution) {
    Text* label = MakeText("Aa", {200, 60}, 20);
    const int plain = label->mainTexture()->height();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2;
    const UiDrawList list = Draw();
    const Texture* texture = list.batches.at(0).texture;
    // Font heights are whole pixels and need not double exactly, hence the 2 pixels of play.
    EXPECT_NEAR(texture->height(), 2 * plain, 2);
    const auto& v = list.batches[0].vertices;
    EXPECT_NEAR(v[1].position.y - v[0].position.y, texture->height(), 1e-3f);  // one texel per pixel
}

TEST_F(TextTest, AMissingFontIsReportedOnceAndDrawsNothing) {
    Text* label = MakeText("Hello", {200, 60});
    label->font = "NoSuchFace";
    EXPECT_TRUE(Draw().batches.empty());
    // A second draw with the same bad name, so that the count of 1 below proves the report is not
    // repeated.
    Draw();
    EXPECT_EQ(
        log.Count("Font:: no font named 'NoSuchFace' in content/fonts or /usr/share/fonts/truetype/dejavu/; "
                  "install fonts-dejavu-core or name an existing .ttf file."),
        1);
    // A name climbing out of the font folders finds nothing, even where a font is.
    label->font = "../../../../../../../../usr/share/fonts/truetype/dejavu/DejaVuSans";
    EXPECT_TRUE(Draw().batches.empty());
    EXPECT_THAT(log.Messages(LogLevel::Error),
                testing::Contains(testing::HasSubstr("Font:: no font named '" + label->font + "'")));
    label->font = "DejaVuSerif";
    label->fontStyle = FontStyle::BoldAndItalic;
    EXPECT_TRUE(InkOf(Draw()).any);
}

}  // namespace
