#pragma once
// Where player data lives: the preference store under the config folder, saves and
// logs under the data folder ($XDG_CONFIG_HOME/velmoor, $XDG_DATA_HOME/velmoor).
// --home DIR moves both under DIR, so tests never touch a real player's files.

#include <string>

namespace platform {

class AppPaths {
public:
    // "" returns to the XDG folders.
    static void SetHome(const std::string& dir);
    // Both are created on first use.
    static std::string ConfigDir();
    static std::string DataDir();
};

}  // namespace platform
