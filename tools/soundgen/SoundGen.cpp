// Writes the game's sound effects and music loops as WAV files:
//   soundgen OUTPUT_DIR
// creates OUTPUT_DIR/audio/sfx/*.wav and OUTPUT_DIR/audio/music/*.wav. Every sound
// is synthesised from a fixed seed, so builds are reproducible; the whole set takes
// a second or two. content/audio/sound_groups.json and playlists.json name the files.

#include "Synth.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace soundgen;

namespace {

// A sine whose pitch glides from f0 towards f1 (1/e of the way after `glide` s),
// with an attack of a few milliseconds and an exponential decay.
Buffer Thump(float f0, float f1, float glide, float decay, float length, float attack = 0.003f) {
    // The decay and `length` are separate settings: the envelope shapes the fall in level, while
    // `length` fixes where the buffer stops.
    Buffer b = Silence(length);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        // At t = `glide` the pitch still has 1/e, about 37%, of the interval left to cover: from
        // 140 to 85 Hz with a glide of 0.02 it has reached about 105 Hz after 20 ms. `glide`
        // divides, so it must not be zero.
        const float f = f1 + (f0 - f1) * std::exp(-t / glide);
        // The phase is summed sample by sample because the pitch changes; computing it as f * t
        // would make the heard pitch differ from f.
        phase += kTwoPi * f / kRate;
        b[i] = std::sin(phase) * AttackDecay(t, attack, decay);
    }
    return b;
}

// Filtered noise with an attack-decay envelope.
Buffer Burst(Noise& noise, Biquad::Type type, float hz, float q, float attack, float decay, float length) {
    Buffer b = Silence(length);
    // The filter is created per call, so its state starts fresh for every burst, while `noise` is
    // the caller's and moves on. Adding or removing a burst therefore changes all later draws from
    // the same generator.
    Biquad filter(type, hz, q);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = filter(noise.Bipolar()) * AttackDecay(TimeOf(i), attack, decay);
    return b;
}

// A struck bell or chime: inharmonic partials that die faster the higher they are.
Buffer Bell(float hz, float decay, float length, float brightness = 0.5f) {
    static const float partials[][2] = {{1.0f, 1.0f}, {2.76f, 0.5f}, {5.40f, 0.25f}, {8.93f, 0.12f}};
    Buffer b = Silence(length);
    for (const auto& [ratio, level] : partials) {
        // `brightness` scales the overtones but leaves the fundamental alone. The exact comparison
        // with 1.0f works because the first ratio is that very literal.
        const float amp = level * (ratio == 1.0f ? 1.0f : brightness);
        // Dividing by the ratio shortens the higher partials: with a decay of 1.6 s, the one at
        // 5.40 gets about 0.3 s.
        const float d = decay / ratio;
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = TimeOf(i);
            b[i] += amp * std::sin(kTwoPi * hz * ratio * t) * AttackDecay(t, 0.002f, d);
        }
    }
    return b;
}

// Wood or a hinge rubbing: a train of stick-slip pulses whose rate wanders between
// two limits, rung through the resonances of a door panel.
Buffer Creak(Noise& noise, float length, float lowHz, float highHz, float panelHz) {
    Buffer b = Silence(length);
    Biquad body(Biquad::Type::BandPass, panelHz, 6.0f), bright(Biquad::Type::BandPass, panelHz * 2.4f, 8.0f);
    // `phase` counts cycles here, not radians, so a pulse is due each time it reaches 1. The rate
    // starts midway between the limits, at 175 for 90 and 260.
    float rate = (lowHz + highHz) / 2, phase = 0, drift = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // A leaky sum of noise: the factor just below 1 keeps pulling the drift back to zero, so
        // the rate wanders smoothly instead of jumping at each sample.
        drift = drift * 0.9995f + noise.Bipolar() * 0.02f;
        // The clamp keeps the accumulated rate inside the limits, and it requires lowHz <= highHz.
        rate = std::clamp(rate + drift, lowHz, highHz);
        phase += rate / kRate;
        float pulse = 0;
        if (phase >= 1) {
            // Taking away 1 rather than resetting to 0 keeps the fraction left over, so the pulse
            // spacing follows the rate on average.
            phase -= 1;
            pulse = 1.0f + 0.5f * noise.Bipolar();
        }
        // A little noise runs between the pulses too, so the two resonances are never fed pure
        // silence.
        const float x = pulse + 0.05f * noise.Bipolar();
        b[i] = (body(x) + 0.6f * bright(x)) * Hump(TimeOf(i), 0, length);
    }
    return b;
}

// A steady tone with straight ramps of 4 ms at the start and 10 ms at the end, so it neither
// starts nor stops with a click. A squareness of 0 leaves a plain sine; above that the sine is
// driven harder, by 9 at a squareness of 1.
Buffer Beep(float hz, float length, float squareness = 0) {
    Buffer b = Silence(length);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        const float s = std::sin(kTwoPi * hz * t);
        const float tone = squareness > 0 ? Drive(s, 1.0f + 8.0f * squareness) : s;
        b[i] = tone * std::min(1.0f, t / 0.004f) * std::min(1.0f, (length - t) / 0.01f);
    }
    return b;
}

// --- Footsteps: a heel and a toe, each shaped by the floor ---

Buffer Footstep(const std::string& floor, uint32_t variant) {
    // The seed depends on the variant and on the length of the floor's name, not its letters.
    // "cemento" and "moqueta" both have seven, so the same variant starts from the same noise on
    // both, and the branches below make them differ.
    Noise noise(1000 + variant * 77 + static_cast<uint32_t>(floor.size()) * 13);
    // One jitter for the whole step, so heel and toe shift in pitch together.
    const float jitter = 1.0f + 0.08f * noise.Bipolar();
    Buffer step;
    for (int part = 0; part < 2; ++part) {
        // The heel lands at 0 because `part` is 0, but the draw is still made. Skipping it would
        // shift every later draw and change the sound.
        const float at = static_cast<float>(part) * (0.045f + 0.02f * noise.Uniform());
        const float level = part == 0 ? 1.0f : 0.55f;
        Buffer hit;
        if (floor == "madera") {
            hit = Thump(140 * jitter, 85 * jitter, 0.02f, 0.05f, 0.25f);
            Mix(hit, Burst(noise, Biquad::Type::BandPass, 520 * jitter, 5.0f, 0.001f, 0.06f, 0.2f), 0, 0.9f);
            // The third variant of the wooden step, written as step_madera_3.wav, also gets a
            // creaking board under the heel.
            if (variant == 2 && part == 0) Mix(hit, Creak(noise, 0.18f, 180, 320, 700), 0.05f, 0.35f);
        } else if (floor == "cemento") {
            hit = Burst(noise, Biquad::Type::HighPass, 1800 * jitter, 0.7f, 0.0005f, 0.018f, 0.15f);
            Mix(hit, Burst(noise, Biquad::Type::BandPass, 3200 * jitter, 1.5f, 0.004f, 0.05f, 0.18f), 0.01f,
                0.5f);
            Mix(hit, Thump(90, 60, 0.02f, 0.03f, 0.12f), 0, 0.4f);
        } else if (floor == "moqueta") {
            hit = Burst(noise, Biquad::Type::LowPass, 650 * jitter, 0.7f, 0.012f, 0.07f, 0.25f);
            Mix(hit, Thump(80, 55, 0.03f, 0.04f, 0.2f), 0, 0.5f);
        } else {  // water
            // Any name not matched above ends here, so a new floor without its own branch would
            // sound like water.
            hit = Burst(noise, Biquad::Type::BandPass, 1400 * jitter, 0.8f, 0.004f, 0.09f, 0.35f);
            for (int bubble = 0; bubble < 4; ++bubble) {
                const float f = 500 + 900 * noise.Uniform();
                Buffer chirp = Silence(0.06f);
                float phase = 0;
                for (size_t i = 0; i < chirp.size(); ++i) {
                    const float t = TimeOf(i);
                    // Each bubble chirps upwards: the factor 1 + 6t goes from 1 to 1.36 over the
                    // 0.06 s.
                    phase += kTwoPi * f * (1 + 6 * t) / kRate;
                    chirp[i] = std::sin(phase) * AttackDecay(t, 0.002f, 0.015f);
                }
                Mix(hit, chirp, 0.03f + 0.15f * noise.Uniform(), 0.25f);
            }
        }
        Mix(step, hit, at, level);
    }
    Normalize(step, 0.8f);
    return step;
}

// --- The body ---

Buffer Heartbeat() {
    Buffer b;
    // Two beats 0.8 s apart, each a strong thump followed 0.26 s later by a softer one.
    for (float beat : {0.0f, 0.8f}) {
        Mix(b, Thump(75, 42, 0.05f, 0.09f, 0.35f, 0.008f), beat, 1.0f);
        Mix(b, Thump(90, 50, 0.04f, 0.07f, 0.3f, 0.006f), beat + 0.26f, 0.6f);
    }
    // 1.6 s is two beats of 0.8 s, or 75 a minute, so the step from the last beat back to the
    // first keeps the same spacing. Change this together with the beat times.
    FoldLoop(b, 1.6f);
    Normalize(b, 0.9f);
    return b;
}

// Air through a throat: noise through two moving formants, swelling in and out.
Buffer Breathing(uint32_t seed, const std::vector<std::pair<float, float>>& breaths, float length,
                 float pitch) {
    Noise noise(seed);
    Buffer b = Silence(length);
    Biquad f1(Biquad::Type::BandPass, 900, 1.2f), f2(Biquad::Type::BandPass, 2200, 2.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        // Each pair in `breaths` is a start and a duration in seconds: {1.6, 1.6} runs from 1.6 to
        // 3.2 s. Even entries are inhaled and odd ones exhaled, so the order of the list matters,
        // and where two overlap the later one wins.
        const float t = TimeOf(i);
        float env = 0;
        bool inhale = true;
        for (size_t k = 0; k < breaths.size(); ++k)
            if (const float h = Hump(t, breaths[k].first, breaths[k].second); h > 0) {
                env = h;
                inhale = k % 2 == 0;
            }
        // Both formants move up on the inhale and down on the exhale: at pitch 1 the lower one is
        // centred near 1035 Hz breathing in and 765 Hz breathing out, before the small swell with
        // `env`.
        const float shift = inhale ? 1.15f : 0.85f;
        f1.Set(pitch * 900 * shift * (1 + 0.1f * env), 1.2f);
        f2.Set(pitch * 2200 * shift, 2.0f);
        const float x = noise.Bipolar();
        // Squaring the envelope makes the breath rise and fade more softly. Between breaths `env`
        // is 0, which silences the output while the filters keep running.
        b[i] = (f1(x) + 0.5f * f2(x)) * env * env;
    }
    Normalize(b, 0.7f);
    return b;
}

// A falling groan: a sawtooth that sinks in pitch while its low-pass closes, with a breath of
// noise that fades sooner than the voice.
Buffer Dying() {
    Noise noise(31);
    Buffer b = Silence(2.6f);
    Biquad low(Biquad::Type::LowPass, 800, 0.9f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        // The pitch drops two octaves in 2.4 s: 220 Hz at the start, 110 at 1.2 s and 55 at 2.4 s.
        const float f = 220 * std::pow(0.25f, t / 2.4f);
        phase += f / kRate;
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        // The cutoff falls from 1400 Hz to about 230 at 2.6 s. It would reach zero just past 3.1
        // s, so a longer buffer needs a gentler slope.
        low.Set(1400 - 450 * t, 0.9f);
        b[i] = (low(saw) + 0.2f * noise.Bipolar() * std::exp(-t)) * AttackDecay(t, 0.05f, 1.0f);
    }
    Normalize(b, 0.85f);
    return b;
}

// Noise and a low sawtooth go through two resonances, and a fast flutter in level gives the growl.
Buffer Roar() {
    Noise noise(41);
    Buffer b = Silence(2.2f);
    Biquad throat(Biquad::Type::BandPass, 320, 3.0f), mouth(Biquad::Type::BandPass, 650, 4.0f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        // The level flutters between 0.2 and 1.0 about 31 times a second; the inner 3 Hz sine
        // makes that rate uneven. It is applied before the drive, so it also changes how hard the
        // sound is driven.
        const float growl = 0.6f + 0.4f * std::sin(kTwoPi * 31 * t + 2 * std::sin(kTwoPi * 3 * t));
        phase += (78 + 6 * std::sin(kTwoPi * 5 * t)) / kRate;
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        const float x = noise.Bipolar() + 0.7f * saw;
        b[i] = Drive((throat(x) + mouth(x)) * growl * 2.0f, 2.5f) * AttackDecay(t, 0.2f, 0.8f);
    }
    Normalize(b, 0.9f);
    return b;
}

// --- The entities' voices ---

float Saw(float phase);

// A voiced sound: a buzz whose pitch glides from f0 to f1, through two formants
// (the shape of the mouth), with a little breath in it.
Buffer Voice(uint32_t seed, float f0, float f1, float length, float formant, float attack, float decay) {
    // The result is left at its raw level; callers mix it and then normalise the whole.
    Noise noise(seed);
    Buffer b = Silence(length);
    Biquad low(Biquad::Type::BandPass, formant, 2.5f), high(Biquad::Type::BandPass, formant * 2.6f, 4.0f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        // The pitch moves in a straight line and arrives at f1 at the end of the buffer, so
        // `length` also sets the speed of the glide. `phase` is in cycles, as Saw expects.
        phase += (f0 + (f1 - f0) * t / length) / kRate;
        const float x = Saw(phase) + 0.3f * noise.Bipolar();
        b[i] = (low(x) + 0.5f * high(x)) * AttackDecay(t, attack, decay);
    }
    return b;
}

// A giggle: short voiced pulses, each a little lower than the last.
Buffer Giggle(uint32_t seed, float hz, int pulses, float spacing, float formant) {
    Buffer b;
    for (int k = 0; k < pulses; ++k) {
        // Pulse k starts 10% above this pitch and falls to it. With hz = 330 the seventh pulse
        // settles near 251 Hz. The level also drops by 0.07 per pulse and would go negative from
        // the sixteenth, so keep `pulses` at 15 or fewer.
        const float f = hz * (1.0f - 0.04f * static_cast<float>(k));
        Mix(b,
            Voice(seed + static_cast<uint32_t>(k), f * 1.1f, f, spacing * 0.8f, formant, 0.01f,
                  spacing * 0.3f),
            static_cast<float>(k) * spacing, 1.0f - 0.07f * static_cast<float>(k));
    }
    Normalize(b, 0.8f);
    return b;
}

// A shriek: a voice forced high, with a scream's roughness.
Buffer Shriek(uint32_t seed, float from, float to, float length, float formant) {
    Buffer b = Voice(seed, from, to, length, formant, 0.02f, length * 0.6f);
    // The gain of 3 pushes the voice well into the drive, which supplies the roughness.
    for (float& x : b) x = Drive(x * 3.0f, 2.0f);
    Normalize(b, 0.9f);
    return b;
}

// The tall one: slow, deep breaths, a low chuckle, a roar forced through a grin.
Buffer SmilerTaunt() {
    return Giggle(91, 95, 6, 0.17f, 520);
}
// The shriek falls from 160 to 70 Hz, with a deep thump under its start. The shriek is already
// normalised, so the thump raises the sum and the level has to be set again.
Buffer SmilerKill() {
    Buffer b = Shriek(92, 160, 70, 1.6f, 700);
    Mix(b, Thump(60, 35, 0.08f, 0.3f, 0.8f, 0.005f), 0, 0.8f);
    Normalize(b, 0.95f);
    return b;
}
// The faceless one has no mouth: a muffled hum, and a high keening at the kill.
Buffer FacelingTaunt() {
    // One hum rises from 180 to 240 Hz, then three short ones fall back from 240 to 170, starting
    // at 1.0, 1.3 and 1.6 s. The first of them begins before the long hum has ended.
    Buffer b = Voice(93, 180, 240, 1.4f, 350, 0.2f, 0.6f);
    for (int k = 0; k < 3; ++k)
        Mix(b, Voice(94 + static_cast<uint32_t>(k), 240, 170, 0.35f, 350, 0.05f, 0.12f),
            1.0f + 0.3f * static_cast<float>(k), 0.6f);
    Normalize(b, 0.7f);
    return b;
}
// Unlike the taunt, the pitch climbs, from 700 to 1100 Hz, through a much higher formant.
Buffer FacelingKill() {
    return Shriek(97, 700, 1100, 1.4f, 1800);
}
// The party one: a blown party horn, a high giggle, and a horn blast over a scream.
Buffer PartyHorn(float length) {
    Buffer b = Silence(length);
    Biquad reed(Biquad::Type::BandPass, 1200, 1.5f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        phase += (440 + 30 * std::sin(kTwoPi * 7 * t)) / kRate;
        // A narrow pulse wave: 1.0 for 30% of the cycle and -0.4 for the rest. The two nearly
        // cancel on average (0.30 - 0.28), so there is little constant offset.
        b[i] = reed((phase - std::floor(phase)) < 0.3f ? 1.0f : -0.4f) * Hump(t, 0, length);
    }
    return b;
}
Buffer PartyTaunt() {
    Buffer b = PartyHorn(0.6f);
    // PartyHorn returns a raw level, so it is set here first; otherwise the balance with the
    // giggle would depend on the filter's gain.
    Normalize(b, 0.6f);
    Mix(b, Giggle(98, 330, 7, 0.12f, 1400), 0.65f, 0.8f);
    Normalize(b, 0.8f);
    return b;
}
// The scream starts 0.1 s into the horn blast and ends at 1.4 s, after the horn has stopped.
Buffer PartyKill() {
    Buffer b = PartyHorn(1.2f);
    Normalize(b, 0.7f);
    Mix(b, Shriek(99, 500, 300, 1.3f, 1300), 0.1f, 0.8f);
    Normalize(b, 0.95f);
    return b;
}
// Their feet: bare heavy soles, bare light padding, and squeaking rubber shoes.
Buffer EntityStep(uint32_t seed, float hz, float bright, float squeak) {
    Noise noise(seed);
    Buffer b = Thump(hz, hz * 0.6f, 0.02f, 0.06f, 0.3f, 0.002f);
    Mix(b, Burst(noise, Biquad::Type::LowPass, bright, 0.7f, 0.003f, 0.04f, 0.2f), 0, 0.7f);
    // A squeak of 0 means no squeak; otherwise it is the chirp's starting pitch in Hz, which rises
    // by 24% over its 0.12 s: 1800 ends near 2230.
    if (squeak > 0) {
        Buffer chirp = Silence(0.12f);
        float phase = 0;
        for (size_t i = 0; i < chirp.size(); ++i) {
            const float t = TimeOf(i);
            phase += kTwoPi * squeak * (1 + 2 * t) / kRate;
            chirp[i] = std::sin(phase) * Hump(t, 0, 0.12f);
        }
        Mix(b, chirp, 0.02f, 0.35f);
    }
    Normalize(b, 0.75f);
    return b;
}

// --- Doors and furniture ---

Buffer DoorOpen() {
    Noise noise(51);
    Buffer b = Burst(noise, Biquad::Type::BandPass, 2600, 4.0f, 0.0005f, 0.012f, 0.05f);  // the latch
    // The creak starts while the latch's 0.05 s burst is still ending, so the two run together
    // without a gap.
    Mix(b, Creak(noise, 1.1f, 90, 260, 820), 0.04f, 0.9f);
    Normalize(b, 0.8f);
    return b;
}

// The slam comes first, and 0.05 s later the latch falls into place as a narrow noise click with a
// faint metallic ring.
Buffer DoorClose() {
    Noise noise(52);
    Buffer b = Thump(95, 55, 0.03f, 0.12f, 0.6f);
    Mix(b, Burst(noise, Biquad::Type::LowPass, 400, 0.7f, 0.002f, 0.08f, 0.4f), 0, 0.8f);
    Mix(b, Burst(noise, Biquad::Type::BandPass, 2800, 5.0f, 0.0005f, 0.015f, 0.08f), 0.05f, 0.6f);
    Mix(b, Bell(2400, 0.05f, 0.15f, 0.2f), 0.05f, 0.15f);
    Normalize(b, 0.85f);
    return b;
}

// Three rattles 0.11 s apart, each 300 Hz higher in its noise than the one before, and each
// followed after 10 ms by a dull knock.
Buffer DoorLocked() {
    Noise noise(53);
    Buffer b;
    for (int rattle = 0; rattle < 3; ++rattle) {
        const float at = static_cast<float>(rattle) * 0.11f;
        Mix(b,
            Burst(noise, Biquad::Type::BandPass, 3400.0f + 300.0f * static_cast<float>(rattle), 6.0f, 0.0005f,
                  0.012f, 0.06f),
            at, 1.0f);
        Mix(b, Thump(180, 120, 0.01f, 0.03f, 0.1f), at + 0.01f, 0.5f);
    }
    Normalize(b, 0.8f);
    return b;
}

// A sliding drawer. The thump marks the end stop or the first pull: at 0.4 s when closing, as the
// slide dies away at 0.42 s, and at 0 when opening.
Buffer Slide(uint32_t seed, bool closing) {
    Noise noise(seed);
    Buffer b = Silence(0.5f);
    Biquad wood(Biquad::Type::BandPass, 450, 1.5f);
    float rumble = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        // A running average of the noise's size. The weights 0.995 and 0.005 add up to 1, so it
        // stays within the range of its input; below it varies the loudness slowly.
        rumble = rumble * 0.995f + 0.005f * std::abs(noise.Bipolar());
        b[i] = wood(noise.Bipolar()) * (0.5f + 6 * rumble) * Hump(t, 0, 0.42f);
    }
    Mix(b, Thump(150, 90, 0.02f, 0.04f, 0.12f), closing ? 0.4f : 0.0f, 0.8f);
    Normalize(b, 0.75f);
    return b;
}

// A hinge creak with a knock, placed like the one in Slide: near the end, at 0.45 s of 0.5, when
// closing, and at the start when opening.
Buffer Cabinet(uint32_t seed, bool closing) {
    Noise noise(seed);
    Buffer b = Creak(noise, 0.5f, 150, 320, 1100);
    Mix(b, Thump(170, 100, 0.02f, 0.05f, 0.2f), closing ? 0.45f : 0.0f, 0.9f);
    Normalize(b, 0.75f);
    return b;
}

// Clothes and cushions as the player climbs into furniture.
Buffer Rustle(uint32_t seed, float length) {
    Noise noise(seed);
    Buffer b = Silence(length);
    Biquad cloth(Biquad::Type::BandPass, 1800, 0.9f);
    float flutter = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // Now and then a high draw adds a kick of 0.016, which then fades by 0.2% a sample,
        // halving in about 350 samples. These irregular kicks make the cloth crumple instead of
        // hissing evenly.
        flutter = flutter * 0.998f + 0.002f * (noise.Uniform() > 0.97f ? 8.0f : 0.0f);
        b[i] = cloth(noise.Bipolar()) * flutter * Hump(TimeOf(i), 0, length);
    }
    Normalize(b, 0.6f);
    return b;
}

// --- Scares and events ---

Buffer JumpScareSting() {
    Noise noise(61);
    Buffer b = Silence(2.6f);
    // Neighbours such as 110 and 116.5, or 466 and 494, lie about a semitone apart, which gives
    // the chord its harshness.
    const float cluster[] = {110, 116.5f, 155, 233, 311, 466, 494};
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        float x = 0;
        for (float f : cluster) {
            // The wobble multiplies the elapsed time, so it grows deeper as the sound goes on. All
            // seven notes share it and bend together.
            const float p = f * t * (1 + 0.003f * std::sin(kTwoPi * 6 * t));
            x += 2 * (p - std::floor(p)) - 1;
        }
        // Because the phase holds 400 * t * t, the sweep's pitch is 1500 + 800t Hz: 1500 at the
        // start and 3580 at 2.6 s, before the 9 Hz vibrato.
        const float screech = std::sin(kTwoPi * (1500 * t + 400 * t * t) + 3 * std::sin(kTwoPi * 9 * t));
        // The noise fades to 1/e in 0.125 s, so it sharpens the opening and then leaves the chord
        // and the screech.
        b[i] = Drive(0.25f * x + 0.6f * screech + 0.8f * noise.Bipolar() * std::exp(-t * 8), 3.0f) *
               AttackDecay(t, 0.004f, 0.9f);
    }
    Normalize(b, 0.95f);
    return b;
}

// A 1 ms attack and a short high-passed burst give the blow its edge; the thump carries the
// weight.
Buffer Hit() {
    Noise noise(71);
    Buffer b = Thump(110, 50, 0.03f, 0.1f, 0.5f, 0.001f);
    Mix(b, Burst(noise, Biquad::Type::HighPass, 1200, 0.7f, 0.0005f, 0.02f, 0.1f), 0, 0.8f);
    Normalize(b, 0.9f);
    return b;
}

// Noise through a band whose centre moves in a straight line: from 400 to 2200 Hz it passes 1300
// halfway. The filter is retuned at every sample so the sweep has no steps.
Buffer Whoosh(uint32_t seed, float length, float from, float to) {
    Noise noise(seed);
    Buffer b = Silence(length);
    Biquad band(Biquad::Type::BandPass, from, 1.5f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        band.Set(from + (to - from) * t / length, 1.5f);
        b[i] = band(noise.Bipolar()) * Hump(t, 0, length);
    }
    Normalize(b, 0.75f);
    return b;
}

// A body landing in three impacts, at 0, 0.13 and 0.3 s. The later thumps have half the weight,
// but the noise keeps its level.
Buffer Fall() {
    Noise noise(81);
    Buffer b;
    for (float at : {0.0f, 0.13f, 0.3f}) {
        Mix(b, Thump(70, 40, 0.04f, 0.12f, 0.5f, 0.002f), at, at == 0 ? 1.0f : 0.5f);
        Mix(b, Burst(noise, Biquad::Type::LowPass, 500, 0.7f, 0.002f, 0.1f, 0.4f), at, 0.7f);
    }
    Normalize(b, 0.9f);
    return b;
}

Buffer Alert() {
    Buffer b = Silence(1.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        // The phase is f * t with f itself rising, so the heard pitch climbs faster than f: from
        // 400 Hz to roughly 1350 at the end, while f only reaches 800.
        const float f = 400 * std::pow(2.0f, t);
        b[i] = std::sin(kTwoPi * f * t) * (0.6f + 0.4f * std::sin(kTwoPi * 12 * t)) * Hump(t, 0, 1.0f);
    }
    Normalize(b, 0.7f);
    return b;
}

// Rings the notes one after another, each left to overlap the next. Every bell is cut to the time
// remaining, so all end at `length`, which must be later than the last start: four notes 0.25 s
// apart in 1.8 s leave the last one 1.05 s.
Buffer Motif(const std::vector<float>& notes, float spacing, float decay, float length) {
    Buffer b = Silence(length);
    for (size_t k = 0; k < notes.size(); ++k)
        Mix(b, Bell(notes[k], decay, length - static_cast<float>(k) * spacing, 0.4f),
            static_cast<float>(k) * spacing);
    Normalize(b, 0.7f);
    return b;
}

// A valve knocks, then 0.05 s later high-passed noise swells in over 50 ms and dies away.
Buffer Hiss() {
    Noise noise(91);
    Buffer b = Thump(120, 70, 0.02f, 0.06f, 0.3f);
    Mix(b, Burst(noise, Biquad::Type::HighPass, 3000, 0.7f, 0.05f, 0.45f, 1.5f), 0.05f, 0.7f);
    Normalize(b, 0.75f);
    return b;
}

Buffer Paper() {
    Noise noise(101);
    Buffer b = Silence(0.3f);
    for (int crackle = 0; crackle < 7; ++crackle)
        Mix(b,
            Burst(noise, Biquad::Type::BandPass, 2500 + 2500 * noise.Uniform(), 1.2f, 0.001f, 0.012f, 0.04f),
            0.25f * noise.Uniform(), 0.5f + 0.5f * noise.Uniform());
    Normalize(b, 0.6f);
    return b;
}

// Notes start each + gap seconds apart: with 0.09 and 0.05 they fall at 0, 0.14 and 0.28 s.
Buffer Beeps(const std::vector<float>& notes, float each, float gap, float squareness) {
    Buffer b;
    for (size_t k = 0; k < notes.size(); ++k)
        Mix(b, Beep(notes[k], each, squareness), static_cast<float>(k) * (each + gap));
    Normalize(b, 0.6f);
    return b;
}

Buffer Pipes() {
    Noise noise(111);
    Buffer b = Silence(3.0f);
    Biquad rumble(Biquad::Type::LowPass, 220, 0.8f), ring1(Biquad::Type::BandPass, 350, 12),
        ring2(Biquad::Type::BandPass, 720, 14);
    for (size_t i = 0; i < b.size(); ++i) {
        // The same noise sample feeds all three filters, so the rumble and the two narrow
        // resonances sound like one source.
        const float x = noise.Bipolar();
        b[i] = (rumble(x) * 2 + ring1(x) + 0.6f * ring2(x)) * Hump(TimeOf(i), 0, 3.0f);
    }
    Normalize(b, 0.75f);
    return b;
}

// The noise band is tied to the thump's pitch, five times as high: 1100 Hz for a knock at 220. One
// number therefore sets the apparent size of the object.
Buffer Knock(uint32_t seed, float hz, float length) {
    Noise noise(seed);
    Buffer b = Thump(hz, hz * 0.6f, 0.02f, 0.04f, length);
    Mix(b, Burst(noise, Biquad::Type::BandPass, hz * 5, 3.0f, 0.001f, 0.03f, length), 0, 0.6f);
    Normalize(b, 0.75f);
    return b;
}

Buffer Click(float hz, float length) {
    Noise noise(static_cast<uint32_t>(hz));
    // Both pitches are equal, so the tone does not glide and the 1.0 only has to be nonzero. The
    // decay follows the length to keep the click's shape at any duration.
    Buffer b = Thump(hz, hz, 1.0f, length / 4, length, 0.0005f);
    Mix(b, Burst(noise, Biquad::Type::HighPass, 4000, 0.7f, 0.0003f, 0.004f, 0.02f), 0, 0.3f);
    Normalize(b, 0.6f);
    return b;
}

// --- Music: loops whose length is a whole number of beats, and whose steady tones
// complete whole cycles in it, so they repeat without a seam ---

float Saw(float phase) {
    // `phase` is in cycles: 0.25 gives -0.5 and 0.5 gives 0. Whole cycles drop out, so callers may
    // let it grow. It is declared further up because Voice needs it.
    return 2 * (phase - std::floor(phase)) - 1;
}

// A tired ceiling lamp: the mains hum (100 Hz and its overtones, every one a whole
// number of cycles in the loop, so it repeats without a seam) with a ballast's buzz
// that swells and fades twice a loop.
Buffer LampHum() {
    constexpr float kLoop = 2.0f;
    Buffer b = Silence(kLoop);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        const float hum = std::sin(kTwoPi * 100 * t) + 0.5f * std::sin(kTwoPi * 200 * t) +
                          0.25f * std::sin(kTwoPi * 300 * t);
        // 120 Hz makes 240 cycles in the 2 s loop, and the 1 Hz swell makes two. Any frequency
        // added here must also give a whole number when multiplied by kLoop.
        const float buzz = Saw(120 * t) * (0.5f + 0.5f * std::sin(kTwoPi * t));
        b[i] = hum + 0.12f * buzz;
    }
    Normalize(b, 0.5f);
    return b;
}

// Wind through an empty house: noise through a slowly moving low-pass.
void AddWind(Buffer& b, uint32_t seed, float loop, float level) {
    Noise noise(seed);
    Biquad low(Biquad::Type::LowPass, 400, 0.8f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        // The cutoff makes one pass between 50 and 550 Hz per loop and the level makes two, so
        // both are back where they began when the loop restarts. The swing must stay below 300 to
        // keep the cutoff positive.
        low.Set(300 + 250 * std::sin(kTwoPi * t / loop), 0.8f);
        b[i] += level * low(noise.Bipolar()) * (0.7f + 0.3f * std::sin(kTwoPi * 2 * t / loop));
    }
}

// Adds steady sines, each swelling at its own pace: voice k completes k + 1 swells per loop. Every
// frequency times `loop` must be a whole number, as 82.5 * 16 = 1320 is. The sum is divided by the
// number of voices, so the list must not be empty.
void AddDrone(Buffer& b, const std::vector<float>& hz, float level, float loop) {
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        float x = 0;
        for (size_t k = 0; k < hz.size(); ++k)
            x += std::sin(kTwoPi * hz[k] * t) *
                 (0.6f + 0.4f * std::sin(kTwoPi * static_cast<float>(k + 1) * t / loop));
        b[i] += level * x / static_cast<float>(hz.size());
    }
}

Buffer MusicCasa() {
    const float loop = 16;
    // The extra 3 s leave room for notes that ring past the loop point: the last bell starts at 14
    // s and lasts until 17. FoldLoop deals with that tail, so it has to come after all the mixing.
    Buffer b = Silence(loop + 3);
    AddDrone(b, {55, 82.5f, 110}, 0.35f, loop);
    AddWind(b, 201, loop, 0.25f);
    const float melody[] = {440, 523.25f, 493.88f, 329.63f, 440, 392, 349.23f, 329.63f};
    for (int k = 0; k < 8; ++k)
        Mix(b, Bell(melody[k], 1.6f, 3.0f, 0.3f), 2.0f * static_cast<float>(k), 0.22f);
    FoldLoop(b, loop);
    Normalize(b, 0.5f);
    return b;
}

Buffer MusicMaze() {
    const float loop = 16;
    Buffer b = Silence(loop + 3);
    // 77.75 and 116.5 Hz look odd but fit the loop: they make 1244 and 1864 whole cycles in 16 s.
    AddDrone(b, {55, 77.75f, 116.5f}, 0.3f, loop);
    for (int beat = 0; beat < 16; ++beat)
        Mix(b, Thump(70, 45, 0.05f, 0.12f, 0.5f, 0.01f), static_cast<float>(beat), 0.35f);
    // The chimes' pitches come from a fixed seed, and they start 2.5 s apart, from 0.5 to 13 s, so
    // they fall between and on the one-second beats by turns.
    Noise noise(202);
    for (int k = 0; k < 6; ++k)
        Mix(b, Bell(1200 + 800 * noise.Uniform(), 0.6f, 1.5f, 0.6f), 0.5f + 2.5f * static_cast<float>(k),
            0.08f);
    FoldLoop(b, loop);
    Normalize(b, 0.5f);
    return b;
}

Buffer MusicLv2() {
    const float loop = 16;
    Buffer b = Silence(loop + 3);
    Biquad sweep(Biquad::Type::LowPass, 300, 2.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        // The cutoff opens and closes between 200 and 700 Hz every 8 s, so two full sweeps fit the
        // loop.
        sweep.Set(200 + 500 * (0.5f + 0.5f * std::sin(kTwoPi * t / 8)), 2.5f);
        // The two saws are a fifth apart (ratio 1.5) and make 660 and 990 cycles in 16 s.
        b[i] += 0.35f * sweep(Saw(41.25f * t) + 0.5f * Saw(61.875f * t));
    }
    Noise noise(203);
    for (int k = 0; k < 4; ++k) {
        // The bell and the burst alternate every 2 s: bells at 0, 4, 8 and 12 s, bursts at 2, 6,
        // 10 and 14.
        Mix(b, Bell(180, 1.2f, 2.5f, 0.9f), 4.0f * static_cast<float>(k), 0.25f);
        Mix(b, Burst(noise, Biquad::Type::BandPass, 900, 2.0f, 0.001f, 0.2f, 0.6f),
            4.0f * static_cast<float>(k) + 2.0f, 0.15f);
    }
    FoldLoop(b, loop);
    Normalize(b, 0.5f);
    return b;
}

Buffer MusicPasillo() {
    const float loop = 16;
    Buffer b = Silence(loop + 3);
    // A fluorescent tube's hum: mains and its harmonics, two of them beating slowly.
    AddDrone(b, {60, 120, 120.25f, 180}, 0.3f, loop);
    AddWind(b, 204, loop, 0.2f);
    Noise noise(205);
    // Both creaks draw from one generator, so changing the first also changes the second.
    Mix(b, Creak(noise, 0.9f, 60, 140, 500), 5.0f, 0.12f);
    Mix(b, Creak(noise, 0.7f, 80, 180, 650), 12.5f, 0.1f);
    FoldLoop(b, loop);
    Normalize(b, 0.45f);
    return b;
}

Buffer MusicChase() {
    const float loop = 12, beat = 0.4f;  // 150 beats a minute, 30 beats
    Buffer b = Silence(loop + 2);
    Noise noise(206);
    for (int k = 0; k < 30; ++k) {
        Mix(b, Thump(110, 45, 0.02f, 0.08f, 0.3f, 0.001f), static_cast<float>(k) * beat, 0.6f);
        // The noise hit falls on every second beat, the off-beats between the plain thumps.
        if (k % 2 == 1)
            Mix(b, Burst(noise, Biquad::Type::HighPass, 1500, 0.7f, 0.001f, 0.06f, 0.2f),
                static_cast<float>(k) * beat, 0.3f);
        for (int half = 0; half < 2; ++half) {
            // The bass repeats one note in half-beats and rises a semitone on the second half of
            // the seventh beat in every eight, at beats 6, 14 and 22. The saw below plays an
            // octave above the number given here.
            const float f = (k % 8 == 6 && half == 1) ? 43.65f : 41.25f;
            Buffer note = Silence(beat / 2);
            Biquad low(Biquad::Type::LowPass, 500, 1.5f);
            for (size_t i = 0; i < note.size(); ++i)
                note[i] = low(Saw(2 * f * TimeOf(i))) * AttackDecay(TimeOf(i), 0.003f, 0.08f);
            Mix(b, note, static_cast<float>(k) * beat + static_cast<float>(half) * beat / 2, 0.45f);
        }
    }
    // Thirty beats hold seven full bars of four and a half bar, which gets no stab. Each stab
    // comes 1.5 beats into its bar, at 0.6 s, 2.2 s and so on.
    for (int bar = 0; bar < 7; ++bar) {
        Buffer stab = Silence(0.6f);
        for (size_t i = 0; i < stab.size(); ++i) {
            const float t = TimeOf(i);
            stab[i] =
                (Saw(329.63f * t) + Saw(349.23f * t) + Saw(466.16f * t)) * AttackDecay(t, 0.01f, 0.2f) / 3;
        }
        Mix(b, stab, static_cast<float>(bar * 4) * beat + 1.5f * beat, 0.25f);
    }
    FoldLoop(b, loop);
    Normalize(b, 0.55f);
    return b;
}

// One output file and the function that renders it. The path is relative to the audio folder and
// starts with sfx/ or music/.
struct Recipe {
    std::string file;
    std::function<Buffer()> make;
    bool loop = false;  // already seamless; one-shots get a fade at their end
};

// Builds the list without rendering anything; main calls each `make` in turn. The step lambdas
// capture by value because the loop variables are gone by then, and the captured floor name points
// to a string literal, which lives for the whole run.
std::vector<Recipe> Recipes() {
    std::vector<Recipe> r;
    for (const char* floor : {"madera", "cemento", "moqueta", "water"})
        for (uint32_t v = 0; v < 3; ++v)
            r.push_back({std::string("sfx/step_") + floor + "_" + std::to_string(v + 1) + ".wav",
                         [floor, v] { return Footstep(floor, v); }});
    // Marked as a loop because Heartbeat folds itself to length. Set the flag for any sound meant
    // to repeat, or main will fade its end.
    r.push_back({"sfx/heartbeat.wav", Heartbeat, true});
    r.push_back({"sfx/respira1.wav", [] { return Breathing(21, {{0.1f, 1.3f}, {1.6f, 1.6f}}, 3.4f, 1.0f); }});
    r.push_back(
        {"sfx/respira2.wav", [] {
             return Breathing(
                 22,
                 {{0.0f, 0.35f}, {0.38f, 0.4f}, {0.8f, 0.35f}, {1.18f, 0.4f}, {1.6f, 0.35f}, {1.98f, 0.45f}},
                 2.5f, 1.2f);
         }});
    r.push_back({"sfx/dying.wav", Dying});
    r.push_back({"sfx/smiler_breath.wav", [] {
                     return Breathing(23, {{0.2f, 1.8f}, {2.2f, 2.2f}}, 4.6f, 0.7f);
                 }});
    r.push_back({"sfx/smiler_taunt.wav", SmilerTaunt});
    r.push_back({"sfx/smiler_kill.wav", SmilerKill});
    r.push_back({"sfx/smiler_step.wav", [] { return EntityStep(24, 70, 400, 0); }});
    r.push_back(
        {"sfx/faceling_breath.wav", [] {
             return Breathing(25, {{0.0f, 0.5f}, {0.55f, 0.7f}, {1.4f, 0.5f}, {1.95f, 0.8f}}, 3.0f, 1.5f);
         }});
    r.push_back({"sfx/faceling_taunt.wav", FacelingTaunt});
    r.push_back({"sfx/faceling_kill.wav", FacelingKill});
    r.push_back({"sfx/faceling_step.wav", [] { return EntityStep(26, 110, 900, 0); }});
    r.push_back(
        {"sfx/party_breath.wav", [] {
             return Breathing(27, {{0.0f, 0.3f}, {0.32f, 0.3f}, {0.64f, 0.3f}, {0.96f, 0.35f}}, 1.6f, 1.3f);
         }});
    r.push_back({"sfx/party_taunt.wav", PartyTaunt});
    r.push_back({"sfx/party_kill.wav", PartyKill});
    r.push_back({"sfx/party_step.wav", [] { return EntityStep(28, 150, 1200, 1800); }});
    r.push_back({"sfx/rugido.wav", Roar});
    r.push_back({"sfx/door_open.wav", DoorOpen});
    r.push_back({"sfx/door_close.wav", DoorClose});
    r.push_back({"sfx/door_locked.wav", DoorLocked});
    r.push_back({"sfx/drawer_open.wav", [] { return Slide(54, false); }});
    r.push_back({"sfx/drawer_close.wav", [] { return Slide(55, true); }});
    r.push_back({"sfx/cabinet_open.wav", [] { return Cabinet(56, false); }});
    r.push_back({"sfx/cabinet_close.wav", [] { return Cabinet(57, true); }});
    r.push_back({"sfx/dock_in.wav", [] { return Rustle(58, 0.7f); }});
    r.push_back({"sfx/dock_out.wav", [] { return Rustle(59, 0.5f); }});
    r.push_back({"sfx/jumpscare_sting.wav", JumpScareSting});
    r.push_back({"sfx/golpe.wav", Hit});
    r.push_back({"sfx/push.wav", [] { return Whoosh(72, 0.7f, 400, 2200); }});
    r.push_back({"sfx/caida.wav", Fall});
    r.push_back({"sfx/alerta.wav", Alert});
    r.push_back({"sfx/whatplace.wav", [] { return Motif({146.83f, 174.61f, 207.65f}, 0.35f, 1.0f, 1.8f); }});
    r.push_back({"sfx/timeToExplore.wav", [] {
                     return Motif({220, 261.63f, 329.63f, 392}, 0.25f, 0.9f, 1.8f);
                 }});
    r.push_back({"sfx/puzzle_ok.wav", [] {
                     return Motif({523.25f, 659.25f, 783.99f, 1046.5f}, 0.12f, 0.6f, 1.3f);
                 }});
    r.push_back({"sfx/puzz_ok.wav", [] { return Motif({783.99f, 1046.5f}, 0.12f, 0.5f, 0.9f); }});
    r.push_back({"sfx/pressure_release.wav", Hiss});
    r.push_back({"sfx/pick_paper.wav", Paper});
    r.push_back({"sfx/error.wav", [] { return Beeps({110, 104}, 0.18f, 0.06f, 1.0f); }});
    r.push_back({"sfx/entercode.wav", [] { return Beeps({880, 1174.66f, 1567.98f}, 0.09f, 0.05f, 0.0f); }});
    r.push_back({"sfx/pass_ok.wav", [] { return Beeps({659.25f, 987.77f}, 0.15f, 0.05f, 0.2f); }});
    r.push_back({"sfx/pass_wrong.wav", [] { return Beeps({311.13f, 233.08f}, 0.2f, 0.05f, 0.8f); }});
    r.push_back({"sfx/tubos.wav", Pipes});
    r.push_back({"sfx/lamp_hum.wav", LampHum, true});
    r.push_back({"sfx/pickup.wav", [] { return Rustle(60, 0.2f); }});
    r.push_back({"sfx/put_back.wav", [] { return Knock(62, 220, 0.25f); }});
    r.push_back({"sfx/impact.wav", [] { return Knock(63, 130, 0.3f); }});
    r.push_back({"sfx/flashlight.wav", [] { return Click(2200, 0.06f); }});
    r.push_back({"sfx/defaultMenuSelect.wav", [] { return Click(1800, 0.04f); }});
    r.push_back({"sfx/defaultMenuClick.wav", [] { return Click(1000, 0.08f); }});
    r.push_back({"music/Casa.wav", MusicCasa, true});
    r.push_back({"music/Maze.wav", MusicMaze, true});
    r.push_back({"music/musicLv2.wav", MusicLv2, true});
    r.push_back({"music/Pasillo.wav", MusicPasillo, true});
    r.push_back({"music/Chase.wav", MusicChase, true});
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "audio";
    try {
        // Every folder used in a recipe's path must be created here before the writing starts.
        // Folders that already exist are not an error, so the tool can be run again on the same
        // output.
        std::filesystem::create_directories(root / "sfx");
        std::filesystem::create_directories(root / "music");
        for (const Recipe& recipe : Recipes()) {
            Buffer sound = recipe.make();
            // A fade on a loop would leave a dip at each repeat; on a one-shot it keeps a cut-off
            // tail from clicking.
            if (!recipe.loop) FadeOut(sound, 0.01f);
            WriteWav((root / recipe.file).string(), sound);
        }
    } catch (const std::exception& e) {
        // The first exception ends the run with code 1, and files already written stay in place.
        // Wrong usage returns 2, so a build script can tell the two apart.
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
