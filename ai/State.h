#pragma once
// A state of an entity's machine, a shared asset ("ai/states/SmilerChase"): the
// actions it runs every tick, in order, then its transitions, each asking its
// decision and moving to trueState or falseState. States name each other by path
// and may do so in cycles.

#include "ai/AiAction.h"
#include "ai/Decision.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <vector>

class State;

struct Transition {
    platform::Ref<Decision> decision;
    platform::Ref<State> trueState;
    platform::Ref<State> falseState;
};

class State : public platform::Asset {
public:
    std::vector<platform::Ref<AiAction>> actions;
    std::vector<Transition> transitions;
    platform::Color sceneGizmoColor{0.5f, 0.5f, 0.5f, 1.0f};  // for drawing the state only
};
