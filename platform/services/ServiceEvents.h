#pragma once
// How the platform's stand-in services (ads, review, community) answer: on the main
// thread at the start of the next frame, as the real SDKs' callbacks would arrive,
// never inside the call that asked. Installed into every run with the other
// services.

#include "platform/core/Engine.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform {

// What the stand-ins answer to requests that only a phone can serve.
inline constexpr std::string_view kNotAvailableHere = "not available on this platform";

class ServiceEvents final : public EngineSystem {
public:
    // Runs `event` at the start of the next frame, unless `owner` was given and is
    // destroyed by then. False (with an error) when the run has no service systems.
    static bool Post(std::function<void()> event, Ref<Object> owner = {});

    void BeginFrame() override;

private:
    struct Posted {
        std::function<void()> event;
        Ref<Object> owner;
        bool hasOwner;
    };
    std::vector<Posted> queued_, running_;
};

}  // namespace platform
