#include "ai/LookDecision.h"

#include "ai/StateController.h"

bool LookDecision::Decide(StateController&) {
    return false;
}
bool LookDecision::CanSeeTarget(StateController&) {
    return false;
}
void LookDecision::PasaPosicion(StateController&) {}

VELMOOR_ASSET(LookDecision, Decision) {
    type.Field("layerPlayer", &LookDecision::layerPlayer)
        .Field("myLayerMask", &LookDecision::myLayerMask)
        .Field("seeFoot", &LookDecision::seeFoot)
        .Field("seeHead", &LookDecision::seeHead);
}
