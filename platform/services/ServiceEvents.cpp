/*
 * Holds posted calls until the next BeginFrame, which swaps the two queues and runs the batch in
 * posting order.
 */
#include "platform/services/ServiceEvents.h"

#include "platform/core/Log.h"
#include "platform/services/detail/Guarded.h"

namespace platform {

bool ServiceEvents::Post(std::function<void()> event, Ref<Object> owner) {
    Engine* engine = Engine::Current();
    ServiceEvents* events = engine ? engine->GetSystem<ServiceEvents>() : nullptr;
    if (!events) {
        Debug::LogError("ServiceEvents:: this run has no service systems; an answer is lost.");
        return false;
    }
    // Noted now because later a destroyed owner and no owner would both read as null.
    const bool hasOwner = owner.get() != nullptr;
    events->queued_.push_back({std::move(event), std::move(owner), hasOwner});
    return true;
}

void ServiceEvents::BeginFrame() {
    if (queued_.empty()) return;
    // What these events post in turn waits for the next frame.
    running_.swap(queued_);
    for (Posted& p : running_) {
        // Tested just before each call, so an earlier event that destroys the owner also stops
        // this one.
        if (p.hasOwner && !p.owner) continue;
        detail::RunGuarded("ServiceEvents:: a service's answer", p.event);
    }
    running_.clear();
}

}  // namespace platform
