#pragma once
// A headless run played by the bot (velmoor --headless --bot): frames of the fixed
// length until the level is left by its exit, the deaths run out or the time limit
// of the frame clock passes, then one JSON line on standard output:
//   {"level": "Nivel1", "outcome": "exit", "seconds": 212.4, "deaths": 0}

#include "platform/app/Runner.h"

#include <string>

struct BotLimits {
    double seconds = 600.0;  // of the frame clock
    int deaths = 3;          // continued; one more ends the run
};

class BotRun {
public:
    // The frame driver for Runner::Run.
    static platform::FrameDriver Driver(BotLimits limits);
    static std::string ResultLine(const std::string& level, const char* outcome, double seconds, int deaths);
};
