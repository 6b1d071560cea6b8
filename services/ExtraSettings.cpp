/*
 * Connects the option controls to the stored player options and to the objects in play. Start
 * fills the controls from storage; after that, each setter stores its new value and then passes it
 * to the running component, if there is one. The sliders' setters also bring the value into range
 * and refresh the text beside the slider. Because storing never depends on a player or camera
 * being present, the page also works where neither exists.
 */
#include "services/ExtraSettings.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "scares/GlitchEffect.h"
#include "services/CursorCapture.h"
#include "services/PlayerOptions.h"
#include "ui/MenuToggle.h"

#include <cmath>
#include <string>

using orvane::CamController;

namespace {

// A stored percentage: whole, within 0 to 100.
int WholePercent(float percent) {
    // The trip through the scale and back applies the limits, and rounding gives the nearest whole
    // number: 39.6 becomes 0.396, then 40, where a plain cast would give 39.
    return static_cast<int>(std::lround(PlayerOptions::PercentToScale(percent) * 100.0f));
}

void Show(const platform::Ref<platform::Text>& text, int value, const char* unit) {
    if (text) text->text = std::to_string(value) + unit;
}

// The camera's component of type T, when there is a player camera.
template <class T>
T* OnCamera() {
    // Looked up on every change instead of being kept, so no pointer to an earlier camera is held.
    // The result is null when the camera is missing or lacks the component, and callers must test
    // it.
    CamController* cam = CamController::Instance();
    return cam ? cam->GetComponent<T>() : nullptr;
}

orvane::ControlPlayer* Body() {
    orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    return player ? player->GetComponent<orvane::ControlPlayer>() : nullptr;
}

}  // namespace

void ExtraSettings::Start() {
    ShowStored();
}

void ExtraSettings::ShowStored() {
    const auto put = [](const platform::Ref<platform::Slider>& slider, float value) {
        // Set without notifying, so that showing a stored value does not count as a change by the
        // player and run the setters.
        if (slider) slider->SetValueWithoutNotify(value);
    };
    const float degrees = PlayerOptions::FieldOfViewDegrees();
    put(fieldOfView, degrees);
    Show(fieldOfViewValue, static_cast<int>(std::lround(degrees)), "°");
    // The options give strength as a fraction while WholePercent expects a percentage, hence the
    // factor: 0.4 is passed as 40 and shown as "40 %".
    const int bob = WholePercent(PlayerOptions::HeadBobScale() * 100.0f);
    const int shake = WholePercent(PlayerOptions::CameraShakeScale() * 100.0f);
    const int distortion = WholePercent(PlayerOptions::ScreenDistortionScale() * 100.0f);
    put(headBob, static_cast<float>(bob));
    put(cameraShake, static_cast<float>(shake));
    put(screenDistortion, static_cast<float>(distortion));
    Show(headBobValue, bob, " %");
    Show(cameraShakeValue, shake, " %");
    Show(screenDistortionValue, distortion, " %");
    if (mouseLook) mouseLook->ForceToggleState(PlayerOptions::MouseLookOn());
    if (invertLook) invertLook->ForceToggleState(PlayerOptions::InvertLookOn());
}

void ExtraSettings::SetFieldOfView(float degrees) {
    // NaN would pass through a clamp built on comparisons and end up in storage. Infinities are
    // refused here as well, not pulled to the nearest limit.
    if (!std::isfinite(degrees)) return;
    const float kept =
        platform::Mathf::Clamp(degrees, PlayerOptions::kMinFieldOfView, PlayerOptions::kMaxFieldOfView);
    // The clamped value is stored unrounded and only the text is rounded, so 74.6 is kept as 74.6
    // but shown as "75°".
    PlayerOptions::FieldOfView.Write(kept);
    Show(fieldOfViewValue, static_cast<int>(std::lround(kept)), "°");
    if (CamController* cam = CamController::Instance()) cam->SetFieldOfView(kept);
}

void ExtraSettings::SetHeadBob(float percent) {
    const int kept = WholePercent(percent);
    // Must come before the scale is read back below, since the running player takes its strength
    // from the stored option and would otherwise get the previous one.
    PlayerOptions::HeadBob.Write(kept);
    Show(headBobValue, kept, " %");
    if (orvane::ControlPlayer* body = Body()) body->headBobScale = PlayerOptions::HeadBobScale();
}

void ExtraSettings::SetCameraShake(float percent) {
    const int kept = WholePercent(percent);
    PlayerOptions::CameraShake.Write(kept);
    Show(cameraShakeValue, kept, " %");
    // Reads the stored option again, so this too relies on the write above having been made.
    if (auto* shake = OnCamera<orvane::CameraShake>()) shake->amountScale = PlayerOptions::CameraShakeScale();
}

void ExtraSettings::SetScreenDistortion(float percent) {
    const int kept = WholePercent(percent);
    PlayerOptions::ScreenDistortion.Write(kept);
    Show(screenDistortionValue, kept, " %");
    if (auto* glitch = OnCamera<GlitchEffect>())
        glitch->distortionScale = PlayerOptions::ScreenDistortionScale();
}

void ExtraSettings::SetMouseLook(bool on) {
    PlayerOptions::MouseLook.Write(on ? 1 : 0);
    // CursorCapture reads the option only in Awake, so a running one has to be told; the stored
    // value serves the next one created.
    if (auto* capture = OnCamera<CursorCapture>()) capture->SetMouseLook(on);
}

void ExtraSettings::SetInvertLook(bool on) {
    PlayerOptions::InvertLook.Write(on ? 1 : 0);
    // The camera holds its own copy of this flag, so storing the option alone would not turn the
    // look around during play.
    if (CamController* cam = CamController::Instance()) cam->invertLook = on;
}

VELMOOR_COMPONENT(ExtraSettings, platform::Behaviour) {
    type.Field("fieldOfView", &ExtraSettings::fieldOfView)
        .Field("headBob", &ExtraSettings::headBob)
        .Field("cameraShake", &ExtraSettings::cameraShake)
        .Field("screenDistortion", &ExtraSettings::screenDistortion)
        .Field("fieldOfViewValue", &ExtraSettings::fieldOfViewValue)
        .Field("headBobValue", &ExtraSettings::headBobValue)
        .Field("cameraShakeValue", &ExtraSettings::cameraShakeValue)
        .Field("screenDistortionValue", &ExtraSettings::screenDistortionValue)
        .Field("mouseLook", &ExtraSettings::mouseLook)
        .Field("invertLook", &ExtraSettings::invertLook)
        .Operation("SetFieldOfView", &ExtraSettings::SetFieldOfView)
        .Operation("SetHeadBob", &ExtraSettings::SetHeadBob)
        .Operation("SetCameraShake", &ExtraSettings::SetCameraShake)
        .Operation("SetScreenDistortion", &ExtraSettings::SetScreenDistortion)
        .Operation("SetMouseLook", &ExtraSettings::SetMouseLook)
        .Operation("SetInvertLook", &ExtraSettings::SetInvertLook);
}
