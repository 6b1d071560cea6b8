#pragma once
// The content folder (scenes, templates, assets, tables). Chosen by --content, else
// $VELMOOR_CONTENT, else the content/ folder of the source tree the program was
// built from.

#include "platform/core/Reflection.h"

#include <string>

namespace platform {

class Content {
public:
    static std::string Root();
    static void SetRoot(const std::string& dir);
    static std::string Path(const std::string& relative) { return Root() + "/" + relative; }
    // Reads and parses a JSON file; DataError naming the file, line and column if bad.
    static Json ReadJson(const std::string& file);
};

}  // namespace platform
