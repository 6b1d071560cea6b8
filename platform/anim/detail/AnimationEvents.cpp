/*
 * Turns the event lists of content files into checked AnimationEvents, and later calls those that
 * a stretch of playback has passed. ReadEvents does the checking of times, exclusive keys and
 * component names, so playback can rely on it. CallEvents turns each event's time into a position
 * in cycles, tests it against the stretch and hands it to Call, which finds the operation by
 * reflection. Since a called operation may change the playback itself, CallEvents looks at the
 * player's state again after each call.
 */
#include "platform/anim/detail/AnimationEvents.h"

#include "platform/anim/detail/ContentFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform::anim_detail {

namespace {

// The first of the object and its components that has the operation, as scene events
// choose; false when none has it.
bool Call(GameObject& target, const AnimationEvent& event, const char* who) {
    Object* receiver = nullptr;
    const OperationInfo* op = nullptr;
    if (!event.component.empty()) {
        Component* c = target.GetComponent(event.component);
        op = c ? c->type()->FindOperation(event.call) : nullptr;
        receiver = c;
    } else if (const TypeInfo* own = TypeRegistry::Instance().Of<GameObject>()) {
        op = own->FindOperation(event.call);
        receiver = &target;
    }
    // Runs only for an event that names no component, and only if the object itself lacks the
    // operation; the first component that has it wins.
    for (size_t i = 0; !op && event.component.empty() && i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        if (c->type() && !c->IsDestroying()) {
            op = c->type()->FindOperation(event.call);
            receiver = c;
        }
    }
    if (!op) return false;
    // A throwing operation is logged and still counts as called. The later events then go on, and
    // CallEvents does not also report the operation as missing.
    try {
        op->call(*receiver, event.arg);
    } catch (const std::exception& e) {
        Debug::LogError(std::string(who) + ":: the event '" + event.call + "' of '" + target.name() +
                        "' failed: " + e.what());
    }
    return true;
}

}  // namespace

std::vector<AnimationEvent> ReadEvents(const ContentFile& f, const Json& list, float length) {
    if (!list.is_array()) f.Expected(list, "a list of events [{\"time\": ..., \"call\": ...}]");
    std::vector<AnimationEvent> events;
    for (const Json& e : list) {
        f.CheckObject(e, "an event", {"time", "normalizedTime", "call", "component", "arg"});
        AnimationEvent event;
        const Json* time = ContentFile::Find(e, "time");
        const Json* normalized = ContentFile::Find(e, "normalizedTime");
        if (time && normalized)
            f.Fail(*normalized, "an event has a \"time\" or a \"normalizedTime\", not both");
        if (time) {
            event.time = f.NumberAtLeast(*time, 0.0f, false, "a time in seconds, 0 or more");
            // With an unknown length (0) this check is skipped, so such a time may lie past the
            // end.
            if (length > 0.0f && event.time > length)
                f.Fail(*time, "the event at " + ContentFile::Shown(event.time) + " s is past the end (" +
                                  ContentFile::Shown(length) + " s)");
        } else if (normalized) {
            event.normalized = true;
            event.time = f.NumberAtLeast(*normalized, 0.0f, false, "a fraction of the cycle, 0 to 1");
            if (event.time > 1.0f) f.Expected(*normalized, "a fraction of the cycle, 0 to 1");
        } else {
            f.Fail(e, "an event needs a \"time\" or a \"normalizedTime\"");
        }
        const Json* call = ContentFile::Find(e, "call");
        if (!call) f.Fail(e, "an event needs the \"call\" of an operation");
        event.call = f.String(*call, "the name of an operation");
        if (const Json* c = ContentFile::Find(e, "component")) {
            event.component = f.String(*c, "a component type name");
            if (!TypeRegistry::Instance().Find(event.component))
                f.Fail(*c, "no component type '" + event.component + "'");
        }
        if (const Json* arg = ContentFile::Find(e, "arg")) event.arg = f.Argument(*arg);
        events.push_back(std::move(event));
    }
    // Seconds and fractions compare only when the length is known; otherwise keep the file's order.
    if (length > 0.0f)
        std::stable_sort(
            events.begin(), events.end(), [length](const AnimationEvent& a, const AnimationEvent& b) {
                // With a length of 2, a normalizedTime of 0.25 counts as 0.5 s and sorts before a
                // time of 0.8. Events at equal times keep their file order.
                return (a.normalized ? a.time * length : a.time) < (b.normalized ? b.time * length : b.time);
            });
    return events;
}

bool CallEvents(const std::vector<AnimationEvent>& events, float cycleSeconds, bool loop, float from,
                float to, bool fromIncluded, const EventCaller& caller) {
    if (events.empty() || to < from) return true;
    // A copy, because caller.generation is a reference that a called operation can change under
    // this loop.
    const uint32_t generation = caller.generation;
    // Looping from 0.9 to 2.1 visits cycles 0, 1 and 2. An event at 0.5 then falls at 0.5, 1.5 and
    // 2.5, and only 1.5 is inside the stretch.
    const int first = loop ? std::max(0, static_cast<int>(std::floor(from))) : 0;
    const int last = loop ? static_cast<int>(std::floor(to)) : 0;
    for (int cycle = first; cycle <= last; ++cycle)
        for (const AnimationEvent& e : events) {
            const float fraction =
                e.normalized ? e.time : (cycleSeconds > 0.0f ? e.time / cycleSeconds : 0.0f);
            const float at = static_cast<float>(cycle) + fraction;
            // The start is normally excluded and the end included, so a stretch that begins where
            // the last one ended does not repeat an event. It skips rather than stops, as a list
            // of unknown length may be out of time order.
            if (at > to || (fromIncluded ? at < from : at <= from)) continue;
            GameObject& target = *caller.player.gameObject();
            if (!Call(target, e, caller.who) &&
                std::find(caller.reported.begin(), caller.reported.end(), &e) == caller.reported.end()) {
                // Events are remembered by address, so the event list must stay in place for as
                // long as `reported` is used.
                caller.reported.push_back(&e);
                Debug::LogError(std::string(caller.who) + ":: '" + target.name() + "' has no " +
                                (e.component.empty() ? std::string() : e.component + " with an ") +
                                "operation '" + e.call + "' for an animation event.");
            }
            if (!caller.player.isActiveAndEnabled() || caller.generation != generation) return false;
        }
    return true;
}

}  // namespace platform::anim_detail
