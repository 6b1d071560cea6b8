#pragma once
// The window scare: a scripted death with no entity, played by level content.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class PlayableDirector;
}

class JumpScareVentana : public platform::Behaviour {
public:
    platform::Ref<platform::PlayableDirector> tmlJumpScare;  // played and stopped as a whole

    void JumpVentana();
    void FinJumpScare();

private:
    platform::Routine FinSusto();
};
