#pragma once
// Fades a UI panel in and out and flashes it a colour, through the opacity and
// the two switches of the panel's CanvasGroup. Fading in makes the panel visible
// (opacity up to 1); fading out makes it disappear. At most one effect runs per
// panel: every operation but CreaFadeMan cancels the running one, and a new effect
// starts from its own start value. Effects advance with scaled time, so they stand
// still while the game is paused.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace orvane {

class UIEffects : public platform::Behaviour {
public:
    static constexpr float kFadeInTime = 0.35f;
    static constexpr float kFadeOutTime = 0.5f;
    static constexpr float kFlashHalfTime = 0.15f;  // up, then the same down

    platform::Ref<platform::CanvasGroup> canvasGroup;  // found on the panel at creation
    // The full-screen image a flash tints; every finished effect sets it back to
    // opaque black. Panels that never flash may leave it empty.
    platform::Ref<platform::Image> mFade;
    bool desactiva = false;  // the panel starts hidden and inert

    void DoFadeIn();
    void DoFadeOut();
    // Fades from `alphaini` to `alphaout` over `time` seconds; with `quitado` the
    // panel ends non-interactable.
    void DoCustomFade(float alphaini, float alphaout, float time, bool quitado);
    // Tints the image `color` and flashes the panel from 0 to `value` and back.
    void FadeRed(const platform::Color& color, float value);
    // One manual step darker (+0.1 opacity); nothing is cancelled.
    void CreaFadeMan();
    // Opaque at once; colour and switches are left alone.
    void TotalBlack();

    void Awake() override;
    void Start() override;

private:
    platform::Routine SubeFade(float alphaStart, float alphaFinish, float time, bool quitado);
    platform::Routine FlasRapido(float alphaStart, float alphaFinish, float time);
    void StartFade(float alphaStart, float alphaFinish, float time, bool quitado, bool blocksRaycasts);
    // The panel's group, or nullptr with the problem logged.
    platform::CanvasGroup* RequireGroup(const char* operation);
    void SetGroupFlags(bool blocksRaycasts, bool interactable);
    void ResetFadeColor();
};

}  // namespace orvane
