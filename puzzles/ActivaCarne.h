#pragma once
// A hanging piece: each time its holder is switched on, it takes a free piece from
// the shared object pool and hangs it, held still, at a fixed point under the
// holder, so the piece moves with whatever carries the holder. With none free the
// holder stays bare.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {
class Transform;
}

class ActivaCarne : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> pInicial;  // the hanging point
    std::string trozoCarne;                       // the pool tag of the pieces

    void OnEnable() override;
};
