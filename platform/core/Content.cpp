#include "platform/core/Content.h"

#include "platform/core/DurableFile.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {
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

std::string Content::Path(const std::string& relative) {
    std::string primary = Root() + "/" + relative;
    if (std::filesystem::exists(primary)) return primary;
    std::string generated = GeneratedRoot() + "/" + relative;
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

Json Content::ReadJson(const std::string& file) {
    std::string text;
    if (!ReadWholeFile(file, text)) throw DataError(file + ": the file cannot be read");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // nlohmann reports a byte offset; turn it into a line and column.
        size_t line = 1, column = 1;
        for (size_t i = 0; i < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw DataError(file + ":" + std::to_string(line) + ":" + std::to_string(column) +
                        ": not valid JSON (" + e.what() + ")");
    }
}

}  // namespace platform
