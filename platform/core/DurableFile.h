#pragma once
// Durable writes and careful reads of the player's files (preferences, map saves,
// caches).
//
// A write leaves either the old file or the new one, whole, whatever happens: the
// bytes go to a temporary file of this write's own beside the target, are flushed to
// disk, and the temporary is renamed over the target (then the folder is synced).
// Two programs saving one file at once (two windows sharing a home) each rename a
// whole file of their own, and the last rename wins.
//
// A read takes a regular file whole, up to a size limit, and tells a missing file
// from one that is there but cannot be read.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Returns "" on success, otherwise what went wrong, naming the file. On failure the
// old file is untouched, except when only the final folder sync failed: the new file
// is then in place but may not survive a power cut.
// A replaced file keeps its permission bits (a 0600 file stays 0600); a new one is
// created 0644 less the umask.
std::string WriteFileDurably(const std::string& path, std::string_view bytes);

// The largest file a read takes by default: a full map save is a few megabytes, one
// of 100,000 scenes about 35.
inline constexpr size_t kReadLimitBytes = size_t{256} << 20;

// What a read found. Converts to true only when the file was read.
struct FileRead {
    enum class Outcome { Read, Missing, Failed };
    Outcome outcome = Outcome::Read;
    std::string error;  // what went wrong, naming the file; "" when read

    explicit operator bool() const { return outcome == Outcome::Read; }
    bool missing() const { return outcome == Outcome::Missing; }
};

// Reads a whole regular file into `out` (left empty unless read). A missing file is
// Missing; a folder, FIFO or device, a file larger than `limit`, and an error partway
// through are Failed. Never blocks on a FIFO.
FileRead ReadWholeFile(const std::string& path, std::string& out, size_t limit = kReadLimitBytes);

}  // namespace platform
