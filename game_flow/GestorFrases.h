#pragma once
// The numbered story lines of a cutscene, read from the localization table as
// category + line-set name + number ("Cutscene/" + set + "3"). The cutscene's track
// events call these.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class GestorFrases : public platform::Behaviour {
public:
    int32_t fraseEnd1 = 0;  // the last line shown or skipped
    std::string fraseSumada;
    std::string category = "Cutscene/";

    // The term of the next line, advancing the counter.
    std::string PreparaString();
    // The next line, translated, on the hint line.
    void TMLFrase();
    // Skips a line.
    void TMLFraseBaja();
    void ResetFrase();
    void SacaFraseString(const std::string& texto);
    void AddSkip();
    void FinCinema();
};
