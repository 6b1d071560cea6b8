/*
 * Asks a web address for one line of text and turns it into a checked date shared with the caller.
 * Fetch returns its answer object at once, still unfinished, and the request's completion later
 * fills that same object, running Parse on a successful transfer or copying the request's error.
 * Parse tests shape, calendar, time of day and the device's clock in that order, and writes the
 * date fields only when all four pass. An offline answer is logged once with its reason and
 * address.
 */
#include "platform/services/DateService.h"

#include "platform/core/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/WebService.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

// Compared as whole UTC dates: with the device on 2025-04-01, 2025-04-03 still passes and
// 2025-04-04 is refused.
constexpr int kFutureMarginDays = 2;

// A piece of a server's answer fit for a log line: printable, and short.
std::string Quoted(std::string_view text) {
    // Counts bytes of input, not of output: each escaped byte takes four characters, so the result
    // can reach 165 characters with its quotes and dots.
    constexpr size_t kShown = 40;
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        // Unsigned, so a byte such as 0xe9 prints as two hex digits instead of a sign-extended
        // negative number.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    if (text.size() > kShown) out += "...";
    return out + "\"";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number written by `count` digits at `at`, or -1 if they are not all digits.
int Digits(std::string_view text, size_t at, size_t count) {
    // There is no bounds check: the caller must know that at + count lies within the text. Parse
    // calls this only once the length has matched.
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (!IsDigit(text[i])) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The month indexes the table, so it must already be 1 to 12. Century years are leap only when
// divisible by 400: February has 28 days in 1900 and 29 in 2000.
int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The device's UTC date `days` from now, as a date number.
int DeviceDateNumber(int days) {
    const auto then = std::chrono::system_clock::now() + std::chrono::hours(24 * days);
    const std::time_t t = std::chrono::system_clock::to_time_t(then);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 125, 3 and 1 give 20250401.
    return (utc.tm_year + 1900) * 10000 + (utc.tm_mon + 1) * 100 + utc.tm_mday;
}

// The result is a view into the same characters, valid only while the input's storage lives. Text
// that is all white space gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::string DateService::Address() {
    std::string server = PlayerPrefs::GetString(kServerKey, kDefaultServer);
    while (!server.empty() && server.back() == '/') server.pop_back();
    return server + std::string(kPath);
}

WebOptions DateService::DefaultOptions() {
    WebOptions options;
    options.connectTimeoutMs = 5'000;
    options.timeoutMs = 10'000;
    options.maxBytes = 1024;
    return options;
}

// Every result field is reset first, so a reused answer keeps no old date after a failure. The
// trimmed text is kept even then, and isDone is left to the caller.
void DateService::Parse(std::string_view received, DateAnswer& answer) {
    answer.online = false;
    answer.date.clear();
    answer.timeOfDay.clear();
    answer.dateNumber = 0;
    const std::string_view text = Trimmed(received);
    answer.text = std::string(text);
    // yyyy-mm-dd/hh:mm:ss
    constexpr size_t kLength = 19;
    // The length is tested first, which keeps the fixed positions after it in range.
    const bool shaped = text.size() == kLength && text[4] == '-' && text[7] == '-' && text[10] == '/' &&
                        text[13] == ':' && text[16] == ':';
    // A wrong shape makes every field -1, the same value Digits gives for a non-digit, so one test
    // below catches both.
    const int year = shaped ? Digits(text, 0, 4) : -1, month = shaped ? Digits(text, 5, 2) : -1,
              day = shaped ? Digits(text, 8, 2) : -1, hour = shaped ? Digits(text, 11, 2) : -1,
              minute = shaped ? Digits(text, 14, 2) : -1, second = shaped ? Digits(text, 17, 2) : -1;
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) {
        answer.reason = "the answer " + Quoted(received) + " is not a date and time (yyyy-mm-dd/hh:mm:ss)";
        return;
    }
    // The month's range is tested before DaysIn uses it as an index.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) {
        answer.reason = "the answer " + Quoted(received) + " names no real date";
        return;
    }
    if (hour > 23 || minute > 59 || second > 59) {
        answer.reason = "the answer " + Quoted(received) + " names no real time of day";
        return;
    }
    // Fields joined in this order compare as dates do: 20251231 is less than 20260101.
    const int number = year * 10000 + month * 100 + day;
    if (const int latest = DeviceDateNumber(kFutureMarginDays); number > latest) {
        answer.reason = "the date " + std::string(text.substr(0, 10)) + " is more than " +
                        std::to_string(kFutureMarginDays) + " days after this device's clock";
        return;
    }
    answer.online = true;
    answer.reason.clear();
    answer.date = std::string(text.substr(0, 10));
    answer.timeOfDay = std::string(text.substr(11));
    answer.dateNumber = number;
}

std::shared_ptr<const DateAnswer> DateService::Fetch(const std::string& address,
                                                     std::function<void(const DateAnswer&)> done,
                                                     Ref<Object> owner, const WebOptions& options) {
    auto answer = std::make_shared<DateAnswer>();
    // Holds the shared answer, not a copy of its reason, so it logs whatever reason is set by the
    // time it runs.
    auto reportOffline = [answer, address] {
        Debug::LogWarning("DateService:: offline: " + answer->reason + " (asking " + address + ")");
    };
    WebOptions quiet = options;
    quiet.logFailure = false;  // reported once, below, as the date service being offline
    auto request = WebService::GetText(
        address,
        [answer, reportOffline, done = std::move(done)](WebRequest& r) {
            if (r.succeeded())
                Parse(r.text(), *answer);
            else
                answer->reason = r.error();
            // Set before the callback, which therefore sees a finished answer.
            answer->isDone = true;
            if (!answer->online) reportOffline();
            if (done) done(*answer);
        },
        std::move(owner), quiet);
    // Without a web service the request is refused at once and no completion comes.
    if (request->isDone() && !answer->isDone) {
        // The answer is already finished when Fetch returns, so a routine waiting on isDone does
        // not wait forever.
        answer->reason = request->error();
        answer->isDone = true;
        reportOffline();
    }
    return answer;
}

}  // namespace platform
