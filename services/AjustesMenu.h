#pragma once
// The settings page of the main menu: music, sound effects and graphics quality as
// switches whose labels show green when on and red when off, the look-sensitivity
// slider, and a few extra buttons (chapter start, reward, web links). Every change
// is stored at once under its own key; the first start stores the defaults. One
// page in the main menu's scene, reached through Instance().
//
// It sits on the main menu itself, not on the page the player opens, so that the
// stored music, effects and quality apply as soon as the menu comes up.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string>

namespace platform {
class Graphic;
class Slider;
}  // namespace platform

namespace orvane {
class MenuToggle;
}

class AjustesMenu : public platform::Behaviour {
public:
    static AjustesMenu* Instance() { return instance; }

    platform::Ref<platform::Slider> LookSensitivity;
    // The switches' labels, green when on and red when off.
    platform::Ref<platform::Graphic> highQuality;
    platform::Ref<platform::Graphic> imgMusicOn;
    platform::Ref<platform::Graphic> imgEffectsOn;
    // The switch states, 0 or 1. `quality` as the scene sets it picks the menu's
    // frame rate at creation, before the stored value is read.
    int32_t musicOn = 0;
    int32_t effecOn = 0;
    int32_t quality = 0;
    // The switches themselves, shown in the stored state when the page starts.
    platform::Ref<orvane::MenuToggle> musicToggle;
    platform::Ref<orvane::MenuToggle> effectsToggle;
    platform::Ref<orvane::MenuToggle> qualityToggle;
    std::string makerPage;  // the game maker's web page, opened by Rateanos

    void ChangeMusic();
    void ChangeEffect();
    void ChangeHQ();
    void OnChangedLookSensitivity();
    // 0 goes to the main area through the loading screen; other chapters do nothing.
    void LoadChapter(int32_t cual);
    // Chapters 2 and 3 ask the rewards service for a battery refill.
    void VideoChapter(int32_t Chapter);
    void ShowReward();
    void ShowGhost();
    void ResetArena();
    // Only http and https addresses open.
    void OpenMyUrl(const std::string& myURL);
    void Rateanos();
    void QualiMode() {}
    void FogMode() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static AjustesMenu* instance;
};
