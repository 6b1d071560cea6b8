#include "ui/InventoryItemSlot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orvane {

void InventoryItemSlot::Awake() {
    Selectable::Awake();
    transition = Transition::None;
    if (!frameImage) frameImage = GetComponent<platform::Image>();
    myImage = gameObject()->FindChildComponent<platform::Image>("ItemImage");
    myName = gameObject()->FindChildComponent<platform::Text>("ItemName");
    myCount = gameObject()->FindChildComponent<platform::Text>("ItemCount");
    if (!myImage || !myName || !myCount)
        platform::Debug::LogError("InventoryItemSlot '" + gameObject()->name() +
                                  "' is missing one of ItemImage(Image), ItemName(Text), or ItemCount(Text) "
                                  "child objects!");
    allItemSlots.clear();
    if (platform::Transform* parent = transform()->parent())
        for (InventoryItemSlot* slot : parent->gameObject()->GetComponentsInChildren<InventoryItemSlot>(true))
            allItemSlots.emplace_back(slot);
}

void InventoryItemSlot::PaintFrameAndName(const platform::Color& color) {
    if (frameImage) frameImage->color = color;
    if (myName) myName->color = color;
}

void InventoryItemSlot::PaintPictureAndName(const platform::Color& color) {
    if (myImage) myImage->color = color;
    if (myName) myName->color = color;
}

void InventoryItemSlot::Highlight() {
    if (!IsInteractable()) return;
    for (const auto& slot : allItemSlots)
        if (slot && slot.get() != this) slot->ForceUnhighlight();
    PaintFrameAndName(highlightColor);
    highlighted = true;
}

void InventoryItemSlot::ForceUnhighlight() {
    PaintFrameAndName(regularColor);
    highlighted = false;
}

void InventoryItemSlot::OnPointerEnter(platform::PointerEventData& eventData) {
    Selectable::OnPointerEnter(eventData);
    Highlight();
}

void InventoryItemSlot::OnPointerExit(platform::PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    ForceUnhighlight();
}

void InventoryItemSlot::OnSelect(platform::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    Highlight();
}

void InventoryItemSlot::OnDeselect(platform::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    ForceUnhighlight();
}

void InventoryItemSlot::setItemData(int index, const InventoryItemData& data) {
    currentInventoryDataIndex = index;
    if (myImage) {
        myImage->sprite = data.itemImage;
        myImage->SetEnabled(true);
    }
    if (myName) {
        myName->text = data.itemName;
        myName->SetEnabled(true);
    }
    if (!myCount) return;
    if (data.stackable) {
        setStackableItemQuantity(data.quantity);
        myCount->SetEnabled(true);
    } else {
        myCount->SetEnabled(false);
    }
}

void InventoryItemSlot::clearItemData() {
    if (myImage) myImage->SetEnabled(false);
    if (myName) myName->SetEnabled(false);
    if (myCount) myCount->SetEnabled(false);
    currentInventoryDataIndex = -1;
}

void InventoryItemSlot::setStackableItemQuantity(int quantity) {
    if (myCount) myCount->text = stackablePrefixString + std::to_string(quantity);
}

void InventoryItemSlot::enableSlot() {
    SetInteractable(true);
    PaintPictureAndName(regularColor);
    highlighted = false;
}

void InventoryItemSlot::disableSlot() {
    SetInteractable(false);
    PaintPictureAndName(disabledColor);
    highlighted = false;
}

VELMOOR_COMPONENT(InventoryItemSlot, platform::Selectable) {
    type.Field("regularColor", &InventoryItemSlot::regularColor)
        .Field("highlightColor", &InventoryItemSlot::highlightColor)
        .Field("disabledColor", &InventoryItemSlot::disabledColor)
        .Field("stackablePrefixString", &InventoryItemSlot::stackablePrefixString)
        .Field("frameImage", &InventoryItemSlot::frameImage)
        .Operation("clearItemData", &InventoryItemSlot::clearItemData)
        .Operation("setStackableItemQuantity", &InventoryItemSlot::setStackableItemQuantity)
        .Operation("enableSlot", &InventoryItemSlot::enableSlot)
        .Operation("disableSlot", &InventoryItemSlot::disableSlot)
        .Operation("ForceUnhighlight", &InventoryItemSlot::ForceUnhighlight);
}

}  // namespace orvane
