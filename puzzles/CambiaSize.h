#pragma once
// An object with two fixed uniform sizes, switched by level events.

#include "platform/core/Component.h"

class CambiaSize : public platform::Behaviour {
public:
    float normalScale = 1.0f;
    float reduceScale = 1.0f;

    void ReduceScale();
    void NormalScale();
};
