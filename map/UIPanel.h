#pragma once
// A UI panel that fades in and out through its canvas group. Hidden panels fade to
// nothing and then switch their object off, so a closed screen costs no frame time.

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"

namespace platform {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace platform

class UIPanel : public platform::Behaviour {
public:
    float display_speed = 4.0f;  // alpha change per second; below 0.01 shows and hides at once
    platform::EventList onShow, onHide;
    platform::Ref<platform::CanvasGroup> canvas_group;  // the group that fades; its own when unset
    platform::Ref<platform::Canvas> mCanvas;            // switched on while shown
    platform::Ref<platform::GameObject> mapControl;     // shown with the panel (its close control)

    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    virtual void Toggle(bool instant);
    // Called once the fade-out has finished: switches the panel's object off.
    virtual void AfterHide();
    // Shows or hides with a fade, only when the state changes.
    void SetVisible(bool visi);
    bool IsVisible() const { return visible; }
    bool IsFullyVisible() const { return GetAlpha() > 0.99f; }
    float GetAlpha() const { return alpha; }

    void Awake() override;
    void Update() override;

protected:
    bool visible = false;

private:
    void SetAlpha(float value);

    float alpha = 0.0f;  // kept here too, so a panel without a group still fades and hides
};
