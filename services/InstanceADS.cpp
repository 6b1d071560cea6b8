#include "services/InstanceADS.h"

#include "platform/core/Reflection.h"

InstanceADS* InstanceADS::instance = nullptr;

void InstanceADS::Awake() {}

void InstanceADS::Start() {}

void InstanceADS::OnDestroy() {}

void InstanceADS::PideVideoRew(int32_t) {}

void InstanceADS::PideVideoInter(int32_t) {}

void InstanceADS::DevuelvePremios() {}

void InstanceADS::OnRewardAdEarnedEvent() {}

VELMOOR_COMPONENT(InstanceADS, platform::Behaviour) {
    type.Field("tipoVideo", &InstanceADS::tipoVideo)
        .Field("testGame", &InstanceADS::testGame)
        .Operation("PideVideoRew", &InstanceADS::PideVideoRew)
        .Operation("PideVideoInter", &InstanceADS::PideVideoInter)
        .Operation("DevuelvePremios", &InstanceADS::DevuelvePremios);
}
