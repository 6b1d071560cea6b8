/*
 * Turns a switch's new state into a stored 1 or 0, a label colour and a change in the platform's
 * audio or quality settings; the functions keep no state of their own, so a call applies
 * everything afresh from its arguments.
 */
#include "services/SettingsSwitches.h"

#include "game_flow/StoredKeys.h"
#include "platform/audio/Audio.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Graphic.h"

namespace orvane {

namespace {
constexpr float kMusicFadeSeconds = 1.0f;
}

void ColorSwitchLabel(platform::Graphic* label, bool on) {
    // The null check sits here, so the Apply functions can hand their label straight on.
    if (label) label->color = on ? platform::Color::green() : platform::Color::red();
}

void ApplyMusicSwitch(bool on, platform::Graphic* label) {
    StoredKeys::Musica.Write(on ? 1 : 0);
    ColorSwitchLabel(label, on);
    platform::Audio::FadePlaylistVolume(on ? 1.0f : 0.0f, kMusicFadeSeconds);
}

void ApplyEffectsSwitch(bool on, platform::Graphic* label) {
    StoredKeys::FXSound.Write(on ? 1 : 0);
    ColorSwitchLabel(label, on);
    platform::Audio::SetEffectsVolume(on ? 1.0f : 0.0f);
}

void ApplyQualitySwitch(bool on, platform::Graphic* label) {
    StoredKeys::HQuality.Write(on ? 1 : 0);
    platform::QualitySettings::SetQualityLevel(on ? platform::QualitySettings::kHighest
                                                  : platform::QualitySettings::kLowest);
    ColorSwitchLabel(label, on);
}

}  // namespace orvane
