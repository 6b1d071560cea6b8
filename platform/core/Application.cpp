#include "platform/core/Application.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {
struct AppState {
    bool headless = true;
    int targetFrameRate = -1;
    bool quit = false;
};
AppState& State() {
    static AppState s;
    return s;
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
    Debug::Log("Application::OpenURL:: " + url);
    if (State().headless) return;
    // Hand the address to the desktop without a shell, so nothing in it is interpreted.
    // The middle child exits at once so the opener is never left as a zombie.
    const pid_t pid = fork();
    if (pid == 0) {
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    if (pid > 0) waitpid(pid, nullptr, 0);
}

void Application::SetScreenNeverSleeps(bool) {}

}  // namespace platform
