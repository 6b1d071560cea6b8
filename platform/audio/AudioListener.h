#pragma once
// Where the game is heard from: put one on the main camera. 3D voices pan and fade
// with their position relative to it. With several enabled, the one enabled last is
// heard (and a warning is logged); with none, the mix is heard from the world's
// origin looking along +z.

#include "platform/core/Component.h"

namespace platform {

class AudioListener : public Behaviour {
public:
    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;

    static AudioListener* Active();
};

}  // namespace platform
