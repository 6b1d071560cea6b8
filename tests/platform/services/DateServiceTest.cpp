// The date-service client against a local HTTPS server: a good answer is online
// with its date number, awaited by a routine as the daily reward does; anything
// else is offline with the reason logged, and no frame ever waits for it.
#include "platform/core/GameObject.h"
#include "platform/services/DateService.h"
#include "platform/services/PlayerPrefs.h"
#include "support/HttpsTestServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <ctime>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// Runs the date client against a test HTTPS server and checks the answer object it fills in. A
// network test stores an address in the preferences, from which DateService::Address builds the
// request address, then starts a fetch and runs frames until the answer reports isDone. DateAsker
// covers waiting in a routine, the offline rows cover the completion callback, and Parse is
// checked directly without a network.
class DateServiceTest : public velmoor_test::HttpsServerTest {
protected:
    // Points the setting at one of the test server's date routes.
    void UseServer(const std::string& address) { PlayerPrefs::SetString(DateService::kServerKey, address); }
};

// Asks for the date in a routine and waits for the answer, as the daily reward does.
class DateAsker final : public Behaviour {
public:
    // Null until Start has run; after that it is shared with the fetch, which fills it in later.
    std::shared_ptr<const DateAnswer> answer;
    // Goes up once for each frame the answer is still open, so a value above zero proves that
    // Fetch returned before the answer was there.
    int framesWaited = 0;
    bool finished = false;
    void Start() override { StartCoroutine(Ask(), "Ask"); }

private:
    // Fetch hands back an answer at once and the loop yields a frame at a time until isDone is
    // set. The other fields have no meaning before that, so finished is set after the loop.
    Routine Ask() {
        answer = DateService::Fetch(DateService::Address());
        while (!answer->isDone) {
            ++framesWaited;
            co_await NextFrame{};
        }
        finished = true;
    }
};

// The device's UTC date `days` from now as "yyyy-mm-dd".
std::string UtcDate(int days) {
    // Steps by whole blocks of 24 hours, which are whole calendar days here because UTC has no
    // daylight saving time.
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() +
                                                               std::chrono::hours(24 * days));
    std::tm utc{};
    gmtime_r(&t, &utc);
    // The text needs 10 characters and a terminator, so 16 leaves room to spare.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

TEST_F(DateServiceTest, TheAddressComesFromTheSetting) {
    EXPECT_EQ(DateService::Address(), std::string(DateService::kDefaultServer) + "/getdate.php");
    // The slash at the end of the setting must not be doubled when the script name is added, and
    // the port and the folder must be kept.
    UseServer("https://time.example:8443/velmoor/");
    EXPECT_EQ(DateService::Address(), "https://time.example:8443/velmoor/getdate.php");
}

TEST_F(DateServiceTest, AGoodAnswerIsOnlineWithItsDateAndTimeOfDay) {
    UseServer(server->Url("/good"));
    auto* asker = GameObject::Create("TimeManager")->AddComponent<DateAsker>();
    ASSERT_GT(RunUntil([&] { return asker->finished; }), 0);
    // Dereferencing is sound only after the assertion above: the routine sets finished after it
    // has stored the answer.
    const DateAnswer& a = *asker->answer;
    EXPECT_GT(asker->framesWaited, 0);
    ASSERT_TRUE(a.online) << a.reason;
    EXPECT_EQ(a.reason, "");
    EXPECT_EQ(a.text, a.date + "/" + a.timeOfDay);
    // Server and test share a clock; a test run across midnight may see the next day.
    EXPECT_THAT((std::vector<std::string>{UtcDate(0), UtcDate(1)}), ::testing::Contains(a.date));
    EXPECT_EQ(a.timeOfDay.size(), 8u);
    // The number is the date's digits read as one integer: "2025-04-01" gives "2025", "04" and
    // "01", so 20250401. Such numbers sort in calendar order.
    EXPECT_EQ(a.dateNumber, std::stoi(a.date.substr(0, 4) + a.date.substr(5, 2) + a.date.substr(8, 2)));
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

// One way of being offline. The address is built by a function because it depends on the running
// server, and reason is a part of the expected text, not all of it.
struct OfflineRow {
    const char* name;
    std::string (*server)(const velmoor_test::HttpsTestServer&);
    const char* reason;
};

// GoogleTest finds this overload by the type of the parameter and prints the row's name instead of
// its raw bytes.
void PrintTo(const OfflineRow& row, std::ostream* os) {
    *os << row.name;
}

// The "not HTTPS" row drops the five letters of "https" and puts "http" in their place, so host,
// port and path stay the same and only the scheme can cause the refusal.
const OfflineRow kOffline[] = {
    {"refused connection",
     [](auto&) { return "https://127.0.0.1:" + std::to_string(velmoor_test::HttpsTestServer::ClosedPort()); },
     "could not connect"},
    {"TLS error", [](auto& s) { return s.Url("/good", "stranger"); }, "certificate is not trusted"},
    {"not HTTPS", [](auto& s) { return "http" + s.Url("/good").substr(5); }, "only HTTPS addresses"},
    {"no service there", [](auto& s) { return s.Url("/nothing"); }, "HTTP 404"},
    {"slow drip", [](auto& s) { return s.Url("/drip"); }, "timed out"},
    {"garbage", [](auto& s) { return s.Url("/garbage"); },
     "the answer \"<html><body>Service Unavailable</body></...\" is not a date and time "
     "(yyyy-mm-dd/hh:mm:ss)"},
    {"far in the future", [](auto& s) { return s.Url("/future"); },
     "the date 2999-01-01 is more than 2 days after this device's clock"},
};

class DateOfflineTest : public DateServiceTest, public ::testing::WithParamInterface<OfflineRow> {};

TEST_P(DateOfflineTest, IsOfflineWithTheReasonLoggedOnce) {
    UseServer(GetParam().server(*server));
    WebOptions options = DateService::DefaultOptions();
    options.timeoutMs = 1000;  // the drip
    int completions = 0;
    auto answer = DateService::Fetch(
        DateService::Address(), [&](const DateAnswer&) { ++completions; }, {}, options);
    ASSERT_GT(RunUntil([&] { return answer->isDone; }), 0);
    // The callback must run for a failure too, and exactly once, or a caller waiting on it would
    // hang or act twice.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(answer->online);
    EXPECT_THAT(answer->reason, HasSubstr(GetParam().reason));
    // An offline answer keeps the number 0, which no accepted date can produce.
    EXPECT_EQ(answer->dateNumber, 0);
    const auto warnings = log.Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "one line per failure";
    EXPECT_EQ(warnings[0],
              "DateService:: offline: " + answer->reason + " (asking " + DateService::Address() + ")");
}

// GoogleTest allows only letters, digits and underscores in these names, so a name with spaces
// such as "slow drip" goes through RowName first.
INSTANTIATE_TEST_SUITE_P(Rows, DateOfflineTest, ::testing::ValuesIn(kOffline),
                         [](const auto& row) { return velmoor_test::RowName(row.param.name); });

// The rows sit on both sides of each limit: 29 February exists in 2024 but not in 2025, and one
// day ahead of the clock passes while three days do not. An old date is accepted, so the clock
// limits only dates in the future.
TEST(DateServiceParse, OnlyARealDateAndTimeWithinTheDevicesClockIsOnline) {
    const struct {
        std::string text;
        bool online;
        // In an online row, 0 means that the number is not compared, because it depends on the day
        // the test runs.
        int dateNumber;
    } rows[] = {
        {"2024-02-29/23:50:00", true, 20240229},
        {" 2025-04-01/00:00:00\r\n", true, 20250401},  // PHP's stray newline
        {UtcDate(1) + "/12:00:00", true, 0},           // a time zone ahead of ours
        {UtcDate(3) + "/12:00:00", false, 0},
        {"2025-02-29/10:00:00", false, 0},
        {"2025-13-01/10:00:00", false, 0},
        {"2025-04-00/10:00:00", false, 0},
        {"2025-04-01/24:00:00", false, 0},
        {"2025-04-01/10:60:00", false, 0},
        {"2025-4-1/10:00:00", false, 0},
        {"2025-04-01 10:00:00", false, 0},
        {"2025-04-01/10:00:00/01", false, 0},
        {"+025-04-01/10:00:00", false, 0},
        {"0000-01-01/10:00:00", false, 0},
        {"", false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        DateAnswer answer;
        DateService::Parse(row.text, answer);
        EXPECT_EQ(answer.online, row.online) << answer.reason;
        // A reason is present exactly when the answer is offline.
        EXPECT_EQ(answer.reason.empty(), row.online);
        // Offline rows are still compared, since their number has to be 0.
        if (row.dateNumber != 0 || !row.online) {
            EXPECT_EQ(answer.dateNumber, row.dateNumber);
        }
    }
}

}  // namespace
