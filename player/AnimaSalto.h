#pragma once
// The ladder climb as a canned shot, on the camera: the player is put at the top at
// once, the camera glides down to the foot of the ladder and plays a climbing clip,
// and the clip's end event (EndAnima) hands the view back at the top.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace platform {
class Animation;
class Transform;
}  // namespace platform

namespace orvane {

class CamController;

class AnimaSalto : public platform::Behaviour {
public:
    static constexpr float kDefaultWaitTime = 1.0f;

    platform::Ref<CamController> mCam;
    platform::Ref<platform::Animation> mAnim;             // plays the climbing clips
    bool animando = false;                                // read by nothing
    bool inPosicion = false;                              // read by nothing
    platform::Ref<platform::Transform> TransformDestino;  // read by nothing
    float Tiempo = 0.0f;                                  // read by nothing
    float Velocidad = 0.0f;                               // read by nothing
    int32_t numescalera = 0;                              // which climbing clip, 1 to 4
    float elapsedTime = 0.0f;                             // into the glide
    float waitTime = kDefaultWaitTime;                    // seconds the glide takes

    // The climbing clip for a ladder's number; null for one outside 1 to 4.
    static const char* ClimbClip(int32_t numEscala);

    void SubeEscalera(platform::Transform* posIni, platform::Transform* posEnd, int32_t numEscala);
    void EndAnima();

    // The camera controller and clip player default to the ones on this object.
    void Awake() override;

private:
    platform::Routine GlideTo(platform::Ref<platform::Transform> target);
};

}  // namespace orvane
