/*
 * Picks the config and data folders from the SetHome override, the XDG variables or HOME, and
 * creates the chosen folder on every call. A change of home affects later calls only.
 */
#include "platform/core/AppPaths.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {
std::string& Home() {
    static std::string home;
    return home;
}

// A variable set to "" counts as unset. With HOME=/home/u and no XDG_DATA_HOME, the data folder is
// /home/u/.local/share/velmoor.
std::string XdgDir(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v && *v) return std::string(v) + "/velmoor";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + fallback + "/velmoor";
}

// On failure the path is still returned, so callers must expect opening files there to fail.
std::string Ensure(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Debug::LogError("AppPaths:: cannot create the folder " + dir + ": " + ec.message());
    return dir;
}
}  // namespace

void AppPaths::SetHome(const std::string& dir) {
    Home() = dir;
}

std::string AppPaths::ConfigDir() {
    return Ensure(Home().empty() ? XdgDir("XDG_CONFIG_HOME", ".config") : Home() + "/config");
}

std::string AppPaths::DataDir() {
    return Ensure(Home().empty() ? XdgDir("XDG_DATA_HOME", ".local/share") : Home() + "/data");
}

}  // namespace platform
