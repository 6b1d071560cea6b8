#pragma once
// Walks to the point being investigated, poses 4 s there, then goes home.

#include "ai/AiAction.h"

class InvesAction : public AiAction {
public:
    void Act(StateController& controller) override;

private:
    void Investiga(StateController& controller);
};
