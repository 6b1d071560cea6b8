/*
 * Turns JSON text into a document and then reads typed values out of it, with errors that say
 * where the fault lies. ParseDocument drives the nlohmann SAX parser with a DocumentBuilder, which
 * fills the document and stops at the first fault; TrackedChar supplies the byte count from which
 * line and column are worked out. A JsonReader pairs a value with its place, and its indexing and
 * listing methods hand out readers for the children with the place extended. The As methods check
 * type and range, while the methods that take a fallback use it only when the key is absent.
 */
#include "platform/core/JsonReader.h"

#include "platform/core/DurableFile.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <type_traits>
#include <unordered_set>
#include <variant>

namespace platform {

namespace {

// A character pointer that remembers how far the parser has read, so a fault found
// by the document builder below (which the parser gives no position) can still be
// placed by line and column.
class TrackedChar {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Every copy writes through the same pointer, so the progress is known to the caller although
    // the parser takes its iterators by value.
    TrackedChar(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}
    reference operator*() const { return *at_; }
    // Records the position after the step, so the distance from the start of the text is the
    // number of bytes read.
    TrackedChar& operator++() {
        *furthest_ = ++at_;
        return *this;
    }
    TrackedChar operator++(int) {
        TrackedChar before = *this;
        ++*this;
        return before;
    }
    // Compares the position alone; C++20 derives the != of the parser's end test from it.
    bool operator==(const TrackedChar& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** furthest_;
};

// Builds the document as the library's own parser does, and refuses what that one
// lets through: nesting past the limit (which would overflow the stack of every
// recursive reader after it) and a key given twice (the last would silently win).
template <class Document>
class DocumentBuilder {
public:
    using Kind = JsonParseError::Kind;

    DocumentBuilder(Document& root, size_t maxDepth) : root_(root), maxDepth_(maxDepth) {}

    // Stays NotJson for ordinary syntax errors; Stop and the number case in parse_error replace
    // it.
    Kind kind = Kind::NotJson;
    std::string detail;
    size_t faultAt = 0;  // bytes read when the fault was found
    // Both this and begin must be set before parsing starts, because Stop subtracts one from the
    // other.
    const char** furthest = nullptr;
    const char* begin = nullptr;

    // The parser calls these handlers as it reads; true lets it go on and false ends the parse.
    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(typename Document::number_integer_t v) { return Put(v); }
    bool number_unsigned(typename Document::number_unsigned_t v) { return Put(v); }
    bool number_float(typename Document::number_float_t v, const std::string&) { return Put(v); }
    bool string(std::string& v) { return Put(std::move(v)); }
    bool binary(typename Document::binary_t& v) { return Put(std::move(v)); }
    bool start_object(size_t) { return Open(Document::object()); }
    bool start_array(size_t) { return Open(Document::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Adds the member with a null value and points slot_ at it, for the value that follows to
    // fill.
    bool key(std::string& k) {
        Container& top = open_.back();
        auto& members = top.value->template get_ref<typename Document::object_t&>();
        if constexpr (kOrdered) {
            // The ordered map is a vector of pairs: appending skips the linear search
            // of its own insertion, which the set of keys has done.
            if (!top.keys.insert(k).second) return Stop(Kind::KeyTwice, std::move(k));
            members.emplace_back(std::move(k), nullptr);
            // Later members may move the vector's storage, but this pointer and slot_ are taken
            // afresh at each key, before either is used again.
            top.key = &members.back().first;
            slot_ = &members.back().second;
        } else {
            // Passing k as an lvalue copies it, so it is still whole for the error message when
            // the key exists.
            const auto [it, fresh] = members.try_emplace(k);
            if (!fresh) return Stop(Kind::KeyTwice, std::move(k));
            top.key = &it->first;
            slot_ = &it->second;
        }
        return true;
    }
    bool parse_error(size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        if (e.id == 406) {
            // A number past a double's range: point at its first digit.
            kind = Kind::NumberTooLarge;
            detail = token;
            // The position is the number's last byte, so stepping back by the token's length finds
            // its start: 1e999 ending at byte 6 has 5 characters, and 6 + 1 - 5 = 2. The lower
            // limit is the first byte.
            faultAt = position + 1 > token.size() ? position + 1 - token.size() : 1;
            return false;
        }
        faultAt = position;
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
        detail = e.what();
        // Cuts the library's prefix, since the error carries its own line and column; a message of
        // another form is kept whole.
        if (size_t colon = detail.find(": ");
            detail.find("parse error") != std::string::npos && colon != std::string::npos)
            detail = detail.substr(colon + 2);
        return false;
    }

    // Where the document had reached: "scenes.Nivel1.fog_reveal[3]".
    std::string Path() const {
        std::string path;
        // Stops before the innermost container, which is where the fault lies and has no child to
        // name. Each earlier one already holds the child being read, so size() - 1 is that child's
        // index and cannot wrap.
        for (size_t i = 0; i + 1 < open_.size(); ++i) {
            const Container& parent = open_[i];
            if (parent.value->is_array())
                path += "[" + std::to_string(parent.value->size() - 1) + "]";
            else
                path += (path.empty() ? "" : ".") + *parent.key;
        }
        return path;
    }

private:
    // Chosen at compile time; for the other document type the key set shrinks to an empty
    // placeholder.
    static constexpr bool kOrdered = std::is_same_v<Document, OrderedJson>;
    struct Container {
        Document* value;
        const std::string* key = nullptr;  // objects: the key whose value is being read
        // Ordered objects: their keys so far, so a repeat is found without a search.
        std::conditional_t<kOrdered, std::unordered_set<std::string>, std::monostate> keys{};
    };

    // Places a value where the document has reached. The open containers stay where
    // they are: a parent grows only once its children are closed.
    Document* Place(Document v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        // The returned pointer into an array or object must last until that child is closed, which
        // holds because nothing is added to the parent before then.
        Document& top = *open_.back().value;
        if (top.is_array()) {
            auto& items = top.template get_ref<typename Document::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool Put(Document v) {
        Place(std::move(v));
        return true;
    }
    bool Open(Document v) {
        // Tested before the value is placed: with a limit of 2, "[[" is accepted and a third "["
        // is refused.
        if (open_.size() >= maxDepth_) return Stop(Kind::TooDeep, "");
        open_.push_back({Place(std::move(v))});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    bool Stop(Kind why, std::string what) {
        kind = why;
        detail = std::move(what);
        faultAt = static_cast<size_t>(*furthest - begin);
        return false;
    }

    Document& root_;
    const size_t maxDepth_;
    std::vector<Container> open_;  // the arrays and objects being filled, outermost first
    // One slot is enough for all levels: nested keys overwrite it, but the parent's value was
    // placed by then and its next key sets it again.
    Document* slot_ = nullptr;     // where the value after a key goes
};

// Line and column (from 1) of the `read`-th byte; one past the end for the end of input.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t read) {
    size_t line = 1, column = 1;
    const size_t last = std::min(read == 0 ? 0 : read - 1, text.size());
    for (size_t i = 0; i < last; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Writes the shortest text that reads back as the same float, so 0.1f shows as 0.1. No terminator
// is written, hence the string built from the end pointer.
std::string NumberText(float f) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    return std::string(buf, end);
}

}  // namespace

// The names carry their article to fit into a sentence. 3 is "an integer" and 3.0 "a number", as
// the parser stores them differently.
std::string JsonKindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "a value";
    }
}

std::string JsonShown(const Json& j) {
    if (j.is_null()) return "null";
    // Invalid UTF-8 is replaced here, because the default handler would throw while an error
    // message is being built.
    std::string shown = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Long values are held to 60 bytes, 57 of the text and three dots.
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    return JsonKindName(j) + " " + shown;
}

// The bounds differ in type so that both the lowest signed and the highest unsigned 64-bit value
// fit.
std::string IntegerRangeText(long long lo, unsigned long long hi) {
    return "an integer from " + std::to_string(lo) + " to " + std::to_string(hi);
}

Json JsonReader::ReadFile(const std::string& file) {
    std::string text;
    if (!ReadWholeFile(file, text)) throw DataError(file + ": the file cannot be read");
    return Parse(text, file);
}

namespace {

// What detail holds depends on the kind: the number's text, the repeated key, the library's
// message, or nothing for TooDeep.
std::string ParseFaultText(JsonParseError::Kind kind, const std::string& detail, size_t maxDepth) {
    switch (kind) {
        case JsonParseError::Kind::NumberTooLarge:
            return "the number " + detail + " is too large";
        case JsonParseError::Kind::TooDeep:
            return "objects and arrays nest deeper than " + std::to_string(maxDepth) + " levels";
        case JsonParseError::Kind::KeyTwice:
            return "the key '" + detail + "' is given twice in one object";
        case JsonParseError::Kind::NotJson:
            break;
    }
    return "not valid JSON: " + detail;
}

}  // namespace

// The base class is initialized first, so the message is built from detail_ before the last
// initializer moves it away.
JsonParseError::JsonParseError(const std::string& file, Kind kind_, size_t line_, size_t column_,
                               std::string path_, std::string detail_, size_t maxDepth)
    : DataError(file + ":" + std::to_string(line_) + ":" + std::to_string(column_) + ": " +
                ParseFaultText(kind_, detail_, maxDepth)),
      kind(kind_),
      line(line_),
      column(column_),
      path(std::move(path_)),
      detail(std::move(detail_)) {}

template <class Document>
Document JsonReader::ParseDocument(std::string_view text, const std::string& file, size_t maxDepth) {
    Document doc;
    DocumentBuilder<Document> builder(doc, maxDepth);
    const char* furthest = text.data();
    builder.furthest = &furthest;
    builder.begin = text.data();
    const TrackedChar first(text.data(), &furthest), last(text.data() + text.size(), &furthest);
    // Text left over after the document is a fault too, as the parser is strict by default.
    if (!Document::sax_parse(first, last, &builder)) {
        const auto [line, column] = LineAndColumn(text, builder.faultAt);
        throw JsonParseError(file, builder.kind, line, column, builder.Path(), std::move(builder.detail),
                             maxDepth);
    }
    return doc;
}

// The template's body is in this source file, so other sources can link only against the document
// types instantiated here.
template Json JsonReader::ParseDocument<Json>(std::string_view, const std::string&, size_t);
template OrderedJson JsonReader::ParseDocument<OrderedJson>(std::string_view, const std::string&, size_t);

// Gives messages such as "expected a string, got an integer 5".
void JsonReader::Expected(std::string_view what) const {
    Fail("expected " + std::string(what) + ", got " + JsonShown(*value_));
}

// Nothing is converted: the number 1 and the string "true" are both refused.
bool JsonReader::AsBool() const {
    if (!value_->is_boolean()) Expected("true or false");
    return value_->get<bool>();
}

std::string JsonReader::AsString() const {
    if (!value_->is_string()) Expected("a string");
    return value_->get<std::string>();
}

// Both limits are inclusive, and a limit at the end of float's range counts as no limit. The
// message follows from that: 0 with no upper limit says "at least 0", while 0 and 1 says "from 0
// to 1".
float JsonReader::AsFloat(float lo, float hi) const {
    const std::optional<float> v = JsonFloat(*value_);
    if (v && *v >= lo && *v <= hi) return *v;
    if (lo == -kFloatMax && hi == kFloatMax)
        Expected(value_->is_number() ? "a number within float's range (at most 3.4e38 either way)"
                                     : "a number");
    if (hi == kFloatMax) Expected("a number of at least " + NumberText(lo));
    if (lo == -kFloatMax) Expected("a number of at most " + NumberText(hi));
    Expected("a number from " + NumberText(lo) + " to " + NumberText(hi));
}

void JsonReader::MustBeObject() const {
    if (!value_->is_object()) Expected("an object");
}

void JsonReader::MustBeArray() const {
    if (!value_->is_array()) Expected("an array");
}

void JsonReader::OnlyKeys(std::span<const std::string_view> known) const {
    std::vector<DataError> unknown = UnknownKeys(known);
    if (!unknown.empty()) throw unknown.front();
}

// Gathers one error per unknown key without throwing them, so a caller can report them all;
// OnlyKeys throws just the first. A value that is not an object still fails at once.
std::vector<DataError> JsonReader::UnknownKeys(std::span<const std::string_view> known) const {
    MustBeObject();
    std::vector<DataError> unknown;
    for (const auto& item : value_->items()) {
        if (std::find(known.begin(), known.end(), item.key()) != known.end()) continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        unknown.emplace_back(place_.ToString() + ": unknown key '" + item.key() + "' (known: " + list + ")");
    }
    return unknown;
}

// A key whose value is null counts as present, so the fallback methods below reject it as a wrong
// type.
bool JsonReader::Has(std::string_view key) const {
    MustBeObject();
    return value_->contains(key);
}

JsonReader JsonReader::operator[](std::string_view key) const {
    MustBeObject();
    const auto it = value_->find(key);
    // Fail must not return here, since the next line dereferences the iterator. The place named is
    // that of the absent field, not of the object.
    if (it == value_->end()) place_.Field(key).Fail("missing");
    return JsonReader(*it, place_.Field(key));
}

bool JsonReader::Bool(std::string_view key, bool fallback) const {
    return Has(key) ? (*this)[key].AsBool() : fallback;
}

std::string JsonReader::String(std::string_view key, std::string fallback) const {
    return Has(key) ? (*this)[key].AsString() : fallback;
}

// The fallback is returned as given, without a check against lo and hi.
float JsonReader::Float(std::string_view key, float fallback, float lo, float hi) const {
    return Has(key) ? (*this)[key].AsFloat(lo, hi) : fallback;
}

// Each place is named by kind and key, so kind "scene" with key "Nivel1" becomes "scene 'Nivel1'"
// in errors.
std::vector<std::pair<std::string, JsonReader>> JsonReader::Entries(std::string_view kind) const {
    MustBeObject();
    std::vector<std::pair<std::string, JsonReader>> out;
    for (const auto& item : value_->items())
        out.emplace_back(item.key(),
                         JsonReader(item.value(), place_.Entry(std::string(kind) + " '" + item.key() + "'")));
    return out;
}

std::vector<JsonReader> JsonReader::Items() const {
    MustBeArray();
    std::vector<JsonReader> out;
    for (size_t i = 0; i < value_->size(); ++i) out.emplace_back((*value_)[i], place_.Item(i));
    return out;
}

// Places are counted from 1 for the reader of the message: with kind "step", index 0 is "step 1".
// The overload above passes the index from 0.
std::vector<JsonReader> JsonReader::Items(std::string_view kind) const {
    MustBeArray();
    std::vector<JsonReader> out;
    for (size_t i = 0; i < value_->size(); ++i)
        out.emplace_back((*value_)[i], place_.Entry(std::string(kind) + " " + std::to_string(i + 1)));
    return out;
}

}  // namespace platform
