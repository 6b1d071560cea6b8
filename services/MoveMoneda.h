#pragma once
// A coin that flies off a panel: Next sends the element half of the way up and to
// the right in 0.2 s and then jumps it to the end; RestPose puts it back. Both are
// bound to panel or animation events.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class MoveMoneda : public platform::Behaviour {
public:
    platform::Vec3 from{0.0f};  // the element's local position when it is made
    platform::Vec3 to{0.0f};    // where the flight ends
    platform::Ref<platform::Transform> tra;

    void Awake() override;
    void Next();
    void RestPose();

private:
    platform::Routine FlyOff();
};
