#pragma once
// Turns the UI into the renderer's draw list once a frame: every graphic of every
// enabled canvas, back to front, moved to screen pixels, with canvas-group alpha
// applied and masks as scissor rectangles; consecutive graphics that share a
// texture and a clip share a batch. The on-screen keyboard's entry box is drawn
// last, over everything.

#include "platform/render/UiDrawList.h"
#include "platform/ui/TextRaster.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiTraversal.h"

#include <vector>

namespace platform {

class UiDrawBuilder {
public:
    void Build(Vec2 screenSize, UiDrawList& out);

private:
    // The last batch when it shares this texture and clip, else a new one.
    UiBatch& BatchFor(UiDrawList& out, Texture* texture, const Vec4& clip);
    void Place(const UiDrawItem& item, UiBatch& batch) const;
    void AddRect(UiDrawList& out, Vec2 lo, Vec2 hi, const Color& color);
    void AddText(UiDrawList& out, const TextRaster& text, Vec2 lo, const Color& color, const Vec4& clip);
    void AddKeyboard(Vec2 screenSize, UiDrawList& out);
    std::vector<UiDrawItem> items_;
    // Vertex arrays of last frame's batches, emptied but keeping their room, so a
    // steady frame refills them instead of allocating.
    std::vector<std::vector<UiVertex>> spareVertices_;
    UiMesh mesh_;
    TextRaster entryText_, entryHint_;
};

}  // namespace platform
