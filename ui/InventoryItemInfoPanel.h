#pragma once
// The selected item's name, picture and description beside the inventory grid.

#include "interaction/InventoryItemData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace orvane {

class InventoryItemInfoPanel : public platform::Behaviour {
public:
    platform::Ref<platform::Text> myTitle;
    platform::Ref<platform::Image> myImage;
    platform::Ref<platform::Text> myDescription;

    void setItemDetails(const InventoryItemData& data);
    void clearItemDetails();

    void Awake() override;

private:
    void SetShown(bool on);
};

}  // namespace orvane
