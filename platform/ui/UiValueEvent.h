#pragma once
// The event of a control whose value changes (slider: float, toggle: bool). In
// data it is a list of calls like any event; a call written without "arg" receives
// the new value, a call with "arg" gets that fixed argument:
//   "onValueChanged": [ {"target": "menu", "call": "changeMouseSensitivity"},
//                       {"target": "menu", "call": "OnChangedLookSensitivity"} ]

#include "platform/core/Events.h"

#include <functional>
#include <vector>

namespace platform {

template <class T>
class UiValueEvent {
public:
    // Calls from data first, in order, then listeners in the order they were added.
    void Invoke(const T& value) const {
        for (size_t i = 0; i < calls.calls.size(); ++i) {
            if (i < takesValue.size() && takesValue[i]) {
                EventCall call = calls.calls[i];
                call.arg = Value(value);
                call.Invoke();
            } else {
                calls.calls[i].Invoke();
            }
        }
        const auto listeners = listeners_;
        for (const auto& l : listeners) l.call(value);
    }
    ListenerId AddListener(std::function<void(const T&)> listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    // Takes off one listener; an id already taken off does nothing.
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    EventList calls;               // as read from data
    std::vector<bool> takesValue;  // per call: gets the new value as its argument

private:
    struct Listener {
        ListenerId id;
        std::function<void(const T&)> call;
    };
    std::vector<Listener> listeners_;
    ListenerId lastId_ = 0;
};

template <class T>
struct FieldCodec<UiValueEvent<T>> {
    static void Read(const Json& j, UiValueEvent<T>& v, LoadContext& ctx) {
        Json entries = j;
        v.takesValue.assign(j.is_array() ? j.size() : 0, false);
        if (j.is_array())
            for (size_t i = 0; i < entries.size(); ++i) {
                Json& e = entries[i];
                if (!e.is_object() || !e.contains("call") || e.contains("arg")) continue;
                // A stand-in of the value's kind lets the event list check that the
                // operation takes such an argument.
                e["arg"] = Placeholder();
                v.takesValue[i] = true;
            }
        FieldCodec<EventList>::Read(entries, v.calls, ctx);
    }
    static Json Write(const UiValueEvent<T>& v, SaveContext& ctx) {
        Json out = FieldCodec<EventList>::Write(v.calls, ctx);
        for (size_t i = 0; i < out.size() && i < v.takesValue.size(); ++i)
            if (v.takesValue[i] && out[i].is_object()) out[i].erase("arg");
        return out;
    }

private:
    static Json Placeholder() {
        if constexpr (std::is_same_v<T, bool>)
            return false;
        else if constexpr (std::is_same_v<T, std::string>)
            return "";
        else
            return 0;  // a whole number reads as a float or an int argument alike
    }
};

}  // namespace platform
