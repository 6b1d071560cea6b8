#pragma once
// The level controller's base: the hooks through which the level core, the game
// controller and the rewards service run a level's script. Each does nothing here;
// a level's own controller (GestorCasa for the ordinary levels) overrides what it
// scripts.

#include "platform/core/Component.h"

class GestorMapa : public platform::Behaviour {
public:
    // The level opening, called by the level core once the level is built.
    virtual void InicioCasa() {}
    // End of the intro cinematic (or its skip).
    virtual void OnFinishIntro() {}
    // Start of play.
    virtual void ComienzaCasa() {}
    // The guide path to the exit was granted.
    virtual void VideoVistoPAth() {}
    virtual void GameOver() {}
    virtual void BadEnding() {}
    virtual void ReturnVideo() {}
    virtual void ReturnNoVideo() {}
};
