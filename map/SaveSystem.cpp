#include "map/SaveSystem.h"

#include "game_flow/StoredKeys.h"
#include "map/MapData.h"
#include "map/MapSaveFormat.h"
#include "platform/core/Application.h"
#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using platform::Debug;

std::string SaveSystem::FilePath(const std::string& filename) {
    return platform::Application::persistentDataPath() + "/" + filename + std::string(extension);
}

bool SaveSystem::IsValidFilename(const std::string& filename) {
    if (std::all_of(filename.begin(), filename.end(), [](unsigned char c) { return std::isspace(c); }))
        return false;  // empty or blank
    // '/' and NUL are what this platform forbids in a file name.
    return filename.find_first_of(std::string_view("./\0", 3)) == std::string::npos;
}

bool SaveSystem::DoesFileExist(const std::string& filename) {
    const std::string path = FilePath(filename);
    Debug::Log("Comprobando " + path);
    std::error_code ec;
    return IsValidFilename(filename) && fs::is_regular_file(path, ec);
}

std::shared_ptr<MapData> SaveSystem::LoadFile(const std::string& filename) {
    if (!DoesFileExist(filename)) return nullptr;
    const std::string path = FilePath(filename);
    std::string bytes;
    if (!platform::ReadWholeFile(path, bytes)) {
        Debug::LogError("Error Loading Data " + path + " cannot be read");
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
    if (!IsValidFilename(filename)) return false;
    const std::string path = FilePath(filename);
    std::string error;
    try {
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
    for (auto it = fs::directory_iterator(platform::Application::persistentDataPath(), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (std::error_code typeError; !it->is_regular_file(typeError)) continue;
        const std::string file = it->path().filename().string();
        if (file.size() > extension.size() && file.ends_with(extension))
            names.push_back(file.substr(0, file.find('.')));
    }
    std::sort(names.begin(), names.end());
    return names;
}
