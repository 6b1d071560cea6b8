#pragma once
// The level's shafts of light and their dust, switched together: the game
// controller turns them off on low graphics quality.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

#include <vector>

class DisableBeam : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Renderer>> luces;   // the beams
    std::vector<platform::Ref<platform::Renderer>> polvos;  // the dust

    void EstadoCosas(bool estado);
};
