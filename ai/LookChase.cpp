#include "ai/LookChase.h"

#include "ai/StateController.h"

bool LookChase::Decide(StateController&) {
    return false;
}
float LookChase::GetDistancePlayer(platform::Vec3, platform::Vec3) {
    return 0.0f;
}
bool LookChase::IsInFOV(StateController&) {
    return false;
}
bool LookChase::RaycastToTarget(StateController&) {
    return false;
}

VELMOOR_ASSET(LookChase, Decision) {
    type.Field("isInFov", &LookChase::isInFov)
        .Field("playerSee", &LookChase::playerSee)
        .Field("canSee", &LookChase::canSee)
        .Field("myLayerMask", &LookChase::myLayerMask)
        .Field("namehit", &LookChase::namehit);
}
