/*
 * Picks an unused name beside the file, built from the clock, and renames the file to it.
 */
#include "platform/services/detail/DamagedFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace platform::detail {

std::string MoveDamagedFileAside(const std::string& path) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Two damaged files within one second must not overwrite each other.
    std::string aside = path + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    // A second file in second 100 ends in "-100-2", a third in "-100-3". An error makes exists
    // return false, which ends the loop.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n)
        aside = path + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    return std::rename(path.c_str(), aside.c_str()) == 0 ? aside : "";
}

}  // namespace platform::detail
