#pragma once
// Frame time, as the game reads it. Scaled values stop at time scale 0; unscaled and
// real-time values do not. During FixedUpdate, deltaTime() is the fixed step.

#include <cstdint>

namespace platform {

struct TimeState {
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;  // wall-clock in windowed runs, frame clock headless
    double levelLoadTime = 0;         // `time` when the last scene finished loading
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longest scaled step one frame may take
    int64_t frameCount = 0;
    bool inFixedTimeStep = false;
    int captureFramerate = 0;  // > 0: every frame advances 1/captureFramerate seconds
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static float fixedTime();
    static int frameCount();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
    static int captureFramerate();
    static void SetCaptureFramerate(int fps);
};

}  // namespace platform
