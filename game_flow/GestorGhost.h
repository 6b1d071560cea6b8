#pragma once
// The ending scene's final text, page by page behind a next button, with the ending
// video in the middle for players on a difficulty above the easiest.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
class VideoPlayer;
}  // namespace platform

class GestorGhost : public platform::Behaviour {
public:
    static constexpr float kNextButtonDelay = 8.0f;  // seconds a page is read before next shows

    platform::Ref<platform::GameObject> Canvas_;  // held, read by nothing
    platform::Ref<platform::VideoPlayer> video;
    int32_t facil = 0;  // the stored difficulty, read on the first frame
    platform::Ref<platform::Image> imgFondo;
    platform::Ref<platform::Text> msgCentro;
    platform::Ref<platform::GameObject> btnMenu;
    platform::Ref<platform::GameObject> btnNext;
    platform::Ref<platform::Button> bbtnNext;
    int32_t paso = 0;  // the page shown

    // The next page; the next button's handler.
    void PasosFinal();
    void EndReached(platform::VideoPlayer* vp);
    // Shows the next button once the page has been up a while.
    platform::Routine SigueNext();

    void Start() override;

private:
    // A page of text, translated from its term, with the next button enabled.
    void Page(const char* term);
    void EnableNext();
};
