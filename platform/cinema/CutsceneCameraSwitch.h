#pragma once
// The switch that hands a camera to cutscenes: enabled while a cinematic drives
// the camera, disabled in play, when the game's own camera control has it. Put it
// on the camera (or on an object above it); a director's Camera tracks move that
// camera only while the switch is enabled, so switching it off mid-cutscene gives
// the camera straight back. Game code reads it through enabled() and flips it with
// SetEnabled, as any behaviour.

#include "platform/core/Component.h"

namespace platform {

class CutsceneCameraSwitch : public Behaviour {};

}  // namespace platform
