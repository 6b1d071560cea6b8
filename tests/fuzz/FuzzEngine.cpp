/*
 * Makes one headless engine, with its home in a new temporary folder, on the first call of
 * UseEngine, and hands that folder's path to each caller. The function's static keeps the engine
 * for the whole run, and its destructor deletes the folder at a normal exit.
 */
#include "FuzzTargets.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace velmoor_fuzz {

namespace {

class FuzzWorld {
public:
    FuzzWorld() {
        std::string dir = (std::filesystem::temp_directory_path() / "velmoor-fuzz-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        home_ = dir;
        platform::Debug::SetConsoleEnabled(false);
        platform::AppPaths::SetHome(home_);
        platform::PlayerPrefs::Reload();
        platform::Content::SetRoot("");
        engine_ = std::make_unique<platform::Engine>();
    }
    ~FuzzWorld() {
        // The engine goes before its home folder does. The error_code overload lets a failed
        // delete pass without throwing out of a destructor.
        engine_.reset();
        platform::AppPaths::SetHome("");
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
    }
    const std::string& home() const { return home_; }

    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

private:
    std::string home_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace

const std::string& UseEngine() {
    static FuzzWorld world;
    return world.home();
}

}  // namespace velmoor_fuzz
