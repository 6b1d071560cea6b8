/*
 * Maps save names to files in the persistent data folder and moves map records in and out of them.
 * Loading, saving, deleting and noting the last save put the name through the same check before
 * they act on it, while FilePath only joins text. Failures to read, decode, encode or write are
 * logged and come back as null or false. No state is held here: the folder is listed afresh on
 * each request, and SaveFile does not note the last save, so SetLastSave is a separate call.
 */
#include "map/SaveSystem.h"

#include "game_flow/StoredKeys.h"
#include "map/MapData.h"
#include "map/MapSaveFormat.h"
#include "platform/core/Application.h"
#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;
using platform::Debug;

std::string SaveSystem::FilePath(const std::string& filename) {
    return platform::Application::persistentDataPath() + "/" + filename + std::string(extension);
}

std::string SaveSystem::FilenameError(const std::string& filename) {
    // all_of is true for an empty range, so this one test covers both the empty and the blank
    // name.
    if (std::all_of(filename.begin(), filename.end(), [](unsigned char c) { return std::isspace(c); }))
        return "a save name cannot be empty or blank";
    // The name also goes into the preference store, which holds only UTF-8.
    if (!platform::IsValidUtf8(filename)) return "a save name must be valid UTF-8";
    if (filename.size() > kMaxFilenameBytes)
        return "a save name of " + std::to_string(filename.size()) + " bytes is longer than the limit of " +
               std::to_string(kMaxFilenameBytes);
    // The unsigned parameter matters: as signed chars, the bytes of a letter such as "é" would be
    // negative and count as below 0x20.
    if (std::any_of(filename.begin(), filename.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return "a save name cannot hold control characters";
    // No '.' keeps the extension the save's own; '/' (and '\\' where it separates
    // folders) would reach outside the data folder.
    if (filename.find_first_of("./\\") != std::string::npos)
        return "the save name \"" + filename +
               "\" holds a '.', '/' or '\\'; a save name is a plain file name";
    return {};
}

bool SaveSystem::IsValidFilename(const std::string& filename) {
    return FilenameError(filename).empty();
}

bool SaveSystem::DoesFileExist(const std::string& filename) {
    const std::string path = FilePath(filename);
    Debug::Log("Comprobando " + path);
    std::error_code ec;
    // A folder that happens to be called "name.map" does not count as a save, and the error_code
    // overload turns a failed query into false instead of an exception.
    return IsValidFilename(filename) && fs::is_regular_file(path, ec);
}

std::shared_ptr<MapData> SaveSystem::LoadFile(const std::string& filename) {
    // This also screens the name. The file can still disappear before the read, which then reports
    // its own error.
    if (!DoesFileExist(filename)) return nullptr;
    const std::string path = FilePath(filename);
    std::string bytes;
    if (const platform::FileRead read = platform::ReadWholeFile(path, bytes); !read) {
        Debug::LogError("Error Loading Data " + read.error);
        return nullptr;
    }
    try {
        return MapSaveFormat::Decode(bytes);
    } catch (const std::exception& e) {
        Debug::LogError("Error Loading Data " + path + ": " + e.what());
        return nullptr;
    }
}

bool SaveSystem::SaveFile(const std::string& filename, const MapData& data) {
    // One string carries the outcome through the whole method: the name's fault, then the write's
    // result or the exception's text. Empty means success.
    std::string error = FilenameError(filename);
    if (!error.empty()) {
        Debug::LogError("Error Saving Data " + error);
        return false;
    }
    const std::string path = FilePath(filename);
    try {
        // Encode finishes before the write starts, so a record that cannot be encoded leaves the
        // old file untouched.
        error = platform::WriteFileDurably(path, MapSaveFormat::Encode(data));
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!error.empty()) {
        Debug::LogError("Error Saving Data " + error);
        return false;
    }
    return true;
}

void SaveSystem::DeleteFile(const std::string& filename) {
    if (!IsValidFilename(filename)) return;
    std::error_code ec;
    // Deleting a save that does not exist is not an error, and other failures are dropped with ec.
    fs::remove(FilePath(filename), ec);
}

void SaveSystem::SetLastSave(const std::string& filename) {
    Debug::Log(" Set es player");
    if (IsValidFilename(filename)) StoredKeys::player.Write(filename);
}

std::string SaveSystem::GetLastSave() {
    return StoredKeys::player.ReadString();
}

std::vector<std::string> SaveSystem::GetAllSave() {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list; an error part way ends the loop and
    // keeps the names found so far.
    for (auto it = fs::directory_iterator(platform::Application::persistentDataPath(), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // A separate error code, so an entry whose type cannot be read is skipped without ending
        // the listing through ec.
        if (std::error_code typeError; !it->is_regular_file(typeError)) continue;
        const std::string file = it->path().filename().string();
        // The size test leaves out a file called just ".map", whose name would be empty.
        // "slot1.map" is listed as "slot1".
        if (file.size() > extension.size() && file.ends_with(extension))
            names.push_back(file.substr(0, file.find('.')));
    }
    std::sort(names.begin(), names.end());
    return names;
}
