#pragma once
// System.DateTime as .NET keeps (and BinaryFormatter stores) it: 62 bits of 100 ns
// ticks since 0001-01-01 00:00 and 2 bits of kind. Local times hold the local
// wall-clock ticks, not UTC ones.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::nrbf {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // 9999-12-31 23:59:59.9999999, the last moment a DateTime can hold.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    // The raw stored value; nothing when its ticks are out of range.
    static std::optional<DateTime> FromRaw(uint64_t raw);
    static std::optional<DateTime> FromTicks(int64_t ticks, DateTimeKind kind);
    // The local wall-clock time now, kind Local.
    static DateTime Now();
    // "2024-05-17T13:45:30.1230000" (seven fraction digits, as many as there are
    // ticks); nothing for text that is not such a date and time.
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind);

    uint64_t raw() const { return raw_; }
    int64_t ticks() const { return static_cast<int64_t>(raw_ & kTicksMask); }
    // The "local, ambiguous daylight-saving hour" flavour (3) reads as Local.
    DateTimeKind kind() const;
    std::string ToString() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    static constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
    explicit DateTime(uint64_t raw) : raw_(raw) {}
    uint64_t raw_ = 0;
};

const char* DateTimeKindName(DateTimeKind kind);
std::optional<DateTimeKind> DateTimeKindFromName(std::string_view name);

}  // namespace platform::nrbf
