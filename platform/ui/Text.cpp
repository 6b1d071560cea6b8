/*
 * Maps a label's fields and rectangle to TextSettings, has a TextRaster lay out and draw the
 * glyphs, and emits one quad placed by the alignment. The drawing methods and the line query all
 * go through Refresh first, so the first call after a change pays for the layout and later ones
 * reuse the cached result; the raster is mutable for that reason. The preferred sizes skip the
 * cache and measure the string directly.
 */
#include "platform/ui/Text.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

#include <algorithm>

namespace platform {

namespace {
// Anchors are numbered row by row, three to a row, so the remainder is the column: MiddleRight is
// 5, 5 % 3 = 2, which gives 1.
float AlignX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 1 for the upper row, 0.5 middle, 0 lower (y grows upwards).
float AlignY(TextAnchor a) {
    return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}
}  // namespace

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = font;
    s.style = fontStyle;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.alignX = AlignX(alignment);
    const RectTransform* rt = rectTransform();
    const Vec2 size = rt ? rt->size() : Vec2(0.0f);
    // Must stay above zero, because TextRaster takes a zero wrapWidth to mean no wrapping at all.
    if (horizontalOverflow == HorizontalWrapMode::Wrap) s.wrapWidth = std::max(size.x, 1.0f);
    // Zero would likewise mean no height limit, so an empty rectangle would show every line
    // instead of none.
    if (verticalOverflow == VerticalWrapMode::Truncate) s.maxHeight = std::max(size.y, 1e-3f);
    const Canvas* c = canvas();
    s.pixelScale = c ? c->scaleFactor() : 1.0f;
    return s;
}

bool Text::Refresh() const {
    return raster_.Update(text, Settings());
}

Texture* Text::mainTexture() const {
    return Refresh() ? raster_.texture() : nullptr;
}

const std::vector<std::string>& Text::lines() const {
    Refresh();
    return raster_.lines();
}

// Shares out the space left around the block, so the raster must be current. With r.x = -50, a
// width of 100 and a centred block 40 wide, x is -50 + 60 * 0.5 = -20.
Vec2 Text::BlockOrigin(const Vec4& r) const {
    const Vec2 block = raster_.size();
    return Vec2(r.x + (r.z - block.x) * AlignX(alignment), r.y + (r.w - block.y) * AlignY(alignment));
}

void Text::PopulateMesh(UiMesh& mesh) const {
    const RectTransform* rt = rectTransform();
    if (!rt || !Refresh()) return;
    const Vec2 lo = BlockOrigin(rt->rect());
    mesh.AddQuad(lo, lo + raster_.size(), {0, 0, 1, 1}, drawColor());
}

void Text::PopulateBacking(UiMesh& mesh) const {
    const RectTransform* rt = rectTransform();
    if (backingColor.a <= 0.0f || !rt || !Refresh()) return;
    const Vec2 lo = BlockOrigin(rt->rect());
    Color plate = Tinted(backingColor, tint());
    plate.a *= color.a;
    mesh.AddQuad(lo - backingPadding, lo + raster_.size() + backingPadding, {0, 0, 1, 1}, plate);
}

float Text::preferredWidth() const {
    // Measure ignores wrapWidth and maxHeight, so the result does not depend on the rectangle
    // being fitted.
    return TextRaster::Measure(text, Settings()).x;
}
float Text::preferredHeight() const {
    return TextRaster::Measure(text, Settings()).y;
}

using FontStyleNames = FontStyle;
VELMOOR_ENUM(FontStyleNames, {"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3});
VELMOOR_ENUM(TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
             {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
             {"LowerRight", 8});
VELMOOR_ENUM(HorizontalWrapMode, {"Wrap", 0}, {"Overflow", 1});
VELMOOR_ENUM(VerticalWrapMode, {"Truncate", 0}, {"Overflow", 1});
VELMOOR_COMPONENT(Text, Graphic) {
    type.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontStyle", &Text::fontStyle)
        .Field("fontSize", &Text::fontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("backingColor", &Text::backingColor)
        .Field("backingPadding", &Text::backingPadding);
}

}  // namespace platform
