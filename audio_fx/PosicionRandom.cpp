/*
 * A single draw in Start moves the object; an empty list or an unset entry leaves it where it
 * stands.
 */
#include "audio_fx/PosicionRandom.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

void PosicionRandom::Start() {
    if (!llave8 || posLlave8.empty()) return;
    // The list size is passed as an excluded upper bound: three places give index 0, 1 or 2.
    const platform::Transform* place =
        posLlave8[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(posLlave8.size())))].get();
    if (place) llave8->transform()->SetPosition(place->position());
}

VELMOOR_COMPONENT(PosicionRandom, platform::Behaviour) {
    type.Field("llave8", &PosicionRandom::llave8).Field("posLlave8", &PosicionRandom::posLlave8);
}
