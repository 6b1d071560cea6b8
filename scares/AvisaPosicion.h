#pragma once
// A scripted camera shot that plays only while no entity is after the player, so a
// chased player keeps control to flee or hide. It also remembers the last entity
// seen in its volume while it is allowed to.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animation;
class AnimationClip;
class Collider;
}  // namespace platform

namespace orvane {
class CamController;
}

class StateController;

class AvisaPosicion : public platform::Behaviour {
public:
    static constexpr int32_t kEntityLayer = 13;

    bool puedoAvisar = false;
    platform::Ref<StateController> otherState;  // the last entity seen in the volume
    platform::Ref<orvane::CamController> mCamCtrl;
    platform::Ref<platform::Animation> mAnim;  // moves the camera through the shot
    platform::Ref<platform::AnimationClip> mmclAnim;

    void ActivaVideo();
    void FinVideoHide();
    void QuitaFade();
    void Investiga() {}

    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerStay(platform::Collider* other) override;

private:
    void Avisa(platform::Collider* other);
};
