/*
 * Loads a JSON file and lets readers check its values while reporting errors by position. The
 * constructor parses the text into a tree, then a Walker goes through the same text again in step
 * with that tree and records the byte offset of each value under the address of its node. Fail and
 * Expected look that address up and count lines only then, so a good file pays nothing for
 * positions beyond the walk. The typed getters all refuse through Expected, which throws, so
 * whatever they return has passed its check. Callers must pass references into this tree, not
 * copies.
 */
#include "platform/anim/detail/ContentFile.h"

#include "platform/core/DurableFile.h"
#include "platform/core/JsonReader.h"

#include <cstring>
#include <sstream>
#include <vector>

namespace platform::anim_detail {

namespace {

// Walks the text of a document the JSON reader has already parsed (and checked: no
// key twice, no nesting too deep), in step with the parsed tree, noting where each
// value (and its key) starts. The walk only needs to find its way, not to check.

class Walker {
public:
    using Places = std::unordered_map<const Json*, JsonPlace>;

    Walker(const std::string& text, Places& places) : t_(text), places_(places) {
        if (t_.compare(0, 3, "\xEF\xBB\xBF") == 0) i_ = 3;  // a byte-order mark
    }

    void Value(const Json& node, size_t key) {
        Space();
        // Noted after the white space is skipped, so the offset is that of the value's first
        // character.
        places_[&node] = {i_, key};
        if (i_ >= t_.size()) return;
        const char c = t_[i_];
        if (c == '{') {
            Object(node);
        } else if (c == '[') {
            ++i_;
            Space();
            if (Take(']')) return;
            for (size_t n = 0;; ++n) {
                // Elements have no key, which npos marks; KeyOrValueSpot then falls back to the
                // value.
                Value(node.at(n), std::string::npos);
                Space();
                if (!Take(',')) break;
            }
            Take(']');
        } else if (c == '"') {
            String();
        } else {
            while (i_ < t_.size() && !IsOneOf(t_[i_], ",}] \t\r\n")) ++i_;
        }
    }

private:
    void Object(const Json& node) {
        ++i_;
        Space();
        if (Take('}')) return;
        for (;;) {
            Space();
            const size_t keyAt = i_;
            const std::string key = String();
            Space();
            Take(':');
            // The parser has accepted this same text, so the key is in the tree. Keys given twice
            // would break the pairing of text and nodes, and are refused before the walk.
            Value(*node.find(key), keyAt);
            Space();
            if (!Take(',')) break;
        }
        Take('}');
    }

    // The string at the cursor, decoded; the cursor ends past its closing quote.
    std::string String() {
        std::string out;
        ++i_;
        while (i_ < t_.size() && t_[i_] != '"') {
            if (t_[i_] != '\\') {
                out += t_[i_++];
                continue;
            }
            const char e = t_[i_ + 1];
            i_ += 2;
            switch (e) {
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    AppendUtf8(out, CodePoint());
                    break;
                // The quote, the backslash and the slash stand for themselves.
                default:
                    out += e;
            }
        }
        ++i_;
        return out;
    }

    uint32_t Hex4() {
        const auto v = static_cast<uint32_t>(std::stoul(t_.substr(i_, 4), nullptr, 16));
        i_ += 4;
        return v;
    }
    uint32_t CodePoint() {
        const uint32_t high = Hex4();
        if (high < 0xD800 || high > 0xDBFF) return high;
        i_ += 2;  // the "\u" of the pair's low half
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((high - 0xD800) << 10) + (Hex4() - 0xDC00);
    }
    // Writes one to four bytes by the size of the code point: 0xE9 takes two, 0xC3 and 0xA9.
    static void AppendUtf8(std::string& out, uint32_t c) {
        auto put = [&](uint32_t b) { out += static_cast<char>(b); };
        if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            put(0xC0 | (c >> 6));
            put(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        } else {
            put(0xF0 | (c >> 18));
            put(0x80 | ((c >> 12) & 0x3F));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }

    // strchr also finds the terminating zero of the set, so a zero byte in the text has to be
    // ruled out first.
    static bool IsOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
    void Space() {
        while (i_ < t_.size() && IsOneOf(t_[i_], " \t\r\n")) ++i_;
    }
    bool Take(char c) {
        if (i_ >= t_.size() || t_[i_] != c) return false;
        ++i_;
        return true;
    }

    const std::string& t_;
    Places& places_;
    size_t i_ = 0;
};

std::string Excerpt(const Json& j) {
    std::string shown = j.dump();
    // A text of 61 bytes is cut to 57 and three dots, so an excerpt never exceeds 60 bytes.
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    return shown;
}

}  // namespace

ContentFile::ContentFile(std::string file) : file_(std::move(file)) {
    if (const FileRead read = ReadWholeFile(file_, text_); !read) throw DataError(read.error);
    root_ = JsonReader::Parse(text_, file_);  // refuses what is not JSON, with the line and column
    // Must follow the assignment to root_: the places are keyed by the addresses of root_ and the
    // nodes inside it, and would not match a tree that was moved or replaced afterwards.
    Walker(text_, places_).Value(root_, std::string::npos);
}

// Counts from the start of the text on each call, which suits errors but not frequent use. Columns
// count bytes, so a two-byte character moves the column by two.
std::pair<int, int> ContentFile::Position(size_t offset) const {
    int line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

std::string ContentFile::LineColumn(size_t offset) const {
    const auto [line, column] = Position(offset);
    return file_ + ":" + std::to_string(line) + ":" + std::to_string(column);
}

std::string ContentFile::Spot(const Json& value) const {
    auto it = places_.find(&value);
    return LineColumn(it == places_.end() ? 0 : it->second.value);
}

std::string ContentFile::KeyOrValueSpot(const Json& value) const {
    auto it = places_.find(&value);
    if (it == places_.end()) return LineColumn(0);
    return LineColumn(it->second.key != std::string::npos ? it->second.key : it->second.value);
}

int ContentFile::Line(const Json& value) const {
    auto it = places_.find(&value);
    return Position(it == places_.end() ? 0 : it->second.value).first;
}

void ContentFile::Fail(const Json& at, const std::string& message) const {
    throw DataError(Spot(at) + ": " + message);
}

void ContentFile::Expected(const Json& at, const std::string& what) const {
    Fail(at, "expected " + what + ", got " + Excerpt(at));
}

void ContentFile::CheckObject(const Json& value, const std::string& what,
                              std::initializer_list<const char*> keys) const {
    if (!value.is_object()) Expected(value, what);
    for (const auto& [key, member] : value.items()) {
        bool known = false;
        // The view of all allowed keys is searched for each member, and the first unknown one
        // throws; missing keys are left for the caller to notice.
        for (const char* k : keys) known = known || key == k;
        if (known) continue;
        std::string list;
        for (const char* k : keys) list += std::string(list.empty() ? "" : ", ") + k;
        throw DataError(KeyOrValueSpot(member) + ": unknown key '" + key + "' in " + what + " (it takes " +
                        list + ")");
    }
}

const Json* ContentFile::Find(const Json& object, const char* key) {
    auto it = object.find(key);
    // Returns the node itself, not a copy, so its address still finds its place when an error is
    // reported.
    return it == object.end() ? nullptr : &*it;
}

float ContentFile::Number(const Json& value, const std::string& what) const {
    if (!value.is_number()) Expected(value, what);
    return value.get<float>();
}

float ContentFile::NumberAtLeast(const Json& value, float min, bool above, const std::string& what) const {
    const float v = Number(value, what);
    // Written as negated comparisons so that a NaN, which compares false with everything, is
    // refused too.
    if (above ? !(v > min) : !(v >= min)) Expected(value, what);
    return v;
}

std::string ContentFile::String(const Json& value, const std::string& what) const {
    // An empty string is refused like a value of another type, so callers need no check of their
    // own.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) Expected(value, what);
    return value.get<std::string>();
}

bool ContentFile::Bool(const Json& value, const std::string& what) const {
    if (!value.is_boolean()) Expected(value, what);
    return value.get<bool>();
}

Vec3 ContentFile::Vector(const Json& value, const std::string& what) const {
    if (!value.is_array() || value.size() != 3) Expected(value, what);
    for (const Json& n : value)
        if (!n.is_number()) Expected(value, what);
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

Color ContentFile::Colour(const Json& value, const std::string& what) const {
    if (!value.is_array() || value.size() < 3 || value.size() > 4) Expected(value, what);
    // Alpha starts at 1, so [1, 0, 0] gives an opaque red.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number() || value[i].get<float>() < 0 || value[i].get<float>() > 1)
            Expected(value, what);
        c[i] = value[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

std::string ContentFile::Shown(float number) {
    std::ostringstream out;
    out << number;
    return out.str();
}

Value ContentFile::Argument(const Json& value) const {
    if (value.is_boolean()) return value.get<bool>();
    // Must come before the is_number test, which integers pass as well: 2 becomes an int argument,
    // 2.0 a float.
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    Expected(value, "an argument: true or false, a number or a string");
}

}  // namespace platform::anim_detail
