/*
 * Answers community calls on a platform that has no community: queries and views return false, and
 * requests are logged. A shown interstitial reports its failure through ServiceEvents, so the
 * handler does not run inside the call that asked for it.
 */
#include "platform/services/CommunityService.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceEvents.h"

namespace platform {

namespace {
void LogUnavailable(const std::string& what) {
    Debug::Log("CommunityService:: " + what + ": " + std::string(kNotAvailableHere));
}
}  // namespace

bool CommunityService::IsInterstitialReady(std::string_view) {
    return false;
}

void CommunityService::RequestInterstitial(std::string_view placement) {
    LogUnavailable("interstitial \"" + std::string(placement) + "\" requested");
}

void CommunityService::ShowInterstitial(std::string_view placement, EventHandler onEvent, Ref<Object> owner) {
    LogUnavailable("interstitial \"" + std::string(placement) + "\" shown");
    // Without a handler there is nobody to tell, so no event is posted.
    if (!onEvent) return;
    ServiceEvents::Post(
        [onEvent = std::move(onEvent)] { onEvent(CommunityEvent::Failed, std::string(kNotAvailableHere)); },
        std::move(owner));
}

bool CommunityService::ShowMainView() {
    LogUnavailable("main view opened");
    return false;
}

}  // namespace platform
