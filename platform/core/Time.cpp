/*
 * Forwards to the TimeState held by the engine, so nothing is stored here; getters read it, some
 * narrowing to float or int, and setters apply a lower bound first.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

namespace {
TimeState& T() {
    return Engine::Get().time();
}
}  // namespace

float Time::deltaTime() {
    return T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Keeps the step above zero: 0 or a negative value becomes 0.0001, and so does NaN, since
    // std::max returns its first argument when the comparison fails.
    T().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    T().timeScale = std::max(0.0f, scale);
}
float Time::time() {
    return static_cast<float>(T().time);
}
double Time::timeAsDouble() {
    return T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtimeSinceStartup);
}
float Time::timeSinceLevelLoad() {
    // Subtracts before narrowing, so a small gap between large times survives: 100000.001 minus
    // 100000 gives about 0.001.
    return static_cast<float>(T().time - T().levelLoadTime);
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
int Time::frameCount() {
    return static_cast<int>(T().frameCount);
}
float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    T().maximumDeltaTime = std::max(0.001f, seconds);
}
bool Time::inFixedTimeStep() {
    return T().inFixedTimeStep;
}
int Time::captureFramerate() {
    return T().captureFramerate;
}
void Time::SetCaptureFramerate(int fps) {
    T().captureFramerate = std::max(0, fps);
}

}  // namespace platform
