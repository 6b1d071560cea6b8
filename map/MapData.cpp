/*
 * Keeps the current save as a pair shared by the whole class, file_loaded and map_data, and moves
 * it between memory and SaveSystem. AutoLoad reads a save only when none is loaded and falls back
 * on NewGame. Records that are loaded or started here pass through FixData before GetSceneData
 * hands out their scenes.
 */
#include "map/MapData.h"

#include "map/SaveSystem.h"
#include "platform/core/Log.h"

#include <vector>

namespace {
// The save a first run plays into.
constexpr std::string_view kFirstSaveName = "player";
}  // namespace

MapData::MapData(std::string name) : filename(std::move(name)) {}

void MapData::FixData() {
    if (!scenes_data) scenes_data.emplace();
    // A scene saved as null would leave the map nothing to reveal into.
    std::vector<std::string> nullScenes;
    for (const auto& scene : *scenes_data) {
        if (scene.value)
            scene.value->FixData();
        else
            nullScenes.push_back(scene.key);
    }
    // Set waits until the loop is over, so the dictionary does not change while it is being
    // walked.
    for (const std::string& name : nullScenes) scenes_data->Set(name, std::make_shared<MapSceneData>());
}

std::shared_ptr<MapSceneData> MapData::GetSceneData(const std::string& scene) {
    if (!scenes_data) scenes_data.emplace();
    if (const auto* found = scenes_data->Find(scene); found && *found) return *found;
    auto fresh = std::make_shared<MapSceneData>();
    scenes_data->Set(scene, fresh);
    return fresh;
}

void MapData::Save() {
    // The static Save keeps the record in map_data, so it needs a shared_ptr that owns this
    // object.
    std::shared_ptr<MapData> self = weak_from_this().lock();
    if (!self) {
        platform::Debug::LogError(
            "MapData:: Save() was called on a record not held by a shared_ptr; make it "
            "with std::make_shared<MapData>.");
        return;
    }
    Save(file_loaded, self);
}

void MapData::Save(const std::string& name, const std::shared_ptr<MapData>& data) {
    if (name.empty() || !data) return;
    data->filename = name;
    data->last_save = platform::nrbf::DateTime::Now();
    data->version = std::string(VERSION);
    // Memory changes before the write, so after a failed write the record is still current and
    // already stamped.
    map_data = data;
    file_loaded = name;
    // A failed write keeps the stored name on the last save that really exists.
    if (SaveSystem::SaveFile(name, *data)) SaveSystem::SetLastSave(name);
}

void MapData::Delete() {
    Delete(file_loaded);
}

void MapData::Delete(const std::string& name) {
    if (!name.empty() && name == file_loaded) {
        // The name may be a reference to file_loaded itself, as from Delete(), so file_loaded is
        // left untouched and still names the file for DeleteFile.
        auto fresh = std::make_shared<MapData>(name);
        fresh->FixData();
        map_data = fresh;
    }
    SaveSystem::DeleteFile(name);
}

std::shared_ptr<MapData> MapData::NewGame(const std::string& name) {
    file_loaded = name;
    map_data = std::make_shared<MapData>(name);
    map_data->FixData();
    return map_data;
}

std::shared_ptr<MapData> MapData::NewGame() {
    return NewGame(GetLastSave());
}

std::string MapData::GetLastSave() {
    std::string last = SaveSystem::GetLastSave();
    return last.empty() ? std::string(kFirstSaveName) : last;
}

std::shared_ptr<MapData> MapData::Load(const std::string& name) {
    // Asking for the current save again returns the record in memory, with its unwritten reveals,
    // not the file's older state.
    if (!IsLoaded() || file_loaded != name) {
        map_data = SaveSystem::LoadFile(name);
        if (map_data) {
            file_loaded = name;
            map_data->FixData();
        }
    }
    return map_data;
}

std::shared_ptr<MapData> MapData::LoadLast() {
    return AutoLoad(GetLastSave());
}

std::shared_ptr<MapData> MapData::AutoLoad(const std::string& name) {
    // The name counts only when nothing is loaded: with "a" current, AutoLoad("b") returns the
    // record of "a".
    if (!IsLoaded()) Load(name);
    if (!map_data) NewGame(name);
    return map_data;
}

void MapData::Unload() {
    map_data.reset();
    file_loaded.clear();
}

bool MapData::IsLoaded() {
    return map_data && !file_loaded.empty();
}

std::shared_ptr<MapData> MapData::Get() {
    return map_data;
}
