#pragma once
// Where the map view centres when the level has no player icon.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

class MapCenter : public platform::Behaviour {
public:
    void Awake() override;

    platform::Vec3 GetWorldPos() const;

    // The last one created, nullptr when none lives.
    static MapCenter* Get();

private:
    static inline platform::Ref<MapCenter> instance_;
};
