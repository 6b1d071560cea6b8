/*
 * Gives UI graphics their rectangle, default hit test and fading tint. No per-frame update runs a
 * fade: CrossFadeColor stores its ends, start time and duration, and tint() works out the present
 * colour from the clock whenever asked.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(*gameObject());
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

Color Graphic::tint() const {
    // Also keeps a zero duration out of the division below.
    if (fadeDuration_ <= 0.0f) return tintTo_;
    // Unscaled time lets fades run on while the game is paused.
    const float t = static_cast<float>((Time::unscaledTime() - fadeStart_) / fadeDuration_);
    return LerpColor(tintFrom_, tintTo_, Mathf::Clamp01(t));
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool useAlpha) {
    // Read before the fields change, so an interrupted fade continues from the colour now showing:
    // white to black over 1 s, cut at 0.25 s, restarts from 0.75 grey.
    const Color now = tint();
    Color to = target;
    if (!useAlpha) to.a = now.a;
    if (to == tintTo_) return;  // already heading there; keep the fade's pace
    tintFrom_ = now;
    tintTo_ = to;
    fadeStart_ = Time::unscaledTime();
    fadeDuration_ = duration > 0.0f ? duration : 0.0f;
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    Color to = tint();
    to.a = alpha;
    CrossFadeColor(to, duration, true);
}

VELMOOR_COMPONENT(Graphic, Behaviour) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace platform
