/*
 * Runs a panel's fade from one flag: Show and Hide set it, and Update moves the alpha towards 1 or
 * 0 to match. Show switches the object on itself, but hiding is completed by Update, which calls
 * AfterHide once the alpha is nearly gone, so the object has to stay active until then. onShow and
 * onHide fire when the call is made, not when the fade ends.
 */
#include "map/UIPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

using namespace platform;

void UIPanel::Awake() {
    if (!canvas_group) canvas_group = GetComponent<CanvasGroup>();
    // The panel starts hidden, and its first Update switches the object off unless Show has been
    // called by then.
    SetAlpha(0.0f);
    visible = false;
}

void UIPanel::Update() {
    // At speed 4 and a frame of 0.05 s the step is 0.2, so a full fade takes five frames.
    const float step = display_speed * Time::deltaTime();
    SetAlpha(Mathf::Clamp01(GetAlpha() + (visible ? step : -step)));
    if (!visible && GetAlpha() < 0.01f) AfterHide();
}

void UIPanel::Show(bool instant) {
    if (mapControl) mapControl->SetActive(true);
    visible = true;
    Debug::Log("activa cancel");
    gameObject()->SetActive(true);
    if (mCanvas) mCanvas->SetEnabled(true);
    if (instant || display_speed < 0.01f) SetAlpha(1.0f);
    onShow.Invoke();
}

void UIPanel::Hide(bool instant) {
    if (mapControl) mapControl->SetActive(false);
    if (mCanvas) mCanvas->SetEnabled(false);
    visible = false;
    // Even an instant hide leaves the object active here; the next Update finds alpha 0 and calls
    // AfterHide.
    if (instant || display_speed < 0.01f) SetAlpha(0.0f);
    onHide.Invoke();
}

void UIPanel::Toggle(bool instant) {
    if (visible)
        Hide(instant);
    else
        Show(instant);
}

void UIPanel::AfterHide() {
    gameObject()->SetActive(false);
}

void UIPanel::SetVisible(bool visi) {
    if (visi == visible) return;
    if (visi)
        Show(false);
    else
        Hide(false);
}

void UIPanel::SetAlpha(float value) {
    alpha = value;
    if (canvas_group) canvas_group->alpha = value;
}

VELMOOR_COMPONENT(UIPanel, platform::Behaviour) {
    type.Field("display_speed", &UIPanel::display_speed)
        .Field("onShow", &UIPanel::onShow)
        .Field("onHide", &UIPanel::onHide)
        .Field("canvas_group", &UIPanel::canvas_group)
        .Field("mCanvas", &UIPanel::mCanvas)
        .Field("mapControl", &UIPanel::mapControl)
        .Operation("Show", &UIPanel::Show)
        .Operation("Hide", &UIPanel::Hide)
        .Operation("Toggle", &UIPanel::Toggle)
        .Operation("SetVisible", &UIPanel::SetVisible)
        .Operation("AfterHide", &UIPanel::AfterHide);
}
