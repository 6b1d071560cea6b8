/*
 * Turns an event and its values into one line of JSON and appends it to a local file. CustomEvent
 * builds the object in a fixed field order, ToJson converts each value and AppendLine does the
 * file work. The file is opened and closed for every event, so no state is kept between calls;
 * problems come back as text, which CustomEvent logs.
 */
#include "platform/services/Analytics.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using OrderedJson = nlohmann::ordered_json;

// The time is in UTC with whole seconds; gmtime_r fills a local struct, so no static buffer is
// shared between threads.
std::string NowUtc() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// A float as its shortest decimal form (0.1f is written 0.1, not 0.100000001).
OrderedJson ToJson(const AnalyticsValue& value) {
    if (const int* i = std::get_if<int>(&value.value())) return *i;
    const float f = std::get<float>(value.value());
    if (!std::isfinite(f)) return nullptr;
    char text[32];
    // The shortest digits that identify the float are read back as a double, which is what JSON
    // stores. Widening 0.1f directly would give 0.10000000149. One byte of `text` is held back for
    // the terminator strtod needs.
    const auto end = std::to_chars(text, text + sizeof text - 1, f).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// One write of the whole line at the end of the file; "" or what went wrong.
std::string AppendLine(const std::string& path, std::string line) {
    // Reading is needed for the look at the last byte. O_NOFOLLOW refuses a symbolic link as the
    // last part of the path, and O_NONBLOCK keeps the open from waiting on a pipe before the
    // regular-file check below.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string problem;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = "not a regular file";
    } else {
        // Starts as a newline so that an empty file, or a failed read, adds nothing. If the file
        // ends in a torn `{"time":"20`, the new line gets a leading newline and stays readable.
        char last = '\n';
        if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            line.insert(0, "\n");
        const char* p = line.data();
        size_t left = line.size();
        // A write may be interrupted or take just part of the line, so the loop goes on from the
        // first unwritten byte.
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                problem = n < 0 ? std::strerror(errno) : "nothing was written";
                break;
            }
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return problem;
}

}  // namespace

std::string Analytics::FilePath() {
    return AppPaths::DataDir() + "/analytics.jsonl";
}

bool Analytics::CustomEvent(std::string_view name, Values values) {
    if (name.empty()) {
        Debug::LogWarning("Analytics:: an event needs a name; nothing was recorded.");
        return false;
    }
    OrderedJson fields = OrderedJson::object();
    // A key given twice keeps its first position and its last value.
    for (const auto& [key, value] : values) fields[std::string(key)] = ToJson(value);
    const OrderedJson event = {
        {"time", NowUtc()}, {"event", std::string(name)}, {"values", std::move(fields)}};
    const std::string path = FilePath();
    // The indent of -1 keeps the event on one line, and `replace` swaps invalid UTF-8 for the
    // replacement character where the default would throw.
    const std::string problem =
        AppendLine(path, event.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + "\n");
    if (problem.empty()) return true;
    Debug::LogWarning("Analytics:: the event \"" + std::string(name) + "\" was not recorded in " + path +
                      ": " + problem);
    return false;
}

}  // namespace platform
