/*
 * Builds a clip from the header of a RIFF/WAVE file and registers that as the loader for ".wav"
 * assets. The parser walks the chunks in file order: 'fmt ' supplies the rate and frame size, and
 * the first 'data' chunk after it ends the walk, its size giving the length without a sample being
 * read. Input it rejects leaves by DataError, so callers never get a null clip.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Reflection.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

// WAV numbers are little-endian, so building them byte by byte works on any host: 44 AC 00 00
// (hex) gives 44100. The top byte is widened to unsigned first because 128 or more shifted by 24
// does not fit a signed 32-bit int.
uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromWavFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file + ": the sound file cannot be read");
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        throw DataError(file + ": not a WAV file (no RIFF/WAVE header)");

    int format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    for (;;) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8))
            throw DataError(file + ": the WAV file has no 'data' chunk");
        const uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16))
                throw DataError(file + ": the WAV 'fmt ' chunk is too short");
            format = U16(fmt);
            channels = U16(fmt + 2);
            rate = U32(fmt + 4);
            blockAlign = U16(fmt + 12);
            bits = U16(fmt + 14);
            haveFormat = true;
            // Skips the rest of the chunk and the pad byte that follows an odd size: 16 skips
            // nothing, 18 skips 2. Without it the next chunk header would be read from the wrong
            // place.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) throw DataError(file + ": the WAV 'data' chunk comes before 'fmt '");
            // 1 = integer PCM, 3 = IEEE float, 0xFFFE = extensible (PCM or float inside).
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool flt = format == 3 && bits == 32;
            if (!(pcm || flt || format == 0xFFFE))
                throw DataError(file + ": unsupported WAV encoding (format " + std::to_string(format) + ", " +
                                std::to_string(bits) + " bits); write PCM or 32-bit float");
            if (channels < 1 || rate == 0 || blockAlign == 0)
                throw DataError(file + ": the WAV header has no channels or no sample rate");
            auto clip = std::make_unique<AudioClip>();
            clip->file = file;
            clip->channels = channels;
            clip->frequency = static_cast<int>(rate);
            // The integer division counts whole frames and drops a partial one. With 4-byte frames
            // at 44100 Hz, 176400 bytes make 44100 frames, so 1 second. The check above rules out
            // a zero divisor.
            clip->length = static_cast<double>(size / static_cast<uint32_t>(blockAlign)) / rate;
            return clip;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
}

VELMOOR_ASSET(AudioClip, Asset) {}

namespace {
// The variable exists only so that its initializer registers the loader during static
// initialization.
[[maybe_unused]] const bool wavLoader = [] {
    AssetDatabase::RegisterLoader(
        ".wav", [](const std::string& path, const std::string& file) -> std::unique_ptr<Asset> {
            auto clip = AudioClip::FromWavFile(file);
            clip->SetName(std::filesystem::path(path).stem().string());
            return clip;
        });
    return true;
}();
}  // namespace

}  // namespace platform
