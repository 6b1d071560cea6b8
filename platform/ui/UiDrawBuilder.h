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
    void Place(const UiDrawItem& item, UiBatch& batch) const;
    void AddKeyboard(Vec2 screenSize, UiDrawList& out);
    std::vector<UiDrawItem> items_;
    UiMesh mesh_;
    TextRaster entryText_, entryHint_;
};

}  // namespace platform
