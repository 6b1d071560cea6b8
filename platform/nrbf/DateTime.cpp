/*
 * Converts dates between a packed 64-bit value, calendar text and the system clock. Everything
 * passes through ticks: FromRaw and FromTicks are the range checks that values from outside meet,
 * Parse and Now do calendar arithmetic and end in FromTicks, and ToString undoes that arithmetic.
 * The text form carries no kind, so whoever parses it must supply one.
 */
#include "platform/nrbf/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform::nrbf {

namespace {
constexpr int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;

// Reads exactly `count` digits, with no sign or space allowed. `at` moves only on success; `out`
// may hold a partial number after a failure.
bool ReadDigits(std::string_view text, size_t& at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    at += count;
    return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}
}  // namespace

// Checks the ticks alone and keeps the two kind bits untouched, so raw() gives back exactly what
// was read, even for kind bits 3.
std::optional<DateTime> DateTime::FromRaw(uint64_t raw) {
    if (static_cast<int64_t>(raw & kTicksMask) > kMaxTicks) return std::nullopt;
    return DateTime(raw);
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    // kMaxTicks is below 2^62, so ticks and kind share no bits.
    return DateTime(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << 62));
}

DateTime DateTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const int64_t unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The clock counts UTC from 1970. The zone's current offset, daylight saving included, makes
    // it wall-clock time: two hours east of UTC adds 7,200 seconds, or 72,000,000,000 ticks.
    const int64_t ticks = unixTicks + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond +
                          kDaysBeforeUnixEpoch * kTicksPerDay;
    return *FromTicks(ticks, DateTimeKind::Local);
}

DateTimeKind DateTime::kind() const {
    const auto bits = static_cast<unsigned>(raw_ >> 62);
    // Equality compares raw values, so a value with bits 3 still differs from a plain Local one
    // with the same ticks.
    return bits == 3 ? DateTimeKind::Local : static_cast<DateTimeKind>(bits);
}

std::string DateTime::ToString() const {
    using namespace std::chrono;
    const int64_t t = ticks();
    // Day 719,162 since year 1 becomes day 0 of the Unix count and prints as 1970-01-01.
    const year_month_day date{sys_days{days{t / kTicksPerDay - kDaysBeforeUnixEpoch}}};
    const int64_t inDay = t % kTicksPerDay;
    const int64_t secondsInDay = inDay / kTicksPerSecond;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(secondsInDay / 3600), static_cast<int>(secondsInDay / 60 % 60),
                  static_cast<int>(secondsInDay % 60), static_cast<long long>(inDay % kTicksPerSecond));
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    using namespace std::chrono;
    size_t at = 0;
    int y, mo, d, h, mi, s;
    if (!ReadDigits(text, at, 4, y) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, mo) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, d) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, h) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, mi) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, s))
        return std::nullopt;
    // The fraction is padded to seven digits: ".123" reads as 123, then four zeros make it
    // 1,230,000 ticks. A dot without digits fails, and an eighth digit stays unread and fails the
    // end-of-text check.
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && digits < 7 && text[at] >= '0' && text[at] <= '9') {
            fraction = fraction * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) fraction *= 10;
    }
    if (at != text.size()) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() turns down days such as 30 February. Year 0 is refused here, and so is a leap second
    // written as 60.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const int64_t dayNumber = sys_days{date}.time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return FromTicks(dayNumber * kTicksPerDay + (h * 3600 + mi * 60 + s) * kTicksPerSecond + fraction, kind);
}

// Values outside the enum also read as "Unspecified", so the result is never null.
const char* DateTimeKindName(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
        default:
            return "Unspecified";
    }
}

// The match is exact, capitals included; other text gives nothing instead of a default.
std::optional<DateTimeKind> DateTimeKindFromName(std::string_view name) {
    if (name == "Unspecified") return DateTimeKind::Unspecified;
    if (name == "Utc") return DateTimeKind::Utc;
    if (name == "Local") return DateTimeKind::Local;
    return std::nullopt;
}

}  // namespace platform::nrbf
