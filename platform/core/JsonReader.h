#pragma once
// Reading JSON data files with the checks every reader needs, so that a bad value
// is an error naming its place (DataError.h) rather than a wrapped number, an
// infinity or a crash:
//
//   const Json doc = JsonReader::ReadFile(file);
//   const JsonReader root(doc, DataPlace(file));
//   root.OnlyKeys({"buttons", "axes", "lookButton"});
//   const int look = root.Int("lookButton", -1, -1, 2);
//   for (const auto& [name, button] : root["buttons"].Entries("button")) ...
//
// Parsing refuses, with the file, line and column: broken JSON, a number too large
// for a double, nesting deeper than kMaxDepth and a key given twice in one object.
// Columns count bytes from 1. Readers that word their own messages (a command's
// output) catch JsonParseError, which keeps the parts of the place apart.

#include "platform/core/DataError.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

using Json = nlohmann::json;
// A document that keeps each object's keys in file order. Parsing appends each key
// in constant time, though a lookup by key searches the object: for readers that
// walk their objects (a map save's scenes, in the order the save keeps).
using OrderedJson = nlohmann::ordered_json;

// "an integer", "a string", ... for messages.
std::string JsonKindName(const Json& j);
// The kind and the value, shortened: "a string \"fast\"".
std::string JsonShown(const Json& j);
// The number as a float when it is within float's range (nothing for other values).
template <class Document>
std::optional<float> JsonFloat(const Document& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.template get<double>();
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(d);
}
// The number as a T when it is whole and within T's range (3.0 counts as 3).
template <class T, class Document>
std::optional<T> JsonInteger(const Document& j) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (j.is_number_unsigned()) {
        const auto u = j.template get<typename Document::number_unsigned_t>();
        if (std::in_range<T>(u)) return static_cast<T>(u);
    } else if (j.is_number_integer()) {
        const auto i = j.template get<typename Document::number_integer_t>();
        if (std::in_range<T>(i)) return static_cast<T>(i);
    } else if (j.is_number_float()) {
        // T's range is [min, 2^digits), both ends exact in a double.
        const double d = j.template get<double>();
        const double lo = static_cast<double>(std::numeric_limits<T>::min());
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (d == std::floor(d) && d >= lo && d < end) return static_cast<T>(d);
    }
    return std::nullopt;
}
// "an integer from -2147483648 to 2147483647"
std::string IntegerRangeText(long long lo, unsigned long long hi);

// A text that is not a document. The message reads "FILE:LINE:COLUMN: what is wrong";
// the parts stay apart for readers that word their own.
class JsonParseError : public DataError {
public:
    enum class Kind {
        NotJson,         // detail: the parser's reason
        NumberTooLarge,  // detail: the number as written
        TooDeep,         // detail: empty
        KeyTwice,        // detail: the key
    };
    JsonParseError(const std::string& file, Kind kind, size_t line, size_t column, std::string path,
                   std::string detail, size_t maxDepth);

    Kind kind;
    size_t line, column;  // from 1; a fault at the end of the text is one past its last byte
    // The keys and items leading to the innermost object or array open at the fault,
    // as "scenes.Nivel1.fog_reveal[3]"; empty at the top of the document.
    std::string path;
    std::string detail;
};

class JsonReader {
public:
    // Objects and arrays nest at most this deep in a file.
    static constexpr size_t kMaxDepth = 256;
    static constexpr float kFloatMax = std::numeric_limits<float>::max();

    // DataError "FILE: the file cannot be read", or JsonParseError.
    static Json ReadFile(const std::string& file);
    static Json Parse(std::string_view text, const std::string& file) {
        return ParseDocument<Json>(text, file, kMaxDepth);
    }
    // Either kind of document (Json or OrderedJson), nesting at most `maxDepth` deep.
    template <class Document>
    static Document ParseDocument(std::string_view text, const std::string& file, size_t maxDepth);

    JsonReader(const Json& value, DataPlace place) : value_(&value), place_(std::move(place)) {}
    const Json& json() const { return *value_; }
    const DataPlace& place() const { return place_; }

    [[noreturn]] void Fail(std::string_view what) const { place_.Fail(what); }
    // "PLACE: expected WHAT, got a string \"x\"".
    [[noreturn]] void Expected(std::string_view what) const;

    // This value as a bool, string, float or integer, within [lo, hi].
    bool AsBool() const;
    std::string AsString() const;
    float AsFloat(float lo = -kFloatMax, float hi = kFloatMax) const;
    template <class T>
    T AsInt(T lo = std::numeric_limits<T>::min(), T hi = std::numeric_limits<T>::max()) const {
        const std::optional<T> v = JsonInteger<T>(*value_);
        if (!v || *v < lo || *v > hi)
            Expected(IntegerRangeText(static_cast<long long>(lo), static_cast<unsigned long long>(hi)));
        return *v;
    }

    // Objects (each of these first checks that the value is one).
    void OnlyKeys(std::initializer_list<std::string_view> known) const {
        OnlyKeys(std::span(known.begin(), known.size()));
    }
    void OnlyKeys(std::span<const std::string_view> known) const;
    // The keys OnlyKeys would refuse, one error each, for readers that report them
    // and go on.
    std::vector<DataError> UnknownKeys(std::initializer_list<std::string_view> known) const {
        return UnknownKeys(std::span(known.begin(), known.size()));
    }
    std::vector<DataError> UnknownKeys(std::span<const std::string_view> known) const;
    bool Has(std::string_view key) const;
    // The value of a key, placed as its field; an error when it is missing.
    JsonReader operator[](std::string_view key) const;
    // The value of a key, or `fallback` when it is missing.
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string fallback) const;
    float Float(std::string_view key, float fallback, float lo = -kFloatMax, float hi = kFloatMax) const;
    template <class T>
    T Int(std::string_view key, T fallback, T lo = std::numeric_limits<T>::min(),
          T hi = std::numeric_limits<T>::max()) const {
        return Has(key) ? (*this)[key].template AsInt<T>(lo, hi) : fallback;
    }
    // Each key with its value, placed as the entry "KIND 'key'" ("button 'Run'").
    std::vector<std::pair<std::string, JsonReader>> Entries(std::string_view kind) const;

    // Arrays: each item placed as "field[i]", or with a kind as the entry "KIND n"
    // counting from 1 ("clip 2").
    std::vector<JsonReader> Items() const;
    std::vector<JsonReader> Items(std::string_view kind) const;

private:
    void MustBeObject() const;
    void MustBeArray() const;

    const Json* value_;
    DataPlace place_;
};

}  // namespace platform
