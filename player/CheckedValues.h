#pragma once
// Scene values a component cannot work with (a divisor or a duration of zero or
// less, a number that is not a number) would break it for good: an infinite height,
// a move that never ends, a battery that never empties. Components check such
// fields when they wake and keep a safe value instead, with one warning that names
// the component, the object, the field and what it must be.

namespace platform {
class Component;
}

namespace orvane {

// Keeps `value` when it is a positive, finite number; else warns and sets `safe`.
void KeepPositive(const platform::Component& owner, const char* type, const char* field, float& value,
                  float safe);
// Keeps `value` when it is a finite number; else warns and sets `safe`.
void KeepFinite(const platform::Component& owner, const char* type, const char* field, float& value,
                float safe);

}  // namespace orvane
