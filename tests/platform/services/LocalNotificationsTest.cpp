// Local notifications on the desktop: the pending list lives in the data folder
// across runs, and a notification whose time has come is delivered at the start
// of a frame as a log line and a call the game can show as a notice.
#include "platform/core/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ServiceSystems.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace platform;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

namespace {

using Clock = std::chrono::system_clock;
// Shared by InitChannel and ReturnNotice, because a notice that names an unregistered channel is
// refused.
constexpr const char* kChannel = "notification_channel_id";

// Schedules notices through LocalNotifications, then either runs frames to have the due ones
// delivered or swaps the engine to imitate another run. The data folder is the link between runs:
// Restart leaves it alone, and the pending list has to be found there again. InitChannel must come
// before a first Schedule, while Pending can be read without it.
class LocalNotificationsTest : public velmoor_test::EngineTest {
protected:
    LocalNotificationsTest() { InstallServiceSystems(*engine); }

    // A new engine over the same data folder, as the next run of the game.
    void Restart() {
        // The old engine is destroyed first; assigning the new one directly would construct it
        // while the old one still existed.
        engine.reset();
        engine = std::make_unique<Engine>();
        InstallServiceSystems(*engine);
    }

    static void InitChannel() {
        LocalNotifications::Initialize(
            {{kChannel, "Come back to Velmoor Tessary!", "You have to explore the new level!"}});
    }

    // Leaves badgeNumber unset, so a test can check that a missing number is still missing after
    // the list is read back.
    static Notification ReturnNotice(Clock::time_point when) {
        Notification n;
        n.title = "Come back to Velmoor Tessary!";
        n.text = "You have to explore the new level!";
        n.channel = kChannel;
        n.smallIcon = "icon_0";
        n.largeIcon = "icon_1";
        n.deliveryTime = when;
        return n;
    }
};

TEST_F(LocalNotificationsTest, ThePendingListIsKeptAcrossRunsSoonestFirst) {
    InitChannel();
    const auto now = Clock::now();
    // The later notice is scheduled first, so finding the sooner one at the front below can only
    // come from ordering by time, not from the order of the calls.
    auto tomorrow = LocalNotifications::Schedule(ReturnNotice(now + 24h));
    Notification soon = ReturnNotice(now + 2h);
    soon.title = "Soon";
    soon.badgeNumber = 3;
    auto later = LocalNotifications::Schedule(soon, true);
    ASSERT_TRUE(tomorrow && later);
    EXPECT_NE(tomorrow->id, later->id);

    Restart();
    const auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, later->id);
    EXPECT_EQ(pending[0].notification.title, "Soon");
    EXPECT_EQ(pending[0].notification.badgeNumber, 3);
    EXPECT_TRUE(pending[0].reschedule);
    EXPECT_EQ(pending[1].notification.text, "You have to explore the new level!");
    EXPECT_EQ(pending[1].notification.largeIcon, "icon_1");
    EXPECT_FALSE(pending[1].notification.badgeNumber.has_value());
    // The cast cuts the difference to whole milliseconds, so a stored time may lose anything finer
    // than that and still match.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(pending[1].notification.deliveryTime -
                                                                    (now + 24h)),
              0ms);

    // The daily reward's pattern: cancel everything, then schedule the one notice.
    InitChannel();
    LocalNotifications::CancelAll();
    auto again = LocalNotifications::Schedule(ReturnNotice(now + 24h));
    ASSERT_TRUE(again);
    // The list was emptied just before, so the next id cannot be worked out from what is still
    // pending. A reused id could make an old handle refer to a new notice.
    EXPECT_GT(again->id, later->id) << "ids are not reused";
    Restart();
    // One entry, not three: the cancellation has to reach the file as well as the new notice.
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, ADueNotificationIsDeliveredAtTheStartOfAFrame) {
    InitChannel();
    std::vector<std::string> shown;
    GameObject* notice = GameObject::Create("notice");
    LocalNotifications::SetDeliveredHandler(
        [&](const PendingNotification& p) { shown.push_back(p.notification.title); }, notice);
    // A time one second in the past makes the notice due at once, yet Schedule itself must not
    // deliver it; the list of shown titles stays empty until a frame runs.
    Notification due = ReturnNotice(Clock::now() - 1s);
    due.title = "Due";
    LocalNotifications::Schedule(due);
    LocalNotifications::Schedule(ReturnNotice(Clock::now() + 1h));
    EXPECT_TRUE(shown.empty());
    Frames(1);
    EXPECT_EQ(shown, std::vector<std::string>{"Due"});
    EXPECT_TRUE(log.Contains("LocalNotifications:: Due: You have to explore the new level!"));
    // Delivery takes the notice off the list, leaving the one that is due in an hour.
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    // Further frames must not deliver the same notice again.
    Frames(3);
    EXPECT_EQ(shown.size(), 1u);

    // Once the notice object is gone the handler is not called; the log line stays.
    Destroy(notice);
    LocalNotifications::Schedule(ReturnNotice(Clock::now() - 1s));
    Frames(1);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(
        log.Count("LocalNotifications:: Come back to Velmoor Tessary!: You have to explore the new level!"),
        1);

    // One that came due while the game was closed is delivered at the first frame of
    // the next run.
    LocalNotifications::Schedule(ReturnNotice(Clock::now() - 1h));
    // Neither the channel nor the handler is registered again after this restart, so delivery to
    // the log depends on neither. The log is kept, which is why the count goes from 1 to 2.
    Restart();
    Frames(1);
    EXPECT_EQ(
        log.Count("LocalNotifications:: Come back to Velmoor Tessary!: You have to explore the new level!"),
        2);
    // The notice scheduled an hour ahead near the start has come through the restart and is still
    // waiting.
    EXPECT_EQ(LocalNotifications::Pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, SchedulesThatCannotBeKeptAreRefused) {
    const auto when = Clock::now() + 1h;
    EXPECT_FALSE(LocalNotifications::Schedule(ReturnNotice(when)));
    EXPECT_THAT(log.Messages(LogLevel::Warning).back(), HasSubstr("not initialised"));

    InitChannel();
    Notification elsewhere = ReturnNotice(when);
    elsewhere.channel = "other";
    EXPECT_FALSE(LocalNotifications::Schedule(elsewhere));
    EXPECT_THAT(log.Messages(LogLevel::Warning).back(), HasSubstr("there is no channel \"other\""));

    // All of these share one delivery time and are still kept as separate entries. The two refused
    // calls above have used up no places, or the loop would fail before reaching the limit.
    for (size_t i = 0; i < LocalNotifications::kMaxPending; ++i)
        ASSERT_TRUE(LocalNotifications::Schedule(ReturnNotice(when)));
    EXPECT_FALSE(LocalNotifications::Schedule(ReturnNotice(when)));
    EXPECT_THAT(log.Messages(LogLevel::Warning).back(), HasSubstr("already 64 notifications are pending"));
}

TEST_F(LocalNotificationsTest, ADamagedListIsSetAsideAndTheListStartsEmpty) {
    // Planted after the fixture has installed the services, so the test relies on the list being
    // read when it is first needed.
    home.Write("data/notifications.json", "{\"pending\": [{\"id\": 1, \"title\": ");
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("LocalNotifications:: the pending list " +
                                     LocalNotifications::FilePath() + " is damaged"));
    bool setAside = false;
    // The end of the new name varies, so the folder is searched for the fixed part.
    for (const auto& entry : std::filesystem::directory_iterator(home.path() / "data"))
        setAside |= entry.path().filename().string().starts_with("notifications.json.damaged-");
    EXPECT_TRUE(setAside);

    InitChannel();
    EXPECT_TRUE(LocalNotifications::Schedule(ReturnNotice(Clock::now() + 1h)));
    // Shows that the damaged file no longer stands in the way: the fresh list is saved and can be
    // read in another run.
    Restart();
    EXPECT_EQ(LocalNotifications::Pending().size(), 1u);
}

}  // namespace
