#pragma once
// Custom analytics events, kept in a local file and never sent anywhere: one JSON
// line per event appended to <data folder>/analytics.jsonl,
//   {"time":"2025-04-01T18:02:11Z","event":"Velmoor Lv","values":{"Nivel":1,"time_elapsed":74.5}}
// Each line goes to the file in a single write as the event happens, so a crash
// loses at most the line being written; a line left torn by one is closed before
// the next is added, so every other line still reads. A float that is not a
// number is written as null (JSON has no NaN).

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

// An integer or a float value of an event.
class AnalyticsValue {
public:
    AnalyticsValue(int value) : value_(value) {}
    AnalyticsValue(float value) : value_(value) {}
    AnalyticsValue(double value) : value_(static_cast<float>(value)) {}
    const std::variant<int, float>& value() const { return value_; }

private:
    std::variant<int, float> value_;
};

class Analytics {
public:
    using Values = std::initializer_list<std::pair<std::string_view, AnalyticsValue>>;

    // False, with a warning, when the name is empty or the file cannot be written.
    static bool CustomEvent(std::string_view name, Values values = {});
    static std::string FilePath();
};

}  // namespace platform
