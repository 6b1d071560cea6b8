#include "ai/ForceLookMe.h"

#include "platform/core/Reflection.h"

void ForceLookMe::forceLookAt(float, float, float) {}

void ForceLookMe::Update() {}

VELMOOR_COMPONENT(ForceLookMe, platform::Behaviour) {
    type.Field("gazeCounter", &ForceLookMe::gazeCounter)
        .Field("currentFocusPosition", &ForceLookMe::currentFocusPosition)
        .Field("focusLerpFactor", &ForceLookMe::focusLerpFactor)
        .Field("delayCounter", &ForceLookMe::delayCounter);
}
