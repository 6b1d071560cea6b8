#pragma once
// The level controller of the ending scene: play starts at once with its hint.

#include "game_flow/GestorMapa.h"

class GestorEndScen : public GestorMapa {
public:
    void InicioCasa() override;
    void ComienzaCasa() override;
    // The ending scene has no intro.
    void LanzaIntro() {}
    void OnFinishIntro() override {}
};
