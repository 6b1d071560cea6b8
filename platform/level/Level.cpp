/*
 * Lets a scene file place a level among its objects. A handler registered for "level" entries
 * checks the name, has LevelBuilder make the geometry in the scene, merges the entry's overrides
 * into the level's placed objects and returns those as JSON entries.
 */
#include "platform/level/Level.h"

#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneFile.h"
#include "platform/level/LevelBuilder.h"
#include "platform/level/LevelPlan.h"

#include <filesystem>

namespace platform {

namespace {

// Adds an override from the scene file to the entry of a placed object.
void Merge(Json& entry, const Json& with, LoadContext& where) {
    for (const auto& [key, value] : with.items()) {
        if (key == "template" || key == "id")
            where.Fail(
                "an override may change anything but \"template\" and \"id\" (they are the level file's)");
        // Lists grow: components [A] overridden with [B] become [A, B]. Any other value, or a list
        // for a key the entry lacks, is simply set.
        if (value.is_array() && entry.contains(key) && entry[key].is_array())
            for (const Json& item : value) entry[key].push_back(item);
        else
            entry[key] = value;
    }
}

// {"level": "Name", "overrides": {...}} in a scene's objects.
Json ReadLevelEntry(const Json& entry, Scene& scene, LoadContext& where) {
    for (const auto& [key, value] : entry.items())
        if (key != "level" && key != "overrides")
            where.Fail("unknown key '" + key + "' in a level entry (it has \"level\" and \"overrides\")");
    where.field = "level";
    if (!entry["level"].is_string()) where.Fail("a level name", entry["level"]);
    const std::string name = entry["level"].get<std::string>();
    // Checked before the name is used to find and open a file.
    if (!Content::IsContentPath("levels/" + name + ".level"))
        where.Fail("'" + name + "' is not the name of a level in the content folder");
    const std::string file = LevelPlan::Path(name);
    if (!std::filesystem::exists(file))
        where.Fail("no level named '" + name + "' (" + file + " does not exist)");
    where.field.clear();

    LevelBuild build = LevelBuilder::Build(LevelPlan::Read(file), name, scene);
    if (!entry.contains("overrides")) return std::move(build.objects);

    where.field = "overrides";
    const Json& overrides = entry["overrides"];
    if (!overrides.is_object()) where.Fail("an object of the level's ids to what they change", overrides);
    for (const auto& [id, with] : overrides.items()) {
        Json* target = nullptr;
        // LevelBuilder refuses an id used twice, so at most one entry matches. Lights with an id
        // are among these entries too.
        for (Json& object : build.objects)
            if (object.contains("id") && object["id"] == id) target = &object;
        if (!target) where.Fail("level '" + name + "' has no object with the id '" + id + "'");
        if (!with.is_object()) where.Fail("an object of template instance keys", with);
        Merge(*target, with, where);
    }
    where.field.clear();
    return std::move(build.objects);
}

// The constant exists for its initialiser, which registers the handler while the program's static
// objects are set up.
[[maybe_unused]] const bool levelEntryRegistered = SceneFile::RegisterEntry("level", ReadLevelEntry);

}  // namespace

VELMOOR_COMPONENT(Level, Component) {
    type.Field("levelName", &Level::levelName);
}

}  // namespace platform
