#pragma once
// A small audio world for tests: short silent clips of known lengths in a temporary
// content folder, the groups and playlists that name them, and an Audio system on
// the recording back end.

#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "support/TestSupport.h"

#include <string>

namespace velmoor_test {

// A silent 16-bit WAV file of `seconds` (mono, 8 kHz: small and exact).
std::string SilentWav(double seconds, int channels = 1);

class AudioTest : public EngineTest {
protected:
    // `groups` and `playlists` are the two content files' text.
    void MakeAudio(const std::string& groups, const std::string& playlists = R"({"playlists": {}})");
    // Frames of 1/60 s until `seconds` passed.
    void Seconds(double seconds) { engine->RunSeconds(seconds); }

    platform::Audio* audio = nullptr;
    platform::RecordingAudioBackend* record = nullptr;
};

}  // namespace velmoor_test
