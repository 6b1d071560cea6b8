#pragma once
// The advertising SDK as the game sees it: initialisation with a user-privacy
// dialog, then interstitial and rewarded formats that are loaded, shown and report
// their events. This desktop stand-in never shows an ad: initialisation succeeds
// (the privacy dialog reports consent without appearing), loads succeed once
// initialised, and every show fails with "not available on this platform". Events
// arrive on the main thread at the start of the next frame, like a real SDK's.
// Tests can make it report any event (Simulate) to drive the game's handlers.

#include "platform/core/Engine.h"

#include <functional>
#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded };
enum class AdEvent { Loaded, LoadFailed, Opened, OpenFailed, Closed, RewardEarned };

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

struct AdsConfiguration {
    bool privacyDialog = true;  // ask the player's consent before initialising
};

struct AdsInitialization {
    bool success = false;
    std::string message;
    bool privacyDialogShown = false;
};

// Handlers of one format's events; any may be left empty. `error` says why a
// load or a show failed.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void()> opened;
    std::function<void(const std::string& error)> openFailed;
    std::function<void()> closed;
    std::function<void(const AdReward&)> rewardEarned;  // rewarded ads only
};

class AdsSdk final : public EngineSystem {
public:
    // The handlers run only while `owner` (when given) lives; a later call replaces them.
    static void OnInitialized(std::function<void(const AdsInitialization&)> handler, Ref<Object> owner = {});
    static void Initialize(const AdsConfiguration& configuration = {});
    static bool IsInitialized();

    static void SetEvents(AdFormat format, AdEvents events, Ref<Object> owner = {});
    static void Load(AdFormat format);
    // Loaded and not yet shown.
    static bool IsReady(AdFormat format);
    static void Show(AdFormat format);

    // Tests: reports `event` for `format` at the next frame as if the SDK had.
    static void Simulate(AdFormat format, AdEvent event, std::string error = "");
    // Tests: the next initialisation reports failure with this reason.
    static void FailNextInitialization(std::string reason);

private:
    static AdsSdk* Current();
    void Report(AdFormat format, AdEvent event, const std::string& error);

    struct Format {
        AdEvents events;
        Ref<Object> owner;
        bool hasOwner = false;
        bool ready = false;
    };
    Format& Of(AdFormat format) { return format == AdFormat::Interstitial ? interstitial_ : rewarded_; }

    Format interstitial_, rewarded_;
    std::function<void(const AdsInitialization&)> onInitialized_;
    Ref<Object> initOwner_;
    bool hasInitOwner_ = false;
    bool initialized_ = false;
    std::string failNextInit_;
};

}  // namespace platform
