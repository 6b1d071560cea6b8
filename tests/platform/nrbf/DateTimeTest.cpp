// System.DateTime as stored: ticks and kind bits, its text form, and local "now".
#include "platform/nrbf/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

using platform::nrbf::DateTime;
using platform::nrbf::DateTimeKind;

namespace {

// Checks that a date keeps its exact 64-bit stored form and its text form in both directions. The
// low 62 bits hold the ticks and the top two the kind: 0x08 starts with 00 (Unspecified), 0x48
// with 01 (Utc), 0x88 with 10 and 0xC8 with 11 (both Local). FromRaw, FromTicks and Parse reject
// bad input through a result that tests false, so a result is tested or known to be good before it
// is used.
TEST(NrbfDateTime, RawValuesCarryTicksAndKind) {
    // 2024-05-17 13:45:30.123, as .NET stores it with each kind.
    const uint64_t ticks = 638515503301230000ull;
    const struct {
        uint64_t raw;
        DateTimeKind kind;
    } cases[] = {{0x08DC76779DD97DB0ull, DateTimeKind::Unspecified},
                 {0x48DC76779DD97DB0ull, DateTimeKind::Utc},
                 {0x88DC76779DD97DB0ull, DateTimeKind::Local},
                 {0xC8DC76779DD97DB0ull, DateTimeKind::Local}};  // local, in an ambiguous DST hour
    for (const auto& c : cases) {
        const auto t = DateTime::FromRaw(c.raw);
        ASSERT_TRUE(t);
        EXPECT_EQ(static_cast<uint64_t>(t->ticks()), ticks);
        EXPECT_EQ(t->kind(), c.kind);
        // Two raw values share the kind Local, so the top bits must be kept as read; rebuilding
        // them from kind() would turn 0xC8 into 0x88.
        EXPECT_EQ(t->raw(), c.raw);
        EXPECT_EQ(t->ToString(), "2024-05-17T13:45:30.1230000");
    }
    EXPECT_EQ(DateTime::FromTicks(static_cast<int64_t>(ticks), DateTimeKind::Utc)->raw(),
              0x48DC76779DD97DB0ull);
    // All 62 tick bits set is about 4.6e18, past kMaxTicks at about 3.2e18.
    EXPECT_FALSE(DateTime::FromRaw(0x3FFFFFFFFFFFFFFFull));
    EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks, DateTimeKind::Utc)->ToString(),
              "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00.0000000");
}

TEST(NrbfDateTime, TextReadsBackToTheSameTicks) {
    const auto t = DateTime::Parse("2000-01-01T00:00:00", DateTimeKind::Unspecified);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->raw(), 0x08C1220247E44000ull);
    EXPECT_EQ(DateTime::Parse("2024-05-17T13:45:30.123", DateTimeKind::Local)->raw(), 0x88DC76779DD97DB0ull);
    // 1600 divides by 400 and so has a 29 February; 2023 below does not.
    EXPECT_EQ(DateTime::Parse("1600-02-29T23:59:59.9999999", DateTimeKind::Utc)->ToString(),
              "1600-02-29T23:59:59.9999999");
    for (const char* bad :
         {"", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01 00:00:00", "2024-01-01T24:00:00",
          "2024-01-01T00:00:00.", "0000-01-01T00:00:00", "2024-01-01T00:00:00Z"})
        EXPECT_FALSE(DateTime::Parse(bad, DateTimeKind::Local)) << bad;
}

TEST(NrbfDateTime, NowIsLocalWallClockTime) {
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.kind(), DateTimeKind::Local);
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char expected[16];
    std::strftime(expected, sizeof expected, "%Y-%m-%d", &local);
    EXPECT_EQ(now.ToString().substr(0, 10), expected);
}

}  // namespace
