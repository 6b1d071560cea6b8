/*
 * Keeps one process-wide list of listeners and calls them in subscription order for every event
 * given to Dispatch.
 */
#include "platform/input/SdlEvents.h"

#include <utility>
#include <vector>

namespace platform {

namespace {
struct Hub {
    std::vector<std::pair<int, SdlEventHub::Listener>> listeners;
    int next = 1;
};
Hub& TheHub() {
    static Hub hub;
    return hub;
}
}  // namespace

int SdlEventHub::Subscribe(Listener listener) {
    Hub& h = TheHub();
    h.listeners.emplace_back(h.next, std::move(listener));
    return h.next++;
}

void SdlEventHub::Unsubscribe(int token) {
    std::erase_if(TheHub().listeners, [&](const auto& l) { return l.first == token; });
}

void SdlEventHub::Dispatch(const SDL_Event& event) {
    // Loops over a copy, so listeners may subscribe or unsubscribe during the call; one removed
    // meanwhile may still get this event.
    const auto listeners = TheHub().listeners;
    for (const auto& [token, l] : listeners) l(event);
}

}  // namespace platform
