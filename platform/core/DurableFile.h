#pragma once
// Writes a file so that a crash at any moment leaves either the old file or the
// new one, never a torn mix: the bytes go to a temporary file beside it, are flushed
// to disk, and the temporary is renamed over the target (then the folder is synced).

#include <string>
#include <string_view>

namespace platform {

// Returns "" on success, otherwise what went wrong (the old file is then untouched).
std::string WriteFileDurably(const std::string& path, std::string_view bytes);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace platform
