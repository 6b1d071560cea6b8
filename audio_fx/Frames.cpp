#include "audio_fx/Frames.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

#include <cstdio>

void Frames::Start() {
    timeleft = updateInterval;
}

void Frames::Update() {
    // Real frame time: the scaled one stands still while paused, and the counter
    // would stop instead of showing the game at rest.
    const float dt = platform::Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    timeleft -= dt;
    accum += platform::Time::timeScale() / dt;
    frames += 1.0f;
    if (timeleft > 0.0f) return;
    if (platform::Text* text = misFPS.get()) {
        char line[32];
        const int length =
            std::snprintf(line, sizeof line, "Fps : %.2f", static_cast<double>(accum / frames));
        text->text.assign(line, static_cast<size_t>(length));
    }
    accum = 0.0f;
    frames = 0.0f;
    timeleft = updateInterval;
}

VELMOOR_COMPONENT(Frames, platform::Behaviour) {
    type.Field("misFPS", &Frames::misFPS)
        .Field("updateInterval", &Frames::updateInterval)
        .Field("accum", &Frames::accum)
        .Field("frames", &Frames::frames)
        .Field("timeleft", &Frames::timeleft);
}
