#pragma once
// Map save files: one per save name, <persistent data folder>/<name>.map, holding
// the MapData tree in the MS-NRBF encoding (MapSaveFormat). Names are plain file
// names: not blank, valid UTF-8 of at most kMaxFilenameBytes bytes, no control
// character, no ".", "/" or "\\", so a name can never reach outside the data folder
// and can always be stored as the last save's name.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MapData;

class SaveSystem {
public:
    // The stored key that names the last save written.
    static constexpr std::string_view last_save_id = "player";
    static constexpr std::string_view extension = ".map";
    // Well within a file name's 255 bytes, with room for the extension and a
    // temporary file's suffix.
    static constexpr size_t kMaxFilenameBytes = 128;

    // The save's record; none for an invalid name, a missing file, or a file that
    // cannot be read (logged as "Error Loading Data " and the reason).
    static std::shared_ptr<MapData> LoadFile(const std::string& filename);
    // Writes the record durably (a crash leaves the old file or the new one); an
    // invalid name or a failure is logged as "Error Saving Data " and the reason.
    // False when nothing was written.
    static bool SaveFile(const std::string& filename, const MapData& data);
    static void DeleteFile(const std::string& filename);
    static void SetLastSave(const std::string& filename);
    // The stored last save name, "" when none.
    static std::string GetLastSave();
    // Names of every save in the data folder, sorted.
    static std::vector<std::string> GetAllSave();
    static bool DoesFileExist(const std::string& filename);
    static bool IsValidFilename(const std::string& filename);
    // Why a name cannot be a save's name; "" when it can.
    static std::string FilenameError(const std::string& filename);
    static std::string FilePath(const std::string& filename);
};
