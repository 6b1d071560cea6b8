#pragma once
// A full-screen pass on a camera's picture. Put a subclass on a camera's object:
// every frame that camera draws, it draws into `source` instead of its target and
// each enabled effect, in component order, turns `source` into `destination`
// (usually with Graphics::Blit through a material). The last effect's destination
// is the camera's own target: its target texture, or nullptr for the screen.
// Headless runs call the effects too, with textures that have no pixels, so an
// effect's bookkeeping (random draws, timers) runs the same with or without a window.

#include "platform/core/Component.h"

namespace platform {

class Texture;

class ImageEffect : public Behaviour {
public:
    virtual void OnRenderImage(Texture* source, Texture* destination) = 0;
};

}  // namespace platform
