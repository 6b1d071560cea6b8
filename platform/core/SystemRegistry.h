#pragma once
// The engine's back ends (input devices, physics, navigation, UI, rendering, audio)
// register a factory here from a static initialiser of their module; a run of the
// program, a test or a benchmark installs every registered one into its engine.

#include "platform/core/Engine.h"
#include "platform/core/RunOptions.h"

#include <functional>
#include <string>

namespace platform {

// Where a system sits in the engine's list, which is the order each frame-loop hook
// visits them (see Component.h): devices feed input before anyone steps, the
// services hand over what arrived (web answers, SDK events) before Start and
// Update, physics steps before agents move, figures are posed where their agents
// took them, the UI lays out before the renderer draws it, and the mixer hears the
// frame last.
enum class SystemStage : int { InputDevices, Services, Physics, Navigation, Animation, Ui, Render, Audio };

// Adds a module's systems to an engine, or nothing when the module has no part in
// this kind of run (no renderer headless, for example).
using SystemFactory = std::function<void(Engine&, const RunOptions&)>;

class SystemRegistry {
public:
    // One factory per stage: a second one for the same stage is refused (false).
    static bool Register(SystemStage stage, std::string name, SystemFactory factory);
    // Installs every registered system into an engine, stage by stage.
    static void InstallAll(Engine& engine, const RunOptions& options);
};

}  // namespace platform
