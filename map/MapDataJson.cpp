#include "map/MapDataJson.h"

#include "map/MapData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>
#include <vector>

using Json = nlohmann::ordered_json;
using platform::nrbf::DateTime;
using platform::nrbf::DateTimeKind;

namespace {

// Save files may hold any bytes; broken UTF-8 is shown with replacement characters.
std::string Quote(const std::string& text) {
    return Json(text).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string QuoteOrNull(const std::optional<std::string>& text) {
    return text ? Quote(*text) : "null";
}

// The shortest text that reads back as the same float.
std::string RadiusText(float radius) {
    if (std::isnan(radius)) return "\"NaN\"";
    if (std::isinf(radius)) return radius > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, radius).ptr;
    return std::string(buf, end);
}

void AppendFog(std::string& out, const MapSceneData::FogMap& fog) {
    out += "{\"fog_reveal\": [";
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

// Reads the document as the library's own parser does, with three differences: a
// key is appended without the order-keeping map's linear search (a save may list
// 100,000 scenes), a key given twice in one object is an error where the library
// keeps the last one, and nesting has a limit (the form is five levels deep).
class DocumentReader {
public:
    static Json Read(std::string_view text) {
        DocumentReader reader(text);
        Json::sax_parse(text, &reader);
        return std::move(reader.root_);
    }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(size_t) { return Open(Json::object()); }
    bool start_array(size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        Level& level = open_.back();
        if (!level.keys.insert(name).second) Fail(Where(), "the key \"" + name + "\" appears twice");
        // The ordered map is a vector of pairs underneath; appending to that vector
        // skips the search of its own insertion, which the set above has done.
        level.value->get_ref<Json::object_t&>().emplace_back(std::move(name), nullptr);
        return true;
    }
    bool parse_error(size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // The library's text without its error code and its own idea of the place.
        std::string reason = e.what();
        reason.erase(0, reason.find("] ") + 2);
        if (reason.starts_with("parse error")) reason.erase(0, reason.find(": ") + 2);
        // The place is the character that broke the syntax (the last one read), or the
        // first character of a number too large for a double.
        constexpr int kNumberOverflow = 406;
        const size_t read = std::min(position, text_.size());
        const size_t at =
            e.id == kNumberOverflow && token.size() <= read ? read - token.size() : read - (read > 0);
        const std::string_view before = text_.substr(0, at);
        const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        throw std::runtime_error("not valid JSON at line " + std::to_string(line) + ", column " +
                                 std::to_string(at - lineStart + 1) + ": " + reason);
    }

private:
    static constexpr size_t kMaxDepth = 8;
    struct Level {
        Json* value;
        std::unordered_set<std::string> keys;  // of an object
    };

    explicit DocumentReader(std::string_view text) : text_(text) {}

    // Places a value where the document has reached and returns it. The open
    // containers stay where they are: a parent grows only once its children are closed.
    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back().value;
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().push_back(std::move(value));
            return &parent.get_ref<Json::array_t&>().back();
        }
        Json& slot = parent.get_ref<Json::object_t&>().back().second;
        slot = std::move(value);
        return &slot;
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (open_.size() == kMaxDepth)
            Fail(Where(), "nested more than " + std::to_string(kMaxDepth) + " levels deep");
        open_.push_back({Place(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // Where the document has reached, as "scenes.Nivel1.fog_reveal[3]".
    std::string Where() const {
        std::string path;
        for (size_t i = 0; i + 1 < open_.size(); ++i) {
            const Json& parent = *open_[i].value;
            if (parent.is_array())
                path += "[" + std::to_string(parent.size() - 1) + "]";
            else
                path += (path.empty() ? "" : ".") + parent.get_ref<const Json::object_t&>().back().first;
        }
        return path.empty() ? "the document" : path;
    }

    std::string_view text_;
    Json root_;
    std::vector<Level> open_;
};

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
    if (j.is_number_integer()) {
        const bool fits = j.is_number_unsigned()
                              ? j.get<uint64_t>() <= INT32_MAX
                              : j.get<int64_t>() >= INT32_MIN && j.get<int64_t>() <= INT32_MAX;
        if (fits) return static_cast<int32_t>(j.get<int64_t>());
    }
    Fail(where, "expected a whole number from -2147483648 to 2147483647");
}

float Radius(const Json& j, const std::string& where) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    } else if (j.is_number()) {
        const double d = j.get<double>();
        if (std::abs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    }
    Fail(where, "expected a number within the range of a float (or \"NaN\", \"Infinity\", \"-Infinity\")");
}

DateTime LastSave(const Json& j) {
    const std::string where = "last_save";
    if (!j.is_object()) Fail(where, "expected an object with \"time\" and \"kind\"");
    OnlyKeys(j, where, {"time", "kind"});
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
        const Vector2IData point{WholeNumber(p["x"], at + ".x"), WholeNumber(p["y"], at + ".y")};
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
    if (!data.scenes_data) {
        out += "null";
    } else {
        out += "{";
        bool first = true;
        for (const auto& scene : *data.scenes_data) {
            out += first ? "\n    " : ",\n    ";
            first = false;
            out += Quote(scene.key) + ": ";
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
    const Json doc = DocumentReader::Read(text);
    if (!doc.is_object()) Fail("the document", "expected an object");
    OnlyKeys(doc, "the document", {"filename", "version", "last_save", "scenes"});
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
            data->scenes_data->Reserve(scenes.size());
            for (const auto& [name, scene] : scenes.items())
                data->scenes_data->Add(name, Scene(scene, "scenes." + name));
        }
    }
    return data;
}
