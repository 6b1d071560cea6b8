/*
 * Turns the relative name of a piece of content into a file path by checking the name and then
 * trying two folders in turn. Each folder comes from the first source that gives a non-empty
 * value: the string stored by its setter, an environment variable, then a directory compiled into
 * the program. Only the two overrides are kept, so a changed folder counts from the next lookup.
 */
#include "platform/core/Content.h"

#include "platform/core/DataError.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {
// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialisation.
std::string& RootOverride() {
    static std::string root;
    return root;
}
std::string& GeneratedOverride() {
    static std::string root;
    return root;
}
}  // namespace

std::string Content::GeneratedRoot() {
    if (!GeneratedOverride().empty()) return GeneratedOverride();
    if (const char* env = std::getenv("VELMOOR_GENERATED_CONTENT"); env && *env) return env;
    return VELMOOR_GENERATED_DIR;
}

void Content::SetGeneratedRoot(const std::string& dir) {
    GeneratedOverride() = dir;
}

bool Content::IsContentPath(std::string_view relative) {
    // A longer name is refused by the file system itself, as an error rather than a
    // file that is not there.
    constexpr size_t kMaxSegment = 255;  // the longest file name Linux, Windows and macOS take
    constexpr size_t kMaxPath = 1024;    // well inside Linux's 4096, room left for the content folder
    if (relative.size() > kMaxPath) return false;
    size_t start = 0;
    for (;;) {
        const size_t slash = relative.find('/', start);
        // On the last segment slash is npos and the huge length is cut to what is left:
        // "audio/a.wav" gives "audio", then "a.wav" from start 6.
        const std::string_view segment = relative.substr(start, slash - start);
        // The empty check also refuses an empty name, a leading or trailing '/' and "a//b".
        if (segment.empty() || segment == "." || segment == ".." || segment.size() > kMaxSegment)
            return false;
        for (const char c : segment)
            if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::string Content::Path(std::string_view relative) {
    if (!IsContentPath(relative))
        throw DataError("'" + std::string(relative) +
                        "' is not a content path (a path inside the content folder: no leading '/', no "
                        "empty, \".\" or \"..\" parts)");
    std::string primary = Root() + "/" + std::string(relative);
    if (std::filesystem::exists(primary)) return primary;
    std::string generated = GeneratedRoot() + "/" + std::string(relative);
    if (std::filesystem::exists(generated)) return generated;
    return primary;
}

std::string Content::Root() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("VELMOOR_CONTENT"); env && *env) return env;
    return std::string(VELMOOR_SOURCE_DIR) + "/content";
}

void Content::SetRoot(const std::string& dir) {
    RootOverride() = dir;
}

}  // namespace platform
