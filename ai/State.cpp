/*
 * Registers the fields of states and transitions by name; StateController::Update is what runs
 * them.
 */
#include "ai/State.h"

VELMOOR_RECORD(Transition) {
    type.Field("decision", &Transition::decision)
        .Field("trueState", &Transition::trueState)
        .Field("falseState", &Transition::falseState);
}

VELMOOR_ASSET(State, platform::Asset) {
    type.Field("actions", &State::actions)
        .Field("transitions", &State::transitions)
        .Field("sceneGizmoColor", &State::sceneGizmoColor);
}
