/*
 * Turns the text of an input script into a checked list of events and plays that list into the
 * engine's input. Parsing splits each line into words, reads when the event is due and then what
 * it does, and throws at the first mistake, so unknown names and positions off the screen never
 * reach the player. The player keeps a frame queue and a time queue; each PollInput lets go of the
 * previous call's taps, then applies what has come due. Keys and gamepad input go through
 * InputDevices when the engine has it, while named buttons, axes, mouse and touches go straight to
 * Input.
 */
#include "platform/input/InputScript.h"

#include "platform/core/Application.h"
#include "platform/core/DurableFile.h"
#include "platform/core/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputDevices.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace {

// Splits a line at whitespace, keeping a quoted name as one word without its quotes. For example,
// tap "Put In Inventory" # note gives two words: tap, and Put In Inventory. A '#' between quotes
// belongs to the name.
std::vector<std::string> Tokens(const std::string& line, const std::string& where) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw std::runtime_error(where + ": a quoted name is not closed");
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        // An unquoted word also ends at '#', so Interact#note gives Interact and the next round of
        // the loop stops at the comment.
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != '#')
            ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// The whole word has to be used up, so "1.5x" is refused. The finite check is needed because
// from_chars accepts "inf" and "nan", and a NaN would slip through the range comparisons the
// callers make.
double Number(const std::string& s, const std::string& where, const char* what) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        throw std::runtime_error(where + ": " + what + " must be a number, not '" + s + "'");
    return v;
}

// "Interact, Close, ..." for an error that names what there is.
template <class Binding>
std::string Names(const std::vector<Binding>& bindings) {
    std::string out;
    for (const Binding& b : bindings) out += (out.empty() ? "" : ", ") + b.name;
    return out.empty() ? "none" : out;
}

// 24 as "24", 0.5 as "0.5".
std::string Text(float v) {
    // A stream drops trailing zeros, where std::to_string would give 0.500000.
    std::ostringstream out;
    out << v;
    return out.str();
}

// Throws unless the bindings name the button, so a misspelt name ends the parse instead of setting
// a button nobody reads during the run.
void CheckButton(const std::string& name, const InputBindings& bindings, const std::string& where) {
    for (const ButtonBinding& b : bindings.buttons)
        if (b.name == name) return;
    throw std::runtime_error(where + ": no button '" + name +
                             "' in the bindings (buttons: " + Names(bindings.buttons) + ")");
}

// Like CheckButton, but hands back the binding it found, because Parse needs it to work out how
// far the axis may go. It is a reference, not a copy, so it is meant to be used at once.
const AxisBinding& Axis(const std::string& name, const InputBindings& bindings, const std::string& where) {
    if (const AxisBinding* a = bindings.FindAxis(name)) return *a;
    throw std::runtime_error(where + ": no axis '" + name +
                             "' in the bindings (axes: " + Names(bindings.axes) + ")");
}

// A pointer position "X Y" in pixels on the screen.
Vec2 Position(const std::string& x, const std::string& y, Vec2i screen, const std::string& where) {
    const Vec2 at(Number(x, where, "x"), Number(y, where, "y"));
    // Both far edges count as on the screen: at 1280x720 the position 1280 720 passes and 1281 720
    // does not.
    if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(screen.x) || at.y > static_cast<float>(screen.y))
        throw std::runtime_error(where + ": the position (" + x + ", " + y + ") is off the " +
                                 std::to_string(screen.x) + "x" + std::to_string(screen.y) + " screen");
    return at;
}

// A value too large for an int is an error and does not wrap round, since from_chars reports it
// through ec. "1.5" fails because ".5" is left over.
int Integer(const std::string& s, const std::string& where, const char* what) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        throw std::runtime_error(where + ": " + what + " must be a whole number, not '" + s + "'");
    return v;
}

}  // namespace

// Works through each line with a cursor, `at`, that moves past every word it uses; a word left
// over at the end is an error. Events are stored in the order they are written, and sorting them
// by moment is left to the player. Since any mistake throws, a caller never gets half a script.
InputScript InputScript::Parse(const std::string& text, const std::string& fileName, const Limits& limits) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before empty lines are skipped, so the number in an error is the line's real
        // place in the file.
        ++lineNo;
        const std::string where = fileName + ":" + std::to_string(lineNo);
        std::vector<std::string> t = Tokens(line, where);
        if (t.empty()) continue;
        ScriptedInput e;
        e.line = lineNo;
        size_t at = 0;
        if (t[0] == "frame") {
            if (t.size() < 2) throw std::runtime_error(where + ": 'frame' needs a frame number");
            e.frame = Integer(t[1], where, "the frame");
            // Exactly one of frame and seconds is set for an event; the other keeps its -1. The
            // player picks the queue by that, so neither may be negative once read.
            if (e.frame < 1) throw std::runtime_error(where + ": frames count from 1");
            at = 2;
        } else if (t[0].size() > 1 && t[0].back() == 's') {
            // "1.5s" loses its last letter and is read as 1.5. A lone "s" is too short for this
            // branch and gets the general error below.
            e.seconds = Number(t[0].substr(0, t[0].size() - 1), where, "the time");
            if (e.seconds < 0) throw std::runtime_error(where + ": the time cannot be negative");
            at = 1;
        } else {
            throw std::runtime_error(where + ": a line starts with 'frame N' or a time like '1.5s', not '" +
                                     t[0] + "'");
        }
        if (at >= t.size()) throw std::runtime_error(where + ": the line has no action");
        const std::string action = t[at++];
        // Counts the words still unread from `at`, which it sees by reference, so it must be
        // called before those words are taken. It is what keeps the t[at++] reads below within the
        // list.
        auto need = [&](size_t n, const char* usage) {
            if (t.size() - at < n) throw std::runtime_error(where + ": usage: " + usage);
        };
        if (action == "press" || action == "release" || action == "tap") {
            need(1, "press|release|tap NAME");
            e.kind = action == "press"     ? ScriptedInput::Kind::Press
                     : action == "release" ? ScriptedInput::Kind::Release
                                           : ScriptedInput::Kind::Tap;
            e.name = t[at++];
            CheckButton(e.name, limits.bindings, where);
        } else if (action == "axis") {
            need(2, "axis NAME VALUE");
            e.kind = ScriptedInput::Kind::Axis;
            e.name = t[at++];
            // The limit comes from the bindings and not from a fixed -1..1, so a script cannot
            // give an axis more than the devices could. With a reach of 1, the value -1 passes and
            // 1.5 is refused.
            const float reach = HeldAxisLimit(Axis(e.name, limits.bindings, where));
            const std::string& value = t[at++];
            const double v = Number(value, where, "the axis value");
            if (std::abs(v) > reach)
                throw std::runtime_error(where + ": axis '" + e.name + "' goes from " + Text(-reach) +
                                         " to " + Text(reach) + ", not " + value);
            e.value = static_cast<float>(v);
        } else if (action == "key") {
            need(2, "key NAME down|up|tap");
            e.name = t[at++];
            // The event keeps the name, and Key looks it up again when it is played; the check
            // here ensures that lookup finds a key.
            if (KeyFromName(e.name) == KeyCode::None)
                throw std::runtime_error(where + ": unknown key '" + e.name + "'");
            const std::string how = t[at++];
            if (how == "down")
                e.kind = ScriptedInput::Kind::KeyDown;
            else if (how == "up")
                e.kind = ScriptedInput::Kind::KeyUp;
            else if (how == "tap")
                e.kind = ScriptedInput::Kind::KeyTap;
            else
                throw std::runtime_error(where + ": a key goes down, up or tap, not '" + how + "'");
        } else if (action == "mouse") {
            need(1, "mouse move X Y | mouse down B | mouse up B");
            const std::string how = t[at++];
            if (how == "move") {
                // The first check covered only the verb, as moving takes two more words and a
                // button takes one.
                need(2, "mouse move X Y");
                e.kind = ScriptedInput::Kind::MouseMove;
                e.position = Position(t[at], t[at + 1], limits.screen, where);
                at += 2;
            } else if (how == "down" || how == "up") {
                need(1, "mouse down|up BUTTON");
                e.kind = how == "down" ? ScriptedInput::Kind::MouseDown : ScriptedInput::Kind::MouseUp;
                e.id = Integer(t[at++], where, "the button");
                // Apply turns these ids into pointers -1 to -3, so the range has to hold here.
                if (e.id < 0 || e.id > 2) throw std::runtime_error(where + ": mouse buttons are 0, 1 and 2");
            } else {
                throw std::runtime_error(where + ": the mouse can move, go down or go up, not '" + how + "'");
            }
        } else if (action == "touch") {
            need(3, "touch down|move|up X Y [FINGER]");
            const std::string how = t[at++];
            if (how == "down")
                e.kind = ScriptedInput::Kind::TouchDown;
            else if (how == "move")
                e.kind = ScriptedInput::Kind::TouchMove;
            else if (how == "up")
                e.kind = ScriptedInput::Kind::TouchUp;
            else
                throw std::runtime_error(where + ": a touch goes down, moves or goes up, not '" + how + "'");
            e.position = Position(t[at], t[at + 1], limits.screen, where);
            at += 2;
            // The finger may be left out and is then 0, the default id.
            if (at < t.size()) e.id = Integer(t[at++], where, "the finger");
            // Negative pointer ids are the mouse buttons'.
            if (e.id < 0) throw std::runtime_error(where + ": fingers count from 0");
        } else if (action == "pad") {
            need(2, "pad BUTTON down|up|tap | pad AXIS VALUE");
            const std::string name = t[at++];
            const std::string how = t[at++];
            // The name is tried as a button and as an axis, and a result below zero counts as not
            // found. Which one matches decides how the second word is read: a verb for a button, a
            // number for an axis.
            const int button = GamepadButtonFromName(name);
            const int axis = GamepadAxisFromName(name);
            if (button >= 0) {
                e.id = button;
                if (how == "down")
                    e.kind = ScriptedInput::Kind::PadDown;
                else if (how == "up")
                    e.kind = ScriptedInput::Kind::PadUp;
                else if (how == "tap")
                    e.kind = ScriptedInput::Kind::PadTap;
                else
                    throw std::runtime_error(where + ": a gamepad button goes down, up or tap, not '" + how +
                                             "'");
            } else if (axis >= 0) {
                e.kind = ScriptedInput::Kind::PadAxis;
                e.id = axis;
                const double v = Number(how, where, "the stick's position");
                // Triggers share this range with the sticks. The comparison is made in double,
                // before the value is narrowed to float.
                if (std::abs(v) > 1.0)
                    throw std::runtime_error(where + ": a stick goes from -1 to 1, not " + how);
                e.value = static_cast<float>(v);
            } else {
                throw std::runtime_error(where + ": unknown gamepad button or axis '" + name +
                                         "' (a, b, x, y, start, dpup, ..., leftx, lefty, rightx, righty, "
                                         "lefttrigger, righttrigger)");
            }
        } else if (action == "quit") {
            e.kind = ScriptedInput::Kind::Quit;
        } else {
            throw std::runtime_error(where + ": unknown action '" + action +
                                     "' (press, release, tap, axis, key, mouse, touch, pad, quit)");
        }
        // Catches extra words after a complete action: "frame 60 quit now" stops here and names
        // 'now'.
        if (at != t.size())
            throw std::runtime_error(where + ": unexpected '" + t[at] + "' at the end of the line");
        script.events_.push_back(std::move(e));
    }
    return script;
}

// The path doubles as the file name in messages, so errors from Parse point at the file that was
// loaded.
InputScript InputScript::Load(const std::string& file, const Limits& limits) {
    std::string text;
    if (!ReadWholeFile(file, text)) throw std::runtime_error(file + ": the input file cannot be read");
    return Parse(text, file, limits);
}

// Copies the events into the two queues, so the script need not outlive the player.
InputScriptPlayer::InputScriptPlayer(const InputScript& script) {
    for (const ScriptedInput& e : script.events()) (e.frame >= 0 ? byFrame_ : byTime_).push_back(e);
    // Stable, so events of one moment keep the order they were written in.
    std::stable_sort(byFrame_.begin(), byFrame_.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    // The two queues are not ordered against each other: when both have events due in one call,
    // the frame events are applied first.
    std::stable_sort(byTime_.begin(), byTime_.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; });
}

// Taps go up before anything new goes down. A tap on frame 20 is therefore down from that call
// until the next one, and if the next call taps the same button again, it ends that call down.
void InputScriptPlayer::PollInput() {
    Input& in = Engine::Get().input();
    for (const ScriptedInput& tap : pendingTaps_) {
        if (tap.kind == ScriptedInput::Kind::Tap)
            in.SetButton(tap.name, false);
        else if (tap.kind == ScriptedInput::Kind::PadTap)
            PadButton(tap, false);
        else
            Key(tap, false);
    }
    // Must be emptied before the loops below, because Apply adds this call's taps to it for the
    // next call to let go.
    pendingTaps_.clear();
    const TimeState& t = Engine::Get().time();
    // Compares with <= so that events of a frame that was passed over are still applied, late but
    // in order, and several events can share one frame.
    while (nextFrameEvent_ < byFrame_.size() && byFrame_[nextFrameEvent_].frame <= t.frameCount)
        Apply(byFrame_[nextFrameEvent_++]);
    // The small margin absorbs rounding in the clock: an event at 1.5s still plays when the clock
    // reads 1.4999995, instead of waiting another frame.
    while (nextTimeEvent_ < byTime_.size() &&
           byTime_[nextTimeEvent_].seconds <= t.realtimeSinceStartup + 1e-6)
        Apply(byTime_[nextTimeEvent_++]);
}

// Going through the devices also moves every named input bound to the key; the fallback sets the
// bare key alone.
void InputScriptPlayer::Key(const ScriptedInput& e, bool down) {
    Engine& engine = Engine::Get();
    if (InputDevices* devices = engine.GetSystem<InputDevices>())
        devices->PressKey(KeyFromName(e.name), down);
    else
        engine.input().SetKey(KeyFromName(e.name), down);  // no bindings to go through
}

// A gamepad needs the bindings to mean anything, so without input devices it does nothing.
void InputScriptPlayer::PadButton(const ScriptedInput& e, bool down) {
    if (InputDevices* devices = Engine::Get().GetSystem<InputDevices>())
        devices->PressGamepadButton(e.id, down);
}

// Plays one event. Whatever it sets stays set until another event changes it, except for the three
// kinds of tap, which are queued in pendingTaps_ for the next PollInput to release.
void InputScriptPlayer::Apply(const ScriptedInput& e) {
    Input& in = Engine::Get().input();
    using K = ScriptedInput::Kind;
    switch (e.kind) {
        case K::Press:
            in.SetButton(e.name, true);
            break;
        case K::Release:
            in.SetButton(e.name, false);
            break;
        case K::Tap:
            in.SetButton(e.name, true);
            pendingTaps_.push_back(e);
            break;
        case K::Axis:
            in.SetAxis(e.name, e.value);
            break;
        case K::KeyDown:
            Key(e, true);
            break;
        case K::KeyUp:
            Key(e, false);
            break;
        case K::KeyTap:
            Key(e, true);
            pendingTaps_.push_back(e);
            break;
        case K::MouseMove:
            in.SetMousePosition(e.position);
            // Moves are reported on pointer -1, the left button's.
            in.PushPointerEvent({PointerEvent::Kind::Move, -1, e.position, {}});
            break;
        case K::MouseDown:
        case K::MouseUp: {
            const bool down = e.kind == K::MouseDown;
            in.SetMouseButton(e.id, down);
            // Button 0 becomes pointer -1, 1 becomes -2 and 2 becomes -3. A button event has no
            // position of its own, so the current mouse position is sent, which an earlier "mouse
            // move" may have set.
            in.PushPointerEvent({down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                 -1 - e.id,
                                 Input::mousePosition(),
                                 {}});
            break;
        }
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp: {
            const TouchPhase phase = e.kind == K::TouchDown   ? TouchPhase::Began
                                     : e.kind == K::TouchMove ? TouchPhase::Moved
                                                              : TouchPhase::Ended;
            // The finger number serves as the pointer id unchanged; being 0 or more, it cannot
            // meet the mouse's negative ids. The touch and the pointer event are both sent, so
            // game code and UI see the same finger.
            in.SetTouch(e.id, e.position, phase);
            const auto kind = e.kind == K::TouchDown   ? PointerEvent::Kind::Down
                              : e.kind == K::TouchMove ? PointerEvent::Kind::Move
                                                       : PointerEvent::Kind::Up;
            in.PushPointerEvent({kind, e.id, e.position, {}});
            break;
        }
        case K::PadDown:
        case K::PadUp:
            PadButton(e, e.kind == K::PadDown);
            break;
        case K::PadTap:
            PadButton(e, true);
            pendingTaps_.push_back(e);
            break;
        case K::PadAxis:
            if (InputDevices* devices = Engine::Get().GetSystem<InputDevices>())
                devices->MoveGamepadAxis(e.id, e.value);
            break;
        case K::Quit:
            Application::Quit();
            break;
    }
}

}  // namespace platform
