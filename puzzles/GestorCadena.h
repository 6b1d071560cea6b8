#pragma once
// A hook line: sends hooks from the shared object pool along the tween path on its
// own object at a steady beat. Each beat a free hook appears on the path's first
// node and, when DoRuta is set, rides the path; its route mover puts it away at the
// end, which frees it for a later beat. With every hook out, the beat is skipped.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <string>

namespace platform {
class TweenPath;
}

class GestorCadena : public platform::Behaviour {
public:
    float inicio = 0.0f;                       // seconds before the first hook
    float repite = 1.0f;                       // seconds between hooks
    std::string gancho;                        // the pool tag of the hooks
    bool DoRuta = true;                        // send each hook along the path
    platform::Ref<platform::TweenPath> other;  // the path, on this object
    std::string nodo;                          // the path's name
    platform::Vec3 pInicial{0.0f};             // the path's first node, in the world

    // One beat of the line.
    void SacaGancho();

    void Start() override;
};
