#include "platform/core/Application.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {
struct AppState {
    bool headless = true;
    int targetFrameRate = -1;
    bool quit = false;
    std::string urlOpener;  // full path; "" until looked up
};
AppState& State() {
    static AppState s;
    return s;
}

// "http://" or "https://" (in any case) and something after it, with no space or
// control character: an address a browser opens, and never an option of the opener.
bool IsWebAddress(std::string_view url) {
    const auto startsWith = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

// Looked up once, in the game itself, so that the child has no search to make: in a
// program with threads a new child should run nothing before the opener.
std::string FindOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        if (dir.empty() || dir.front() != '/') continue;  // never the current folder
        const std::string candidate = std::string(dir) + "/" + program;
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}
}  // namespace

RuntimePlatform Application::platform() {
    return State().headless ? RuntimePlatform::Headless : RuntimePlatform::LinuxPlayer;
}
bool Application::isHeadless() {
    return State().headless;
}
bool Application::isMobilePlatform() {
    return false;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
std::string Application::persistentDataPath() {
    return AppPaths::DataDir();
}
std::string Application::version() {
    return "0.1.0";
}

// Only records the wish and tells the current engine, if there is one. The flag stays set until
// ClearQuitRequest.
void Application::Quit() {
    State().quit = true;
    if (Engine* e = Engine::Current()) e->RequestQuit();
}

bool Application::quitRequested() {
    return State().quit;
}
void Application::ClearQuitRequest() {
    State().quit = false;
}
void Application::SetHeadless(bool headless) {
    State().headless = headless;
}

void Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Debug::LogError("Application::OpenURL:: refused \"" + url +
                        "\": only http and https addresses are opened.");
        return;
    }
    Debug::Log("Application::OpenURL:: " + url);
    if (State().headless) return;
    std::string& opener = State().urlOpener;
    if (opener.empty()) opener = FindOnPath("xdg-open");
    if (opener.empty()) {
        Debug::LogError("Application::OpenURL:: no xdg-open on PATH; the address is not opened.");
        return;
    }
    // posix_spawn starts the opener without a shell, so nothing in the address is
    // interpreted, and runs nothing else in the child. The opener gets only the
    // standard descriptors, not our saves, logs or display connection. The address
    // goes without "--": xdg-open takes that for an unknown option, and an address
    // that starts with "http" cannot be mistaken for one.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    std::string program = opener, address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, opener.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Debug::LogError("Application::OpenURL:: cannot start " + opener + ": " + std::strerror(error));
        return;
    }
    // Reaped beside the game, so it never lingers as a zombie and the frame never waits.
    try {
        std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the finished opener stays a zombie until the game ends.
    }
}

void Application::SetUrlOpener(const std::string& path) {
    State().urlOpener = path;
}

void Application::SetScreenNeverSleeps(bool) {}

}  // namespace platform
