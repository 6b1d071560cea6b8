/*
 * Applies rewards by kind and answers the ads SDK's callbacks. PideVideoRew stores the kind in
 * tipoVideo and goes straight to OnRewardAdEarnedEvent, which hands out the reward through
 * DevuelvePremios and then resumes the game. A rewarded ad's rewardEarned event enters at that
 * same function, so it grants whatever tipoVideo holds at that moment. Start registers both sets
 * of ad handlers once the SDK reports success; they pause the game while an ad is open and request
 * another one afterwards.
 */
#include "services/InstanceADS.h"

#include "game_flow/GameGestor.h"
#include "game_flow/GestorMapa.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/AdsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"

#include <string>

using platform::AdFormat;
using platform::AdsSdk;
using platform::Debug;

InstanceADS* InstanceADS::instance = nullptr;

namespace {

// A full battery lasts this long once the double-flashlight offer is claimed.
constexpr float kDoubleFlashlightTime = 120.0f;
// The run speed once the faster-run offer is claimed (4 before: 25 % faster).
constexpr int32_t kFasterRunSpeed = 5;

// The ads only touch the game through its controller, and only when there is one
// (the main menu has none).
void PauseGame() {
    if (GameGestor* game = GameGestor::Instance()) game->PauseGame();
}
void ResumeGame() {
    if (GameGestor* game = GameGestor::Instance()) game->ResumeGame();
}

void LogAd(AdFormat format, std::string_view what) {
    Debug::Log(std::string("InstanceADS:: ") +
               (format == AdFormat::Interstitial ? "interstitial " : "rewarded ") + std::string(what));
}

// An offer row of the power-up window, marked as taken.
void TickOffer(platform::Image* icon, platform::Image* check, platform::Button* button) {
    // Each widget is checked on its own, so a row wired with only some of them still updates
    // those.
    if (icon) icon->SetEnabled(false);
    if (check) check->SetEnabled(true);
    if (button) button->SetEnabled(false);
}

platform::AdEvents InterstitialEvents() {
    constexpr AdFormat kFormat = AdFormat::Interstitial;
    platform::AdEvents events;
    events.loaded = [] { LogAd(kFormat, "loaded"); };
    events.loadFailed = [](const std::string& error) {
        LogAd(kFormat, "load failed: " + error);
        AdsSdk::Load(kFormat);
        ResumeGame();
    };
    events.opened = [] {
        LogAd(kFormat, "opened");
        PauseGame();
    };
    // Ends as closed does, with the game running and another ad requested.
    events.openFailed = [](const std::string& error) {
        LogAd(kFormat, "open failed: " + error);
        ResumeGame();
        AdsSdk::Load(kFormat);
    };
    events.closed = [] {
        LogAd(kFormat, "closed");
        ResumeGame();
        AdsSdk::Load(kFormat);
    };
    return events;
}

platform::AdEvents RewardedEvents(InstanceADS& service) {
    constexpr AdFormat kFormat = AdFormat::Rewarded;
    platform::AdEvents events;
    events.loaded = [] { LogAd(kFormat, "loaded"); };
    events.loadFailed = [](const std::string& error) { LogAd(kFormat, "load failed: " + error); };
    events.opened = [] {
        LogAd(kFormat, "opened");
        PauseGame();
    };
    events.openFailed = [](const std::string& error) {
        LogAd(kFormat, "open failed: " + error);
        AdsSdk::Load(kFormat);
        ResumeGame();
    };
    events.closed = [] {
        LogAd(kFormat, "closed");
        AdsSdk::Load(kFormat);
        ResumeGame();
    };
    // The handlers live only as long as the service (they are registered with it as
    // their owner), so the reference stays good.
    events.rewardEarned = [&service](const platform::AdReward&) { service.OnRewardAdEarnedEvent(); };
    return events;
}

}  // namespace

void InstanceADS::Awake() {
    // A second copy, such as one from a scene loaded again, removes itself and leaves the first in
    // charge. It returns before DontDestroyOnLoad, so only the first copy is kept.
    if (instance && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void InstanceADS::Start() {
    if (testGame) return;
    // The callback is registered before Initialize is called, so the result cannot arrive unheard.
    AdsSdk::OnInitialized(
        [this](const platform::AdsInitialization& result) {
            // Without the SDK no handlers are set and nothing is loaded, but PideVideoRew still
            // grants, since it never goes through the SDK.
            if (!result.success) {
                Debug::Log("InstanceADS:: the ads SDK did not start (" + result.message +
                           "); no ads this run.");
                return;
            }
            // Handlers go in before the first Load of their format, so its outcome already has a
            // listener.
            AdsSdk::SetEvents(AdFormat::Interstitial, InterstitialEvents(), this);
            AdsSdk::Load(AdFormat::Interstitial);
            AdsSdk::SetEvents(AdFormat::Rewarded, RewardedEvents(*this), this);
            AdsSdk::Load(AdFormat::Rewarded);
        },
        this);
    AdsSdk::Initialize({.privacyDialog = true});
}

void InstanceADS::OnDestroy() {
    // A duplicate destroyed by Awake also gets here; the check keeps it from clearing the pointer
    // to the surviving service.
    if (instance == this) instance = nullptr;
}

void InstanceADS::PideVideoRew(int32_t modoReward) {
    // Must be set before the grant, which reads the kind from here. For example, 4 ticks the first
    // offer row and sets waitTime to 120. The value is not cleared afterwards, so calling
    // DevuelvePremios again repeats the same reward.
    tipoVideo = modoReward;
    OnRewardAdEarnedEvent();
}

void InstanceADS::PideVideoInter(int32_t) {}

void InstanceADS::DevuelvePremios() {
    GameGestor* game = GameGestor::Instance();
    switch (tipoVideo) {
        case kRewardBattery:
            Debug::Log("Recarga Linterna");
            if (orvane::CamController* cam = orvane::CamController::Instance()) cam->TengoBateria();
            break;
        case kRewardContinue:
            Debug::Log("Video por continuar");
            if (game) game->ContinuaVida();
            break;
        case kRewardGuidePath:
            Debug::Log("Path reveal");
            if (game && game->mGesCasa) game->mGesCasa->VideoVistoPAth();
            break;
        case kRewardDoubleFlashlight:
            Debug::Log("Doble Linterna");
            // The tick and the battery time depend on different objects, so either one is applied
            // even when the other's object is absent.
            if (game) TickOffer(game->icon1.get(), game->check1.get(), game->btnpower1.get());
            if (orvane::CamController* cam = orvane::CamController::Instance())
                cam->waitTime = kDoubleFlashlightTime;
            break;
        case kRewardFasterRun: {
            Debug::Log("Speed x 25%");
            if (game) TickOffer(game->icon2.get(), game->check2.get(), game->btnpower2.get());
            orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
            // The speed is assigned, not multiplied, so claiming twice still gives 5.
            if (auto* control = player ? player->GetComponent<orvane::ControlPlayer>() : nullptr)
                control->speedrun = kFasterRunSpeed;
            break;
        }
        case kRewardNone:
            Debug::Log("continuamos es un video");
            break;
        // 0, the starting value of tipoVideo, and unknown kinds end here without a log line.
        default:
            break;
    }
}

void InstanceADS::OnRewardAdEarnedEvent() {
    // The grant comes first, so the new values are in place when time runs again.
    DevuelvePremios();
    ResumeGame();
}

// Of the two registered operations that grant, PideVideoRew also resumes the game; DevuelvePremios
// called directly only grants.
VELMOOR_COMPONENT(InstanceADS, platform::Behaviour) {
    type.Field("tipoVideo", &InstanceADS::tipoVideo)
        .Field("testGame", &InstanceADS::testGame)
        .Operation("PideVideoRew", &InstanceADS::PideVideoRew)
        .Operation("PideVideoInter", &InstanceADS::PideVideoInter)
        .Operation("DevuelvePremios", &InstanceADS::DevuelvePremios);
}
