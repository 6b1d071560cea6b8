#pragma once
// Lays out a block of text and rasterises it into a texture it owns, redoing the
// work only when the text or its settings change. Used by Text and by the
// on-screen keyboard's entry box. Sizes are in canvas units; the texture is
// rasterised at `pixelScale` pixels per unit so text stays sharp on scaled canvases.

#include "platform/math/Math.h"
#include "platform/ui/Font.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture;

struct TextSettings {
    std::string font = "DejaVuSans";
    FontStyle style = FontStyle::Normal;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    float alignX = 0.0f;     // 0 left, 0.5 centre, 1 right: lines within the block
    float wrapWidth = 0.0f;  // > 0: break lines at word boundaries to fit
    float maxHeight = 0.0f;  // > 0: drop the lines that do not fit
    float pixelScale = 1.0f;
    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

class TextRaster {
public:
    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // Brings the texture up to date; false when there is nothing to draw (empty
    // text, no font, or no line fits).
    bool Update(const std::string& text, const TextSettings& settings);
    Texture* texture() const { return texture_.get(); }
    // Size of the block in canvas units.
    Vec2 size() const { return size_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // Size the text would take without wrapping or truncation, in canvas units.
    static Vec2 Measure(const std::string& text, const TextSettings& settings);

private:
    std::unique_ptr<Texture> texture_;
    std::string text_;
    TextSettings settings_;
    bool valid_ = false;
    bool drawable_ = false;
    Vec2 size_{0.0f};
    std::vector<std::string> lines_;
};

}  // namespace platform
