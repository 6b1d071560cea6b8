#pragma once
// Marks the player object: every other component finds the player, its head, feet
// and eye point through OrviPlayer::Instance().

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace orvane {

class OrviPlayer : public platform::Behaviour {
public:
    static OrviPlayer* Instance() { return instance; }

    platform::Ref<platform::Transform> head;
    platform::Ref<platform::Transform> Pies;   // feet
    platform::Ref<platform::Transform> mEyes;  // eye point the camera follows
    bool muriendo = false;                     // the dying sequence has begun

    void Awake() override;
    void OnDestroy() override;

private:
    static OrviPlayer* instance;
};

}  // namespace orvane
