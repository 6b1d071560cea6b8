/*
 * Keeps the menu's settings in step with the stored keys. Awake claims the single instance and
 * sets a frame rate from the scene's value; Start then writes the first-run defaults, reads the
 * stored values, applies them and sets the switches' pictures. After that each Change method flips
 * its state and goes through the same Apply function that Start used. The defaults and the
 * sensitivity are the only values written to StoredKeys directly here.
 */
#include "services/AjustesMenu.h"

#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "platform/audio/Audio.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "services/InstanceADS.h"
#include "services/SettingsSwitches.h"
#include "ui/MenuToggle.h"

#include <string>

AjustesMenu* AjustesMenu::instance = nullptr;

namespace {

constexpr float kFirstRunSensitivity = 5.0f;
constexpr int kHighQualityFrameRate = 60;
constexpr int kLowQualityFrameRate = 30;
// Chapters whose video button refills the flashlight.
constexpr int32_t kBatteryChapters[] = {2, 3};

// The switch's picture for the stored state; its clicks flip the state either way.
void ShowSwitch(orvane::MenuToggle* toggle, int32_t on) {
    // Only 1 counts as on, the same test that Start and the Change methods use.
    if (toggle) toggle->ForceToggleState(on == 1);
}

// Without the rewards service the request is dropped.
void AskReward(int32_t kind) {
    if (InstanceADS* ads = InstanceADS::Instance()) ads->PideVideoRew(kind);
}

}  // namespace

// A second page destroys its own object and returns before it touches the screen or frame-rate
// settings, so the first one stays in charge.
void AjustesMenu::Awake() {
    if (instance && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    platform::Application::SetScreenNeverSleeps(true);
    platform::Application::SetTargetFrameRate(quality == 1 ? kHighQualityFrameRate : kLowQualityFrameRate);
}

void AjustesMenu::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too; the test keeps it from clearing the
    // pointer to the page that stays.
    if (instance == this) instance = nullptr;
}

void AjustesMenu::Start() {
    // nvPlayed marks that the defaults were written once. A player who later turns the music off
    // keeps that 0 at the next start, because this block is then skipped.
    if (!StoredKeys::nvPlayed.Exists()) {
        StoredKeys::Musica.Write(1);
        StoredKeys::HQuality.Write(1);
        StoredKeys::FXSound.Write(1);
        StoredKeys::nvPlayed.Write(1);
        StoredKeys::looksensitivity.Write(kFirstRunSensitivity);
    }
    // Set without notifying, so that showing the stored value does not count as a change made by
    // the player.
    if (LookSensitivity) LookSensitivity->SetValueWithoutNotify(StoredKeys::looksensitivity.ReadFloat());
    musicOn = StoredKeys::Musica.ReadInt();
    quality = StoredKeys::HQuality.ReadInt();
    effecOn = StoredKeys::FXSound.ReadInt();
    // Applied even where the stored value equals the field's, since the sound, the quality and the
    // labels must all follow the stored state when the menu comes up.
    orvane::ApplyMusicSwitch(musicOn == 1, imgMusicOn.get());
    orvane::ApplyEffectsSwitch(effecOn == 1, imgEffectsOn.get());
    orvane::ApplyQualitySwitch(quality == 1, highQuality.get());
    ShowSwitch(musicToggle.get(), musicOn);
    ShowSwitch(effectsToggle.get(), effecOn);
    ShowSwitch(qualityToggle.get(), quality);
}

void AjustesMenu::ChangeMusic() {
    // 1 becomes 0 and anything else becomes 1, so an odd stored value is back in range after one
    // click.
    musicOn = musicOn == 1 ? 0 : 1;
    orvane::ApplyMusicSwitch(musicOn == 1, imgMusicOn.get());
}

void AjustesMenu::ChangeEffect() {
    effecOn = effecOn == 1 ? 0 : 1;
    orvane::ApplyEffectsSwitch(effecOn == 1, imgEffectsOn.get());
}

void AjustesMenu::ChangeHQ() {
    quality = quality == 1 ? 0 : 1;
    orvane::ApplyQualitySwitch(quality == 1, highQuality.get());
}

void AjustesMenu::OnChangedLookSensitivity() {
    if (LookSensitivity) StoredKeys::looksensitivity.Write(LookSensitivity->GetValue());
}

void AjustesMenu::LoadChapter(int32_t cual) {
    if (cual != 0) return;
    if (LoadLevelScript* loader = LoadLevelScript::Instance()) loader->LoadMainMenu("Nivel0");
}

void AjustesMenu::VideoChapter(int32_t Chapter) {
    platform::Debug::Log("pidiendo video " + std::to_string(Chapter));
    // The argument is compared with each listed chapter: 3 asks for the refill once, while 1
    // matches neither entry and is only logged.
    for (int32_t chapter : kBatteryChapters)
        if (Chapter == chapter) AskReward(InstanceADS::kRewardBattery);
}

void AjustesMenu::ShowReward() {
    AskReward(0);  // the kind that grants nothing: the button only resumes the game
}

void AjustesMenu::ShowGhost() {
    if (InstanceADS* ads = InstanceADS::Instance()) ads->PideVideoInter(0);
}

void AjustesMenu::ResetArena() {
    // Gives a sound and changes none of the page's state.
    platform::Audio::PlaySound("PuzzOK", 1.0f);
}

void AjustesMenu::OpenMyUrl(const std::string& myURL) {
    platform::Application::OpenURL(myURL);
}

void AjustesMenu::Rateanos() {
    // An empty page address turns the button into one that does nothing.
    if (!makerPage.empty()) platform::Application::OpenURL(makerPage);
}

VELMOOR_COMPONENT(AjustesMenu, platform::Behaviour) {
    type.Field("LookSensitivity", &AjustesMenu::LookSensitivity)
        .Field("highQuality", &AjustesMenu::highQuality)
        .Field("imgMusicOn", &AjustesMenu::imgMusicOn)
        .Field("imgEffectsOn", &AjustesMenu::imgEffectsOn)
        .Field("musicOn", &AjustesMenu::musicOn)
        .Field("effecOn", &AjustesMenu::effecOn)
        .Field("quality", &AjustesMenu::quality)
        .Field("musicToggle", &AjustesMenu::musicToggle)
        .Field("effectsToggle", &AjustesMenu::effectsToggle)
        .Field("qualityToggle", &AjustesMenu::qualityToggle)
        .Field("makerPage", &AjustesMenu::makerPage)
        .Operation("ChangeMusic", &AjustesMenu::ChangeMusic)
        .Operation("ChangeEffect", &AjustesMenu::ChangeEffect)
        .Operation("ChangeHQ", &AjustesMenu::ChangeHQ)
        .Operation("OnChangedLookSensitivity", &AjustesMenu::OnChangedLookSensitivity)
        .Operation("LoadChapter", &AjustesMenu::LoadChapter)
        .Operation("VideoChapter", &AjustesMenu::VideoChapter)
        .Operation("ShowReward", &AjustesMenu::ShowReward)
        .Operation("ShowGhost", &AjustesMenu::ShowGhost)
        .Operation("ResetArena", &AjustesMenu::ResetArena)
        .Operation("OpenMyUrl", &AjustesMenu::OpenMyUrl)
        .Operation("Rateanos", &AjustesMenu::Rateanos)
        .Operation("QualiMode", &AjustesMenu::QualiMode)
        .Operation("FogMode", &AjustesMenu::FogMode);
}
