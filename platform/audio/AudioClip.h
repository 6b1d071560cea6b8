#pragma once
// A sound file as the audio system knows it: where it is and how long it plays.
// Loading a clip reads only the file's header; the back end that plays it decodes
// the samples itself, so headless runs never hold sound data in memory.
// Clips are assets named by their content path ("audio/sfx/heartbeat.wav").

#include "platform/core/Asset.h"

#include <string>

namespace platform {

class AudioClip : public Asset {
public:
    // The file on disk, resolved through Content::Path.
    std::string file;
    double length = 0;  // seconds at pitch 1
    int frequency = 0;  // samples per second
    int channels = 0;

    // Reads a RIFF/WAVE header (PCM 8/16/24/32-bit or 32-bit float).
    // Throws DataError naming the file when it is not a WAV file it can play.
    static std::unique_ptr<AudioClip> FromWavFile(const std::string& file);
};

}  // namespace platform
