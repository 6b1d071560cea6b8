/*
 * Splits text into paragraphs and lines, drops those that do not fit, and draws the rest into one
 * texture. Update does this in pixels, scaling the limits up by pixelScale on the way in and the
 * block size down on the way out. It keeps copies of its inputs and returns the earlier answer
 * when they are equal. Measure uses the same font lookup but neither wraps nor touches any cached
 * state.
 */
#include "platform/ui/TextRaster.h"

#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace platform {

namespace {

// Returns the index just past the UTF-8 character at i by skipping continuation bytes (10xxxxxx).
// For the bytes C3 A9 and i = 0 it returns 2, so a wrapped word is never cut inside a character.
size_t NextCodePoint(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Keeps empty pieces, so "a  b" gives "a", "" and "b", and repeated spaces or blank lines survive.
// The result has at least one piece, and the views point into the caller's text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view s, char by) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(by, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Breaks one paragraph into lines no wider than `maxWidth` pixels: at spaces when
// possible, inside a word only when the word alone is too wide.
void WrapParagraph(const Font& font, std::string_view paragraph, int maxWidth,
                   std::vector<std::string>& out) {
    std::string current;
    // Tells "no word yet" from "the first word was empty"; without it a leading space would be
    // lost.
    bool started = false;
    for (std::string_view word : Split(paragraph, ' ')) {
        std::string candidate = started ? current + " " + std::string(word) : std::string(word);
        if (font.Measure(candidate) <= maxWidth) {
            current = std::move(candidate);
            started = true;
            continue;
        }
        // The space at the break is dropped: it belongs to neither the finished line nor the next
        // one.
        if (started) out.push_back(current);
        current.clear();
        started = true;
        if (font.Measure(word) <= maxWidth) {
            current = std::string(word);
            continue;
        }
        for (size_t i = 0; i < word.size();) {
            const size_t next = NextCodePoint(word, i);
            const std::string_view glyph = word.substr(i, next - i);
            // The empty check lets a character wider than maxWidth have a line to itself instead
            // of pushing empty lines before it.
            if (!current.empty() && font.Measure(current + std::string(glyph)) > maxWidth) {
                out.push_back(current);
                current.clear();
            }
            current += glyph;
            i = next;
        }
    }
    // Pushed even when empty, so a blank paragraph still takes up a line.
    out.push_back(current);
}

int PixelSize(const TextSettings& s) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(s.fontSize) * s.pixelScale)));
}

}  // namespace

TextRaster::TextRaster() = default;
TextRaster::~TextRaster() = default;

Vec2 TextRaster::Measure(const std::string& text, const TextSettings& settings) {
    const Font* font = Font::Get(settings.font, settings.style, PixelSize(settings));
    // The scale is tested before the division at the end.
    if (!font || text.empty() || settings.pixelScale <= 0) return Vec2(0.0f);
    const auto lines = Split(text, '\n');
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, font->Measure(line));
    const float step = std::round(static_cast<float>(font->lineSkip()) * settings.lineSpacing);
    // The last line counts with its glyph height, not a full step: three lines with step 20 and
    // height 18 take 2 * 20 + 18 = 58 pixels.
    const float height = static_cast<float>(lines.size() - 1) * step + static_cast<float>(font->height());
    return Vec2(static_cast<float>(width), height) / settings.pixelScale;
}

bool TextRaster::Update(const std::string& text, const TextSettings& settings) {
    // A "nothing to draw" answer is cached as well, so a font that was not found is looked up
    // again only after the text or a setting changes.
    if (valid_ && text == text_ && settings == settings_) return drawable_;
    text_ = text;
    settings_ = settings;
    valid_ = true;
    drawable_ = false;
    lines_.clear();
    size_ = Vec2(0.0f);
    const Font* font = Font::Get(settings.font, settings.style, PixelSize(settings));
    if (!font || text.empty() || settings.pixelScale <= 0) return false;

    const float scale = settings.pixelScale;
    for (std::string_view paragraph : Split(text, '\n')) {
        if (settings.wrapWidth > 0)
            WrapParagraph(*font, paragraph, static_cast<int>(std::floor(settings.wrapWidth * scale + 0.5f)),
                          lines_);
        else
            lines_.emplace_back(paragraph);
    }
    const int step =
        static_cast<int>(std::lround(static_cast<float>(font->lineSkip()) * settings.lineSpacing));
    const int glyphHeight = font->height();
    if (settings.maxHeight > 0) {
        // Half a pixel of slack keeps rounding from dropping a line that just fits. With room
        // 50.5, step 20 and glyph height 18, the lines end at 18, 38 and 58, so two stay.
        const float room = settings.maxHeight * scale + 0.5f;
        size_t fit = 0;
        while (fit < lines_.size() && static_cast<float>(static_cast<int>(fit) * step + glyphHeight) <= room)
            ++fit;
        lines_.resize(fit);
    }
    // The texture may still hold an earlier text at this point, so callers must go by the return
    // value.
    if (lines_.empty()) return false;

    std::vector<int> widths;
    // Starts at 1 so that lines without any width still give a valid texture size.
    int width = 1;
    for (const std::string& line : lines_) {
        widths.push_back(font->Measure(line));
        width = std::max(width, widths.back());
    }
    const int height = std::max(1, static_cast<int>(lines_.size() - 1) * step + glyphHeight);
    if (!texture_) {
        texture_ = std::make_unique<Texture>();
        texture_->SetName("UI text");
        texture_->wrap = WrapMode::Clamp;
    }
    if (texture_->width() != width || texture_->height() != height) texture_->Resize(width, height);
    // Transparent white, so filtering at the glyph edges never darkens the colour.
    std::vector<uint8_t>& px = texture_->pixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = px[i + 1] = px[i + 2] = 255;
        px[i + 3] = 0;
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        // alignX shares out the slack of each line: a 60-pixel line in a 100-pixel block starts at
        // 20 when centred.
        const int x = static_cast<int>(std::lround(static_cast<float>(width - widths[i]) * settings.alignX));
        font->Draw(lines_[i], *texture_, x, static_cast<int>(i) * step);
    }
    texture_->MarkChanged();
    size_ = Vec2(static_cast<float>(width), static_cast<float>(height)) / scale;
    drawable_ = true;
    return true;
}

}  // namespace platform
