#pragma once
// Runs a handler the game gave a service: whatever it throws is logged as an
// error and goes no further, since nothing may cross back into the frame loop.

#include "platform/core/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace platform::detail {

// `what` names the call for the log: "WebService:: the completion of GET <url>".
template <class F>
void RunGuarded(std::string_view what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(what) + " failed.");
    }
}

}  // namespace platform::detail
