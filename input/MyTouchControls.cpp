#include "input/MyTouchControls.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

MyTouchControls* MyTouchControls::instance = nullptr;

void MyTouchControls::Awake() {}

void MyTouchControls::OnDestroy() {}

void MyTouchControls::leftArrowDown() {}

void MyTouchControls::leftArrowUp() {}

void MyTouchControls::rightArrowDown() {}

void MyTouchControls::rightArrowUp() {}

void MyTouchControls::upArrowDown() {}

void MyTouchControls::upArrowUp() {}

void MyTouchControls::downArrowDown() {}

void MyTouchControls::downArrowUp() {}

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
