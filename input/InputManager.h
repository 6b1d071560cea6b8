#pragma once
// Turns the platform's named inputs into a fixed table of virtual buttons and axes.
// Every button carries frame-stamped edges: a press registered in frame N is a down
// edge during the whole of frame N + 1 and no other, whichever component asks first.

#include "platform/core/Component.h"

#include <map>
#include <string>

namespace orvane {

// The numbers run from 0 to 18 without gaps because ToString uses them as array indexes. A new id
// also needs a name there, an entry in the enum registration and a button or axis added in Awake.
enum class eInput : int {
    INPUT_INTERACT = 0,
    INPUT_EXAMINE = 1,
    INPUT_ZOOM = 2,
    INPUT_CLOSE = 3,
    INPUT_PUT_IN_INVENTORY = 4,
    INPUT_MENU = 5,
    INPUT_MENU_PREVIOUS_TAB = 6,
    INPUT_MENU_NEXT_TAB = 7,
    INPUT_MENU_PREVIOUS_PAGE = 8,
    INPUT_MENU_NEXT_PAGE = 9,
    INPUT_MOUSELOOKX = 10,
    INPUT_MOUSELOOKY = 11,
    INPUT_LOOKX = 12,
    INPUT_LOOKY = 13,
    INPUT_HORIZONTAL = 14,
    INPUT_VERTICAL = 15,
    INPUT_JUMP = 16,
    INPUT_CROUCH = 17,
    INPUT_RUN = 18,
};

// "INPUT_LOOKX" for eInput::INPUT_LOOKX.
const char* ToString(eInput id);

class InputManager : public platform::Behaviour {
public:
    class QelInputButton {
    public:
        QelInputButton(eInput buttonId, std::string buttonName)
            : id(buttonId), friendlyName(std::move(buttonName)) {}
        void Pressed();
        void Released();
        void Flush() { Released(); }
        bool GetButton() const { return pressed; }
        bool GetButtonDown() const;
        bool GetButtonUp() const;

        eInput id;
        std::string friendlyName;
        // An edge needs the current frame to be the stamp plus one. With -5 that would be frame
        // -4, so a new button reports no edge.
        int lastPressedFrame = -5;
        int releasedFrame = -5;
        bool pressed = false;
    };

    class QelInputAxis {
    public:
        QelInputAxis(eInput axisId, std::string axisName) : id(axisId), name(std::move(axisName)) {}
        void Update(float latestValue) { value = latestValue; }
        float GetValue() const { return value; }
        float GetValueRaw() const { return value; }

        eInput id;
        std::string name;
        float value = 0.0f;
    };

    static InputManager* Instance() { return instance; }
    // The stored look sensitivity. Until the settings page writes its first-run value,
    // an absent, zero or broken one reads as that value, so a fresh start can look around.
    static float StoredLookSensitivity();

    bool GetButton(eInput buttonID);
    bool GetButtonDown(eInput buttonID);
    bool GetButtonUp(eInput buttonID);
    float GetAxis(eInput axisID);
    float GetAxisRaw(eInput axisID);
    void CrouchPressed();
    void CrouchReleased();
    void FlushInputs();

    bool LookSmoothing() const { return lookSmoothing; }
    // The setters change this component only and do not write to the preference store.
    void SetLookSmoothing(bool on) { lookSmoothing = on; }
    bool UseGamepad() const { return useGamepad; }
    void SetUseGamepad(bool on) { useGamepad = on; }
    bool FlipGamepadYAxis() const { return flipGamepadYAxis; }
    void SetFlipGamepadYAxis(bool on) { flipGamepadYAxis = on; }
    float LookSmoothFactor() const { return lookSmoothFactor; }

    bool flipGamepadYAxis = true;
    float lookSensitivity = 5.0f;
    float gamepadAnalogStickSensitivityMultplier = 60.0f;
    bool lookSmoothing = false;
    bool cambioSentado = false;
    bool useGamepad = false;
    float gamepadBoostMultiplier = 2.0f;
    float appliedGamepadBoost = 1.0f;
    float lookSmoothFactor = 10.0f;
    float rightStickButtonThreshold = 0.9f;
    float rightStickButtonRepeatTime = 0.2f;
    // Seconds left, set from rightStickButtonRepeatTime when Update releases a page button.
    float rightStickButtonRepeatCounter = 0.0f;
    float analogStickDeadzone = 0.1f;
    float triggerDeadzone = 0.05f;
    float previousLeftTriggerValue = 0.0f;
    // An id may be in both tables, one or neither; Awake decides.
    std::map<eInput, QelInputAxis> QelVirtualAxes;
    std::map<eInput, QelInputButton> QelVirtualButtons;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Both lookups return null after logging when the id is not in their table.
    QelInputButton* Button(eInput id);
    QelInputAxis* Axis(eInput id);
    // Platform button `name`: down -> Pressed, up -> Released on `id`.
    void FollowPlatformButton(const char* name, eInput id);

    static InputManager* instance;
};

}  // namespace orvane
