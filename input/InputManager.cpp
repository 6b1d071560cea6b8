/*
 * Polls the platform in each Update and copies its state into the virtual buttons and axes that
 * the getters read. Awake claims the static instance and fills both tables, and Start loads the
 * look sensitivity that Update multiplies into the mouse-look axes. A button change stamps a frame
 * number, and the edge getters compare that stamp with the current frame, so nothing has to clear
 * an edge. Update, the crouch methods and FlushInputs look buttons up with at(), which throws for
 * a missing id, so Awake must have run before them.
 */
#include "input/InputManager.h"

#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

#include <array>
#include <cmath>

using platform::Debug;
using platform::Input;
using platform::Time;

namespace orvane {

InputManager* InputManager::instance = nullptr;

// The enum's number is the index, so the names must stay in enum order: 12 gives "INPUT_LOOKX".
// The array size has to match the number of names, because trailing entries left out would be null
// pointers.
const char* ToString(eInput id) {
    static constexpr std::array<const char*, 19> names = {"INPUT_INTERACT",
                                                          "INPUT_EXAMINE",
                                                          "INPUT_ZOOM",
                                                          "INPUT_CLOSE",
                                                          "INPUT_PUT_IN_INVENTORY",
                                                          "INPUT_MENU",
                                                          "INPUT_MENU_PREVIOUS_TAB",
                                                          "INPUT_MENU_NEXT_TAB",
                                                          "INPUT_MENU_PREVIOUS_PAGE",
                                                          "INPUT_MENU_NEXT_PAGE",
                                                          "INPUT_MOUSELOOKX",
                                                          "INPUT_MOUSELOOKY",
                                                          "INPUT_LOOKX",
                                                          "INPUT_LOOKY",
                                                          "INPUT_HORIZONTAL",
                                                          "INPUT_VERTICAL",
                                                          "INPUT_JUMP",
                                                          "INPUT_CROUCH",
                                                          "INPUT_RUN"};
    // A negative id becomes a huge unsigned value, so the single bounds check below covers both
    // ends.
    const auto i = static_cast<size_t>(id);
    return i < names.size() ? names[i] : "INPUT_UNKNOWN";
}

// Repeated calls while held keep the first stamp; restamping each time would renew the down edge
// for as long as the button is held.
void InputManager::QelInputButton::Pressed() {
    if (pressed) return;
    pressed = true;
    lastPressedFrame = Time::frameCount();
}

// Stamps the frame even when the button was not held, so an up edge follows either way. The press
// stamp is left alone: a press and release both made in frame 120 give a down and an up edge in
// frame 121, with GetButton false.
void InputManager::QelInputButton::Released() {
    pressed = false;
    releasedFrame = Time::frameCount();
}

// Frames are counted from 0, so the initial stamp of -5 cannot match: it would need frame -4.
bool InputManager::QelInputButton::GetButtonDown() const {
    return Time::frameCount() == lastPressedFrame + 1;
}
bool InputManager::QelInputButton::GetButtonUp() const {
    return Time::frameCount() == releasedFrame + 1;
}

void InputManager::Awake() {
    // A duplicate is scheduled for destruction but still fills its own tables below, so a call
    // that reaches it finds the ids that at() looks up.
    const bool duplicate = instance && instance != this;
    if (duplicate) {
        Debug::LogWarning("InputManager:: Duplicate instance of this, deleting second one.");
        platform::Destroy(gameObject());
    } else {
        instance = this;
    }
    auto button = [&](eInput id, const char* name) {
        // emplace keeps an entry that is already there, so filling the table again would not reset
        // a button's state. The text is just a label; the platform's input names are the ones
        // given in Update.
        QelVirtualButtons.emplace(id, QelInputButton(id, name));
    };
    button(eInput::INPUT_INTERACT, "Interact");
    button(eInput::INPUT_EXAMINE, "Examine");
    button(eInput::INPUT_ZOOM, "Zoom");
    button(eInput::INPUT_CLOSE, "Close");
    button(eInput::INPUT_PUT_IN_INVENTORY, "Put In Inventory");
    button(eInput::INPUT_MENU, "Menu");
    button(eInput::INPUT_MENU_PREVIOUS_TAB, "Menu Previous Tab");
    button(eInput::INPUT_MENU_NEXT_TAB, "Menu Next Tab");
    button(eInput::INPUT_MENU_PREVIOUS_PAGE, "Menu Previous Page");
    button(eInput::INPUT_MENU_NEXT_PAGE, "Menu Next Page");
    button(eInput::INPUT_JUMP, "Jump");
    button(eInput::INPUT_CROUCH, "Crouch");
    button(eInput::INPUT_RUN, "Run");
    // Horizontal and vertical exist in both tables under the same ids: GetButton reads this entry
    // and GetAxis the one added below.
    button(eInput::INPUT_HORIZONTAL, "Horizontal Button");
    button(eInput::INPUT_VERTICAL, "Vertical Button");
    auto axis = [&](eInput id, const char* name) { QelVirtualAxes.emplace(id, QelInputAxis(id, name)); };
    axis(eInput::INPUT_MOUSELOOKX, "Mouse Look X");
    axis(eInput::INPUT_MOUSELOOKY, "Mouse Look Y");
    axis(eInput::INPUT_LOOKX, "Look X");
    axis(eInput::INPUT_LOOKY, "Look Y");
    axis(eInput::INPUT_HORIZONTAL, "Horizontal");
    axis(eInput::INPUT_VERTICAL, "Vertical");
}

float InputManager::StoredLookSensitivity() {
    // What the settings page stores on the first run.
    constexpr float kFirstRunLookSensitivity = 5.0f;
    const float stored = StoredKeys::looksensitivity.ReadFloat();
    // The comparison with zero is exact because an absent key reads as exactly 0. NaN and infinity
    // need the separate test, since neither equals zero. So 0 gives 5, while 2.5 stays 2.5.
    return stored == 0.0f || !std::isfinite(stored) ? kFirstRunLookSensitivity : stored;
}

// The store is read once here and replaces whatever the field held. A later change in the store
// does not reach Update by itself; the lookSensitivity field has to be set too.
void InputManager::Start() {
    lookSensitivity = StoredLookSensitivity();
}

// The test matters for a destroyed duplicate: without it, the duplicate would clear the pointer to
// the instance that stays.
void InputManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Uses find, so an id that has no button, such as INPUT_LOOKX, is logged and gives null, which the
// three button getters turn into false. The message names GetButtonDown whichever getter asked.
InputManager::QelInputButton* InputManager::Button(eInput id) {
    auto it = QelVirtualButtons.find(id);
    if (it != QelVirtualButtons.end()) return &it->second;
    Debug::LogError(std::string("QelInputManager.GetButtonDown:: No button ID '") + ToString(id) +
                    "'. Are you looking for an axis instead?");
    return nullptr;
}

InputManager::QelInputAxis* InputManager::Axis(eInput id) {
    auto it = QelVirtualAxes.find(id);
    if (it != QelVirtualAxes.end()) return &it->second;
    Debug::LogError(std::string("QelInputManager.GetAxis:: No axis ID '") + ToString(id) +
                    "'. Are you looking for a button instead?");
    return nullptr;
}

bool InputManager::GetButton(eInput buttonID) {
    const QelInputButton* b = Button(buttonID);
    return b && b->GetButton();
}

bool InputManager::GetButtonDown(eInput buttonID) {
    const QelInputButton* b = Button(buttonID);
    return b && b->GetButtonDown();
}

bool InputManager::GetButtonUp(eInput buttonID) {
    const QelInputButton* b = Button(buttonID);
    return b && b->GetButtonUp();
}

// An id without an axis answers 0, the same as an axis at rest; the error log is what tells them
// apart.
float InputManager::GetAxis(eInput axisID) {
    const QelInputAxis* a = Axis(axisID);
    return a ? a->GetValue() : 0.0f;
}

float InputManager::GetAxisRaw(eInput axisID) {
    const QelInputAxis* a = Axis(axisID);
    return a ? a->GetValueRaw() : 0.0f;
}

// Shared by the registered operation and the platform's "Crouch" in Update. Both drive one button,
// so a second press while it is held changes nothing.
void InputManager::CrouchPressed() {
    QelVirtualButtons.at(eInput::INPUT_CROUCH).Pressed();
}
void InputManager::CrouchReleased() {
    QelVirtualButtons.at(eInput::INPUT_CROUCH).Released();
}
// Affects the interact button alone. As a flush is a release, GetButtonUp reports an up edge in
// the next frame.
void InputManager::FlushInputs() {
    QelVirtualButtons.at(eInput::INPUT_INTERACT).Flush();
}

// The two tests are independent and their order matters: if both edges arrive in one frame, the
// button ends up released with both stamps set. The other way round it would stay held.
void InputManager::FollowPlatformButton(const char* name, eInput id) {
    QelInputButton& b = QelVirtualButtons.at(id);
    if (Input::GetButtonDown(name)) b.Pressed();
    if (Input::GetButtonUp(name)) b.Released();
}

void InputManager::Update() {
    FollowPlatformButton("Interact", eInput::INPUT_INTERACT);
    FollowPlatformButton("Close", eInput::INPUT_CLOSE);
    FollowPlatformButton("Put In Inventory", eInput::INPUT_PUT_IN_INVENTORY);
    FollowPlatformButton("Menu", eInput::INPUT_MENU);

    // Page buttons pulse: a press is released at once and starts the repeat counter.
    for (eInput page : {eInput::INPUT_MENU_PREVIOUS_PAGE, eInput::INPUT_MENU_NEXT_PAGE}) {
        QelInputButton& b = QelVirtualButtons.at(page);
        if (b.pressed) {
            b.Released();
            // The countdown below already runs in this frame: a repeat time of 0.2 and a frame of
            // 0.016 seconds leave 0.184. The last step may go slightly below zero, where the
            // countdown stops.
            rightStickButtonRepeatCounter = rightStickButtonRepeatTime;
        }
    }
    if (rightStickButtonRepeatCounter > 0.0f) rightStickButtonRepeatCounter -= Time::unscaledDeltaTime();

    FollowPlatformButton("Jump", eInput::INPUT_JUMP);
    if (Input::GetButtonDown("Crouch")) CrouchPressed();
    if (Input::GetButtonUp("Crouch")) CrouchReleased();

    // The trigger value is cleared every frame, so the run button follows "Run" alone.
    QelInputButton& run = QelVirtualButtons.at(eInput::INPUT_RUN);
    const bool runHeld = Input::GetButton("Run");
    // With the previous value at 0 and the deadzone at 0.05, this calls Pressed in each frame that
    // "Run" is held, and Pressed ignores the repeats. It also catches a hold whose down edge was
    // missed, for instance one begun before this component was running.
    if (runHeld && previousLeftTriggerValue <= triggerDeadzone) run.Pressed();
    if (!runHeld && previousLeftTriggerValue > triggerDeadzone) run.Released();
    if (Input::GetButtonDown("Run")) run.Pressed();
    if (Input::GetButtonUp("Run")) run.Released();
    previousLeftTriggerValue = 0.0f;

    FollowPlatformButton("Horizontal", eInput::INPUT_HORIZONTAL);
    FollowPlatformButton("Vertical", eInput::INPUT_VERTICAL);
    QelVirtualAxes.at(eInput::INPUT_HORIZONTAL).Update(Input::GetAxis("Horizontal"));
    QelVirtualAxes.at(eInput::INPUT_VERTICAL).Update(Input::GetAxis("Vertical"));
    // Sensitivity is applied here, so both axis getters return the scaled value: an input of 0.5
    // at sensitivity 5 reads as 2.5. Scaling again in a reader would count it twice.
    QelVirtualAxes.at(eInput::INPUT_MOUSELOOKX).Update(Input::GetAxis("YoPADX") * lookSensitivity);
    QelVirtualAxes.at(eInput::INPUT_MOUSELOOKY).Update(Input::GetAxis("YoPADY") * lookSensitivity);

    // Worked out anew each frame, so a change of useGamepad takes effect at the next Update
    // without further calls.
    appliedGamepadBoost = useGamepad ? gamepadBoostMultiplier : 1.0f;
}

// These pairs repeat the enum's names and numbers, as the array in ToString does; a new input has
// to be added in all three places.
VELMOOR_ENUM(eInput, {"INPUT_INTERACT", 0}, {"INPUT_EXAMINE", 1}, {"INPUT_ZOOM", 2}, {"INPUT_CLOSE", 3},
             {"INPUT_PUT_IN_INVENTORY", 4}, {"INPUT_MENU", 5}, {"INPUT_MENU_PREVIOUS_TAB", 6},
             {"INPUT_MENU_NEXT_TAB", 7}, {"INPUT_MENU_PREVIOUS_PAGE", 8}, {"INPUT_MENU_NEXT_PAGE", 9},
             {"INPUT_MOUSELOOKX", 10}, {"INPUT_MOUSELOOKY", 11}, {"INPUT_LOOKX", 12}, {"INPUT_LOOKY", 13},
             {"INPUT_HORIZONTAL", 14}, {"INPUT_VERTICAL", 15}, {"INPUT_JUMP", 16}, {"INPUT_CROUCH", 17},
             {"INPUT_RUN", 18});

// Registers the tunable fields and three operations under text names, which do not follow a
// renamed member by themselves. The tables, the repeat counter, the previous trigger value and the
// applied boost are run-time state and are left out.
VELMOOR_COMPONENT(InputManager, platform::Behaviour) {
    type.Field("flipGamepadYAxis", &InputManager::flipGamepadYAxis)
        .Field("lookSensitivity", &InputManager::lookSensitivity)
        .Field("gamepadAnalogStickSensitivityMultplier",
               &InputManager::gamepadAnalogStickSensitivityMultplier)
        .Field("lookSmoothing", &InputManager::lookSmoothing)
        .Field("cambioSentado", &InputManager::cambioSentado)
        .Field("useGamepad", &InputManager::useGamepad)
        .Field("gamepadBoostMultiplier", &InputManager::gamepadBoostMultiplier)
        .Field("lookSmoothFactor", &InputManager::lookSmoothFactor)
        .Field("rightStickButtonThreshold", &InputManager::rightStickButtonThreshold)
        .Field("rightStickButtonRepeatTime", &InputManager::rightStickButtonRepeatTime)
        .Field("analogStickDeadzone", &InputManager::analogStickDeadzone)
        .Field("triggerDeadzone", &InputManager::triggerDeadzone)
        .Operation("CrouchPressed", &InputManager::CrouchPressed)
        .Operation("CrouchReleased", &InputManager::CrouchReleased)
        .Operation("FlushInputs", &InputManager::FlushInputs);
}

}  // namespace orvane
