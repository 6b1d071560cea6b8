/*
 * Flattens the UI trees into one list of draw items. Collect starts Visit at each canvas in
 * drawing order, and Visit passes the Inherited state down by value, so a mask or group on one
 * child never reaches its siblings. A canvas that is not a root gets its starting state from Down,
 * which rebuilds it from the ancestors.
 */
#include "platform/ui/UiTraversal.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

namespace {

struct Inherited {
    CanvasGroup::State groups;
    bool clipped = false;
    Vec4 clip{0.0f};
};

Inherited AddMask(const GameObject& go, Inherited in) {
    const RectMask2D* mask = go.GetComponent<RectMask2D>();
    if (!mask || !mask->isActiveAndEnabled()) return in;
    const Vec4 r = mask->screenRect();
    if (!in.clipped) {
        in.clipped = true;
        in.clip = r;
        return in;
    }
    // Intersects the two rectangles: a clip of (0, 0, 100, 100) and a mask of (80, 50, 100, 100)
    // leave (80, 50, 20, 50). Rectangles that do not meet would give a negative size, which is
    // raised to zero.
    const Vec2 lo = glm::max(Vec2(in.clip.x, in.clip.y), Vec2(r.x, r.y));
    const Vec2 hi = glm::min(Vec2(in.clip.x + in.clip.z, in.clip.y + in.clip.w), Vec2(r.x + r.z, r.y + r.w));
    in.clip = Vec4(lo, glm::max(hi - lo, Vec2(0.0f)));
    return in;
}

void Visit(GameObject& go, const GameObject& layerRoot, Inherited state, std::vector<UiDrawItem>& out) {
    // A canvas that overrides sorting is left to its own pass in Collect. The layerRoot test keeps
    // that pass from stopping at the very canvas it starts from.
    if (&go != &layerRoot)
        if (const Canvas* nested = go.GetComponent<Canvas>())
            if (!nested->enabled() || nested->overrideSorting) return;
    if (RectTransform* rt = go.GetComponent<RectTransform>()) rt->Sync();
    state.groups = CanvasGroup::Apply(go, state.groups);
    state = AddMask(go, state);
    go.ForEachComponent<Graphic>([&](Graphic& g) {
        if (g.isActiveAndEnabled())
            out.push_back({&g, state.groups.alpha, state.groups.blocksRaycasts, state.clipped, state.clip});
    });
    for (Transform* child : go.transform()->children()) {
        GameObject* c = child->gameObject();
        if (c->activeInHierarchy()) Visit(*c, layerRoot, state, out);
    }
}

// What the objects from the root down to `t` pass on below them, laid out on the way.
Inherited Down(const Transform* t) {
    if (!t) return {};
    Inherited state = Down(t->parent());
    GameObject& go = *t->gameObject();
    if (RectTransform* rt = go.GetComponent<RectTransform>()) rt->Sync();
    state.groups = CanvasGroup::Apply(go, state.groups);
    return AddMask(go, state);
}

}  // namespace

void UiTraversal::Collect(Vec2 screenSize, std::vector<UiDrawItem>& out) {
    out.clear();
    // Its own list: a caller may be walking the one the UI system keeps.
    static std::vector<Canvas*> canvases;
    Canvas::DrawOrder(canvases);
    for (Canvas* canvas : canvases) {
        const bool root = canvas->isRootCanvas();
        if (root) canvas->FitToScreen(screenSize);
        GameObject& go = *canvas->gameObject();
        Visit(go, go, root ? Inherited{} : Down(go.transform()->parent()), out);
    }
}

}  // namespace platform
