/*
 * Keeps input in two stages: what has been fed since the last frame, and what readers see during
 * the current one. The feeding methods write the first stage, BeginFrame moves it to the second,
 * and the static readers look at that through the engine's Input. Standing axis values and the
 * mouse position skip the latch and read as last set. Buttons, keys and mouse buttons share
 * Switch, which records both edges of a change so that a tap between two frames is still seen.
 * Touches have their own map, where BeginFrame works out the phase and drops a finger once its end
 * is reported.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"

#include <array>
#include <cstring>

namespace platform {

namespace {
// Indexed by the numeric value of KeyCode, so a key added to the enum needs its string at the same
// position here. A surplus string fails to compile, but a missing one leaves a null pointer at the
// end, which KeyFromName would then compare against.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kKeyNames = {"None",
                                                                                    "A",
                                                                                    "B",
                                                                                    "C",
                                                                                    "D",
                                                                                    "E",
                                                                                    "F",
                                                                                    "G",
                                                                                    "H",
                                                                                    "I",
                                                                                    "J",
                                                                                    "K",
                                                                                    "L",
                                                                                    "M",
                                                                                    "N",
                                                                                    "O",
                                                                                    "P",
                                                                                    "Q",
                                                                                    "R",
                                                                                    "S",
                                                                                    "T",
                                                                                    "U",
                                                                                    "V",
                                                                                    "W",
                                                                                    "X",
                                                                                    "Y",
                                                                                    "Z",
                                                                                    "0",
                                                                                    "1",
                                                                                    "2",
                                                                                    "3",
                                                                                    "4",
                                                                                    "5",
                                                                                    "6",
                                                                                    "7",
                                                                                    "8",
                                                                                    "9",
                                                                                    "F1",
                                                                                    "F2",
                                                                                    "F3",
                                                                                    "F4",
                                                                                    "F5",
                                                                                    "F6",
                                                                                    "F7",
                                                                                    "F8",
                                                                                    "F9",
                                                                                    "F10",
                                                                                    "F11",
                                                                                    "F12",
                                                                                    "Return",
                                                                                    "Backspace",
                                                                                    "Escape",
                                                                                    "Space",
                                                                                    "Tab",
                                                                                    "Delete",
                                                                                    "LeftShift",
                                                                                    "RightShift",
                                                                                    "LeftControl",
                                                                                    "RightControl",
                                                                                    "LeftAlt",
                                                                                    "RightAlt",
                                                                                    "UpArrow",
                                                                                    "DownArrow",
                                                                                    "LeftArrow",
                                                                                    "RightArrow"};
}  // namespace

// Tries the exact, case-sensitive table name first, then the two looser spellings below.
KeyCode KeyFromName(std::string_view name) {
    // Starts at 1 because index 0 is "None", which gets the same answer from the final return.
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (name == kKeyNames[i]) return static_cast<KeyCode>(i);
    // Lower-case letters map by their distance from 'a', as A to Z hold the values 1 to 26: 'c'
    // gives 1 + 2 = 3, which is KeyCode::C.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(1 + (name[0] - 'a'));
    // An alias for reading only: KeyName gives "Return" for this key.
    if (name == "Enter") return KeyCode::Return;
    return KeyCode::None;
}

// A negative value turns into a huge size_t, so the one comparison covers both ends of the range.
const char* KeyName(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i] : "None";
}

// Only a change counts, so a device that repeats "on" while a key is held makes no second press.
// The events stay set until the next Latch, even if the state changes back before it.
void Input::Switch::Feed(bool on) {
    if (on == raw) return;
    raw = on;
    (on ? pressEvent : releaseEvent) = true;
}

// Turns the events gathered since the last call into this frame's answers. On then off between two
// frames gives down and up both true with held false; off then on while held gives all three true.
void Input::Switch::Latch() {
    down = pressEvent;
    up = releaseEvent;
    held = raw;
    // Without this reset, down and up would stay true on every later frame.
    pressEvent = releaseEvent = false;
}

Input& Input::Current() {
    return Engine::Get().input();
}

bool Input::GetButton(std::string_view name) {
    auto& b = Current().buttons_;
    // The map compares with std::less<>, so a string_view is looked up without building a string,
    // and find adds no entry for an unknown name.
    auto it = b.find(name);
    return it != b.end() && it->second.held;
}

bool Input::GetButtonDown(std::string_view name) {
    auto& b = Current().buttons_;
    auto it = b.find(name);
    return it != b.end() && it->second.down;
}

bool Input::GetButtonUp(std::string_view name) {
    auto& b = Current().buttons_;
    auto it = b.find(name);
    return it != b.end() && it->second.up;
}

// Sums the standing value and this frame's delta without clamping. With SetAxis at 0.5 and a delta
// of 0.25 the result is 0.75 for one frame, then 0.5 again.
float Input::GetAxis(std::string_view name) {
    Input& in = Current();
    float v = 0.0f;
    if (auto it = in.axes_.find(name); it != in.axes_.end()) v += it->second;
    if (auto it = in.axisDeltas_.find(name); it != in.axisDeltas_.end()) v += it->second;
    return v;
}

// No smoothing is applied to axes here, so the raw value is the same one.
float Input::GetAxisRaw(std::string_view name) {
    return GetAxis(name);
}

// Gives nullptr for None and for values outside the enum. Readers then answer false and SetKey
// does nothing, so the switch at index 0 stays released.
static Input::Switch* KeySwitch(Input::Switch* keys, KeyCode key) {
    const int i = static_cast<int>(key);
    return i > 0 && i < static_cast<int>(KeyCode::Count) ? &keys[i] : nullptr;
}

bool Input::GetKey(KeyCode key) {
    const Switch* s = KeySwitch(Current().keys_, key);
    return s && s->held;
}

bool Input::GetKeyDown(KeyCode key) {
    const Switch* s = KeySwitch(Current().keys_, key);
    return s && s->down;
}

bool Input::GetKeyUp(KeyCode key) {
    const Switch* s = KeySwitch(Current().keys_, key);
    return s && s->up;
}

bool Input::anyButtonDown() {
    for (const auto& [name, s] : Current().buttons_)
        if (s.down) return true;
    return false;
}

// Counts mouse buttons as keys, but not the named buttons, which anyButtonDown covers.
bool Input::anyKeyDown() {
    Input& in = Current();
    for (const Switch& s : in.keys_)
        if (s.down) return true;
    for (const Switch& s : in.mouseButtons_)
        if (s.down) return true;
    return false;
}

// The range test comes first, so a bad index reads as released and never reaches the array. The
// two readers below do the same.
bool Input::GetMouseButton(int button) {
    return button >= 0 && button < 3 && Current().mouseButtons_[button].held;
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < 3 && Current().mouseButtons_[button].down;
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && Current().mouseButtons_[button].up;
}
Vec2 Input::mousePosition() {
    return Current().mousePosition_;
}
Vec2 Input::mouseScrollDelta() {
    return Current().scroll_;
}
int Input::touchCount() {
    return static_cast<int>(Current().touches_.size());
}

// An index out of range gives a default Touch, whose finger 0 and phase Began look like a real
// touch, so callers compare the index with touchCount() first.
Touch Input::GetTouch(int index) {
    const auto& t = Current().touches_;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}

// The reference is to the list that BeginFrame replaces, so its contents hold for the current
// frame only.
const std::vector<PointerEvent>& Input::pointerEvents() {
    return Current().pointer_;
}

// The first feed of a name creates its switch in the released state, so a first "false" registers
// the name without a release event.
void Input::SetButton(std::string_view name, bool down) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Switch{}).first;
    it->second.Feed(down);
}

void Input::SetAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end())
        axes_.emplace(std::string(name), value);
    else
        it->second = value;
}

// Deltas add up until the next BeginFrame: feeding 2 and then 3 gives 5 for that frame.
void Input::AddAxisDelta(std::string_view name, float delta) {
    auto it = axisDeltasPending_.find(name);
    if (it == axisDeltasPending_.end())
        axisDeltasPending_.emplace(std::string(name), delta);
    else
        it->second += delta;
}

void Input::SetKey(KeyCode key, bool down) {
    if (Switch* s = KeySwitch(keys_, key)) s->Feed(down);
}

void Input::SetMouseButton(int button, bool down) {
    if (button >= 0 && button < 3) mouseButtons_[button].Feed(down);
}

void Input::SetMousePosition(Vec2 position) {
    mousePosition_ = position;
}
void Input::AddScroll(Vec2 delta) {
    scrollPending_ += delta;
}

// A finger exists from its first feed until BeginFrame has reported its end. Of the phases passed
// in, only Ended and Canceled are kept; the others are derived from movement.
void Input::SetTouch(int fingerId, Vec2 position, TouchPhase phase) {
    auto it = touchFeed_.find(fingerId);
    if (it == touchFeed_.end()) {
        // The end of an unknown finger is dropped, since storing it would begin a touch that
        // nobody made.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) return;
        // A new finger starts as Began whatever phase was fed, and its last position equals its
        // position.
        touchFeed_[fingerId] = {position, TouchPhase::Began, position, false};
        return;
    }
    it->second.position = position;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) it->second.phase = phase;
}

void Input::PushPointerEvent(const PointerEvent& event) {
    pendingPointer_.push_back(event);
}

// Switches are released through Feed, so the next frame still reports up for what was held. Axes
// drop to zero at once. Entries stay in their maps, and pending deltas, scroll and pointer events
// are left alone.
void Input::ReleaseAll() {
    for (auto& [name, s] : buttons_) s.Feed(false);
    for (auto& [name, v] : axes_) v = 0.0f;
    for (Switch& s : keys_) s.Feed(false);
    for (Switch& s : mouseButtons_) s.Feed(false);
    // Only marks the touches: BeginFrame has to report Canceled before it erases them.
    for (auto& [id, t] : touchFeed_) t.phase = TouchPhase::Canceled;
}

// Must run once per frame before game code reads input; a second call would wipe the edges and
// deltas that the first one published.
void Input::BeginFrame() {
    for (auto& [name, s] : buttons_) s.Latch();
    for (Switch& s : keys_) s.Latch();
    for (Switch& s : mouseButtons_) s.Latch();
    // The previous frame's deltas are overwritten, which is what limits them to one frame. The
    // clear is needed because a moved-from map is left in an unspecified state.
    axisDeltas_ = std::move(axisDeltasPending_);
    axisDeltasPending_.clear();
    scroll_ = scrollPending_;
    scrollPending_ = Vec2(0.0f);
    pointer_ = std::move(pendingPointer_);
    pendingPointer_.clear();

    // A touch reports Began on its first frame, Ended/Canceled on its last, and
    // Moved or Stationary in between.
    touches_.clear();
    // The map is ordered by finger id, so touches_ is too, and an index can mean another finger on
    // the next frame.
    for (auto it = touchFeed_.begin(); it != touchFeed_.end();) {
        TouchFeed& f = it->second;
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        // A move from (7, 5) to (10, 5) gives (3, 0). Before the first report there is no earlier
        // frame to measure from, so the delta is zero.
        t.deltaPosition = f.seen ? f.position - f.lastPosition : Vec2(0.0f);
        // Tested before the end phases, so a touch that began and ended between two frames still
        // shows Began now and its end on the next frame.
        if (!f.seen)
            t.phase = TouchPhase::Began;
        else if (f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled)
            t.phase = f.phase;
        else
            t.phase = glm::dot(t.deltaPosition, t.deltaPosition) > 0.0f ? TouchPhase::Moved
                                                                        : TouchPhase::Stationary;
        touches_.push_back(t);
        f.lastPosition = f.position;
        // Must be worked out before seen is set, or a short tap would be erased after its Began
        // with its end never reported.
        const bool ending = f.seen && (f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled);
        f.seen = true;
        it = ending ? touchFeed_.erase(it) : std::next(it);
    }
}

}  // namespace platform
