#include "ui/InventoryItemInfoPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orvane {

void InventoryItemInfoPanel::Awake() {
    myTitle = gameObject()->FindChildComponent<platform::Text>("ItemTitle");
    myImage = gameObject()->FindChildComponent<platform::Image>("ItemImage");
    myDescription = gameObject()->FindChildComponent<platform::Text>("ItemDescription");
    if (!myTitle || !myImage || !myDescription)
        platform::Debug::LogError("InventoryItemInfoPanel '" + gameObject()->name() +
                                  "' is missing one of ItemTitle(Text), ItemImage(Image), or "
                                  "ItemDescription(Text) child objects!");
}

void InventoryItemInfoPanel::SetShown(bool on) {
    if (myTitle) myTitle->SetEnabled(on);
    if (myImage) myImage->SetEnabled(on);
    if (myDescription) myDescription->SetEnabled(on);
}

void InventoryItemInfoPanel::setItemDetails(const InventoryItemData& data) {
    if (myTitle) myTitle->text = data.itemName;
    if (myImage) myImage->sprite = data.itemImage;
    if (myDescription) myDescription->text = data.itemDescription;
    SetShown(true);
}

void InventoryItemInfoPanel::clearItemDetails() {
    SetShown(false);
}

VELMOOR_COMPONENT(InventoryItemInfoPanel, platform::Behaviour) {
    type.Operation("clearItemDetails", &InventoryItemInfoPanel::clearItemDetails);
}

}  // namespace orvane
