/*
 * Readies the welcome notification at start, shows it from a coroutine after a delay and logs what
 * the service reports about it. Welcome is independent of that sequence and opens the main view at
 * any time.
 */
#include "services/KTGestor.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/CommunityService.h"

using platform::CommunityEvent;
using platform::CommunityService;

namespace {

constexpr float kWelcomeDelay = 5.0f;  // seconds after the first frame
// The placement the welcome is shown from, whatever tp_id asks to be readied.
constexpr const char* kWelcomePlacement = "welgift";

const char* EventName(CommunityEvent event) {
    // There is no default case, so a compiler's switch warning can point out a newly added event;
    // the return below covers values outside the enumeration.
    switch (event) {
        case CommunityEvent::Paused:
            return "paused";
        case CommunityEvent::Resumed:
            return "resumed";
        case CommunityEvent::Finished:
            return "finished";
        case CommunityEvent::Failed:
            return "failed";
    }
    return "unknown";
}

}  // namespace

void KTGestor::Start() {
    // Requested ahead of the delay, and only when not ready yet, so the wait doubles as loading
    // time.
    if (!CommunityService::IsInterstitialReady(tp_id)) CommunityService::RequestInterstitial(tp_id);
    StartCoroutine(ShowWelcomeLater(), "ShowWelcomeLater");
}

platform::Routine KTGestor::ShowWelcomeLater() {
    co_await platform::WaitForSeconds{kWelcomeDelay};
    CommunityService::ShowInterstitial(
        kWelcomePlacement,
        [](CommunityEvent event, const std::string& message) {
            // The colon appears only with a message: "finished" stands alone, while a failure with
            // text reads "failed: " and the text.
            platform::Debug::Log(std::string("KTGestor:: welcome notification ") + EventName(event) +
                                 (message.empty() ? "" : ": " + message));
        },
        gameObject());
}

void KTGestor::Welcome() {
    CommunityService::ShowMainView();
}

VELMOOR_COMPONENT(KTGestor, platform::Behaviour) {
    type.Field("tp_id", &KTGestor::tp_id).Operation("Welcome", &KTGestor::Welcome);
}
