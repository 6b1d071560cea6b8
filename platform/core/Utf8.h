#pragma once
// Text checks for what the player's files must hold: preferences and save names go
// into JSON and file names, which take only well-formed UTF-8.

#include <string_view>

namespace platform {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates,
// nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace platform
