#pragma once
// The game-community service: interstitial notifications by placement ("welgift")
// and the community's main view. This desktop stand-in has no community to show:
// no interstitial is ever ready, a request does nothing, a show reports Failed
// with "not available on this platform" at the next frame, and the main view
// does not open (false). Each call leaves a log line.

#include "platform/core/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class CommunityEvent { Paused, Resumed, Finished, Failed };

class CommunityService {
public:
    using EventHandler = std::function<void(CommunityEvent event, const std::string& message)>;

    static bool IsInterstitialReady(std::string_view placement);
    static void RequestInterstitial(std::string_view placement);
    // `onEvent` reports what the interstitial did, while `owner` (when given) lives.
    static void ShowInterstitial(std::string_view placement, EventHandler onEvent, Ref<Object> owner = {});
    static bool ShowMainView();
};

}  // namespace platform
