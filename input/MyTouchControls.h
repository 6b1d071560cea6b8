#pragma once
// The state of four on-screen arrow buttons, as two axes of -1, 0 or 1. Kept across
// scene loads and reached through Instance(); a second one destroys itself with a
// warning. Nothing in the game reads the axes.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

class MyTouchControls : public platform::Behaviour {
public:
    static MyTouchControls* Instance() { return instance; }

    platform::Ref<platform::Text> debugText;
    float horizontal = 0.0f;
    float vertical = 0.0f;

    float Horizontal() const { return horizontal; }
    float Vertical() const { return vertical; }
    void leftArrowDown();
    void leftArrowUp();
    void rightArrowDown();
    void rightArrowUp();
    void upArrowDown();
    void upArrowUp();
    void downArrowDown();
    void downArrowUp();

    void Awake() override;
    void OnDestroy() override;

private:
    static MyTouchControls* instance;
};
