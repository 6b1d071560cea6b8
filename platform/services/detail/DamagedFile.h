#pragma once
// Setting aside a player file that no longer reads (preferences, the notification
// list): it is renamed to <path>.damaged-<unix seconds>, kept for a look, and play
// starts afresh without it.

#include <string>

namespace platform::detail {

// The name it now has, or "" when it could not be moved.
std::string MoveDamagedFileAside(const std::string& path);

}  // namespace platform::detail
