/*
 * Keeps two axis values that eight press and release handlers overwrite directly, so each axis
 * holds what the latest event wrote. Awake settles which instance Instance() hands out, and
 * OnDestroy withdraws it.
 */
#include "input/MyTouchControls.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

MyTouchControls* MyTouchControls::instance = nullptr;

void MyTouchControls::Awake() {
    if (instance && instance != this) {
        platform::Debug::LogWarning(
            "MyTouchControls:: Duplicate instance of MyTouchControls, deleting second one.");
        platform::Destroy(gameObject());
        // Stops here so that a duplicate neither replaces the registered instance nor gets marked
        // to outlive its scene.
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void MyTouchControls::OnDestroy() {
    // A destroyed duplicate fails this test and leaves the registered instance in place.
    if (instance == this) instance = nullptr;
}

// Left and down write -1, right and up write 1.
void MyTouchControls::leftArrowDown() {
    horizontal = -1.0f;
}

void MyTouchControls::leftArrowUp() {
    horizontal = 0.0f;
}

void MyTouchControls::rightArrowDown() {
    horizontal = 1.0f;
}

void MyTouchControls::rightArrowUp() {
    horizontal = 0.0f;
}

void MyTouchControls::upArrowDown() {
    vertical = 1.0f;
}

void MyTouchControls::upArrowUp() {
    vertical = 0.0f;
}

void MyTouchControls::downArrowDown() {
    vertical = -1.0f;
}

void MyTouchControls::downArrowUp() {
    vertical = 0.0f;
}

// The handlers are registered under their text names, so renaming one means changing its string
// and whatever refers to it.
VELMOOR_COMPONENT(MyTouchControls, platform::Behaviour) {
    type.Field("debugText", &MyTouchControls::debugText)
        .Field("horizontal", &MyTouchControls::horizontal)
        .Field("vertical", &MyTouchControls::vertical)
        .Operation("leftArrowDown", &MyTouchControls::leftArrowDown)
        .Operation("leftArrowUp", &MyTouchControls::leftArrowUp)
        .Operation("rightArrowDown", &MyTouchControls::rightArrowDown)
        .Operation("rightArrowUp", &MyTouchControls::rightArrowUp)
        .Operation("upArrowDown", &MyTouchControls::upArrowDown)
        .Operation("upArrowUp", &MyTouchControls::upArrowUp)
        .Operation("downArrowDown", &MyTouchControls::downArrowDown)
        .Operation("downArrowUp", &MyTouchControls::downArrowUp);
}
