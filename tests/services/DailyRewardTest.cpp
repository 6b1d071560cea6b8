// The daily reward's panel against a local HTTPS date server whose clock is set by
// the address it is asked at: the first claim ever, a claim timed by the server and
// its countdown, a new date, the same date once the wait is over, a date gone
// backwards, no connection in its several forms, the seven claims, and the return
// notification pushed a day on by each claim.
#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/services/LocalNotifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AppNotificationManager.h"
#include "services/RewardColeccion.h"
#include "services/TimeManager.h"
#include "support/HttpsTestServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

using namespace platform;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

namespace {

using Clock = std::chrono::system_clock;

// Each test sets the stored claim and the server's address, opens the panel, and reads the result
// off its caption, button and ticks. The stored keys outlive a panel, so closing it and opening
// another plays a player who comes back to the menu later. ServerAt and StoreClaim have to come
// before OpenPanel, whose first frame already starts from what they set, and AwaitCheck has to
// come before anything the server's answer decides is looked at.
class DailyRewardTest : public velmoor_test::HttpsServerTest {
protected:
    // No panel is opened here, so a test can still choose the stored keys and the address before
    // the panel's first frame.
    DailyRewardTest() {
        time = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        canvas = GameObject::Create("Menu");
        canvas->AddComponent<Canvas>();
    }

    // The date server answers `date`/`timeOfDay` from now on.
    void ServerAt(const std::string& date, const std::string& timeOfDay) {
        // The clock travels in the path, as in "/at/2025-04-01/23:50:00/getdate.php", so moving
        // time on means pointing the client at another address. A panel already open sees the new
        // time at its next request.
        time->_url = server->Url("/at/" + date + "/" + timeOfDay + "/getdate.php");
    }
    void ServerOffline(const std::string& address) { time->_url = address + "/getdate.php"; }

    // The main menu's panel, as it opens; its first frame has run. A panel already
    // open is closed first.
    RewardColeccion* OpenPanel(int hours = 12, int minutes = 0, int seconds = 0) {
        // The old panel gets a frame to go away before the next one is made. Pointers a test took
        // into it must not be used after this.
        if (panel) {
            Destroy(panel->gameObject());
            Frames(1);
        }
        // The wait is set between instantiation and the first frame, so the panel already has it
        // when it first runs.
        GameObject* object = TemplateRef{"DailyReward"}.Instantiate(canvas->transform());
        panel = object->GetComponent<RewardColeccion>();
        panel->hours = hours;
        panel->minutes = minutes;
        panel->seconds = seconds;
        Frames(1);
        return panel;
    }
    // Runs frames until the panel's check of the server is over.
    void AwaitCheck() {
        // The check is over when the panel has no routine running; a negative result from RunUntil
        // means it did not end. With no check under way this passes at once.
        ASSERT_GE(RunUntil([&] { return panel->RunningRoutineCount() == 0; }), 0);
    }
    // A hidden button fails here and is not pressed, but the assertion leaves only this helper:
    // the calling test runs on.
    void Claim() {
        ASSERT_TRUE(ClaimShown()) << "the claim button is hidden";
        panel->btnReward->Press();
    }
    bool ClaimShown() const { return panel->btnReward->gameObject()->activeSelf(); }
    const std::string& Caption() const { return panel->timeLabel->text; }
    // Counts the ticks without looking at which days they belong to.
    int DaysTicked() const {
        int ticked = 0;
        for (const auto& check : panel->checks) ticked += check->gameObject()->activeSelf() ? 1 : 0;
        return ticked;
    }
    // A claim already made and timed by the server.
    static void StoreClaim(int days, const std::string& timer, int date) {
        // The date is one number, year, month, day: 2025-04-01 is 20250401, so a later date
        // compares greater. The time is text, "HH:MM:SS".
        StoredKeys::DiaCogido.Write(days);
        StoredKeys::_timer.Write(timer);
        StoredKeys::_date.Write(date);
    }

    TimeManager* time = nullptr;
    GameObject* canvas = nullptr;
    // Null until the first OpenPanel and replaced by each further one; the helpers that read it
    // need an open panel.
    RewardColeccion* panel = nullptr;
};

TEST_F(DailyRewardTest, OneDateClientServesTheWholeRun) {
    GameObject* second = GameObject::Create("TimeManager (2)");
    second->AddComponent<TimeManager>();
    UseTempContent();
    // The scene holds no objects, so whatever is found after the load was carried over from before
    // it.
    content->Write("scenes/S.json", R"({"name": "S", "objects": []})");
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");
    Frames(1);
    EXPECT_EQ(GameObject::Find("TimeManager (2)"), nullptr);
    // Compared by address with the fixture's own client: the first one made stays the shared one,
    // and the second does not take its place.
    EXPECT_EQ(TimeManager::sharedInstance(), time);
    EXPECT_NE(GameObject::Find("TimeManager"), nullptr) << "kept across the scene load";
}

TEST_F(DailyRewardTest, TheFirstClaimEverIsOfferedWithoutAskingTheServer) {
    // Nothing listens on this port, so a request would fail and leave a warning. The empty warning
    // list after 30 more frames therefore shows that none was sent.
    ServerOffline("https://127.0.0.1:" + std::to_string(velmoor_test::HttpsTestServer::ClosedPort()));
    OpenPanel();
    EXPECT_EQ(Caption(), "CLAIM REWARD");
    EXPECT_TRUE(ClaimShown());
    EXPECT_TRUE(panel->puedeSumar);
    EXPECT_EQ(DaysTicked(), 0);
    EXPECT_EQ(panel->RunningRoutineCount(), 0) << "no check of the server runs";
    Frames(30);
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

TEST_F(DailyRewardTest, AClaimLateInTheEveningWaitsUntilTheServersDateChanges) {
    ServerAt("2025-04-01", "23:50:00");
    OpenPanel(12);
    Claim();
    EXPECT_TRUE(log.Contains("==> Claim Button Clicked"));
    // "Standby" marks a claim that counts but has no time yet. It is written on the press, before
    // any answer, together with the new day count.
    EXPECT_EQ(StoredKeys::_timer.ReadString(), "Standby");
    EXPECT_EQ(StoredKeys::DiaCogido.ReadInt(), 1);
    EXPECT_EQ(DaysTicked(), 1);
    // Tickets are indexed from 0, so the first day's claim darkens ticket 0 and leaves ticket 1
    // white.
    EXPECT_EQ(panel->ticket[0]->tint(), Color(0.35f, 0.35f, 0.35f, 1.0f));
    EXPECT_EQ(panel->ticket[1]->tint(), Color::white());
    EXPECT_FALSE(ClaimShown());
    EXPECT_FALSE(panel->puedeSumar);
    EXPECT_EQ(Caption(), "Get your reward");

    AwaitCheck();
    EXPECT_EQ(StoredKeys::_timer.ReadString(), "23:50:00");
    EXPECT_EQ(StoredKeys::_date.ReadInt(), 20250401);
    EXPECT_TRUE(log.Contains("Ajuste time no a pasado"));
    // The answer that timed the claim is also the present moment, so nothing of the wait has
    // passed and all 12 hours are shown.
    EXPECT_EQ(Caption(), "12:00:00");
    EXPECT_FALSE(ClaimShown());
    Frames(90);  // 1.5 s
    // 12:00:00 less 1.5 s is 11:59:58.5, and the part of a second is dropped.
    EXPECT_EQ(Caption(), "11:59:58");

    // Back in the menu nine minutes later: the same date, the wait still running.
    ServerAt("2025-04-01", "23:59:00");
    OpenPanel(12);
    AwaitCheck();
    EXPECT_TRUE(log.Contains("Same Day - configuring now"));
    // 23:59:00 less 23:50:00 is 9 minutes; 12 hours less 9 minutes is 11:51:00. The time left
    // comes from the server's clock, not from where the last panel's countdown stood.
    EXPECT_EQ(Caption(), "11:51:00");
    EXPECT_FALSE(ClaimShown());

    // Past midnight the next claim is due, although the wait of 12 hours is not over.
    ServerAt("2025-04-02", "00:00:10");
    OpenPanel(12);
    AwaitCheck();
    // 20250402 is greater than the stored 20250401, and that alone decides: only 10 minutes and 10
    // seconds have gone by since the claim.
    EXPECT_TRUE(log.Contains("Day has passed"));
    EXPECT_EQ(Caption(), "CLAIM REWARD");
    Claim();
    EXPECT_EQ(StoredKeys::DiaCogido.ReadInt(), 2);
    EXPECT_EQ(DaysTicked(), 2);
    AwaitCheck();
    EXPECT_EQ(StoredKeys::_timer.ReadString(), "00:00:10");
    EXPECT_EQ(StoredKeys::_date.ReadInt(), 20250402);
}

TEST_F(DailyRewardTest, OnTheSameDateTheClaimComesBackWhenTheWaitIsOver) {
    // Opened two seconds before the wait ends: the countdown runs out and the
    // server is asked again at once.
    StoreClaim(3, "08:00:00", 20250401);
    ServerAt("2025-04-01", "19:59:58");
    OpenPanel(12);
    AwaitCheck();
    EXPECT_EQ(Caption(), "00:00:02");
    EXPECT_TRUE(panel->_timerIsReady);
    // The share of the wait still to run: 2 s of 43,200 s, about 0.000046.
    EXPECT_NEAR(panel->_value, 2.0 / (12 * 3600), 1e-6);
    // The address changes before the countdown runs out, because the request made at its end must
    // already find 20:00:00.
    ServerAt("2025-04-01", "20:00:00");
    // 150 frames are 2.5 s, enough for the 2 s left; AwaitCheck then covers the second request.
    Frames(150);
    AwaitCheck();
    EXPECT_TRUE(log.Contains("Ajuste time a pasado"));
    EXPECT_EQ(Caption(), "CLAIM REWARD");
    EXPECT_TRUE(ClaimShown());
    // An offer adds no day; the count moves only when the button is pressed.
    EXPECT_EQ(DaysTicked(), 3);

    // Opened once the wait is over: offered straight away.
    ServerAt("2025-04-01", "21:30:00");
    OpenPanel(12);
    AwaitCheck();
    // The log gathers over both panels, so the second message is the one from this opening.
    EXPECT_EQ(log.Count("Ajuste time a pasado"), 2);
    EXPECT_TRUE(ClaimShown());
}

TEST_F(DailyRewardTest, AServerDateBeforeTheClaimsEnablesNothing) {
    // The stored claim is a day ahead of the server. The server's time of day, two hours past the
    // claim's, does not matter once the date is smaller.
    StoreClaim(2, "10:00:00", 20250402);
    ServerAt("2025-04-01", "12:00:00");
    OpenPanel();
    AwaitCheck();
    EXPECT_TRUE(log.Contains("error with date"));
    EXPECT_FALSE(ClaimShown());
    EXPECT_FALSE(panel->puedeSumar);
    EXPECT_EQ(Caption(), "Get your reward");
    EXPECT_FALSE(panel->_timerIsReady);
    // The stored date stays as it was, so a clock set back cannot shift the claim.
    EXPECT_EQ(StoredKeys::_date.ReadInt(), 20250402);
}

// A stored time that can't be read is treated like a claim still to be timed: the server's time
// replaces it and the full wait starts again, with a warning that quotes the old text.
TEST_F(DailyRewardTest, AStoredClaimTimeThatIsNoTimeIsTimedAfresh) {
    StoreClaim(2, "tea time", 20250401);
    ServerAt("2025-04-01", "09:15:00");
    OpenPanel(12);
    AwaitCheck();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "RewardColeccion:: the stored claim time \"tea time\" is not a time of day; the "
                             "claim is timed from now."));
    EXPECT_EQ(StoredKeys::_timer.ReadString(), "09:15:00");
    EXPECT_EQ(Caption(), "12:00:00");
}

struct OfflineRow {
    const char* name;
    // A function and not a string, because the port and the server's address are known only while
    // a test runs. ServerOffline appends "/getdate.php" to what it returns.
    std::string (*address)(const velmoor_test::HttpsTestServer&);
    // Part of the one warning the failure must log.
    const char* reason;
};

// googletest finds this by argument lookup and names the row in its messages; without it, the
// struct's raw bytes would be printed.
void PrintTo(const OfflineRow& row, std::ostream* os) {
    *os << row.name;
}

// The rows fail at different stages: no connection, a refused certificate, an answer that can't be
// read, a date too far ahead of the device's clock, and an answer that takes too long. The panel
// has to end in the same state after each.
const OfflineRow kOffline[] = {
    {"server down",
     [](auto&) { return "https://127.0.0.1:" + std::to_string(velmoor_test::HttpsTestServer::ClosedPort()); },
     "could not connect"},
    {"garbage", [](auto& s) { return s.Url("/garbage"); }, "is not a date and time"},
    {"untrusted certificate", [](auto& s) { return s.Url("/good", "stranger"); },
     "certificate is not trusted"},
    {"far in the future", [](auto& s) { return s.Url("/future"); }, "days after this device's clock"},
    {"slow drip", [](auto& s) { return s.Url("/drip"); }, "timed out"},
};

class DailyRewardOfflineTest : public DailyRewardTest, public ::testing::WithParamInterface<OfflineRow> {};

TEST_P(DailyRewardOfflineTest, AClaimCountsAtOnceAndIsTimedByTheNextGoodAnswer) {
    ServerOffline(GetParam().address(*server));
    OpenPanel();
    Claim();
    EXPECT_EQ(StoredKeys::DiaCogido.ReadInt(), 1);
    // The frames go on while the server is awaited, however long it takes: the gap
    // between two looks at the panel is one frame and a short pause.
    auto lastLook = std::chrono::steady_clock::now();
    // Measured from one call of the condition to the next. Were the request to hold up a frame,
    // the gap would grow to the request's own length, which the slow row would show.
    double longestGap = 0.0;
    const int frames = RunUntil([&] {
        const auto now = std::chrono::steady_clock::now();
        longestGap = std::max(longestGap, std::chrono::duration<double>(now - lastLook).count());
        lastLook = now;
        return panel->RunningRoutineCount() == 0;
    });
    // Stricter than AwaitCheck: the check must still have been running when the wait began.
    ASSERT_GT(frames, 0);
    EXPECT_LT(longestGap, 0.5);
    EXPECT_EQ(Caption(), "INTERNET CONNECTION REQUIRED");
    EXPECT_FALSE(ClaimShown());
    EXPECT_TRUE(time->flymode);
    EXPECT_TRUE(log.Contains("Error"));
    EXPECT_TRUE(log.Contains("==> No check complete!"));
    const auto warnings = log.Messages(LogLevel::Warning);
    // One failed check leaves exactly one warning. The assertion also guards the index on the next
    // line.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(GetParam().reason));
    // Still "Standby", which is how the next panel knows that the claim has yet to be timed.
    EXPECT_EQ(StoredKeys::_timer.ReadString(), "Standby");

    ServerAt("2025-04-01", "18:00:00");
    OpenPanel(12);
    AwaitCheck();
    EXPECT_FALSE(time->flymode);
    // The wait counts from the first good answer, not from the press, so the full 12 hours are
    // shown below.
    EXPECT_EQ(StoredKeys::_timer.ReadString(), "18:00:00");
    EXPECT_EQ(StoredKeys::_date.ReadInt(), 20250401);
    EXPECT_EQ(Caption(), "12:00:00");
    // Timing the claim afterwards does not count it a second time.
    EXPECT_EQ(DaysTicked(), 1);
}

// Test names take only letters, digits and underscores, so a row such as "server down" has its
// name converted.
INSTANTIATE_TEST_SUITE_P(Rows, DailyRewardOfflineTest, ::testing::ValuesIn(kOffline),
                         [](const auto& row) { return velmoor_test::RowName(row.param.name); });

TEST_F(DailyRewardTest, SevenClaimsCompleteTheCalendar) {
    ServerAt("2025-04-01", "10:00:00");
    OpenPanel(0, 0, 0);  // no wait: each claim is offered again once the server has timed it
    // Each round has to end with AwaitCheck: the press hides the button, and the next Claim needs
    // it shown again.
    for (int day = 1; day <= RewardColeccion::kDays; ++day) {
        SCOPED_TRACE(day);
        Claim();
        EXPECT_EQ(StoredKeys::DiaCogido.ReadInt(), day);
        // Stays 0 through the sixth claim and turns 1 with the seventh.
        EXPECT_EQ(StoredKeys::skinHidden.ReadInt(), day == RewardColeccion::kDays ? 1 : 0);
        AwaitCheck();
    }
    EXPECT_EQ(DaysTicked(), 7);
    EXPECT_EQ(panel->ticket[6]->tint(), Color(0.35f, 0.35f, 0.35f, 1.0f));
    EXPECT_EQ(log.Count("==> Claim Button Clicked"), 7);

    // The button comes back, but claims no more.
    Claim();
    EXPECT_EQ(StoredKeys::DiaCogido.ReadInt(), 7);
    // The press is ignored before it is logged or counted: both stay at seven.
    EXPECT_EQ(log.Count("==> Claim Button Clicked"), 7);

    OpenPanel(0, 0, 0);
    // Said within the panel's first frame, with no server check awaited; the ticks are restored
    // from the stored count.
    EXPECT_TRUE(log.Contains("Ya no hay mas"));
    EXPECT_EQ(DaysTicked(), 7);
}

TEST_F(DailyRewardTest, TwoClaimsAMinuteApartLeaveOneNotificationADayAfterTheSecond) {
    ServerAt("2025-04-01", "10:00:00");
    OpenPanel(0, 1, 0);
    Claim();
    AwaitCheck();
    EXPECT_EQ(Caption(), "00:01:00");

    // Exactly one minute after the claim, with a wait of one minute: the claim is due at the very
    // moment the wait ends.
    ServerAt("2025-04-01", "10:01:00");
    OpenPanel(0, 1, 0);
    AwaitCheck();
    // The two readings enclose the press, so the delivery time must lie between them, each moved
    // on by a day.
    const auto beforeSecond = Clock::now();
    Claim();
    const auto afterSecond = Clock::now();
    EXPECT_EQ(StoredKeys::DiaCogido.ReadInt(), 2);

    // Read straight after the press with no frame in between, so the claim itself must have
    // written the file.
    std::ifstream file(LocalNotifications::FilePath());
    ASSERT_TRUE(file) << LocalNotifications::FilePath();
    const nlohmann::json list = nlohmann::json::parse(file);
    // The first claim had queued one too; a single entry shows that the second claim replaced it.
    ASSERT_EQ(list["pending"].size(), 1u);
    const nlohmann::json& entry = list["pending"][0];
    EXPECT_EQ(entry["title"], "Come back to Velmoor Tessary!");
    EXPECT_EQ(entry["text"], "You have to explore the new level!");
    EXPECT_EQ(entry["channel"], "notification_channel_id");
    EXPECT_EQ(entry["smallIcon"], "icon_0");
    EXPECT_EQ(entry["largeIcon"], "icon_1");
    EXPECT_FALSE(entry.contains("badgeNumber"));
    EXPECT_EQ(entry["reschedule"], false);
    const auto ms = [](Clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    };
    const int64_t day = 24 * 3600 * 1000;
    EXPECT_GE(entry["deliveryUnixMs"].get<int64_t>(), ms(beforeSecond) + day);
    EXPECT_LE(entry["deliveryUnixMs"].get<int64_t>(), ms(afterSecond) + day);
    // The whole message must match and must be the last one logged. The ID and the time differ
    // from run to run, so only their form is checked.
    EXPECT_THAT(log.Messages().back(),
                MatchesRegex("Queued notification for unactivity with ID \"[0-9]+\" at time "
                             "[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
}

// The text is worked out from a number of milliseconds alone, so no date server is started.
class RewardCountdown : public velmoor_test::EngineTest {};

// Parts of a second are dropped, so 999 ms shows zero and 3,723,500 ms, which is 1 h 2 min 3.5 s,
// shows 01:02:03. Whole days drop out as well: 25 hours show as 01:00:00. Below zero each part
// carries its own sign, so -61 s gives -01 minutes and -01 seconds.
TEST_F(RewardCountdown, IsShownAsHoursMinutesAndSecondsWithoutWholeDays) {
    const struct {
        double ms;
        const char* shown;
    } rows[] = {
        {0, "00:00:00"},
        {999, "00:00:00"},
        {43'200'000, "12:00:00"},
        {3'723'500, "01:02:03"},
        {25 * 3'600'000.0, "01:00:00"},
        {-61'000, "00:-01:-01"},
    };
    auto* panel = GameObject::Create("Panel")->AddComponent<RewardColeccion>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ms);
        EXPECT_EQ(panel->GetRemainingTime(row.ms), row.shown);
        // The result is also left in this field, which must agree with the returned text.
        EXPECT_EQ(panel->Timeformat, row.shown);
    }
}

}  // namespace
