#pragma once
// The rewards service: game code asks for a reward by its kind and gets it at once,
// within the call, with the game's time set running again. It also starts the ads
// SDK when the game starts (unless testGame is set); the game never shows an ad, and
// asking for an interstitial does nothing. One for the whole run, kept across scene
// loads and reached through Instance().

#include "platform/core/Component.h"

#include <cstdint>

class InstanceADS : public platform::Behaviour {
public:
    // Reward kinds, the argument of PideVideoRew. 0 and any other number grant nothing.
    static constexpr int32_t kRewardBattery = 1;           // the flashlight battery full again
    static constexpr int32_t kRewardContinue = 2;          // the player continues after a death
    static constexpr int32_t kRewardGuidePath = 3;         // the guide path to the exit is drawn
    static constexpr int32_t kRewardDoubleFlashlight = 4;  // a full battery lasts 120 s
    static constexpr int32_t kRewardFasterRun = 5;         // the run speed goes to 5
    static constexpr int32_t kRewardNone = 6;              // logged, nothing granted

    static InstanceADS* Instance() { return instance; }

    int32_t tipoVideo = 0;  // the reward kind asked for last
    bool testGame = false;  // the ads SDK is not started

    // Asks for a reward: granted before it returns.
    void PideVideoRew(int32_t modoReward);
    // Asks for an interstitial ad: does nothing.
    void PideVideoInter(int32_t mode);
    // Grants the reward of tipoVideo.
    void DevuelvePremios();
    // A rewarded ad reported its reward (and PideVideoRew, which plays the part of the
    // ad): the grant, then the game's time running again. The SDK's ad details are not
    // used.
    void OnRewardAdEarnedEvent();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static InstanceADS* instance;
};
