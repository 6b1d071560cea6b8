#pragma once
// A block of UI text (UTF-8, '\n' breaks lines), rasterised with SDL2_ttf into a
// texture cached until the text or a setting changes. The colour comes from
// `color` (the glyphs are white), so recolouring never re-rasterises. Lines wrap
// at the rectangle's width unless `horizontalOverflow` is Overflow; lines below
// the rectangle are dropped unless `verticalOverflow` is Overflow.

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

    Texture* mainTexture() const override;
    void PopulateMesh(UiMesh& mesh) const override;

    // Size of the text unwrapped, in canvas units (for fitting rectangles to it).
    float preferredWidth() const;
    float preferredHeight() const;
    // The lines as last laid out (after wrapping and truncation).
    const std::vector<std::string>& lines() const;

private:
    TextSettings Settings() const;
    bool Refresh() const;
    mutable TextRaster raster_;
};

}  // namespace platform
