#pragma once
// Typefaces for UI text, through SDL2_ttf. Faces are looked up by name: a file
// content/fonts/<name>.ttf, else the system's DejaVu fonts (fonts-dejavu-core:
// "DejaVuSans", "DejaVuSerif", "DejaVuSansMono", ...). Styles use the face's own
// bold / oblique / italic files when they exist, else SDL_ttf's synthetic styles.

#include <string>
#include <string_view>

struct _TTF_Font;

namespace platform {

class Texture;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font {
public:
    // The face at a size in pixels; shared and kept for the whole run. nullptr, with
    // an error naming the font, when it cannot be opened.
    static Font* Get(const std::string& name, FontStyle style, int pixelSize);

    // Height of the glyphs' box and the distance between baselines, in pixels.
    int height() const;
    int lineSkip() const;
    // Width of a line of UTF-8 text in pixels.
    int Measure(std::string_view utf8) const;
    // Writes a line of white glyphs, coverage in alpha, into `target` with its
    // top-left corner at (x, y) (pixels, rows counted from the top); keeps whichever
    // coverage is higher where something is already drawn.
    void Draw(std::string_view utf8, Texture& target, int x, int y) const;

    explicit Font(_TTF_Font* face) : face_(face) {}
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    _TTF_Font* face_;
};

}  // namespace platform
