#include "ai/PatrolWriter.h"

#include "ai/StateController.h"

void PatrolWriter::Act(StateController&) {}
void PatrolWriter::Patrol(StateController&) {}
int32_t PatrolWriter::GetRandomPos(const StateController&) const {
    return 0;
}

VELMOOR_ASSET(PatrolWriter, AiAction) {
    type.Field("destPoint", &PatrolWriter::destPoint);
}
