/*
 * Works as a chain of callbacks: Play registers three listeners and asks for the clip,
 * LogoIsPrepared starts it, and EndReached or OnErrorReceived leads to OnEndSplash. Every way out
 * meets there, and splashEnded_ lets onSplashEnded run a single time. The listener ids tie Play to
 * Unregister, which removes the listeners and zeroes the ids.
 */
#include "audio_fx/VideoSplashScreen.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

void VideoSplashScreen::Play() {
    platform::VideoPlayer* player = vp.get();
    if (!player) {
        platform::Debug::LogWarning("VideoSplashScreen:: '" + objectName() +
                                    "' has no video player (vp); the splash ends at once.");
        return OnEndSplash();
    }
    // A repeated Play would otherwise overwrite the ids of the earlier listeners, which could then
    // no longer be removed.
    Unregister();
    // The listeners hold a Ref and test it instead of capturing a bare this, so a call that comes
    // after this component is gone does nothing.
    ended_ = player->endReached.AddListener([self = platform::Ref<VideoSplashScreen>(this)] {
        if (self) self->EndReached();
    });
    failed_ = player->errorReceived.AddListener(
        [self = platform::Ref<VideoSplashScreen>(this)](const std::string& message) {
            if (self) self->OnErrorReceived(message);
        });
    prepared_ = player->prepareCompleted.AddListener([self = platform::Ref<VideoSplashScreen>(this)] {
        if (self) self->LogoIsPrepared();
    });
    // Comes after the registrations, so that a completion or an error reported at once still finds
    // its listener.
    player->Prepare();
}

void VideoSplashScreen::LogoIsPrepared() {
    platform::Debug::Log("Play the video");
    if (vp) vp->Play();
}

void VideoSplashScreen::EndReached() {
    platform::Debug::Log("End Reached");
    OnEndSplash();
}

void VideoSplashScreen::OnErrorReceived(const std::string& message) {
    platform::Debug::LogWarning("[VideoPlayer] Play Movie Error: " + message);
    OnEndSplash();
}

void VideoSplashScreen::OnEndSplash() {
    gameObject()->SetActive(false);
    Unregister();
    // A skip and the clip's end may both come; the scene moves on only once.
    if (splashEnded_) return;
    // Set before the Invoke, so a listener that calls OnEndSplash again is turned back by the
    // check above.
    splashEnded_ = true;
    onSplashEnded.Invoke();
}

void VideoSplashScreen::Unregister() {
    platform::VideoPlayer* player = vp.get();
    if (!player) return;
    player->endReached.RemoveListener(ended_);
    player->errorReceived.RemoveListener(failed_);
    player->prepareCompleted.RemoveListener(prepared_);
    // Zeroed so that a repeated call, such as OnDestroy after OnEndSplash, does not pass used ids
    // again.
    ended_ = failed_ = prepared_ = 0;
}

void VideoSplashScreen::OnDestroy() {
    Unregister();
}

VELMOOR_COMPONENT(VideoSplashScreen, platform::Behaviour) {
    type.Field("vp", &VideoSplashScreen::vp)
        .Field("onSplashEnded", &VideoSplashScreen::onSplashEnded)
        .Operation("Play", &VideoSplashScreen::Play)
        .Operation("OnEndSplash", &VideoSplashScreen::OnEndSplash);
}
