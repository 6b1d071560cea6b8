// The in-app review and community stand-ins answer "not available on this
// platform", later and on the main thread, so the game's own error paths run.
#include "platform/core/GameObject.h"
#include "platform/services/CommunityService.h"
#include "platform/services/InAppReview.h"
#include "platform/services/ServiceEvents.h"
#include "platform/services/ServiceSystems.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

// Drives requests that must end in failure and checks when that failure is handed over. The
// fixture's constructor installs the service systems on the test engine; after that a call is
// made, its result is seen to be still open, and a frame is stepped by hand to let the answer
// through. Review results are read from the returned request object, community results from a list
// filled by a handler, and the log confirms the rest.
class StandInServicesTest : public velmoor_test::EngineTest {
protected:
    StandInServicesTest() { InstallServiceSystems(*engine); }
};

TEST_F(StandInServicesTest, AReviewRequestFailsAtTheNextFrame) {
    auto request = InAppReview::RequestReviewFlow();
    EXPECT_FALSE(request->isDone);
    Frames(1);
    EXPECT_TRUE(request->isDone);
    EXPECT_EQ(request->error, kNotAvailableHere);
    EXPECT_FALSE(request->ticket.has_value());

    // The failed request above left no ticket, so a default one is passed in; the launch must
    // still end with the same error.
    auto launch = InAppReview::LaunchReviewFlow(ReviewTicket{});
    Frames(1);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, kNotAvailableHere);
}

TEST_F(StandInServicesTest, TheCommunityHasNothingToShow) {
    EXPECT_FALSE(CommunityService::IsInterstitialReady("welgift"));
    CommunityService::RequestInterstitial("welgift");
    std::vector<std::pair<CommunityEvent, std::string>> events;
    CommunityService::ShowInterstitial(
        "welgift", [&](CommunityEvent e, const std::string& m) { events.emplace_back(e, m); });
    EXPECT_TRUE(events.empty());
    Frames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, CommunityEvent::Failed);
    EXPECT_EQ(events[0].second, kNotAvailableHere);
    EXPECT_FALSE(CommunityService::ShowMainView());
    EXPECT_TRUE(
        log.Contains("CommunityService:: interstitial \"welgift\" shown: not available on this platform"));
    EXPECT_TRUE(log.Contains("CommunityService:: main view opened: not available on this platform"));

    // A handler whose owner is gone is not called.
    GameObject* owner = GameObject::Create("KTGestor");
    // The list still holds the one entry from the first call, so a size of 1 below means this
    // handler added nothing.
    CommunityService::ShowInterstitial(
        "welgift", [&](CommunityEvent e, const std::string& m) { events.emplace_back(e, m); }, owner);
    Destroy(owner);
    Frames(2);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
