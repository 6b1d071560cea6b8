/*
 * Builds silent WAV files byte by byte and sets up an Audio system on a recording back end. A test
 * writes its clips into the content folder first, then calls MakeAudio, which adds the group and
 * playlist files, loads them and sets `audio` and `record`.
 */
#include "AudioTestSupport.h"

#include "platform/audio/SoundLibrary.h"

#include <cstdint>
#include <memory>

namespace velmoor_test {

std::string SilentWav(double seconds, int channels) {
    const uint32_t rate = 8000;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    // Two bytes per sample and channel: half a second of mono is 4000 frames and 8000 bytes, and
    // the RIFF size becomes 8036.
    const uint32_t bytes = frames * 2 * static_cast<uint32_t>(channels);
    std::string out;
    // WAV numbers are little-endian, so the lowest byte goes first.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint32_t v) {
        for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    out += "RIFF";
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<uint32_t>(channels));
    u32(rate);
    u32(rate * 2 * static_cast<uint32_t>(channels));
    u16(2 * static_cast<uint32_t>(channels));
    u16(16);
    out += "data";
    u32(bytes);
    out.append(bytes, '\0');
    return out;
}

void AudioTest::MakeAudio(const std::string& groups, const std::string& playlists) {
    if (!content) UseTempContent();
    content->Write("audio/sound_groups.json", groups);
    content->Write("audio/playlists.json", playlists);
    audio = engine->AddSystem(std::make_unique<platform::Audio>(
        std::make_unique<platform::RecordingAudioBackend>(), platform::SoundLibrary::LoadContent(), 7));
    record = audio->recording();
}

}  // namespace velmoor_test
