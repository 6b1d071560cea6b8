#include "ai/MeVeDecision.h"

#include "ai/StateController.h"

bool MeVeDecision::Decide(StateController&) {
    return false;
}
float MeVeDecision::GetDistancePlayer(platform::Vec3, platform::Vec3) {
    return 0.0f;
}

VELMOOR_ASSET(MeVeDecision, Decision) {
    type.Field("distancia", &MeVeDecision::distancia);
}
