#pragma once
// Gathers an entity's scare references on its first frame; it has no behaviour.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
}

namespace orvane {
class CamController;
class ControlPlayer;
}  // namespace orvane

class StateController;

class CtrlJumpscare : public platform::Behaviour {
public:
    platform::Ref<StateController> mCtroler;
    platform::Ref<orvane::CamController> gameCamera;
    platform::Ref<orvane::ControlPlayer> mCtrl;
    platform::Ref<platform::GameObject> player;

    void Jumpscare1() {}
    void ResetAgent() {}

    void Start() override;
};
