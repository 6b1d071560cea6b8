#pragma once
// The content folder (scenes, templates, assets, tables). Chosen by --content, else
// $VELMOOR_CONTENT, else the content/ folder of the source tree the program was
// built from. Content made by the generators in tools/ (sounds, textures) is written
// at build time to a second folder, searched after the first.

#include "platform/core/Reflection.h"

#include <string>

namespace platform {

class Content {
public:
    static std::string Root();
    static void SetRoot(const std::string& dir);
    // Where generated content lives (build/<preset>/generated unless overridden).
    static std::string GeneratedRoot();
    static void SetGeneratedRoot(const std::string& dir);
    // The file under the content folder, else under the generated folder; when it
    // is in neither, the content folder's path (for error messages).
    static std::string Path(const std::string& relative);
    // Reads and parses a JSON file; DataError naming the file, line and column if bad.
    static Json ReadJson(const std::string& file);
};

}  // namespace platform
