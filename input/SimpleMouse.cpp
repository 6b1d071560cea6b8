#include "input/SimpleMouse.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

void SimpleMouse::Start() {}

void SimpleMouse::Update() {}

VELMOOR_COMPONENT(SimpleMouse, platform::Behaviour) {
    type.Field("mouseAbsolute", &SimpleMouse::mouseAbsolute)
        .Field("smoothMouse", &SimpleMouse::smoothMouse)
        .Field("clampInDegrees", &SimpleMouse::clampInDegrees)
        .Field("lockCursor", &SimpleMouse::lockCursor)
        .Field("sensitivity", &SimpleMouse::sensitivity)
        .Field("smoothing", &SimpleMouse::smoothing)
        .Field("targetDirection", &SimpleMouse::targetDirection)
        .Field("targetCharacterDirection", &SimpleMouse::targetCharacterDirection)
        .Field("characterBody", &SimpleMouse::characterBody);
}
