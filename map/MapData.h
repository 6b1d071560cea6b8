#pragma once
// The root of a map save: the revealed fog of every scene, with the save's name,
// format version and time. The class-wide state is the current save: its name and
// the record the map reveals into for the whole run, across scene changes. The file
// is written only by Save().

#include "map/MapSceneData.h"
#include "platform/nrbf/DateTime.h"
#include "platform/nrbf/Dictionary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Records are held by shared_ptr: the current save and the map manager share one.
class MapData : public std::enable_shared_from_this<MapData> {
public:
    static constexpr std::string_view VERSION = "1.00";
    using SceneMap = platform::nrbf::Dictionary<std::string, std::shared_ptr<MapSceneData>>;

    // filename, version and scenes_data are absent only when a file holds nulls
    // there; FixData gives scenes_data (and every scene's map) back.
    std::optional<std::string> filename;
    std::optional<std::string> version{std::string(VERSION)};
    // Local time of creation or of the last save.
    platform::nrbf::DateTime last_save = platform::nrbf::DateTime::Now();
    // Revealed fog per scene name; one scene record may stand under several names.
    std::optional<SceneMap> scenes_data{SceneMap()};

    MapData() = default;
    explicit MapData(std::string filename);

    // Makes sure the scene map and every scene's fog map exist.
    void FixData();
    // The scene's record, made and stored on first use.
    std::shared_ptr<MapSceneData> GetSceneData(const std::string& scene);
    // Save(file_loaded, this).
    void Save();

    // The current save: its name ("" when none) and its record (none until a load
    // or a new game).
    static inline std::string file_loaded;
    static inline std::shared_ptr<MapData> map_data;

    // Stamps the record with the name, the time and VERSION, makes it the current
    // save and writes its file; nothing for an empty name or no record. The stored
    // last-save name moves to it only once the file is written.
    static void Save(const std::string& filename, const std::shared_ptr<MapData>& data);
    static void Delete();
    // Deletes the save's file; when it is the current save, a fresh record takes its place.
    static void Delete(const std::string& filename);
    // A fresh current record under that name (nothing is written).
    static std::shared_ptr<MapData> NewGame(const std::string& filename);
    static std::shared_ptr<MapData> NewGame();
    // The last save's name, "player" when none is stored.
    static std::string GetLastSave();
    // Reads a save unless it is the current one already; a save that cannot be read
    // leaves no current record.
    static std::shared_ptr<MapData> Load(const std::string& filename);
    static std::shared_ptr<MapData> LoadLast();
    // With nothing loaded, reads the save, or starts a fresh record under its name.
    static std::shared_ptr<MapData> AutoLoad(const std::string& filename);
    static void Unload();
    static bool IsLoaded();
    static std::shared_ptr<MapData> Get();
};
