#pragma once
// What happens when a stored item is consumed from the inventory screen. The base
// only marks the consumption; the item's own animation or events call
// finishConsumption(), after which the object removes itself.

#include "platform/core/Component.h"

namespace orvane {

class InventoryConsumer : public platform::Behaviour {
public:
    bool consumptionStarted = false;
    bool consumptionCompleted = false;

    virtual void consumeItem() { consumptionStarted = true; }
    void finishConsumption() { consumptionCompleted = true; }
    bool ConsumptionStarted() const { return consumptionStarted; }

    void Update() override;
};

}  // namespace orvane
