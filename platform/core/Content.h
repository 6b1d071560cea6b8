#pragma once
// The content folder (scenes, templates, assets, tables). Chosen by --content, else
// $VELMOOR_CONTENT, else the content/ folder of the source tree the program was
// built from. Content made by the generators in tools/ (sounds, textures) is written
// at build time to a second folder, searched after the first.
//
// Content is named by relative paths ("scenes/TestRoom.json", "audio/sfx/door.wav"):
// segments joined by '/', none of them empty, "." or "..", and no '\\', ':' or
// control characters, so that a name from a data file or the command line can
// only reach files inside the two folders; and no longer than a file system takes
// (255 bytes a segment, 1024 in all).

#include <string>
#include <string_view>

namespace platform {

class Content {
public:
    static std::string Root();
    static void SetRoot(const std::string& dir);
    // Where generated content lives (build/<preset>/generated unless overridden).
    static std::string GeneratedRoot();
    static void SetGeneratedRoot(const std::string& dir);
    // The file under the content folder, else under the generated folder; when it
    // is in neither, the content folder's path (for error messages). DataError for
    // a name that is not a content path.
    static std::string Path(std::string_view relative);
    static bool IsContentPath(std::string_view relative);
};

}  // namespace platform
