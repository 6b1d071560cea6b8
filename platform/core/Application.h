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
    // Hands an http or https address to the desktop's opener; any other address is
    // refused with a logged error. Headless runs only log it.
    static void OpenURL(const std::string& url);
    // The program OpenURL starts, by full path; "" (the default) looks xdg-open up on
    // PATH once, at the first address opened.
    static void SetUrlOpener(const std::string& path);
    // Keeps the screen on (phones); nothing on the desktop.
    static void SetScreenNeverSleeps(bool on);

    // Set by the program runner at start.
    static void SetHeadless(bool headless);
    static void ClearQuitRequest();
};

}  // namespace platform
