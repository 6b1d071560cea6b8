/*
 * Carries one run of the program from its options to its exit code. Run settles paths, log,
 * preferences and random seed first, because the later steps read them, then loads the project
 * settings, builds the engine with its systems and start scene, and hands the frame loop to a
 * driver. Signals and quit requests reach that loop as flags, so a run ends between frames and its
 * preferences are saved afterwards.
 */
#include "platform/app/Runner.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Application.h"
#include "platform/core/Content.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/input/InputDevices.h"
#include "platform/input/InputScript.h"
#include "platform/services/PlayerPrefs.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace platform {

namespace {

// Built on first use, because registration comes from another file's static initialiser and the
// order of those across files is not fixed.
FrameDriver& WindowDriver() {
    static FrameDriver d;
    return d;
}

// The handler does nothing but set this flag, since little else is allowed inside a signal
// handler; SignalWatcher turns it into a quit at the end of the frame.
std::atomic<bool> stopRequested{false};
void OnSignal(int) {
    stopRequested = true;
}

// Writes changed preferences once a frame, so a crash loses at most one frame's.
class PrefsFlusher : public EngineSystem {
public:
    void EndFrame() override {
        if (PlayerPrefs::dirty()) PlayerPrefs::Save();
    }
};

// Stops the loop on SIGINT / SIGTERM as if the game had asked to quit.
class SignalWatcher : public EngineSystem {
public:
    void EndFrame() override {
        if (stopRequested) Application::Quit();
    }
};

}  // namespace

bool Runner::RegisterWindowDriver(FrameDriver driver) {
    WindowDriver() = std::move(driver);
    return true;
}

std::string Runner::LoadProject() {
    const std::string file = Content::Path("project.json");
    const Json doc = JsonReader::ReadFile(file);
    const JsonReader project(doc, DataPlace(file));
    project.OnlyKeys({"startScene", "layers"});
    std::map<std::string, int> named;  // layer by name, for names given twice
    if (project.Has("layers"))
        for (const auto& [number, name] : project["layers"].Entries("layer")) {
            // Stays -1 when the text has no leading number or one too large for an int, and the
            // range check below then rejects it.
            int layer = -1;
            std::from_chars(number.data(), number.data() + number.size(), layer);
            // Written the one way a number is written, so "8abc" or "08" is not layer 8.
            if (layer < 0 || layer > 31 || std::to_string(layer) != number)
                name.Fail("a layer is named by its number from 0 to 31");
            const std::string text = name.AsString();
            if (text.empty()) name.Expected("the layer's name");
            // emplace keeps the first entry, so on a repeated name the iterator gives the layer
            // that already holds it, for the message.
            if (const auto [it, fresh] = named.emplace(text, layer); !fresh)
                name.Fail("layer " + std::to_string(it->second) + " already has the name '" + text + "'");
            LayerMask::SetLayerName(layer, text);
        }
    return project["startScene"].AsString();
}

int Runner::RunHeadless(Engine& engine, const RunOptions& options) {
    int frames = 0;
    // The small slack keeps a clock that rounding left just under the limit from costing one extra
    // frame.
    const double end = options.seconds ? *options.seconds - 1e-9 : 0.0;
    const double frameTime = options.frameTime.value_or(1.0 / 60.0);
    // The limits are tested before each frame, so a limit of 0 frames runs none; with no limit
    // given, the loop lasts until a quit.
    for (;;) {
        if (engine.quitRequested() || Application::quitRequested()) break;
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && engine.time().realtimeSinceStartup >= end) break;
        engine.RunFrame(frameTime);
        ++frames;
    }
    return 0;
}

std::unique_ptr<FileLogSink> Runner::OpenLog(const RunOptions& options) {
    if (!options.logFile.empty()) {
        auto log = std::make_unique<FileLogSink>(options.logFile, LogFileMode::Append);
        if (!log->ok()) {
            Debug::LogError("velmoor: cannot open the log file " + options.logFile);
            return nullptr;
        }
        return log;
    }
    // One log per run in the data folder, the one before kept beside it.
    const std::string file = AppPaths::DataDir() + "/velmoor.log";
    std::error_code ignored;  // a first run has nothing to keep
    // Must come before the log is opened for replacing, or the previous run's lines would be lost.
    // An older kept log is overwritten, so one earlier run remains.
    std::filesystem::rename(file, AppPaths::DataDir() + "/velmoor-prev.log", ignored);
    auto log = std::make_unique<FileLogSink>(file, LogFileMode::Replace);
    if (!log->ok()) {
        Debug::LogWarning("velmoor: cannot write the log file " + file +
                          "; the game's diagnostic lines are not kept (try --log FILE)");
        return nullptr;
    }
    return log;
}

int Runner::Run(const RunOptions& options, const FrameDriver& headlessDriver) {
    // Set before the log is opened, since the default log lies in the data folder that AppPaths
    // reports.
    if (!options.home.empty()) AppPaths::SetHome(options.home);
    const std::unique_ptr<FileLogSink> logFile = OpenLog(options);
    // A missing log ends the run just when the user named the file; the default log is optional.
    if (!logFile && !options.logFile.empty()) return 1;
    if (!options.content.empty()) Content::SetRoot(options.content);
    PlayerPrefs::Reload();
    Application::SetHeadless(options.headless);
    // Drops a request left by an earlier run in this process, which would otherwise stop the loop
    // at its first check.
    Application::ClearQuitRequest();
    Random::InitState(options.seed ? *options.seed : std::random_device{}());

    std::string startScene;
    try {
        startScene = LoadProject();
    } catch (const DataError& e) {
        Debug::LogError(std::string("velmoor: ") + e.what());
        return 1;
    }
    // The project file is read even when the options name a scene, because it also sets the layer
    // names.
    if (!options.scene.empty()) startScene = options.scene;

    if (!options.headless && !WindowDriver()) {
        Debug::LogError("velmoor: this build has no window; run it with --headless");
        return 2;
    }

    int code = 0;
    {
        // The inner block destroys the engine before the final save, so preferences changed while
        // systems shut down are written too.
        Engine engine;
        engine.SetReplayable(options.headless || options.frameTime.has_value());
        SystemRegistry::InstallAll(engine, options);
        // Scripts are checked against the bindings the devices read and the screen of the run.
        if (!options.inputFile.empty()) {
            static const InputBindings noBindings;
            const InputDevices* devices = engine.GetSystem<InputDevices>();
            // The window is not open yet, so a windowed run takes the size it will ask for rather
            // than what Screen reports.
            const Vec2i screen = options.headless ? Vec2i(Screen::width(), Screen::height())
                                                  : Vec2i(options.width, options.height);
            try {
                engine.AddSystem(std::make_unique<InputScriptPlayer>(InputScript::Load(
                    options.inputFile, {devices ? devices->bindings() : noBindings, screen})));
            } catch (const std::exception& e) {
                Debug::LogError(std::string("velmoor: ") + e.what());
                return 2;
            }
        }
        engine.AddSystem(std::make_unique<PrefsFlusher>());
        engine.AddSystem(std::make_unique<SignalWatcher>());
        // An empty string means success. The scene loads before the signal handlers are installed,
        // so this exit has none to restore.
        if (const std::string err = SceneManager::LoadSceneNow(startScene); !err.empty()) return 1;

        // Cleared before the handlers go in, so an old signal cannot end this run and a new one is
        // not wiped out.
        stopRequested = false;
        auto oldInt = std::signal(SIGINT, OnSignal);
        auto oldTerm = std::signal(SIGTERM, OnSignal);
        if (options.headless)
            code = headlessDriver ? headlessDriver(engine, options) : RunHeadless(engine, options);
        else
            code = WindowDriver()(engine, options);
        std::signal(SIGINT, oldInt);
        std::signal(SIGTERM, oldTerm);
    }
    PlayerPrefs::Save();
    return code;
}

}  // namespace platform
