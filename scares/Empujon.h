#pragma once
// A push: level content throws the player back. The look and the controls go, a
// body flies off in an explosion, the player slides to a spot in front of a door,
// the camera falls, the screen goes black and the player wakes at the level's start
// point with control back, about 3.45 s after the push began. It costs no life and
// leaves the entities alone.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

class Empujon : public platform::Behaviour {
public:
    platform::Ref<platform::Rigidbody> m_Rigidbody;   // the body the push throws
    float power = 50.0f;                              // explosion force
    float radio = 2.0f;                               // explosion radius, metres
    platform::Ref<platform::Transform> posdoorFront;  // where the player is put
    // The player's pose when the slide starts.
    platform::Vec3 startpost{0.0f};
    platform::Quat startrotas = platform::Rotation::identity();
    float elapsedTime = 0.0f;
    float waitTime = 0.1f;  // seconds the slide lasts

    void QuitoControl();
    void SigueTodo();
    void FirstTeleport(platform::Transform* posDestino);
    void FraseLore();

private:
    platform::Routine Desplaza(platform::Ref<platform::Transform> destino);
    platform::Routine Caida();
};
