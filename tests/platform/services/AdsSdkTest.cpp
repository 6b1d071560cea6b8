// The ads SDK stand-in: it initialises through its privacy dialog, loads, never
// shows an ad, and reports every event at the start of the next frame, as the
// game's handlers expect of the real SDK.
#include "platform/core/GameObject.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/ServiceEvents.h"
#include "platform/services/ServiceSystems.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Drives the ads SDK through its static calls and checks what it reports once frames have run.
// RecordEvents registers callbacks for both formats, and each callback appends one string to a
// shared list, so comparing that list checks the events and their order together. A test asks for
// something, runs Frames to let the reports arrive, and then reads the list.
class AdsSdkTest : public velmoor_test::EngineTest {
protected:
    AdsSdkTest() { InstallServiceSystems(*engine); }

    // Every event of both formats, as "<format> <event>[: error]".
    void RecordEvents(Ref<Object> owner = {}) {
        // The prefix f is captured by value because the callbacks run long after this loop's
        // string is gone. They write through this, so the fixture has to outlive them.
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            const std::string f = format == AdFormat::Interstitial ? "interstitial " : "rewarded ";
            AdEvents e;
            e.loaded = [this, f] { events.push_back(f + "loaded"); };
            e.loadFailed = [this, f](const std::string& why) { events.push_back(f + "load failed: " + why); };
            e.opened = [this, f] { events.push_back(f + "opened"); };
            e.openFailed = [this, f](const std::string& why) { events.push_back(f + "open failed: " + why); };
            e.closed = [this, f] { events.push_back(f + "closed"); };
            e.rewardEarned = [this, f](const AdReward&) { events.push_back(f + "reward"); };
            // With the default empty owner the events are tied to no object; with a real one,
            // delivery ends when that object is destroyed.
            AdsSdk::SetEvents(format, e, owner);
        }
    }

    std::vector<std::string> events;
};

TEST_F(AdsSdkTest, InitialisationPassesThePrivacyDialogAndSucceedsAtTheNextFrame) {
    std::vector<AdsInitialization> results;
    AdsSdk::OnInitialized([&](const AdsInitialization& r) { results.push_back(r); });
    AdsSdk::Initialize({.privacyDialog = true});
    // Nothing is reported from inside Initialize: the result and IsInitialized both change with
    // the next frame, so a caller cannot test them straight after the call.
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(AdsSdk::IsInitialized());
    Frames(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
    EXPECT_TRUE(results[0].privacyDialogShown);
    EXPECT_TRUE(AdsSdk::IsInitialized());
    EXPECT_TRUE(log.Contains("AdsSdk:: privacy dialog answered: consent given (no dialog on this platform)"));

    // The callback registered once above also receives the result of a second Initialize, so a
    // handler must cope with being called again, this time with a failure.
    AdsSdk::FailNextInitialization("no network");
    AdsSdk::Initialize({.privacyDialog = false});
    Frames(1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].success);
    EXPECT_EQ(results[1].message, "no network");
}

TEST_F(AdsSdkTest, AdsLoadButAreNeverShown) {
    RecordEvents();
    // A load asked for too early is not dropped silently; it comes back as a failed load and is
    // the first entry in the list.
    AdsSdk::Load(AdFormat::Interstitial);  // before initialisation
    Frames(1);
    AdsSdk::Initialize();
    Frames(1);
    AdsSdk::Load(AdFormat::Interstitial);
    AdsSdk::Load(AdFormat::Rewarded);
    EXPECT_FALSE(AdsSdk::IsReady(AdFormat::Rewarded));
    Frames(1);
    EXPECT_TRUE(AdsSdk::IsReady(AdFormat::Rewarded));
    AdsSdk::Show(AdFormat::Rewarded);
    AdsSdk::Show(AdFormat::Interstitial);
    // Five frames instead of one give a late or repeated event time to turn up, which would break
    // the exact match below.
    Frames(5);
    // The two failures to open follow the order of the Show calls, rewarded first, although the
    // interstitial was loaded first.
    EXPECT_THAT(events,
                ElementsAre("interstitial load failed: the ads SDK is not initialised", "interstitial loaded",
                            "rewarded loaded", "rewarded open failed: not available on this platform",
                            "interstitial open failed: not available on this platform"));
}

TEST_F(AdsSdkTest, SimulatedEventsReachTheHandlersWhileTheirOwnerLives) {
    GameObject* owner = GameObject::Create("InstanceADS");
    RecordEvents(owner);
    AdsSdk::Initialize();
    Frames(1);
    AdsSdk::Load(AdFormat::Rewarded);
    Frames(1);
    // Three rewarded events and one interstitial event are queued within one frame, and they must
    // all arrive in the next one in the order of these calls.
    AdsSdk::Simulate(AdFormat::Rewarded, AdEvent::Opened);
    AdsSdk::Simulate(AdFormat::Rewarded, AdEvent::RewardEarned);
    AdsSdk::Simulate(AdFormat::Rewarded, AdEvent::Closed);
    AdsSdk::Simulate(AdFormat::Interstitial, AdEvent::LoadFailed, "no fill");
    Frames(1);
    EXPECT_THAT(events, ElementsAre("rewarded loaded", "rewarded opened", "rewarded reward",
                                    "rewarded closed", "interstitial load failed: no fill"));
    EXPECT_FALSE(AdsSdk::IsReady(AdFormat::Rewarded)) << "a shown ad is used up";

    Destroy(owner);
    // A frame passes before the next event, so the check does not depend on when within a frame
    // the owner goes away.
    Frames(1);
    AdsSdk::Simulate(AdFormat::Rewarded, AdEvent::Loaded);
    Frames(1);
    EXPECT_EQ(events.size(), 5u);
}

}  // namespace
