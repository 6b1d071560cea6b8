#pragma once
// The game-community service: its welcome notification shown a few seconds after
// start, and its main view opened from the community button.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <string>

class KTGestor : public platform::Behaviour {
public:
    std::string tp_id = "welgift";  // the welcome notification's placement

    // Opens the community's main view.
    void Welcome();

    void Start() override;

private:
    platform::Routine ShowWelcomeLater();
};
