/*
 * Drives a panel's CanvasGroup with two coroutines, a one-way fade and an up-and-down flash. Both
 * start the same way: running coroutines are stopped, the group's switches are set, then the new
 * routine writes alpha frame by frame. A routine that reaches its end with the group still there
 * sets the exact final alpha and turns the fade image black again.
 */
#include "ui/UIEffects.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <utility>

using platform::CanvasGroup;
using platform::Color;
using platform::Debug;
using platform::NextFrame;
using platform::Routine;
using platform::Time;
using platform::Mathf::Lerp;

namespace orvane {

void UIEffects::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
}

void UIEffects::Start() {
    if (!desactiva || !canvasGroup) return;
    canvasGroup->alpha = 0.0f;
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
}

CanvasGroup* UIEffects::RequireGroup(const char* operation) {
    if (CanvasGroup* group = canvasGroup.get()) return group;
    Debug::LogError(std::string("UIEffects:: ") + operation + " on '" + objectName() +
                    "' needs a CanvasGroup on the panel; add one to fade it.");
    return nullptr;
}

// Stays silent without a group; the routine started right after it logs the problem.
void UIEffects::SetGroupFlags(bool blocksRaycasts, bool interactable) {
    if (CanvasGroup* group = canvasGroup.get()) {
        group->blocksRaycasts = blocksRaycasts;
        group->interactable = interactable;
    }
}

void UIEffects::ResetFadeColor() {
    if (platform::Image* image = mFade.get()) image->color = Color::black();
}

void UIEffects::StartFade(float alphaStart, float alphaFinish, float time, bool quitado,
                          bool blocksRaycasts) {
    StopAllCoroutines();
    // Interactable goes on for every fade, fade-outs included; `quitado` takes it away only when
    // SubeFade finishes.
    SetGroupFlags(blocksRaycasts, true);
    StartCoroutine(SubeFade(alphaStart, alphaFinish, time, quitado), "SubeFade");
}

void UIEffects::DoFadeIn() {
    StartFade(0.0f, 1.0f, kFadeInTime, false, true);
}

void UIEffects::DoFadeOut() {
    StartFade(1.0f, 0.0f, kFadeOutTime, true, false);
}

void UIEffects::DoCustomFade(float alphaini, float alphaout, float time, bool quitado) {
    StartFade(alphaini, alphaout, time, quitado, false);
}

void UIEffects::FadeRed(const Color& color, float value) {
    // Comes before the image check, so a call without an image still ends the running effect and
    // leaves alpha where it stood.
    StopAllCoroutines();
    platform::Image* image = mFade.get();
    if (!image) {
        Debug::LogError("UIEffects:: FadeRed on '" + objectName() +
                        "' needs its mFade image; set it on the panel.");
        return;
    }
    image->color = color;
    SetGroupFlags(true, true);
    StartCoroutine(FlasRapido(0.0f, value, kFlashHalfTime), "FlasRapido");
}

void UIEffects::CreaFadeMan() {
    if (CanvasGroup* group = RequireGroup("CreaFadeMan"))
        group->alpha = platform::Mathf::Clamp01(group->alpha + 0.1f);
}

void UIEffects::TotalBlack() {
    StopAllCoroutines();
    if (CanvasGroup* group = RequireGroup("TotalBlack")) group->alpha = 1.0f;
}

// The group is looked up again after every wait: the panel may lose it mid-effect.
Routine UIEffects::SubeFade(float alphaStart, float alphaFinish, float time, bool quitado) {
    // With `time` at 0 or below the loop is skipped, so nothing divides by zero and the final
    // alpha is set at once. From 0 to 1 over 0.35 s with 0.1 s frames, alpha runs 0, 0.29, 0.57,
    // 0.86.
    for (float t = 0.0f; t < time; t += Time::deltaTime()) {
        CanvasGroup* group = RequireGroup("a fade");
        if (!group) co_return;
        group->alpha = Lerp(alphaStart, alphaFinish, t / time);
        co_await NextFrame{};
    }
    CanvasGroup* group = RequireGroup("a fade");
    if (!group) co_return;
    group->interactable = !quitado;
    ResetFadeColor();
    // The loop ends just short of the target because t stays below `time`; this write lands on it.
    group->alpha = alphaFinish;
}

Routine UIEffects::FlasRapido(float alphaStart, float alphaFinish, float time) {
    // Up from the start to the peak, then straight back down within the same frame.
    const std::pair<float, float> legs[] = {{alphaStart, alphaFinish}, {alphaFinish, alphaStart}};
    // The second leg's first write, at t = 0, is the peak itself, so the peak is reached exactly
    // although the first leg stops just under it.
    for (const auto& [from, to] : legs) {
        for (float t = 0.0f; t < time; t += Time::deltaTime()) {
            CanvasGroup* group = RequireGroup("a flash");
            if (!group) co_return;
            group->alpha = Lerp(from, to, t / time);
            co_await NextFrame{};
        }
    }
    CanvasGroup* group = RequireGroup("a flash");
    if (!group) co_return;
    group->alpha = 0.0f;
    ResetFadeColor();
}

VELMOOR_COMPONENT(UIEffects, platform::Behaviour) {
    type.Field("mFade", &UIEffects::mFade)
        .Field("desactiva", &UIEffects::desactiva)
        .Operation("DoFadeIn", &UIEffects::DoFadeIn)
        .Operation("DoFadeOut", &UIEffects::DoFadeOut)
        .Operation("CreaFadeMan", &UIEffects::CreaFadeMan)
        .Operation("TotalBlack", &UIEffects::TotalBlack);
}

}  // namespace orvane
