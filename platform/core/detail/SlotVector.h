#pragma once
// Removing from an unordered list of owned slots that know their own index: the last
// slot moves into the hole, so removal is constant time and indices stay exact.

#include "platform/core/Assert.h"

#include <memory>
#include <utility>
#include <vector>

namespace platform::detail {

template <class Slot>
void EraseSlot(std::vector<std::unique_ptr<Slot>>& slots, Slot* slot) {
    const size_t i = slot->index;
    // A slot whose index is stale would swap some other slot out of the list.
    VELMOOR_ASSERT(i < slots.size() && slots[i].get() == slot, "the slot is not at the index it keeps");
    if (i != slots.size() - 1) {
        std::swap(slots[i], slots.back());
        slots[i]->index = i;
    }
    slots.pop_back();
}

}  // namespace platform::detail
