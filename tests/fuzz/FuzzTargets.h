#pragma once
// The bodies of the fuzz targets, each given one input of any bytes. A fuzz program
// runs one of them under libFuzzer (FuzzMain.cpp); the fuzz suite replays the inputs
// kept under tests/data/fuzz/<name>/ through the same bodies, so what a fuzzer found
// stays fixed in builds without clang. A body returns after a clean refusal or a
// clean read; anything else (a crash, an exception of the wrong kind, a broken
// promise) is a finding.

#include <string>
#include <string_view>

namespace velmoor_fuzz {

void NrbfDecoder(std::string_view input);
void MapJson(std::string_view input);
void SceneFile(std::string_view input);
void LevelFile(std::string_view input);
void InputBindings(std::string_view input);
void Localization(std::string_view input);
void InputScript(std::string_view input);

// Stops the run as a crash would, so that libFuzzer keeps the input.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

// For the bodies that need the engine: one headless engine for the whole run, the
// real content, the log off the console and player data in a temporary folder,
// which it returns (a body may keep files of its own there).
const std::string& UseEngine();

}  // namespace velmoor_fuzz
