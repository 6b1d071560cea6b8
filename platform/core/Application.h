#pragma once
// Facts and requests about the running program, as the game sees them.

#include <string>

namespace platform {

enum class RuntimePlatform { LinuxPlayer, Android, Headless };

class Application {
public:
    static RuntimePlatform platform();
    static bool isHeadless();
    static bool isMobilePlatform();
    // Frames per second the program aims at; -1 means as fast as the display allows.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The folder where saves live (--home moves it).
    static std::string persistentDataPath();
    static std::string version();
    // Ends the program after the current frame.
    static void Quit();
    static bool quitRequested();
    // Hands an address to the desktop; headless runs only log it.
    static void OpenURL(const std::string& url);
    // Keeps the screen on (phones); nothing on the desktop.
    static void SetScreenNeverSleeps(bool on);

    // Set by the program runner at start.
    static void SetHeadless(bool headless);
    static void ClearQuitRequest();
};

}  // namespace platform
