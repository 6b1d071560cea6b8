/*
 * Keeps one factory per stage in a map, whose key order is the order InstallAll runs them.
 */
#include "platform/core/SystemRegistry.h"

#include "platform/core/Log.h"

#include <map>
#include <utility>

namespace platform {

namespace {
struct Registered {
    std::string name;
    SystemFactory factory;
};

std::map<SystemStage, Registered>& Factories() {
    // Built on first use, so static initialisers can register in whatever order they run.
    static std::map<SystemStage, Registered> factories;
    return factories;
}
}  // namespace

bool SystemRegistry::Register(SystemStage stage, std::string name, SystemFactory factory) {
    // name is copied because the refusal message still reads it.
    auto [it, added] = Factories().try_emplace(stage, Registered{name, std::move(factory)});
    if (!added)
        Debug::LogError("SystemRegistry:: '" + name + "' asked for the stage of '" + it->second.name +
                        "'; it is not installed.");
    return added;
}

void SystemRegistry::InstallAll(Engine& engine, const RunOptions& options) {
    for (auto& [stage, registered] : Factories()) registered.factory(engine, options);
}

}  // namespace platform
