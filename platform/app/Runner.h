#pragma once
// Starts the engine for a run of the program: installs the systems that the linked
// modules provide, loads the project settings and the start scene, and drives the
// frame loop headless or through the registered window driver.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RunOptions.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

// Drives frames until the run ends; returns the process exit code.
using FrameDriver = std::function<int(Engine&, const RunOptions&)>;

class Runner {
public:
    // Called from the window module's static initialiser.
    static bool RegisterWindowDriver(FrameDriver driver);

    // The whole run. Exit code 0 on a clean end. A headless run's frames are driven
    // by `headlessDriver` when one is given (a bot), else by RunHeadless.
    static int Run(const RunOptions& options, const FrameDriver& headlessDriver = {});

    // Reads content/project.json: layer names and the start scene. Throws DataError.
    static std::string LoadProject();
    // The headless loop: fixed frame time, until frames/seconds run out or a quit.
    static int RunHeadless(Engine& engine, const RunOptions& options);

private:
    // --log FILE, appended to; else a fresh velmoor.log in the data folder. nullptr
    // when the file cannot be opened (an error for --log, a warning otherwise).
    static std::unique_ptr<FileLogSink> OpenLog(const RunOptions& options);
};

}  // namespace platform
