/*
 * Reads the scene's optional navigation settings and falls back to defaults piece by piece, so a
 * bad value costs only itself. FromJson checks the block, then its numbers through ReadNumber,
 * then the agent list; a DataError raised on the way is caught and logged with what is used
 * instead. Agent looks up a type by id, and FromJson uses it to keep ids unique.
 */
#include "platform/nav/detail/NavSettings.h"

#include "platform/core/JsonReader.h"

#include <charconv>
#include <type_traits>

namespace platform::nav_detail {

namespace {

constexpr const char* kWho = "NavMesh";

std::string Text(float f) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
}

// Reads a number with a lower bound, or keeps the default and says why.
template <class T>
void ReadNumber(const JsonReader& block, std::string_view key, T& value, T minimum, T maximum) {
    // A missing key keeps the default silently; only a value that is present but unusable is
    // logged. A throw comes before the assignment, so value still holds the default that the
    // message names.
    if (!block.Has(key)) return;
    try {
        if constexpr (std::is_integral_v<T>)
            value = block[key].AsInt<T>(minimum, maximum);
        else
            value = block[key].AsFloat(minimum, maximum);
    } catch (const DataError& e) {
        LogDataError(kWho, e, "using " + Text(static_cast<float>(value)));
    }
}

constexpr float kMax = JsonReader::kFloatMax;

}  // namespace

NavSettings NavSettings::FromJson(const Json& json, const std::string& file) {
    NavSettings s;
    if (json.is_null()) return s;
    const JsonReader block(json, DataPlace(file).Entry("settings 'navigation'"));
    try {
        block.OnlyKeys({"cellSize", "cellHeight", "tileSize", "agents"});
    } catch (const DataError& e) {
        LogDataError(kWho, e, json.is_object() ? "it is ignored" : "using the defaults");
        // Unknown keys are only reported and reading goes on, but a block that is not an object
        // has nothing to read.
        if (!json.is_object()) return s;
    }
    // 0 is allowed and means that the bake derives the size from the agent radius.
    ReadNumber(block, "cellSize", s.cellSize, 0.0f, kMax);
    ReadNumber(block, "cellHeight", s.cellHeight, 0.0f, kMax);
    ReadNumber(block, "tileSize", s.tileSize, 16, 1024);
    if (!block.Has("agents")) return s;
    std::vector<JsonReader> agents;
    try {
        agents = block["agents"].Items("agent");
        if (agents.empty()) block["agents"].Fail("needs at least one agent type");
    } catch (const DataError& e) {
        LogDataError(kWho, e, "using one default agent");
        return s;
    }
    // Cleared only once the list has been read, so the failures above keep the default agent and a
    // good list replaces it.
    s.agents.clear();
    for (const JsonReader& agent : agents) {
        AgentSettings a;
        try {
            agent.OnlyKeys({"id", "radius", "height", "stepHeight", "maxSlope"});
        } catch (const DataError& e) {
            LogDataError(kWho, e, agent.json().is_object() ? "it is ignored" : "using the default agent");
        }
        if (agent.json().is_object()) {
            ReadNumber(agent, "id", a.id, 0, 1 << 20);
            ReadNumber(agent, "radius", a.radius, 0.01f, kMax);
            ReadNumber(agent, "height", a.height, 0.1f, kMax);
            ReadNumber(agent, "stepHeight", a.stepHeight, 0.0f, kMax);
            ReadNumber(agent, "maxSlope", a.maxSlope, 0.0f, 90.0f);
        }
        // An entry without an id has the default one, so two such entries clash and the second is
        // dropped.
        if (s.Agent(a.id)) {
            LogDataError(kWho,
                         DataError(agent.place().ToString() + ": agent type " + std::to_string(a.id) +
                                   " is listed twice"),
                         "the first one is used");
            continue;
        }
        s.agents.push_back(a);
    }
    return s;
}

// The pointer leads into the agents vector and is valid only until that changes; null means no
// such type.
const AgentSettings* NavSettings::Agent(int id) const {
    for (const AgentSettings& a : agents)
        if (a.id == id) return &a;
    return nullptr;
}

}  // namespace platform::nav_detail
