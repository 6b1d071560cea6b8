/*
 * Turns binding documents into InputBindings and back. ParseDocument reads axes before buttons,
 * because a button may name an axis, and EntryReader decides whether a faulty entry is skipped or
 * ends the read. The game's own file is read leniently; the player's file is read strictly, then
 * filled up with the game's bindings for names it lacks. ToJson writes the form the readers
 * accept, so a saved file can be loaded again. Faults travel as DataError, which the Load
 * functions log before falling back.
 */
#include "platform/input/InputBindings.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Content.h"
#include "platform/core/DurableFile.h"
#include "platform/core/JsonReader.h"

#include <SDL_gamecontroller.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kWho = "InputBindings";

// The items of an optional list field.
std::vector<JsonReader> ListOf(const JsonReader& entry, std::string_view field) {
    // A missing field counts as an empty list, so callers needn't tell the two apart.
    return entry.Has(field) ? entry[field].Items() : std::vector<JsonReader>{};
}

std::string KnownKeys() {
    std::string list;
    // Starts at 1, which leaves the key code of value 0 out of the list shown in error messages.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        list += (list.empty() ? "" : ", ") + std::string(KeyName(static_cast<KeyCode>(k)));
    return list;
}

std::vector<KeyCode> Keys(const JsonReader& entry, std::string_view field) {
    std::vector<KeyCode> keys;
    for (const JsonReader& k : ListOf(entry, field)) {
        // A value that isn't a string becomes None too, so it ends in the same message as a
        // misspelled name. The push_back below relies on Fail not returning.
        const KeyCode key = k.json().is_string() ? KeyFromName(k.json().get<std::string>()) : KeyCode::None;
        if (key == KeyCode::None) k.Fail("unknown key " + k.json().dump() + " (keys: " + KnownKeys() + ")");
        keys.push_back(key);
    }
    return keys;
}

// Scales stay where an axis value times a frame's motion is still a sane number.
float Scale(const JsonReader& source) {
    return source.Float("scale", 1.0f, -1000.0f, 1000.0f);
}

int GamepadAxis(const JsonReader& name) {
    // SDL is asked only about strings; other JSON values go straight to the invalid axis and are
    // reported below.
    const SDL_GameControllerAxis axis =
        name.json().is_string() ? SDL_GameControllerGetAxisFromString(name.json().get<std::string>().c_str())
                                : SDL_CONTROLLER_AXIS_INVALID;
    if (axis == SDL_CONTROLLER_AXIS_INVALID)
        name.Fail("unknown gamepad axis " + name.json().dump() +
                  " (leftx, lefty, rightx, righty, lefttrigger, righttrigger)");
    return axis;
}

int GamepadButton(const JsonReader& name) {
    const SDL_GameControllerButton button =
        name.json().is_string()
            ? SDL_GameControllerGetButtonFromString(name.json().get<std::string>().c_str())
            : SDL_CONTROLLER_BUTTON_INVALID;
    if (button == SDL_CONTROLLER_BUTTON_INVALID)
        name.Fail("unknown gamepad button " + name.json().dump() +
                  " (a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, "
                  "rightshoulder, dpup, dpdown, dpleft, dpright)");
    return button;
}

// Reads one button entry. The axis name is only stored here; ParseDocument checks that the axis
// exists, since this function sees just its own entry.
ButtonBinding ReadButton(const std::string& name, const JsonReader& entry) {
    entry.OnlyKeys({"keys", "mouse", "gamepad", "axis", "threshold"});
    ButtonBinding b;
    b.name = name;
    b.keys = Keys(entry, "keys");
    for (const JsonReader& m : ListOf(entry, "mouse")) {
        const std::optional<int> button = JsonInteger<int>(m.json());
        if (!button || *button < 0 || *button > 2)
            m.Expected("a mouse button: 0 (left), 1 (right) or 2 (middle)");
        b.mouseButtons.push_back(*button);
    }
    for (const JsonReader& g : ListOf(entry, "gamepad")) {
        const std::string text = g.json().is_string() ? g.json().get<std::string>() : std::string();
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(text.c_str());
        // SDL treats triggers as axes, so the name is tried both ways. Only the two trigger axes
        // are accepted: "lefttrigger" goes to gamepadTriggers, while "leftx" is refused although
        // SDL knows it.
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(text.c_str());
        if (button != SDL_CONTROLLER_BUTTON_INVALID)
            b.gamepadButtons.push_back(button);
        else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
            b.gamepadTriggers.push_back(axis);
        else
            g.Fail("unknown gamepad button " + g.json().dump() +
                   " (a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, "
                   "rightshoulder, dpup, dpdown, dpleft, dpright, lefttrigger, righttrigger)");
    }
    b.axis = entry.String("axis", "");
    // Without the field the binding keeps its default threshold. Zero is refused, 1 is allowed.
    if (entry.Has("threshold")) {
        const JsonReader t = entry["threshold"];
        b.threshold = t.AsFloat();
        if (b.threshold <= 0.0f || b.threshold > 1.0f) t.Expected("a number above 0, at most 1");
    }
    return b;
}

AxisBinding ReadAxis(const std::string& name, const JsonReader& entry) {
    entry.OnlyKeys(
        {"positive", "negative", "gamepadPositive", "gamepadNegative", "gamepad", "mouse", "touch"});
    AxisBinding a;
    a.name = name;
    a.positive = Keys(entry, "positive");
    a.negative = Keys(entry, "negative");
    for (const JsonReader& g : ListOf(entry, "gamepadPositive")) a.positivePad.push_back(GamepadButton(g));
    for (const JsonReader& g : ListOf(entry, "gamepadNegative")) a.negativePad.push_back(GamepadButton(g));
    for (const JsonReader& g : ListOf(entry, "gamepad")) {
        g.OnlyKeys({"axis", "scale", "deadZone", "invert"});
        GamepadAxisSource s;
        s.axis = GamepadAxis(g["axis"]);
        s.scale = Scale(g);
        if (g.Has("deadZone")) {
            const JsonReader d = g["deadZone"];
            s.deadZone = d.AsFloat();
            // Half-open range: 0 passes, 1 is refused.
            if (s.deadZone < 0.0f || s.deadZone >= 1.0f)
                d.Expected("a number from 0 up to, not including, 1");
        }
        s.invert = g.Bool("invert", s.invert);
        a.gamepad.push_back(s);
    }
    // Both devices feed the one motion list, mouse sources first; the kind of each source records
    // which device it came from, and AxisJson uses that to split them again.
    for (const std::string_view device : {"mouse", "touch"}) {
        const bool mouse = device == "mouse";
        for (const JsonReader& m : ListOf(entry, device)) {
            // This check lets the code below read "look" and "region" without asking for the
            // device: a touch entry with "look" or a mouse entry with "region" has already been
            // refused.
            if (mouse)
                m.OnlyKeys({"motion", "scale", "look"});
            else
                m.OnlyKeys({"motion", "scale", "region"});
            MotionSource s;
            const JsonReader motion = m["motion"];
            const std::string kind = motion.json().is_string() ? motion.json().get<std::string>() : "";
            if (kind == "x")
                s.kind = mouse ? MotionSource::Kind::MouseX : MotionSource::Kind::TouchX;
            else if (kind == "y")
                s.kind = mouse ? MotionSource::Kind::MouseY : MotionSource::Kind::TouchY;
            else if (kind == "wheel" && mouse)
                s.kind = MotionSource::Kind::Wheel;
            else
                motion.Expected(mouse ? "\"x\", \"y\" or \"wheel\"" : "\"x\" or \"y\"");
            s.scale = Scale(m);
            s.look = m.Bool("look", s.look);
            if (m.Has("region")) {
                const JsonReader r = m["region"];
                const std::vector<JsonReader> edges = r.Items();
                if (edges.size() != 4) r.Expected("four numbers x0, y0, x1, y1 (fractions of the screen)");
                // Stored as x = x0, y = y0, z = x1, w = y1: [0, 0, 0.5, 1] spans the full height
                // and x from 0 to 0.5. The comparison below refuses regions that are reversed or
                // have no area.
                s.region = {edges[0].AsFloat(0, 1), edges[1].AsFloat(0, 1), edges[2].AsFloat(0, 1),
                            edges[3].AsFloat(0, 1)};
                if (s.region.x >= s.region.z || s.region.y >= s.region.w)
                    r.Fail("x0 < x1 and y0 < y1 are needed");
            }
            a.motion.push_back(s);
        }
    }
    return a;
}

// Runs one entry's reading; a bad entry is logged and left out, so one typo does
// not leave the game without controls. Read strictly, the first fault ends the read.
class EntryReader {
public:
    explicit EntryReader(bool strict) : strict_(strict) {}

    template <class Read>
    void Skipping(std::string_view instead, Read read) const {
        try {
            read();
        } catch (const DataError& e) {
            // In a strict read Report throws again, so with nested calls the fault passes through
            // each outer Skipping and out to the caller. In a lenient read it returns, and the
            // loop around this call goes on with the next entry.
            Report(e, instead);
        }
    }
    void Report(const DataError& e, std::string_view instead) const {
        if (strict_) throw e;
        LogDataError(kWho, e, instead);
    }

private:
    bool strict_;
};

// Shared by both parse modes. A document that isn't an object is reported outside Skipping, so it
// is a fault for the caller even in a lenient read; faults inside the fields go through the
// reader.
InputBindings ParseDocument(const Json& doc, const std::string& file, bool strict) {
    const JsonReader root(doc, DataPlace(file));
    const EntryReader reader(strict);
    InputBindings bindings;
    if (!doc.is_object()) root.Expected("an object of \"buttons\", \"axes\" and \"lookButton\"");
    for (const DataError& e : root.UnknownKeys({"buttons", "axes", "lookButton"}))
        reader.Report(e, "it is ignored");
    // -1 is the default and stands for no look button; 0 to 2 are the mouse buttons, numbered as
    // in ReadButton.
    reader.Skipping("the view turns with the mouse only while the cursor is locked",
                    [&] { bindings.lookButton = root.Int("lookButton", -1, -1, 2); });
    // Must come before the buttons, whose axis names are looked up in bindings.axes. In a lenient
    // read, an axis left out for a fault therefore takes the buttons that name it along.
    if (root.Has("axes"))
        reader.Skipping("no axis is bound", [&] {
            for (const auto& [name, entry] : root["axes"].Entries("axis"))
                reader.Skipping("the axis is left unbound",
                                [&, n = name, e = entry] { bindings.axes.push_back(ReadAxis(n, e)); });
        });
    if (root.Has("buttons"))
        reader.Skipping("no button is bound", [&] {
            for (const auto& [name, entry] : root["buttons"].Entries("button"))
                reader.Skipping("the button is left unbound", [&, n = name, e = entry] {
                    // The entry is read and checked in a local first, so a fault leaves no
                    // half-filled button in the list.
                    ButtonBinding b = ReadButton(n, e);
                    if (!b.axis.empty() && !bindings.FindAxis(b.axis))
                        e["axis"].Fail("there is no axis '" + b.axis + "' in \"axes\"");
                    bindings.buttons.push_back(std::move(b));
                });
        });
    return bindings;
}

// A float as the shortest decimal that reads back as it, so a saved file says 0.2
// where the binding says 0.2 (not 0.20000000298023224).
double Tidy(float v) {
    char text[32];
    // to_chars writes no terminating zero, so the string for strtod is built from the returned end
    // pointer.
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), v);
    return std::strtod(std::string(text, end.ptr).c_str(), nullptr);
}

Json KeyList(const std::vector<KeyCode>& keys) {
    Json list = Json::array();
    for (KeyCode k : keys) list.push_back(KeyName(k));
    return list;
}

Json PadButtonList(const std::vector<int>& buttons) {
    Json list = Json::array();
    for (int button : buttons) list.push_back(GamepadButtonName(button));
    return list;
}

// Lists with nothing in them are left out, which ReadButton reads back as empty. The threshold is
// written only together with an axis.
Json ButtonJson(const ButtonBinding& b) {
    Json entry = Json::object();
    if (!b.axis.empty()) {
        entry["axis"] = b.axis;
        entry["threshold"] = Tidy(b.threshold);
    }
    if (!b.keys.empty()) entry["keys"] = KeyList(b.keys);
    if (!b.mouseButtons.empty()) entry["mouse"] = b.mouseButtons;
    Json pad = PadButtonList(b.gamepadButtons);
    // Triggers join the buttons in the one "gamepad" list; ReadButton separates them again by
    // name.
    for (int trigger : b.gamepadTriggers) pad.push_back(GamepadAxisName(trigger));
    if (!pad.empty()) entry["gamepad"] = pad;
    return entry;
}

Json AxisJson(const AxisBinding& a) {
    Json entry = Json::object();
    if (!a.positive.empty()) entry["positive"] = KeyList(a.positive);
    if (!a.negative.empty()) entry["negative"] = KeyList(a.negative);
    if (!a.positivePad.empty()) entry["gamepadPositive"] = PadButtonList(a.positivePad);
    if (!a.negativePad.empty()) entry["gamepadNegative"] = PadButtonList(a.negativePad);
    Json pad = Json::array();
    for (const GamepadAxisSource& g : a.gamepad)
        pad.push_back({{"axis", GamepadAxisName(g.axis)},
                       {"scale", Tidy(g.scale)},
                       {"deadZone", Tidy(g.deadZone)},
                       {"invert", g.invert}});
    if (!pad.empty()) entry["gamepad"] = pad;
    Json mouse = Json::array(), touch = Json::array();
    for (const MotionSource& m : a.motion) {
        // Each kind is written with just the keys ReadAxis allows for its device: "look" for the
        // mouse, "region" for touch. A stray key would make the strict read refuse the player's
        // whole file.
        switch (m.kind) {
            case MotionSource::Kind::MouseX:
            case MotionSource::Kind::MouseY:
            case MotionSource::Kind::Wheel:
                mouse.push_back({{"motion", m.kind == MotionSource::Kind::MouseX   ? "x"
                                            : m.kind == MotionSource::Kind::MouseY ? "y"
                                                                                   : "wheel"},
                                 {"scale", Tidy(m.scale)},
                                 {"look", m.look}});
                break;
            case MotionSource::Kind::TouchX:
            case MotionSource::Kind::TouchY:
                touch.push_back(
                    {{"motion", m.kind == MotionSource::Kind::TouchX ? "x" : "y"},
                     {"scale", Tidy(m.scale)},
                     {"region", {Tidy(m.region.x), Tidy(m.region.y), Tidy(m.region.z), Tidy(m.region.w)}}});
                break;
        }
    }
    if (!mouse.empty()) entry["mouse"] = mouse;
    if (!touch.empty()) entry["touch"] = touch;
    return entry;
}

}  // namespace

// Leaves out faulty entries and logs them, but still throws DataError if the document isn't an
// object.
InputBindings InputBindings::Parse(const Json& doc, const std::string& file) {
    return ParseDocument(doc, file, false);
}

// Throws DataError at the first fault, unknown top-level keys included, so a result means the
// whole document was accepted.
InputBindings InputBindings::ParseStrict(const Json& doc, const std::string& file) {
    return ParseDocument(doc, file, true);
}

// Doesn't pass DataError on: a file that can't be read or parsed gives empty bindings and a log
// entry, while a single bad entry costs only that entry.
InputBindings InputBindings::LoadContent() {
    try {
        const std::string file = Content::Path("input/bindings.json");
        return Parse(JsonReader::ReadFile(file), file);
    } catch (const DataError& e) {
        LogDataError(kWho, e, "no keys, mouse or gamepad are bound");
        return {};
    }
}

std::string InputBindings::PlayerFile() {
    return AppPaths::ConfigDir() + "/bindings.json";
}

InputBindings InputBindings::LoadForPlayer() {
    const std::string file = PlayerFile();
    std::string text;
    const FileRead read = ReadWholeFile(file, text);
    // Having no player file is the normal case and isn't logged; other read failures become a
    // DataError below and share the handling of a malformed file.
    if (read.missing()) return LoadContent();
    try {
        if (!read) throw DataError(read.error);
        // Read strictly, so one fault sets aside the whole player file instead of mixing part of
        // it with the game's bindings.
        InputBindings own = ParseStrict(JsonReader::Parse(text, file), file);
        // Inputs the game has gained since the file was saved keep the game's bindings.
        const InputBindings shipped = LoadContent();
        // Merged by name, whole entries at a time: if the player has "Jump" and the game ships
        // "Jump" and "Crouch", only "Crouch" is added and the player's "Jump" stays untouched. As
        // axes are merged too, an added button that names an axis finds one of that name.
        for (const ButtonBinding& b : shipped.buttons)
            if (!own.FindButton(b.name)) own.buttons.push_back(b);
        for (const AxisBinding& a : shipped.axes)
            if (!own.FindAxis(a.name)) own.axes.push_back(a);
        return own;
    } catch (const DataError& e) {
        LogDataError(kWho, e,
                     "the player's bindings are not used in this run and the game's own are; rebinding "
                     "saves a good file over it");
        return LoadContent();
    }
}

std::string InputBindings::SaveForPlayer() const {
    return WriteFileDurably(PlayerFile(), ToJson().dump(2) + "\n");
}

// Returns an empty string on success. A file that doesn't exist is no error for remove, so
// forgetting twice also succeeds.
std::string InputBindings::ForgetPlayerFile() {
    std::error_code error;
    std::filesystem::remove(PlayerFile(), error);
    return error ? PlayerFile() + ": " + error.message() : std::string();
}

// Names become object keys, so of two bindings with the same name in one list only the later is
// kept.
Json InputBindings::ToJson() const {
    Json buttonsJson = Json::object(), axesJson = Json::object();
    for (const ButtonBinding& b : buttons) buttonsJson[b.name] = ButtonJson(b);
    for (const AxisBinding& a : axes) axesJson[a.name] = AxisJson(a);
    return {{"lookButton", lookButton}, {"buttons", buttonsJson}, {"axes", axesJson}};
}

// Linear search that returns the first match. The pointer refers into the vector, so adding or
// removing axes can invalidate it.
const AxisBinding* InputBindings::FindAxis(std::string_view name) const {
    for (const AxisBinding& a : axes)
        if (a.name == name) return &a;
    return nullptr;
}

AxisBinding* InputBindings::FindAxis(std::string_view name) {
    for (AxisBinding& a : axes)
        if (a.name == name) return &a;
    return nullptr;
}

// As with FindAxis, the pointer lasts only until the buttons list changes.
ButtonBinding* InputBindings::FindButton(std::string_view name) {
    for (ButtonBinding& b : buttons)
        if (b.name == name) return &b;
    return nullptr;
}

std::string GamepadButtonName(int button) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    // SDL returns null for a button it has no name for; a std::string must not be built from null,
    // so that becomes an empty name.
    return name ? name : "";
}

std::string GamepadAxisName(int axis) {
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
    return name ? name : "";
}

// An unknown name gives SDL's invalid value, -1, rather than an error, so the caller has to check;
// GamepadAxisFromName does the same.
int GamepadButtonFromName(const std::string& name) {
    return SDL_GameControllerGetButtonFromString(name.c_str());
}

int GamepadAxisFromName(const std::string& name) {
    return SDL_GameControllerGetAxisFromString(name.c_str());
}

}  // namespace platform
