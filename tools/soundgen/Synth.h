#pragma once
// Small building blocks for synthesising the game's sounds: a seeded noise source,
// filters, envelopes, loop folding and a 16-bit WAV writer. Everything is
// deterministic: the same program writes the same files on every build.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

using Buffer = std::vector<float>;

inline Buffer Silence(float seconds) {
    return Buffer(static_cast<size_t>(seconds * kRate), 0.0f);
}
inline float TimeOf(size_t sample) {
    return static_cast<float>(sample) / kRate;
}
inline size_t SampleOf(float seconds) {
    return static_cast<size_t>(seconds * kRate);
}

// xorshift32: tiny, fast and the same everywhere.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Uniform();  // [0, 1)
    float Bipolar() { return 2.0f * Uniform() - 1.0f; }

private:
    uint32_t state_;
};

// Robert Bristow-Johnson's biquad; the cutoff may move every sample.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };
    Biquad(Type type, float hz, float q = 0.707f) : type_(type) { Set(hz, q); }
    void Set(float hz, float q);
    float operator()(float x);

private:
    Type type_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Rises linearly over `attack` seconds, then decays exponentially (1/e after `decay`).
float AttackDecay(float t, float attack, float decay);
// 0 outside [start, start + length]; a raised-cosine hump inside.
float Hump(float t, float start, float length);

// Adds `source` into `target` from `atSeconds`, scaled, growing `target` as needed.
void Mix(Buffer& target, const Buffer& source, float atSeconds, float gain = 1.0f);
// Scales so the loudest sample reaches `peak`.
void Normalize(Buffer& buffer, float peak);
// Turns a rendering longer than `loopSeconds` into a seamless loop of exactly that
// length: what rings past the end is cross-faded into the start.
void FoldLoop(Buffer& buffer, float loopSeconds);
// Fades the last `seconds` to silence, so a one-shot never ends on a click.
void FadeOut(Buffer& buffer, float seconds);
// Soft saturation, for grit.
float Drive(float x, float amount);

// Mono 16-bit PCM at kRate. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::string& path, const Buffer& buffer);

}  // namespace soundgen
