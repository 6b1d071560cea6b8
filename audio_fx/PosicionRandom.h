#pragma once
// Puts a key at one of several places, chosen at random when the level starts.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <vector>

class PosicionRandom : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> llave8;                 // the key
    std::vector<platform::Ref<platform::Transform>> posLlave8;  // where it may lie

    void Start() override;
};
