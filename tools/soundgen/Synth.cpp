/*
 * Makes and shapes mono float samples, then stores them as 16-bit WAV. Noise and Biquad carry
 * state from one sample to the next, so the order of calls decides the output, while the envelopes
 * and Drive depend on their arguments alone. The buffer functions work in place, and Mix and
 * FoldLoop may also change the length. WriteWav clips whatever lies beyond -1 to 1, so levels have
 * to be settled before it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace soundgen {

// The state must not be zero, or it would stay zero; the constructor replaces a zero seed. The top
// 24 bits fit a float exactly, so the result stays below 1.
float Noise::Uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

// Replaces only the coefficients and keeps the sample history, so a sweep continues without a
// restart. The cutoff is held to 10..19845 Hz, below half the sample rate; q must not be zero.
void Biquad::Set(float hz, float q) {
    const float w = kTwoPi * std::clamp(hz, 10.0f, kRate * 0.45f) / kRate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    float b0 = 0, b1 = 0, b2 = 0;
    switch (type_) {
        case Type::LowPass:
            b0 = (1 - c) / 2;
            b1 = 1 - c;
            b2 = (1 - c) / 2;
            break;
        case Type::HighPass:
            b0 = (1 + c) / 2;
            b1 = -(1 + c);
            b2 = (1 + c) / 2;
            break;
        case Type::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    // Dividing by a0 here saves operator() a division per sample.
    const float a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::operator()(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float AttackDecay(float t, float attack, float decay) {
    if (t < 0) return 0;
    // With a zero attack this branch is never taken, so nothing divides by zero.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Hump(float t, float start, float length) {
    if (t < start || t > start + length) return 0;
    return 0.5f - 0.5f * std::cos(kTwoPi * (t - start) / length);
}

void Mix(Buffer& target, const Buffer& source, float atSeconds, float gain) {
    const size_t at = SampleOf(atSeconds);
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[at + i] += source[i] * gain;
}

void Normalize(Buffer& buffer, float peak) {
    float loudest = 0;
    for (float s : buffer) loudest = std::max(loudest, std::abs(s));
    // A silent or empty buffer has no peak to divide by.
    if (loudest <= 0) return;
    for (float& s : buffer) s *= peak / loudest;
}

void FoldLoop(Buffer& buffer, float loopSeconds) {
    const size_t loop = SampleOf(loopSeconds);
    if (buffer.size() <= loop) {
        buffer.resize(loop, 0.0f);
        return;
    }
    // With 10 samples and a loop of 8, samples 8 and 9 fold onto 0 and 1. Sample 0 becomes the old
    // sample 8, which followed sample 7, so the wrap is continuous. A tail longer than the loop is
    // cut to one loop length.
    const size_t tail = std::min(buffer.size() - loop, loop);
    for (size_t i = 0; i < tail; ++i) {
        // Equal-power cross-fade from the ringing tail into the opening.
        const float w = static_cast<float>(i) / static_cast<float>(tail);
        buffer[i] = buffer[i] * std::sin(w * kPi / 2) + buffer[loop + i] * std::cos(w * kPi / 2);
    }
    buffer.resize(loop);
}

void FadeOut(Buffer& buffer, float seconds) {
    const size_t n = std::min(buffer.size(), SampleOf(seconds));
    // Runs backwards from the last sample, which gets gain 0; with n = 4 the gains are 0, 0.25,
    // 0.5, 0.75.
    for (size_t i = 0; i < n; ++i)
        buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

// The divisor keeps an input of 1 at 1 for any nonzero amount.
float Drive(float x, float amount) {
    return std::tanh(x * amount) / std::tanh(amount);
}

void WriteWav(const std::string& path, const Buffer& buffer) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(path + ": cannot be written");
    // Shifting puts the low byte first whatever the host's byte order, as WAV requires.
    auto u32 = [&](uint32_t v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.write(b, 4);
    };
    auto u16 = [&](uint16_t v) {
        const char b[2] = {char(v), char(v >> 8)};
        out.write(b, 2);
    };
    const auto bytes = static_cast<uint32_t>(buffer.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 36 header bytes plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // integer PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamping comes before the conversion so that loud samples clip instead of wrapping: 1.5
    // becomes 32767.
    for (float s : buffer)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    if (!out) throw std::runtime_error(path + ": writing failed");
}

}  // namespace soundgen
