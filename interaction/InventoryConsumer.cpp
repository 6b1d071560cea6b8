/*
 * Polls the completion flag on every update and destroys the owning object once it is set, so the
 * object stays alive after consumeItem() until something calls finishConsumption().
 */
#include "interaction/InventoryConsumer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace orvane {

void InventoryConsumer::Update() {
    if (consumptionCompleted) platform::Destroy(gameObject());
}

VELMOOR_COMPONENT(InventoryConsumer, platform::Behaviour) {
    type.Field("consumptionStarted", &InventoryConsumer::consumptionStarted)
        .Field("consumptionCompleted", &InventoryConsumer::consumptionCompleted)
        .Operation("consumeItem", &InventoryConsumer::consumeItem)
        .Operation("finishConsumption", &InventoryConsumer::finishConsumption);
}

}  // namespace orvane
