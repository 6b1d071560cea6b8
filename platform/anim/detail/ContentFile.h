#pragma once
// Engine-internal: a JSON content file of the animation module (rig, clip or
// controller) that remembers where each value stands in its text, so every refusal
// reads "file:line:column: what is wrong" as the level files' do. Reading refuses a
// key given twice in one object too, which plain JSON would let through unseen.

#include "platform/core/Reflection.h"
#include "platform/math/Math.h"

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform::anim_detail {

// Where a value starts in the text, and its key for members of objects (byte offsets).
struct JsonPlace {
    size_t value = 0;
    size_t key = std::string::npos;
};

class ContentFile {
public:
    // Reads and parses a file; DataError naming the file, line and column if it is
    // not JSON or gives a key twice.
    explicit ContentFile(std::string file);
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    const Json& root() const { return root_; }
    const std::string& file() const { return file_; }

    // "file:line:column" of a value of this file's document.
    std::string Spot(const Json& value) const;
    int Line(const Json& value) const;
    [[noreturn]] void Fail(const Json& at, const std::string& message) const;
    // "expected <what>, got <the value>", at the value.
    [[noreturn]] void Expected(const Json& at, const std::string& what) const;

    // Refuses a value that is not an object, and keys other than `keys` (at the key).
    void CheckObject(const Json& value, const std::string& what,
                     std::initializer_list<const char*> keys) const;
    // The value under `key`, or nullptr.
    static const Json* Find(const Json& object, const char* key);

    float Number(const Json& value, const std::string& what) const;
    // A number no less than `min` (more than `min` when `above`).
    float NumberAtLeast(const Json& value, float min, bool above, const std::string& what) const;
    std::string String(const Json& value, const std::string& what) const;
    bool Bool(const Json& value, const std::string& what) const;
    Vec3 Vector(const Json& value, const std::string& what) const;
    // A colour [r, g, b] or [r, g, b, a], numbers 0 to 1.
    Color Colour(const Json& value, const std::string& what) const;
    // A bool, number or string as the argument of an operation called by name.
    Value Argument(const Json& value) const;
    // A number as a message shows it: "0.25", "2".
    static std::string Shown(float number);

private:
    std::pair<int, int> Position(size_t offset) const;  // line and column, from 1
    // "file:line:column" of a byte offset.
    std::string LineColumn(size_t offset) const;
    std::string KeyOrValueSpot(const Json& value) const;

    std::string file_;
    std::string text_;
    Json root_;
    std::unordered_map<const Json*, JsonPlace> places_;
};

}  // namespace platform::anim_detail
