/*
 * Keeps one static pointer to the player component, set by the first Awake; a later duplicate
 * destroys its whole game object.
 */
#include "player/OrviPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace orvane {

OrviPlayer* OrviPlayer::instance = nullptr;

void OrviPlayer::Awake() {
    if (instance && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void OrviPlayer::OnDestroy() {
    // A duplicate was never stored, so its teardown must leave the pointer alone.
    if (instance == this) instance = nullptr;
}

VELMOOR_COMPONENT(OrviPlayer, platform::Behaviour) {
    type.Field("head", &OrviPlayer::head)
        .Field("Pies", &OrviPlayer::Pies)
        .Field("mEyes", &OrviPlayer::mEyes)
        .Field("muriendo", &OrviPlayer::muriendo);
}

}  // namespace orvane
