#pragma once
// Clips every graphic below it to its rectangle (axis-aligned, in screen pixels):
// nothing is drawn and nothing is hit outside. Masks nest by intersection. A map
// larger than its view, panned inside it, is the typical use.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class RectMask2D : public Behaviour {
public:
    // The screen rectangle (x, y, width, height) of the mask.
    Vec4 screenRect() const;
};

}  // namespace platform
