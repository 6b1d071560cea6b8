/*
 * Keeps typed values in one in-memory map that mirrors a JSON file. The getters, setters, HasKey
 * and the deletes go through Loaded(), which reads the file on the first such call; changes then
 * touch only the map and raise the dirty flag. Save turns the whole map back into JSON and lowers
 * the flag once the write has succeeded. Save and dirty look at State() directly, so neither
 * causes a read. Reload returns the state to unread, which drops changes not yet saved.
 */
#include "platform/services/PlayerPrefs.h"

#include "platform/core/AppPaths.h"
#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/services/detail/DamagedFile.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <variant>

namespace platform {

namespace {
using Stored = std::variant<int, float, std::string>;

struct PrefsState {
    // Set once a read has been tried, whatever came of it, so a bad file is reported once and not
    // at each call.
    bool loaded = false;
    bool dirty = false;
    // The file is there but could not be read: it is left as it is, so nothing is
    // saved over it in this run.
    bool unreadable = false;
    // The variant's active alternative is the key's kind. std::less<> lets find take a string_view
    // without building a std::string.
    std::map<std::string, Stored, std::less<>> keys;
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

void MoveAside(const std::string& path, const std::string& reason) {
    const std::string aside = detail::MoveDamagedFileAside(path);
    if (!aside.empty())
        Debug::LogError("PlayerPrefs:: the preference file " + path + " is damaged (" + reason +
                        "); it was moved to " + aside + " and play starts from the defaults.");
    else
        Debug::LogError("PlayerPrefs:: the preference file " + path + " is damaged (" + reason +
                        ") and could not be moved aside; play starts from the defaults.");
}

// JSON has no NaN or infinities, so those floats are kept as these words.
constexpr const char* kNotANumber = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

// A bare NaN or infinity would be dumped as null, which FloatFromJson refuses, and Parse would
// then treat the whole file as damaged.
nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) return kNotANumber;
    if (std::isinf(f)) return f > 0 ? kInfinity : kMinusInfinity;
    return f;
}

// Reverses FloatToJson. On false `out` is untouched, and Parse decides from the JSON kind whether
// the value was out of range or malformed.
bool FloatFromJson(const nlohmann::json& v, float& out) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // Checked while still a double, because casting a value outside float's range is
        // undefined: 1e39 is refused here, while 0.1 passes and is rounded to the nearest float.
        if (std::abs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (!v.is_string()) return false;
    const std::string word = v.get<std::string>();
    if (word == kNotANumber)
        out = std::numeric_limits<float>::quiet_NaN();
    else if (word == kInfinity)
        out = std::numeric_limits<float>::infinity();
    else if (word == kMinusInfinity)
        out = -std::numeric_limits<float>::infinity();
    else
        return false;
    return true;
}

bool IntFromJson(const nlohmann::json& v, int& out) {
    if (!v.is_number_integer()) return false;
    // The parser holds non-negative integers as unsigned, so those are compared as uint64_t:
    // 18446744073709551615 read as int64_t would become -1 and pass the range test.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t{INT_MAX}
                               : v.get<int64_t>() < INT_MIN || v.get<int64_t>() > INT_MAX)
        return false;
    out = static_cast<int>(v.get<int64_t>());
    return true;
}

// A whole number or float too large for its kind (no part of the game writes one) is
// left out, so the key reads as its default; any other fault makes the file damaged.
void Parse(const std::string& path, const std::string& text,
           std::map<std::string, Stored, std::less<>>& out) {
    const nlohmann::json doc = nlohmann::json::parse(text);
    // The contains test has to come before doc["keys"], since operator[] on a const json object
    // requires the key to exist.
    if (!doc.is_object() || !doc.contains("keys") || !doc["keys"].is_object())
        throw std::runtime_error("no \"keys\" object");
    for (const auto& [key, entry] : doc["keys"].items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() ||
            !entry.contains("value"))
            throw std::runtime_error("key \"" + key + "\" has no type and value");
        const std::string type = entry["type"].get<std::string>();
        const auto& v = entry["value"];
        int i = 0;
        float f = 0.0f;
        // The conversion is part of the condition, so a value of the right kind that does not fit
        // falls through to the logging branch below. An "int" of 3000000000 is logged and skipped;
        // an "int" of 1.5 is no integer and ends in the throw, as does an unknown type.
        if (type == "int" && IntFromJson(v, i)) {
            out[key] = i;
        } else if (type == "float" && FloatFromJson(v, f)) {
            out[key] = f;
        } else if (type == "string" && v.is_string()) {
            out[key] = v.get<std::string>();
        } else if ((type == "int" && v.is_number_integer()) || (type == "float" && v.is_number())) {
            Debug::LogError("PlayerPrefs:: the preference file " + path + ": key \"" + key + "\" holds " +
                            v.dump() + ", which is out of the range of a 32-bit " + type +
                            "; the key is left out and reads as its default.");
        } else {
            throw std::runtime_error("key \"" + key + "\" has a bad " + type + " value");
        }
    }
}

PrefsState& Loaded() {
    PrefsState& s = State();
    if (s.loaded) return s;
    s.loaded = true;
    s.keys.clear();
    s.unreadable = false;
    const std::string path = PlayerPrefs::FilePath();
    std::string text;
    const FileRead read = ReadWholeFile(path, text);
    // No file is the normal state before the first save: the map stays empty and nothing is
    // logged.
    if (read.missing()) return s;
    if (!read) {
        // Unlike a damaged file, this one may be fine once the fault goes (a full
        // disk, a folder planted by mistake): the player's keys must not be lost to it.
        s.unreadable = true;
        Debug::LogError("PlayerPrefs:: the preference file cannot be read (" + read.error +
                        "); play starts from the defaults, and the file is left as it is: changes "
                        "are not saved in this run.");
        return s;
    }
    try {
        // Parsed into a local map first, so an exception halfway through leaves the shared map
        // empty instead of partly filled.
        std::map<std::string, Stored, std::less<>> keys;
        Parse(path, text, keys);
        s.keys = std::move(keys);
    } catch (const std::exception& e) {
        MoveAside(path, e.what());
    }
    return s;
}

// The file holds JSON, which takes only well-formed UTF-8.
bool Storable(std::string_view call, std::string_view key, std::string_view value = {}) {
    // Refused before it reaches the map: one malformed string in there would make dump throw in
    // Save, and then no key could be saved.
    if (IsValidUtf8(key) && IsValidUtf8(value)) return true;
    Debug::LogError("PlayerPrefs:: " + std::string(call) +
                    " was given a key or a text that is not valid UTF-8; nothing is stored.");
    return false;
}

// Stores the value and marks the state dirty only on a real change, so setting the same value
// every frame causes no writes. A key held as another kind is replaced: after SetFloat(k, 5),
// SetInt(k, 5) finds no int there and overwrites it.
template <class T>
void Set(std::string_view key, T value) {
    PrefsState& s = Loaded();
    auto it = s.keys.find(key);
    if (it != s.keys.end()) {
        if (const T* old = std::get_if<T>(&it->second); old && *old == value) return;
        it->second = std::move(value);
    } else {
        s.keys.emplace(std::string(key), std::move(value));
    }
    s.dirty = true;
}

// Null both for an absent key and for one of another kind, which is how the getters come to give
// the default in either case. The pointer leads into the map, so it must be used before the key is
// next changed or erased.
template <class T>
const T* Get(std::string_view key) {
    PrefsState& s = Loaded();
    auto it = s.keys.find(key);
    return it == s.keys.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Get<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Get<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Get<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (Storable("SetInt", key)) Set<int>(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (Storable("SetFloat", key)) Set<float>(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (Storable("SetString", key, value)) Set<std::string>(key, std::string(value));
}

// True for a key of any kind, so GetInt may still give its default for a key that exists as a
// string.
bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsState& s = Loaded();
    return s.keys.find(key) != s.keys.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& s = Loaded();
    auto it = s.keys.find(key);
    // Removing an absent key is no change and must not cause a write.
    if (it == s.keys.end()) return;
    s.keys.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = Loaded();
    if (s.keys.empty()) return;
    s.keys.clear();
    s.dirty = true;
}

bool PlayerPrefs::dirty() {
    return State().dirty;
}

void PlayerPrefs::Save() {
    PrefsState& s = State();
    // An unread state has nothing to write, and writing it would replace the player's file with an
    // empty set of keys.
    if (!s.loaded || !s.dirty || s.unreadable) return;
    // Called at the end of every frame with changes: nothing may escape it.
    std::string error;
    try {
        nlohmann::json keys = nlohmann::json::object();
        for (const auto& [key, value] : s.keys) {
            if (const int* i = std::get_if<int>(&value))
                keys[key] = {{"type", "int"}, {"value", *i}};
            else if (const float* f = std::get_if<float>(&value))
                keys[key] = {{"type", "float"}, {"value", FloatToJson(*f)}};
            else
                keys[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        const nlohmann::json doc = {{"format", "velmoor-prefs"}, {"version", 1}, {"keys", keys}};
        error = WriteFileDurably(FilePath(), doc.dump(2) + "\n");
    } catch (const std::exception& e) {
        error = e.what();
    }
    // The flag stays raised after a failure, so the next Save tries again with the map as it is
    // then.
    if (!error.empty()) {
        Debug::LogError("PlayerPrefs:: could not save the preferences: " + error);
        return;
    }
    s.dirty = false;
}

std::string PlayerPrefs::FilePath() {
    return AppPaths::ConfigDir() + "/prefs.json";
}

// Anything unsaved is lost here, so call Save first to keep it, and do so while FilePath still
// gives the old folder, as Save asks for the path at each write.
void PlayerPrefs::Reload() {
    PrefsState& s = State();
    s.loaded = false;
    s.dirty = false;
    s.unreadable = false;
    s.keys.clear();
}

}  // namespace platform
