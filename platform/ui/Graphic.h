#pragma once
// Base of everything the UI draws (images, raw images, texts). A graphic draws
// while its component is enabled and its object active, inside an enabled canvas.
// `color` is the graphic's own colour; on top of it sits a tint that controls fade
// in and out (button colour transitions, toggle checkmarks) without touching
// `color`, so game code and transitions never overwrite each other.

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/UiMesh.h"

namespace platform {

class Canvas;
class RectTransform;
class Texture;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // can be hit by the pointer

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The texture the triangles sample; nullptr draws plain colour.
    virtual Texture* mainTexture() const { return nullptr; }
    // This graphic's triangles in local units, colours final (colour x tint).
    virtual void PopulateMesh(UiMesh& mesh) const = 0;
    // Plain-colour triangles drawn just under the graphic's own (a text's backing
    // plate), in the same units; none by default.
    virtual void PopulateBacking(UiMesh&) const {}
    // Whether a screen point hits the graphic (its rectangle by default).
    virtual bool Raycast(Vec2 screenPoint) const;

    // Fades the tint to `target` over `duration` seconds of real time (0: at once);
    // without `useAlpha` the tint keeps its alpha.
    void CrossFadeColor(const Color& target, float duration, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration);
    Color tint() const;

    void Awake() override;

protected:
    Color drawColor() const { return Tinted(color, tint()); }

private:
    Color tintFrom_ = Color::white();
    Color tintTo_ = Color::white();
    double fadeStart_ = 0.0;
    float fadeDuration_ = 0.0f;
};

}  // namespace platform
