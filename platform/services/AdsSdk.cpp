/*
 * Imitates an ads SDK by posting its results through ServiceEvents instead of calling handlers
 * from inside the request. Each static call finds the engine's AdsSdk system through Current, and
 * the posted work looks it up again when it runs. Load, Show and Simulate all end in Report, which
 * updates the format's ready flag and then calls the matching handler. Initialisation has a
 * handler and owner of its own.
 */
#include "platform/services/AdsSdk.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceEvents.h"

#include <utility>

namespace platform {

namespace {
const char* Name(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}
}  // namespace

// Returns null, after logging an error, when there is no engine or it has no AdsSdk system, so
// every caller checks the result.
AdsSdk* AdsSdk::Current() {
    Engine* engine = Engine::Current();
    AdsSdk* sdk = engine ? engine->GetSystem<AdsSdk>() : nullptr;
    if (!sdk) Debug::LogError("AdsSdk:: this run has no service systems; the call does nothing.");
    return sdk;
}

void AdsSdk::OnInitialized(std::function<void(const AdsInitialization&)> handler, Ref<Object> owner) {
    if (AdsSdk* sdk = Current()) {
        sdk->onInitialized_ = std::move(handler);
        // Remembers whether an owner was given, because a Ref whose object has gone looks the same
        // as one never set. It is read before the move on the next line empties `owner`. An owner
        // that is already gone counts as none.
        sdk->hasInitOwner_ = owner.get() != nullptr;
        sdk->initOwner_ = std::move(owner);
    }
}

void AdsSdk::Initialize(const AdsConfiguration& configuration) {
    if (!Current()) return;
    Debug::Log(std::string("AdsSdk:: initialising, privacy dialog ") +
               (configuration.privacyDialog ? "on" : "off"));
    // Captures the setting but not the system, which may no longer exist when the event runs.
    ServiceEvents::Post([dialog = configuration.privacyDialog] {
        AdsSdk* sdk = Current();
        if (!sdk) return;
        AdsInitialization result;
        result.privacyDialogShown = dialog;
        if (dialog)
            Debug::Log("AdsSdk:: privacy dialog answered: consent given (no dialog on this platform)");
        // An empty failNextInit_ means success. A failure leaves initialized_ as it was, so an
        // earlier success still counts.
        if (sdk->failNextInit_.empty()) {
            sdk->initialized_ = true;
            result.success = true;
            result.message = "initialised; no ad is shown on this platform";
        } else {
            // Takes the reason and empties the member in one step, so one request fails just one
            // initialisation.
            result.message = std::exchange(sdk->failNextInit_, {});
        }
        Debug::Log("AdsSdk:: " + result.message);
        if (sdk->onInitialized_ && (!sdk->hasInitOwner_ || sdk->initOwner_)) sdk->onInitialized_(result);
    });
}

bool AdsSdk::IsInitialized() {
    const AdsSdk* sdk = Current();
    return sdk && sdk->initialized_;
}

void AdsSdk::SetEvents(AdFormat format, AdEvents events, Ref<Object> owner) {
    if (AdsSdk* sdk = Current()) {
        Format& f = sdk->Of(format);
        f.events = std::move(events);
        f.hasOwner = owner.get() != nullptr;
        f.owner = std::move(owner);
    }
}

void AdsSdk::Load(AdFormat format) {
    if (!Current()) return;
    // initialized_ is read when the event runs, not when Load is called. A Load made right after
    // Initialize therefore succeeds if the initialisation event has run by then.
    ServiceEvents::Post([format] {
        if (AdsSdk* sdk = Current()) {
            if (sdk->initialized_)
                sdk->Report(format, AdEvent::Loaded, "");
            else
                sdk->Report(format, AdEvent::LoadFailed, "the ads SDK is not initialised");
        }
    });
}

bool AdsSdk::IsReady(AdFormat format) {
    AdsSdk* sdk = Current();
    return sdk && sdk->Of(format).ready;
}

void AdsSdk::Show(AdFormat format) {
    if (!Current()) return;
    Debug::Log(std::string("AdsSdk:: show ") + Name(format) + ": " + std::string(kNotAvailableHere));
    // OpenFailed does not touch the ready flag, so a loaded ad still counts as ready after this.
    ServiceEvents::Post([format] {
        if (AdsSdk* sdk = Current()) sdk->Report(format, AdEvent::OpenFailed, std::string(kNotAvailableHere));
    });
}

void AdsSdk::Simulate(AdFormat format, AdEvent event, std::string error) {
    if (!Current()) return;
    ServiceEvents::Post([format, event, error = std::move(error)] {
        if (AdsSdk* sdk = Current()) sdk->Report(format, event, error);
    });
}

void AdsSdk::FailNextInitialization(std::string reason) {
    // An empty reason is replaced by a default text, because an empty failNextInit_ would let the
    // initialisation succeed.
    if (AdsSdk* sdk = Current())
        sdk->failNextInit_ = reason.empty() ? "initialisation failed" : std::move(reason);
}

// Applies an event to its format. The ready flag changes before the owner check, so IsReady stays
// right even when the handlers' owner has gone and nobody is told.
void AdsSdk::Report(AdFormat format, AdEvent event, const std::string& error) {
    Format& f = Of(format);
    // An ad that was loaded is used up once it opens; a failed load leaves none.
    if (event == AdEvent::Loaded) f.ready = true;
    if (event == AdEvent::LoadFailed || event == AdEvent::Opened) f.ready = false;
    if (f.hasOwner && !f.owner) return;
    // Copied: a handler may replace the handlers while it runs.
    const AdEvents events = f.events;
    switch (event) {
        case AdEvent::Loaded:
            if (events.loaded) events.loaded();
            break;
        case AdEvent::LoadFailed:
            if (events.loadFailed) events.loadFailed(error);
            break;
        case AdEvent::Opened:
            if (events.opened) events.opened();
            break;
        case AdEvent::OpenFailed:
            if (events.openFailed) events.openFailed(error);
            break;
        case AdEvent::Closed:
            if (events.closed) events.closed();
            break;
        case AdEvent::RewardEarned:
            // A reward for an interstitial is dropped even when a handler is set. The reward
            // passed on is the default one, with label "reward" and amount 1.
            if (format == AdFormat::Rewarded && events.rewardEarned) events.rewardEarned(AdReward{});
            break;
    }
}

}  // namespace platform
