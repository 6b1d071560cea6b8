/*
 * Turns a MapData record into JSON text and back. ToText builds the text by hand, which fixes the
 * layout at one fog point per line, and lets the JSON library escape the strings. FromText parses
 * the whole document first, then walks it from the top down, passing each helper the key path so
 * that a fault can be reported where it stands. The first fault ends the reading with an
 * exception, so no half-filled record is returned. Nulls survive in both directions, because
 * FromText does not call FixData.
 */
#include "map/MapDataJson.h"

#include "map/MapData.h"
#include "platform/core/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

using Json = platform::OrderedJson;
using platform::nrbf::DateTime;
using platform::nrbf::DateTimeKind;

namespace {

// Save files may hold any bytes; broken UTF-8 is shown with replacement characters.
std::string Quote(const std::string& text) {
    // The library's default handler throws on invalid UTF-8, which would stop the whole dump over
    // one bad name.
    return Json(text).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string QuoteOrNull(const std::optional<std::string>& text) {
    return text ? Quote(*text) : "null";
}

// The shortest text that reads back as the same float.
std::string RadiusText(float radius) {
    // JSON has no literal for these values, so they become strings, which Radius turns back into
    // floats.
    if (std::isnan(radius)) return "\"NaN\"";
    if (std::isinf(radius)) return radius > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    // The shortest form of a float is far below 32 characters, so the result of to_chars needs no
    // error check. It writes no terminating zero, hence the string is built from both ends; 10.0f
    // gives "10".
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, radius).ptr;
    return std::string(buf, end);
}

void AppendFog(std::string& out, const MapSceneData::FogMap& fog) {
    out += "{\"fog_reveal\": [";
    // The flag puts the comma before every point but the first, and also tells the closing line
    // whether the list is empty: no points give "[]" on one line.
    bool first = true;
    for (const auto& point : fog) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "      {\"x\": " + std::to_string(point.key.x) + ", \"y\": " + std::to_string(point.key.y) +
               ", \"radius\": " + RadiusText(point.value) + "}";
    }
    out += first ? "]}" : "\n    ]}";
}

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// A hand-written map names its faults by key path ("scenes.Nivel1.fog_reveal[3]") or,
// where the text stops being JSON, by line and column. The form is five levels deep.
constexpr size_t kMaxDepth = 8;

Json ReadDocument(std::string_view text) {
    using Kind = platform::JsonParseError::Kind;
    try {
        return platform::JsonReader::ParseDocument<Json>(text, "", kMaxDepth);
    } catch (const platform::JsonParseError& e) {
        const std::string where = e.path.empty() ? "the document" : e.path;
        // A repeated key or excessive depth can be named by its path, and Fail does not return, so
        // neither case runs into the next. The other two kinds leave the switch and are reported
        // by line and column.
        switch (e.kind) {
            case Kind::KeyTwice:
                Fail(where, "the key \"" + e.detail + "\" appears twice");
            case Kind::TooDeep:
                Fail(where, "nested more than " + std::to_string(kMaxDepth) + " levels deep");
            case Kind::NumberTooLarge:
            case Kind::NotJson:
                break;
        }
        const std::string reason =
            e.kind == Kind::NumberTooLarge ? "number overflow parsing '" + e.detail + "'" : e.detail;
        throw std::runtime_error("not valid JSON at line " + std::to_string(e.line) + ", column " +
                                 std::to_string(e.column) + ": " + reason);
    }
}

// Missing keys quietly take defaults, so without this check a misspelt key such as "verion" would
// be dropped and the default used with no message.
void OnlyKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view k : keys) known = known || key == k;
        if (!known) {
            std::string list;
            for (std::string_view k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
            Fail(where, "unknown key \"" + key + "\" (expected " + list + ")");
        }
    }
}

std::optional<std::string> NullableString(const Json& j, const std::string& where) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_string()) Fail(where, "expected a string or null");
    return j.get<std::string>();
}

int32_t WholeNumber(const Json& j, const std::string& where) {
    if (const auto n = platform::JsonInteger<int32_t>(j)) return *n;
    Fail(where, "expected a whole number from -2147483648 to 2147483647");
}

float Radius(const Json& j, const std::string& where) {
    if (j.is_string()) {
        // Only these three spellings are accepted, with exact case; another string, such as "10",
        // falls through to Fail.
        const std::string s = j.get<std::string>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    } else if (const auto radius = platform::JsonFloat(j)) {
        return *radius;
    }
    Fail(where, "expected a number within the range of a float (or \"NaN\", \"Infinity\", \"-Infinity\")");
}

DateTime LastSave(const Json& j) {
    const std::string where = "last_save";
    if (!j.is_object()) Fail(where, "expected an object with \"time\" and \"kind\"");
    OnlyKeys(j, where, {"time", "kind"});
    // The kind is settled before the time because Parse needs it. Without a "kind" key the time is
    // taken as local, but "time" itself is required once last_save is given.
    DateTimeKind kind = DateTimeKind::Local;
    if (j.contains("kind")) {
        const auto named = j["kind"].is_string()
                               ? platform::nrbf::DateTimeKindFromName(j["kind"].get<std::string>())
                               : std::nullopt;
        if (!named) Fail(where + ".kind", "expected \"Unspecified\", \"Utc\" or \"Local\"");
        kind = *named;
    }
    if (!j.contains("time") || !j["time"].is_string()) Fail(where + ".time", "expected a date and time text");
    const auto time = DateTime::Parse(j["time"].get<std::string>(), kind);
    if (!time) Fail(where + ".time", "expected a date and time like \"2024-05-17T13:45:30.1230000\"");
    return *time;
}

std::shared_ptr<MapSceneData> Scene(const Json& j, const std::string& where) {
    // Three inputs stay distinct: null gives a null scene, {} gives a new scene record as
    // constructed, and {"fog_reveal": null} gives a scene whose fog map is absent.
    if (j.is_null()) return nullptr;
    if (!j.is_object()) Fail(where, "expected an object with \"fog_reveal\", or null");
    OnlyKeys(j, where, {"fog_reveal"});
    auto scene = std::make_shared<MapSceneData>();
    if (!j.contains("fog_reveal")) return scene;
    const Json& fog = j["fog_reveal"];
    if (fog.is_null()) {
        scene->fog_reveal.reset();
        return scene;
    }
    if (!fog.is_array()) Fail(where + ".fog_reveal", "expected an array of points, or null");
    for (size_t i = 0; i < fog.size(); ++i) {
        const std::string at = where + ".fog_reveal[" + std::to_string(i) + "]";
        const Json& p = fog[i];
        if (!p.is_object() || !p.contains("x") || !p.contains("y") || !p.contains("radius"))
            Fail(at, "expected {\"x\": ..., \"y\": ..., \"radius\": ...}");
        OnlyKeys(p, at, {"x", "y", "radius"});
        // Braces evaluate from left to right, so when both coordinates are wrong the message names
        // x.
        const Vector2IData point{WholeNumber(p["x"], at + ".x"), WholeNumber(p["y"], at + ".y")};
        // Add refuses a point that is already stored. With {"x": 3, "y": 4} at indexes 0 and 1,
        // the error names fog_reveal[1], even if both radii are equal.
        if (!scene->fog_reveal->Add(point, Radius(p["radius"], at + ".radius")))
            Fail(at, "the point " + point.ToString() + " appears twice");
    }
    return scene;
}

}  // namespace

std::string MapDataJson::ToText(const MapData& data) {
    std::string out = "{\n";
    out += "  \"filename\": " + QuoteOrNull(data.filename) + ",\n";
    out += "  \"version\": " + QuoteOrNull(data.version) + ",\n";
    out += "  \"last_save\": {\"time\": \"" + data.last_save.ToString() + "\", \"kind\": \"" +
           platform::nrbf::DateTimeKindName(data.last_save.kind()) + "\"},\n";
    out += "  \"scenes\": ";
    // An absent scene map is written as null and an empty one as {}, so that FromText can restore
    // the difference.
    if (!data.scenes_data) {
        out += "null";
    } else {
        out += "{";
        bool first = true;
        for (const auto& scene : *data.scenes_data) {
            out += first ? "\n    " : ",\n    ";
            first = false;
            out += Quote(scene.key) + ": ";
            // The null scene has to be ruled out before its fog map is looked at, and the fog map
            // before AppendFog dereferences it.
            if (!scene.value)
                out += "null";
            else if (!scene.value->fog_reveal)
                out += "{\"fog_reveal\": null}";
            else
                AppendFog(out, *scene.value->fog_reveal);
        }
        out += first ? "}" : "\n  }";
    }
    out += "\n}\n";
    return out;
}

std::shared_ptr<MapData> MapDataJson::FromText(std::string_view text, const std::string& defaultFilename) {
    const Json doc = ReadDocument(text);
    if (!doc.is_object()) Fail("the document", "expected an object");
    OnlyKeys(doc, "the document", {"filename", "version", "last_save", "scenes"});
    // The record starts with its default values, and each key that is present overwrites one of
    // them. A missing "filename" therefore keeps the given name, while "filename": null clears it.
    auto data = std::make_shared<MapData>(defaultFilename);
    if (doc.contains("filename")) data->filename = NullableString(doc["filename"], "filename");
    if (doc.contains("version")) data->version = NullableString(doc["version"], "version");
    if (doc.contains("last_save")) data->last_save = LastSave(doc["last_save"]);
    if (doc.contains("scenes")) {
        const Json& scenes = doc["scenes"];
        if (scenes.is_null()) {
            data->scenes_data.reset();
        } else {
            if (!scenes.is_object()) Fail("scenes", "expected an object of scene names, or null");
            // A new record has an empty scene map, so it can be used here without a check.
            data->scenes_data->Reserve(scenes.size());
            for (const auto& [name, scene] : scenes.items())
                data->scenes_data->Add(name, Scene(scene, "scenes." + name));
        }
    }
    return data;
}
