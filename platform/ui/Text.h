#pragma once
// A block of UI text (UTF-8, '\n' breaks lines), rasterised with SDL2_ttf into a
// texture cached until the text or a setting changes. The colour comes from
// `color` (the glyphs are white), so recolouring never re-rasterises. Lines wrap
// at the rectangle's width unless `horizontalOverflow` is Overflow; lines below
// the rectangle are dropped unless `verticalOverflow` is Overflow.
// A backing colour with some alpha draws a plate behind the laid-out lines (not the
// whole rectangle), so a label stays readable over a bright scene; it fades with
// the text's alpha.

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextRaster.h"

#include <string>

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    std::string text;
    std::string font = "DejaVuSans";
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;  // canvas units
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Color backingColor = Color::clear();  // alpha 0: no plate
    Vec2 backingPadding{8.0f, 4.0f};      // canvas units around the lines

    Texture* mainTexture() const override;
    void PopulateMesh(UiMesh& mesh) const override;
    void PopulateBacking(UiMesh& mesh) const override;

    // Size of the text unwrapped, in canvas units (for fitting rectangles to it).
    float preferredWidth() const;
    float preferredHeight() const;
    // The lines as last laid out (after wrapping and truncation).
    const std::vector<std::string>& lines() const;

private:
    TextSettings Settings() const;
    // Lower-left corner of the laid-out block in local units (after Refresh).
    Vec2 BlockOrigin(const Vec4& rect) const;
    bool Refresh() const;
    mutable TextRaster raster_;
};

}  // namespace platform
