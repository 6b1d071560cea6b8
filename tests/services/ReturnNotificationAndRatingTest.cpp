// The return notification kept a day ahead and shown as a notice when it comes due
// in play, the rating request, and the community's welcome: over the desktop's
// stand-in services, whose review and community answer "not available on this
// platform", so the game's error paths run.
#include "platform/core/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ServiceSystems.h"
#include "platform/ui/Text.h"
#include "services/AppNotificationManager.h"
#include "services/KTGestor.h"
#include "services/RateCode.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::MatchesRegex;

namespace {

using Clock = std::chrono::system_clock;

// The service systems are installed before any component exists, and answers from them are awaited
// by running frames. Notification due times are compared with the system clock instead, so those
// tests use a time in the past or a range rather than an exact moment.
class ReturnNotificationAndRatingTest : public velmoor_test::EngineTest {
protected:
    ReturnNotificationAndRatingTest() { InstallServiceSystems(*engine); }

    // The manager with its notice line (hidden until a notification comes due),
    // after its first frame.
    AppNotificationManager* Manager() {
        auto* manager = GameObject::Create("Notifications")->AddComponent<AppNotificationManager>();
        GameObject* notice = GameObject::Create("Notice");
        notice->transform()->SetParent(manager->transform());
        manager->noticeText = notice->AddComponent<Text>();
        notice->SetActive(false);
        // The notice is wired and hidden before this frame. When the helper returns, the return
        // notification is already queued, so tests count it among the pending ones.
        Frames(1);
        return manager;
    }
};

TEST_F(ReturnNotificationAndRatingTest, EachStartKeepsOneReturnNotificationADayAhead) {
    const auto before = Clock::now();
    // Destroying the first manager and making another stands for a second start. The queue
    // outlives the manager, so a single entry afterwards means the second start replaced the
    // notification instead of adding one.
    Destroy(Manager()->gameObject());
    Frames(1);
    Manager();
    const auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 2);
    EXPECT_EQ(pending[0].notification.title, "Come back to Velmoor Tessary!");
    EXPECT_EQ(pending[0].notification.channel, "notification_channel_id");
    // The scheduling moment lies somewhere between the two clock readings, so the due time is held
    // between each of them plus 24 hours.
    EXPECT_GE(pending[0].notification.deliveryTime, before + std::chrono::hours(24));
    EXPECT_LE(pending[0].notification.deliveryTime, Clock::now() + std::chrono::hours(24));
    const std::string stamp = "[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}";
    const auto lines = log.Messages();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines[lines.size() - 2],
                MatchesRegex("Queued notification for unactivity with ID \"2\" at time " + stamp));
    // The pattern must match the whole line, so one stamp after the heading also means that only
    // one notification is listed.
    EXPECT_THAT(lines.back(), MatchesRegex("Pending notifications at:\n" + stamp));
}

TEST_F(ReturnNotificationAndRatingTest, ANotificationThatComesDueInPlayIsShownAsANotice) {
    AppNotificationManager* manager = Manager();
    // A due time one second in the past makes the notification ready for delivery on the next
    // frame.
    manager->SendNotification("The lights are back", "Level 37 is open.",
                              Clock::now() - std::chrono::seconds(1), 3, true, "", "icon_0", "icon_1");
    const auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 2u);
    // The overdue notification stands first although it was queued after the return one.
    EXPECT_EQ(pending[0].notification.channel, "notification_channel_id");
    EXPECT_EQ(pending[0].notification.badgeNumber, 3);
    EXPECT_TRUE(pending[0].reschedule);

    Frames(1);
    Text* notice = manager->noticeText.get();
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_EQ(notice->text, "The lights are back\nLevel 37 is open.");
    EXPECT_EQ(LocalNotifications::Pending().size(), 1u) << "the return notification still waits";
    // At 60 frames a second the notice is still up after five seconds; the 61 frames that follow
    // carry it past six, when it must be hidden again.
    Frames(5 * 60);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    Frames(61);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(ReturnNotificationAndRatingTest, AFailedReviewRequestNeverLaunchesTheDialog) {
    auto* rate = GameObject::Create("Rate")->AddComponent<RateCode>();
    rate->Rateanos();
    EXPECT_TRUE(log.Contains("llamada"));
    // Rateanos only starts the request; the refusal and the game's reaction to it come during
    // these frames.
    Frames(5);
    EXPECT_TRUE(log.Contains("InAppReview:: review ticket requested: not available on this platform"));
    EXPECT_TRUE(log.Contains("error solcitando"));
    EXPECT_FALSE(log.Contains("mostrando rate"));
    EXPECT_FALSE(log.Contains("InAppReview:: review dialog launched: not available on this platform"));
    // No review info is kept from the failed request, and the routine has ended rather than
    // waiting for a dialog.
    EXPECT_FALSE(rate->_playReviewInfo.has_value());
    EXPECT_EQ(rate->RunningRoutineCount(), 0);
}

TEST_F(ReturnNotificationAndRatingTest, TheCommunityWelcomeComesFiveSecondsAfterStart) {
    auto* community = GameObject::Create("Community")->AddComponent<KTGestor>();
    Frames(1);
    EXPECT_TRUE(log.Contains(
        "CommunityService:: interstitial \"welgift\" requested: not available on this platform"));
    // With the first frame this makes 241 frames, about four seconds: the interstitial has been
    // requested but must not be shown yet.
    Frames(4 * 60);
    EXPECT_FALSE(
        log.Contains("CommunityService:: interstitial \"welgift\" shown: not available on this platform"));
    // The total is now 303 frames, just past the 300 that make five seconds.
    Frames(62);
    EXPECT_TRUE(
        log.Contains("CommunityService:: interstitial \"welgift\" shown: not available on this platform"));
    EXPECT_TRUE(log.Contains("KTGestor:: welcome notification failed: not available on this platform"));

    // Welcome acts within the call, so no frame is needed before its log line is checked.
    community->Welcome();
    EXPECT_TRUE(log.Contains("CommunityService:: main view opened: not available on this platform"));
}

}  // namespace
