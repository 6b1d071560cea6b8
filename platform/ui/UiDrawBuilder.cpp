/*
 * Flattens the UI into batches of screen-space triangles. Build recycles last frame's vertex
 * arrays, collects the visible items, and lets each graphic fill the shared scratch mesh, which
 * Place then transforms into a batch. Batches are drawn in list order, so the order of the calls
 * decides what covers what, and the keyboard overlay comes last. The overlay skips Place because
 * its quads are already in screen coordinates.
 */
#include "platform/ui/UiDrawBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/OnScreenKeyboard.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Looks only at the last batch: joining an earlier one would draw the graphic beneath whatever
// came between. Textures A, B, A therefore make three batches, while A, A, B make two.
UiBatch& UiDrawBuilder::BatchFor(UiDrawList& out, Texture* texture, const Vec4& clip) {
    if (!out.batches.empty() && out.batches.back().texture == texture && out.batches.back().clip == clip)
        return out.batches.back();
    UiBatch& batch = out.batches.emplace_back();
    batch.texture = texture;
    batch.clip = clip;
    // Takes over an emptied array from last frame together with its capacity.
    if (!spareVertices_.empty()) {
        batch.vertices = std::move(spareVertices_.back());
        spareVertices_.pop_back();
    }
    return batch;
}

void UiDrawBuilder::AddRect(UiDrawList& out, Vec2 lo, Vec2 hi, const Color& color) {
    mesh_.Clear();
    mesh_.AddQuad(lo, hi, {0, 0, 1, 1}, color);
    // A null texture marks plain colour, and an all-zero clip means unclipped, as in Build.
    auto& v = BatchFor(out, nullptr, Vec4(0.0f)).vertices;
    v.insert(v.end(), mesh_.vertices.begin(), mesh_.vertices.end());
}

void UiDrawBuilder::AddText(UiDrawList& out, const TextRaster& text, Vec2 lo, const Color& color,
                            const Vec4& clip) {
    mesh_.Clear();
    mesh_.AddQuad(lo, lo + text.size(), {0, 0, 1, 1}, color);
    auto& v = BatchFor(out, text.texture(), clip).vertices;
    v.insert(v.end(), mesh_.vertices.begin(), mesh_.vertices.end());
}

void UiDrawBuilder::Build(Vec2 screenSize, UiDrawList& out) {
    // Last first, so the first batch of this frame takes back the first one's room.
    for (auto batch = out.batches.rbegin(); batch != out.batches.rend(); ++batch) {
        batch->vertices.clear();
        spareVertices_.push_back(std::move(batch->vertices));
    }
    out.batches.clear();
    UiTraversal::Collect(screenSize, items_);
    for (const UiDrawItem& item : items_) {
        if (item.alpha <= 0.0f) continue;
        // An empty mask has to be dropped here, because a clip of all zeros would read as
        // unclipped.
        if (item.clipped && (item.clip.z <= 0.0f || item.clip.w <= 0.0f)) continue;  // masked away
        const Graphic* g = item.graphic;
        const Vec4 clip = item.clipped ? item.clip : Vec4(0.0f);
        mesh_.Clear();
        // The plate goes in first so that it lies under the graphic's own triangles. It has no
        // texture, so it usually splits the batch between two textured graphics.
        g->PopulateBacking(mesh_);
        if (!mesh_.vertices.empty()) Place(item, BatchFor(out, nullptr, clip));
        mesh_.Clear();
        g->PopulateMesh(mesh_);
        // The texture is asked for only once there are triangles to draw; a Text without drawable
        // lines adds none and is skipped.
        if (!mesh_.vertices.empty()) Place(item, BatchFor(out, g->mainTexture(), clip));
    }
    AddKeyboard(screenSize, out);
}

// Moves the graphic's triangles from its local units to the screen.
void UiDrawBuilder::Place(const UiDrawItem& item, UiBatch& batch) const {
    const Mat4& m = item.graphic->transform()->localToWorldMatrix();
    // Works on a copy of each vertex, since position and alpha are changed for the screen. The
    // alpha multiplies the graphic's own, so 0.5 on a half-transparent vertex gives 0.25.
    for (UiVertex v : mesh_.vertices) {
        const Vec4 p = m * Vec4(v.position, 0.0f, 1.0f);
        v.position = Vec2(p.x, p.y);
        v.color.a *= item.alpha;
        batch.vertices.push_back(v);
    }
}

// The desktop stand-in for a phone's keyboard: the screen dims and a box shows the
// text being typed with a blinking caret.
void UiDrawBuilder::AddKeyboard(Vec2 screen, UiDrawList& out) {
    const OnScreenKeyboard& keyboard = OnScreenKeyboard::Get();
    if (!keyboard.active()) return;
    const float unit = std::max(1.0f, screen.y / 720.0f);  // sizes made for a 720-pixel-high screen
    // Caps the width on wide screens: at 1280 by 720 the unit is 1 and the box is min(1024, 900) =
    // 900 wide and 64 high.
    const Vec2 boxSize(std::min(screen.x * 0.8f, 900.0f * unit), 64.0f * unit);
    const Vec2 boxLo((screen.x - boxSize.x) * 0.5f, screen.y * 0.55f);
    const float pad = 16.0f * unit;
    AddRect(out, Vec2(0.0f), screen, Color(0, 0, 0, 0.55f));
    AddRect(out, boxLo, boxLo + boxSize, Color(0.08f, 0.08f, 0.1f, 0.95f));

    TextSettings style;
    style.fontSize = 28;
    style.pixelScale = unit;
    std::string shown = keyboard.text();
    if (keyboard.secure()) {
        shown.clear();
        for (unsigned char c : keyboard.text())
            if ((c & 0xC0) != 0x80) shown += "\xE2\x80\xA2";  // a bullet per character
    }
    // The caret shows for the first half of each second. A space replaces it in the other half, so
    // the line is never empty; each switch changes the string and makes entryText_ rasterise
    // again.
    const bool blinkOn = std::fmod(Time::realtimeSinceStartup(), 1.0f) < 0.5f;
    const bool placeholder = shown.empty() && !keyboard.placeholder().empty();
    const std::string line = placeholder ? keyboard.placeholder() : shown + (blinkOn ? "|" : " ");
    if (entryText_.Update(line, style)) {
        // On a 720-pixel-high screen with a 900-wide box this is 868. A 1000-wide entry then
        // starts 132 further left, and the clip cuts off its beginning.
        const float inner = boxSize.x - 2 * pad;
        // Long entries keep their end (where the caret is) in view.
        const float x = boxLo.x + pad - std::max(0.0f, entryText_.size().x - inner);
        const float y = boxLo.y + (boxSize.y - entryText_.size().y) * 0.5f;
        // Reaches half a pad beyond the text area on both sides, so glyphs at the edge are not cut
        // while scrolled text stays inside the box.
        const Vec4 clip(boxLo.x + pad * 0.5f, boxLo.y, boxSize.x - pad, boxSize.y);
        AddText(out, entryText_, {x, y}, placeholder ? Color(0.6f, 0.6f, 0.6f, 1) : Color::white(), clip);
    }
    TextSettings small = style;
    small.fontSize = 16;
    if (entryHint_.Update("Return: done    Esc: cancel", small)) {
        const Vec2 at((screen.x - entryHint_.size().x) * 0.5f, boxLo.y - entryHint_.size().y - 8.0f * unit);
        AddText(out, entryHint_, at, Color(0.8f, 0.8f, 0.8f, 1), Vec4(0.0f));
    }
}

}  // namespace platform
