/*
 * Finds, opens and caches typefaces, then measures lines of text and merges their glyphs into a
 * texture's pixels. Font::Get resolves a name and style to a file plus any style bits still to be
 * synthesized, and those with the pixel size form the cache key, so equal requests share one Font.
 * The first Get starts SDL_ttf, and the cache's destructor shuts it down. Measure and Draw handle
 * one line at a time; a line SDL_ttf fails on measures 0 and draws nothing.
 */
#include "platform/ui/Font.h"

#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace platform {

namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

struct FontCache {
    // Owns every Font under file, pixel size and synthetic style. Nothing is evicted, so the raw
    // pointers Get returns stay valid until the cache is destroyed.
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<Font>> fonts;
    std::set<std::string> reported;  // fonts already reported missing
    bool ready = false;
    ~FontCache() {
        // Members are destroyed only after this body, so the faces are closed by hand while
        // SDL_ttf is still running.
        fonts.clear();
        if (ready) TTF_Quit();
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

// The content folder wins over the system one; an empty result means not found or a refused name.
std::string FindFile(const std::string& stem) {
    // A font name from a scene names a file in the fonts folders, nowhere else.
    if (!Content::IsContentPath("fonts/" + stem + ".ttf")) return {};
    const std::string content = Content::Path("fonts/" + stem + ".ttf");
    if (std::filesystem::exists(content)) return content;
    const std::string system = kSystemFontDir + stem + ".ttf";
    if (std::filesystem::exists(system)) return system;
    return {};
}

// The file for a style and the synthetic style still to apply on top of it.
std::pair<std::string, int> Resolve(const std::string& name, FontStyle style) {
    std::vector<std::pair<std::string, int>> tries;
    switch (style) {
        case FontStyle::Bold:
            tries = {{"-Bold", 0}};
            break;
        case FontStyle::Italic:
            tries = {{"-Oblique", 0}, {"-Italic", 0}};
            break;
        case FontStyle::BoldAndItalic:
            // For "DejaVuSans" this tries DejaVuSans-BoldOblique, DejaVuSans-BoldItalic, then
            // DejaVuSans-Bold with a synthetic slant. If none exists, the plain file gets both
            // synthetic bits below.
            tries = {{"-BoldOblique", 0}, {"-BoldItalic", 0}, {"-Bold", TTF_STYLE_ITALIC}};
            break;
        case FontStyle::Normal:
            break;
    }
    for (const auto& [suffix, synthetic] : tries)
        if (std::string f = FindFile(name + suffix); !f.empty()) return {f, synthetic};
    int synthetic = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) synthetic |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) synthetic |= TTF_STYLE_ITALIC;
    return {FindFile(name), synthetic};
}

}  // namespace

Font* Font::Get(const std::string& name, FontStyle style, int pixelSize) {
    FontCache& cache = Cache();
    if (!cache.ready) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("Font:: SDL_ttf could not start: ") + TTF_GetError());
            return nullptr;
        }
        // Set only on success, so a failed start is tried again by the next Get and never matched
        // with TTF_Quit.
        cache.ready = true;
    }
    // Clamped before the key is built: 0 becomes 1, and 1500 shares the entry for 1000.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const auto [file, synthetic] = Resolve(name, style);
    if (file.empty()) {
        if (cache.reported.insert(name).second)
            Debug::LogError("Font:: no font named '" + name + "' in content/fonts or " + kSystemFontDir +
                            "; install fonts-dejavu-core or name an existing .ttf file.");
        return nullptr;
    }
    // Keyed by the resolved file, so "DejaVuSans" in Bold and "DejaVuSans-Bold" in Normal share a
    // face when that file exists.
    const auto key = std::make_tuple(file, pixelSize, synthetic);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second.get();
    TTF_Font* face = TTF_OpenFont(file.c_str(), pixelSize);
    if (!face) {
        if (cache.reported.insert(file).second)
            Debug::LogError("Font:: cannot open " + file + ": " + TTF_GetError());
        return nullptr;
    }
    // The style is state of the face itself, which is why it is part of the key.
    TTF_SetFontStyle(face, synthetic);
    auto font = std::make_unique<Font>(face);
    Font* raw = font.get();
    cache.fonts.emplace(key, std::move(font));
    return raw;
}

Font::~Font() {
    TTF_CloseFont(face_);
}

int Font::height() const {
    return TTF_FontHeight(face_);
}
int Font::lineSkip() const {
    return TTF_FontLineSkip(face_);
}

int Font::Measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // A string_view need not end in a null, which the C call requires.
    const std::string line(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face_, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

void Font::Draw(std::string_view utf8, Texture& target, int x, int y) const {
    if (utf8.empty()) return;
    const std::string line(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face_, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // In this format alpha is the top byte of each 32-bit pixel, as the shift by 24 below expects.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return;
    SDL_LockSurface(argb);
    std::vector<uint8_t>& out = target.pixels();
    const int w = target.width(), h = target.height();
    for (int row = 0; row < argb->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= h) continue;
        // The pitch is in bytes and may include padding, so rows are stepped in bytes before the
        // cast.
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(row) * argb->pitch);
        for (int col = 0; col < argb->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= w) continue;
            const auto coverage = static_cast<uint8_t>(src[col] >> 24);
            uint8_t* p = &out[(static_cast<size_t>(ty) * w + tx) * 4];
            p[0] = p[1] = p[2] = 255;
            // An existing 200 survives a new 90, so overlapping glyph boxes don't erase each
            // other.
            p[3] = std::max(p[3], coverage);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

}  // namespace platform
