#pragma once
// An extra point that clears fog around it, as the player does, at every reveal step.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <vector>

class MapReveal : public platform::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    platform::Vec3 GetWorldPos() const;

    // Every live reveal point, in creation order.
    static const std::vector<MapReveal*>& GetAll();

private:
    static inline std::vector<MapReveal*> list_;
};
