/*
 * Turns each enable into an impulse on mBody and each collision into a 3D sound.
 */
#include "puzzles/AddForce.h"

#include "audio_fx/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

void AddForce::OnEnable() {
    // An impulse changes speed by empuje divided by mass: 2 on a 4 kg body adds 0.5 m/s.
    if (mBody) mBody->AddForce(transform()->right() * empuje, platform::ForceMode::Impulse);
}

void AddForce::OnCollisionEnter(const platform::Collision&) {
    // The check looks at the body on this object, not at mBody; with no body here the sound still
    // plays.
    const platform::Rigidbody* own = GetComponent<platform::Rigidbody>();
    if (own && own->isKinematic) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido3D(impactSounds, gameObject());
}

VELMOOR_COMPONENT(AddForce, platform::Behaviour) {
    type.Field("mBody", &AddForce::mBody)
        .Field("empuje", &AddForce::empuje)
        .Field("impactSounds", &AddForce::impactSounds);
}
