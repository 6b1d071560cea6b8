#pragma once
// A screen-space overlay canvas: the root of a UI tree drawn over the scene.
// Canvases are drawn in increasing `sortingOrder` (ties: the older canvas first,
// below), so the highest order is on top and gets the pointer first. A canvas
// nested in another is part of its parent's drawing unless `overrideSorting` gives
// it its own place in the order. Disabling the component hides the whole tree.
//
// A root canvas drives its own RectTransform and Transform: it covers the screen,
// its size is the screen divided by the scale factor (set by a CanvasScaler on the
// same object, else 1), and world space under it is screen pixels, origin
// bottom-left.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <vector>

namespace platform {

class RectTransform;

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    // No canvas above it in the hierarchy.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit (of the root canvas).
    float scaleFactor() const;
    // The canvas the graphic or control on `object` belongs to: the nearest one above.
    static Canvas* Of(const GameObject& object);

    // Fits a root canvas to the screen (called by the UI before it lays out).
    void FitToScreen(Vec2 screenSize);

    // Canvases drawn on their own, in drawing order (back to front): enabled root
    // canvases and enabled nested canvases that override sorting. Into `out`, whose
    // room is kept from frame to frame.
    static void DrawOrder(std::vector<Canvas*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace platform
