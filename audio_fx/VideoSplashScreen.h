#pragma once
// The splash at start-up: Play() (from a level event) has the video player get
// its clip ready and play it once; at its end, on an error, or when the player
// skips it (OnEndSplash from a button), this object is switched off and
// `onSplashEnded` runs, once: the start-up scene moves on from there.

#include "platform/cinema/VideoPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"

#include <string>

class VideoSplashScreen : public platform::Behaviour {
public:
    platform::Ref<platform::VideoPlayer> vp;
    platform::EventList onSplashEnded;

    void Play();
    void OnEndSplash();

    void OnDestroy() override;

private:
    void LogoIsPrepared();
    void EndReached();
    void OnErrorReceived(const std::string& message);
    void Unregister();

    platform::ListenerId prepared_ = 0, ended_ = 0, failed_ = 0;
    bool splashEnded_ = false;
};
