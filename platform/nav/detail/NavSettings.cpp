/*
 * Builds the navigation settings of a scene from JSON, starting from a default-built value and
 * overwriting one number at a time, so a bad entry costs only itself. The grid values are read
 * first, then the agent list, where each new agent is checked against the ids already stored.
 */
#include "platform/nav/detail/NavSettings.h"

#include "platform/core/Log.h"

namespace platform::nav_detail {

namespace {

// Reads a number with a lower bound, or keeps the default and says why.
void ReadNumber(const Json& block, const char* key, float& value, float minimum, const std::string& where) {
    if (!block.contains(key)) return;
    const Json& j = block[key];
    // The bound is inclusive, and `value` must already hold the default on entry, because the
    // message below prints it.
    if (j.is_number() && j.get<float>() >= minimum) {
        value = j.get<float>();
        return;
    }
    Debug::LogError(where + ": \"" + key + "\" must be a number of at least " + std::to_string(minimum) +
                    "; using " + std::to_string(value) + ".");
}

}  // namespace

NavSettings NavSettings::FromJson(const Json& block, const std::string& sceneName) {
    NavSettings s;
    if (block.is_null()) return s;
    const std::string where = "Navigation settings of scene '" + sceneName + "'";
    if (!block.is_object()) {
        Debug::LogError(where + " must be an object; using the defaults.");
        return s;
    }
    ReadNumber(block, "cellSize", s.cellSize, 0.0f, where);
    ReadNumber(block, "cellHeight", s.cellHeight, 0.0f, where);
    // The tile size passes through a float and loses its fraction: 64.9 gives 64.
    float tile = static_cast<float>(s.tileSize);
    ReadNumber(block, "tileSize", tile, 16.0f, where);
    s.tileSize = static_cast<int>(tile);
    if (!block.contains("agents")) return s;
    const Json& agents = block["agents"];
    if (!agents.is_array() || agents.empty()) {
        Debug::LogError(where + ": \"agents\" must be a list of agent types; using one default agent.");
        return s;
    }
    // The built-in default agent goes only once the list is known to have entries. The first entry
    // can't be a duplicate, so at least one agent remains.
    s.agents.clear();
    for (size_t i = 0; i < agents.size(); ++i) {
        const std::string at = where + ", agent " + std::to_string(i);
        AgentSettings a;
        // An entry that isn't an object still counts as a default agent with id 0, so a later
        // entry with id 0, or with no id, is dropped as a duplicate.
        if (!agents[i].is_object()) {
            Debug::LogError(at + " must be an object; using the default agent.");
        } else {
            float id = 0.0f;
            ReadNumber(agents[i], "id", id, 0.0f, at);
            a.id = static_cast<int>(id);
            ReadNumber(agents[i], "radius", a.radius, 0.01f, at);
            ReadNumber(agents[i], "height", a.height, 0.1f, at);
            ReadNumber(agents[i], "stepHeight", a.stepHeight, 0.0f, at);
            ReadNumber(agents[i], "maxSlope", a.maxSlope, 0.0f, at);
        }
        if (s.Agent(a.id)) {
            Debug::LogError(at + ": agent type " + std::to_string(a.id) +
                            " is listed twice; the first one is used.");
            continue;
        }
        s.agents.push_back(a);
    }
    return s;
}

// The pointer refers into `agents`, so adding to or clearing that list invalidates it; an unknown
// id gives nullptr.
const AgentSettings* NavSettings::Agent(int id) const {
    for (const AgentSettings& a : agents)
        if (a.id == id) return &a;
    return nullptr;
}

}  // namespace platform::nav_detail
