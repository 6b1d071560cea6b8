#pragma once
// Stand-ins for the game classes whose behaviour is still to come, the one way every
// suite gets them. They only record what they are asked.
//
// A class not written yet has a stand-in registered under its own name with the
// seams' members (player/RegisteredSeams.h). Once the class lands, the tests move
// to it and its stand-in goes.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace standin {

// The level's light-beam switch.
class DisableBeam : public platform::Behaviour {
public:
    std::vector<bool> estados;
    void EstadoCosas(bool estado) { estados.push_back(estado); }
};

}  // namespace standin
