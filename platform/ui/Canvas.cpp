/*
 * Keeps a list of enabled canvases, fits root canvases to the screen and works out which canvases
 * are drawn on their own and in what order. OnEnable and OnDisable maintain the list and DrawOrder
 * filters and sorts it. Whether a canvas is a root is looked up in the hierarchy at each call, so
 * moving one under another takes effect without notice.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The search starts at the parent and counts disabled canvases too, so a nested canvas does not
// become a root when the one above it is switched off.
Canvas* CanvasAbove(const Transform* t) {
    for (const Transform* p = t->parent(); p; p = p->parent())
        if (Canvas* c = p->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    return CanvasAbove(transform()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* above = CanvasAbove(root->transform())) root = above;
    return root;
}

// FitToScreen updates the factor on root canvases only, so a nested canvas must ask its root.
float Canvas::scaleFactor() const {
    return rootCanvas()->scaleFactor_;
}

Canvas* Canvas::Of(const GameObject& object) {
    if (Canvas* own = object.GetComponent<Canvas>()) return own;
    return CanvasAbove(object.transform());
}

void Canvas::FitToScreen(Vec2 screenSize) {
    if (!isRootCanvas()) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(screenSize) : 1.0f;

    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    // With both anchors at one point, sizeDelta is the whole size. A 1920 by 1080 screen at factor
    // 2 gives 960 by 540 units, centred on pixel (960, 540).
    rt->anchorMin = rt->anchorMax = Vec2(0.0f);
    rt->pivot = Vec2(0.5f);
    rt->anchoredPosition = Vec2(0.0f);
    rt->sizeDelta = screenSize / scaleFactor_;

    // Only touch the Transform when something changed: writing it dirties every
    // world matrix below.
    Transform* t = transform();
    const Vec3 centre(screenSize * 0.5f, 0.0f);
    if (t->position() != centre) t->SetPosition(centre);
    if (t->rotation() != Rotation::identity()) t->SetRotation(Rotation::identity());
    Vec3 parentScale(1.0f);
    if (const Transform* p = t->parent()) parentScale = p->lossyScale();
    // Dividing by the parent's scale makes the world scale equal the factor: factor 2 under a
    // parent scaled by 4 gives a local scale of 0.5. An axis with scale 0 is left undivided.
    auto divide = [](float s, float by) { return by != 0.0f ? s / by : s; };
    const Vec3 local(divide(scaleFactor_, parentScale.x), divide(scaleFactor_, parentScale.y),
                     divide(scaleFactor_, parentScale.z));
    if (t->localScale() != local) t->SetLocalScale(local);
}

void Canvas::DrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : EnabledCanvases()) {
        if (!c->isActiveAndEnabled()) continue;
        const Canvas* above = CanvasAbove(c->transform());
        if (above && !c->overrideSorting) continue;
        bool hidden = false;
        // A nested canvas with its own place in the order still vanishes when any canvas above it
        // is disabled. For a root the loop does not run.
        for (; above && !hidden; above = CanvasAbove(above->transform())) hidden = !above->enabled();
        if (!hidden) out.push_back(c);
    }
    // Ids are unique, so no two canvases tie and the order needs no stable sort.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->instanceId() < b->instanceId();
    });
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    // Fitted at once, so size and scale are right before the next layout.
    FitToScreen(Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

VELMOOR_COMPONENT(Canvas, Behaviour) {
    type.Field("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting);
}

}  // namespace platform
