#pragma once
// Shows a localization term in the Text on the same object, translated each time
// the object is switched on: a label that content writes as a term ("btnSkip")
// reads in the player's language, and a window opened after a language change
// shows the new one.

#include "platform/core/Component.h"

#include <string>

namespace platform {

class Localize : public Behaviour {
public:
    std::string term;

    void OnEnable() override;
    // Shows the term's translation now.
    void OnLocalize();
};

}  // namespace platform
