#pragma once
// The windowed frame loop, registered with the program runner: opens the window,
// gives the render system its OpenGL back end, and runs frames of real time (or of
// --frame-time, to replay a run exactly), handing every SDL event to SdlEventHub,
// until the game quits, the window is closed or --frames / --seconds run out. A
// frame that no camera draws shows a "no camera" notice. With --screenshot the last
// frame is written as a PNG before the program ends.

#include "platform/core/Engine.h"
#include "platform/core/RunOptions.h"

namespace platform {

class WindowDriver {
public:
    // The process exit code: 0, or 1 when the window, the renderer or the
    // screenshot cannot be made.
    static int Run(Engine& engine, const RunOptions& options);
};

}  // namespace platform
