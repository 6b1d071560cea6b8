#include "ai/LookAt.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

void LookAt::Start() {}

void LookAt::OnAnimatorIK(platform::Animator&) {}

VELMOOR_COMPONENT(LookAt, platform::Behaviour) {
    type.Field("head", &LookAt::head)
        .Field("lookAtTargetPosition", &LookAt::lookAtTargetPosition)
        .Field("lookAtCoolTime", &LookAt::lookAtCoolTime)
        .Field("lookAtHeatTime", &LookAt::lookAtHeatTime)
        .Field("looking", &LookAt::looking)
        .Field("lookAtPosition", &LookAt::lookAtPosition)
        .Field("lookAtWeight", &LookAt::lookAtWeight);
}
