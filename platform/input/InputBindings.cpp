#include "platform/input/InputBindings.h"

#include "platform/core/Content.h"
#include "platform/core/Log.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <initializer_list>

namespace platform {

namespace {

// Where in the file a value is, for error messages: "FILE: button 'Run', field 'keys'".
struct Place {
    const std::string& file;
    std::string entry;
    std::string field;

    [[noreturn]] void Fail(const std::string& what) const {
        std::string where = file;
        if (!entry.empty()) where += ": " + entry;
        if (!field.empty()) where += ", field '" + field + "'";
        throw DataError(where + ": " + what);
    }
    Place In(std::string f) const { return {file, entry, std::move(f)}; }
};

void OnlyFields(const Json& object, const Place& at, std::initializer_list<const char*> known) {
    if (!object.is_object()) at.Fail("expected an object, got " + detail::JsonKindName(object));
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) {
            std::string list;
            for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
            at.In(key).Fail("unknown field (known: " + list + ")");
        }
    }
}

const Json& ArrayOf(const Json& object, const char* field, const Place& at) {
    static const Json empty = Json::array();
    if (!object.contains(field)) return empty;
    const Json& v = object[field];
    if (!v.is_array()) at.In(field).Fail("expected an array, got " + detail::JsonKindName(v));
    return v;
}

float NumberOf(const Json& object, const char* field, float fallback, const Place& at) {
    if (!object.contains(field)) return fallback;
    const Json& v = object[field];
    if (!v.is_number()) at.In(field).Fail("expected a number, got " + detail::JsonKindName(v));
    return v.get<float>();
}

std::string KnownKeys() {
    std::string list;
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        list += (list.empty() ? "" : ", ") + std::string(KeyName(static_cast<KeyCode>(k)));
    return list;
}

std::vector<KeyCode> Keys(const Json& object, const char* field, const Place& at) {
    std::vector<KeyCode> keys;
    for (const Json& k : ArrayOf(object, field, at)) {
        const KeyCode key = k.is_string() ? KeyFromName(k.get<std::string>()) : KeyCode::None;
        if (key == KeyCode::None)
            at.In(field).Fail("unknown key " + k.dump() + " (keys: " + KnownKeys() + ")");
        keys.push_back(key);
    }
    return keys;
}

int GamepadAxis(const Json& name, const Place& at) {
    const SDL_GameControllerAxis axis =
        name.is_string() ? SDL_GameControllerGetAxisFromString(name.get<std::string>().c_str())
                         : SDL_CONTROLLER_AXIS_INVALID;
    if (axis == SDL_CONTROLLER_AXIS_INVALID)
        at.Fail("unknown gamepad axis " + name.dump() +
                " (leftx, lefty, rightx, righty, lefttrigger, righttrigger)");
    return axis;
}

ButtonBinding ReadButton(const std::string& name, const Json& entry, const std::string& file) {
    const Place at{file, "button '" + name + "'", ""};
    OnlyFields(entry, at, {"keys", "mouse", "gamepad", "axis", "threshold"});
    ButtonBinding b;
    b.name = name;
    b.keys = Keys(entry, "keys", at);
    for (const Json& m : ArrayOf(entry, "mouse", at)) {
        if (!m.is_number_integer() || m.get<int>() < 0 || m.get<int>() > 2)
            at.In("mouse").Fail("mouse buttons are 0 (left), 1 (right) and 2 (middle), not " + m.dump());
        b.mouseButtons.push_back(m.get<int>());
    }
    for (const Json& g : ArrayOf(entry, "gamepad", at)) {
        const std::string text = g.is_string() ? g.get<std::string>() : std::string();
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(text.c_str());
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(text.c_str());
        if (button != SDL_CONTROLLER_BUTTON_INVALID)
            b.gamepadButtons.push_back(button);
        else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
            b.gamepadTriggers.push_back(axis);
        else
            at.In("gamepad").Fail("unknown gamepad button " + g.dump() +
                                  " (a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, "
                                  "rightshoulder, dpup, dpdown, dpleft, dpright, lefttrigger, righttrigger)");
    }
    if (entry.contains("axis")) {
        if (!entry["axis"].is_string()) at.In("axis").Fail("expected the name of an axis");
        b.axis = entry["axis"].get<std::string>();
    }
    b.threshold = NumberOf(entry, "threshold", b.threshold, at);
    if (b.threshold <= 0.0f || b.threshold > 1.0f)
        at.In("threshold").Fail("expected a number above 0, at most 1");
    return b;
}

AxisBinding ReadAxis(const std::string& name, const Json& entry, const std::string& file) {
    const Place at{file, "axis '" + name + "'", ""};
    OnlyFields(entry, at, {"positive", "negative", "gamepad", "mouse", "touch"});
    AxisBinding a;
    a.name = name;
    a.positive = Keys(entry, "positive", at);
    a.negative = Keys(entry, "negative", at);
    for (const Json& g : ArrayOf(entry, "gamepad", at)) {
        const Place gat = at.In("gamepad");
        OnlyFields(g, gat, {"axis", "scale", "deadZone", "invert"});
        if (!g.contains("axis")) gat.Fail("each gamepad source names its \"axis\"");
        GamepadAxisSource s;
        s.axis = GamepadAxis(g["axis"], gat);
        s.scale = NumberOf(g, "scale", s.scale, gat);
        s.deadZone = NumberOf(g, "deadZone", s.deadZone, gat);
        if (s.deadZone < 0.0f || s.deadZone >= 1.0f) gat.Fail("\"deadZone\" must be at least 0 and below 1");
        if (g.contains("invert")) {
            if (!g["invert"].is_boolean()) gat.Fail("\"invert\" must be true or false");
            s.invert = g["invert"].get<bool>();
        }
        a.gamepad.push_back(s);
    }
    for (const char* device : {"mouse", "touch"}) {
        const bool mouse = device == std::string("mouse");
        for (const Json& m : ArrayOf(entry, device, at)) {
            const Place mat = at.In(device);
            if (mouse)
                OnlyFields(m, mat, {"motion", "scale", "look"});
            else
                OnlyFields(m, mat, {"motion", "scale", "region"});
            MotionSource s;
            const std::string motion =
                m.contains("motion") && m["motion"].is_string() ? m["motion"].get<std::string>() : "";
            if (motion == "x")
                s.kind = mouse ? MotionSource::Kind::MouseX : MotionSource::Kind::TouchX;
            else if (motion == "y")
                s.kind = mouse ? MotionSource::Kind::MouseY : MotionSource::Kind::TouchY;
            else if (motion == "wheel" && mouse)
                s.kind = MotionSource::Kind::Wheel;
            else
                mat.Fail(std::string("\"motion\" must be ") +
                         (mouse ? "\"x\", \"y\" or \"wheel\"" : "\"x\" or \"y\""));
            s.scale = NumberOf(m, "scale", s.scale, mat);
            if (m.contains("look")) {
                if (!m["look"].is_boolean()) mat.Fail("\"look\" must be true or false");
                s.look = m["look"].get<bool>();
            }
            if (m.contains("region")) {
                const Json& r = m["region"];
                if (!r.is_array() || r.size() != 4 ||
                    !std::all_of(r.begin(), r.end(), [](const Json& v) { return v.is_number(); }))
                    mat.Fail("\"region\" must be four numbers x0, y0, x1, y1 (fractions of the screen)");
                s.region = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
                if (s.region.x >= s.region.z || s.region.y >= s.region.w)
                    mat.Fail("\"region\" must have x0 < x1 and y0 < y1");
            }
            a.motion.push_back(s);
        }
    }
    return a;
}

}  // namespace

InputBindings InputBindings::Parse(const Json& doc, const std::string& file) {
    const Place top{file, "", ""};
    OnlyFields(doc, top, {"buttons", "axes", "lookButton"});
    InputBindings bindings;
    bindings.lookButton = static_cast<int>(NumberOf(doc, "lookButton", -1.0f, top));
    if (bindings.lookButton < -1 || bindings.lookButton > 2)
        top.In("lookButton").Fail("expected a mouse button 0-2, or -1 for none");
    for (const char* section : {"axes", "buttons"})
        if (doc.contains(section) && !doc[section].is_object())
            top.In(section).Fail("expected an object of names to bindings");
    if (doc.contains("axes"))
        for (const auto& [name, entry] : doc["axes"].items())
            bindings.axes.push_back(ReadAxis(name, entry, file));
    if (doc.contains("buttons"))
        for (const auto& [name, entry] : doc["buttons"].items()) {
            ButtonBinding b = ReadButton(name, entry, file);
            if (!b.axis.empty() && !bindings.FindAxis(b.axis))
                Place{file, "button '" + name + "'", "axis"}.Fail("there is no axis '" + b.axis +
                                                                  "' in \"axes\"");
            bindings.buttons.push_back(std::move(b));
        }
    return bindings;
}

InputBindings InputBindings::LoadContent() {
    const std::string file = Content::Path("input/bindings.json");
    try {
        return Parse(Content::ReadJson(file), file);
    } catch (const DataError& e) {
        Debug::LogError(std::string("Input: no keys, mouse or gamepad are bound: ") + e.what());
        return {};
    }
}

const AxisBinding* InputBindings::FindAxis(std::string_view name) const {
    for (const AxisBinding& a : axes)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace platform
