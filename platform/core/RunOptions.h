#pragma once
// What the command line asked of a run of the game.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct RunOptions {
    bool headless = false;
    std::optional<int> frames;      // stop after this many frames
    std::optional<double> seconds;  // or after this much frame-clock time
    // Every frame's length, so runs replay exactly; headless runs default to 1/60 s,
    // windowed ones measure real time unless given.
    std::optional<double> frameTime;
    std::optional<uint32_t> seed;
    std::string scene;    // start scene; "" = the project's
    std::string logFile;  // "" = velmoor.log in the data folder
    std::string inputFile;
    std::string home;     // moves config and data folders
    std::string content;  // content folder override
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::string screenshot;  // windowed: write the last frame here and exit
};

}  // namespace platform
