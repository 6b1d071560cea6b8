#pragma once
// One slot of the inventory grid: a frame, the item's picture, its name and, for
// stackable items, its count. Highlighting is exclusive among the slots under one
// parent; the slot paints itself (no colour transition of the control).

#include "interaction/InventoryItemData.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace orvane {

class InventoryItemSlot : public platform::Selectable {
public:
    platform::Color regularColor = platform::Color::white();
    platform::Color highlightColor{1, 0.92f, 0.016f, 1};
    platform::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    std::string stackablePrefixString = "x";
    platform::Ref<platform::Image> frameImage;
    platform::Ref<platform::Image> myImage;
    platform::Ref<platform::Text> myName;
    platform::Ref<platform::Text> myCount;
    bool highlighted = false;
    int currentInventoryDataIndex = -1;
    std::vector<platform::Ref<InventoryItemSlot>> allItemSlots;

    int CurrentInventoryDataIndex() const { return currentInventoryDataIndex; }

    void setItemData(int index, const InventoryItemData& data);
    void clearItemData();
    void setStackableItemQuantity(int quantity);
    void enableSlot();
    void disableSlot();
    void ForceUnhighlight();

    void Awake() override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnSelect(platform::BaseEventData& eventData) override;
    void OnDeselect(platform::BaseEventData& eventData) override;

private:
    void Highlight();
    void PaintFrameAndName(const platform::Color& color);
    void PaintPictureAndName(const platform::Color& color);
};

}  // namespace orvane
