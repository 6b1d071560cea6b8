/*
 * Runs the final pages as a small state machine in which paso is the step and PasosFinal moves it
 * on by one. Start shows the first page, and each press of next leads to the following step. A
 * text step starts the SigueNext timer that brings up the next button; the video step starts none
 * and waits for EndReached to resume the sequence.
 */
#include "game_flow/GestorGhost.h"

#include "game_flow/StoredKeys.h"
#include "platform/cinema/VideoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace {

void Show(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

constexpr float kEndedVideoSpeedDivisor = 10.0f;

}  // namespace

void GestorGhost::Start() {
    // Read before the first page, since step 3 uses it to choose between video and text.
    facil = StoredKeys::Dificil.ReadInt();
    PasosFinal();
}

void GestorGhost::PasosFinal() {
    // Advanced before the switch: from the default 0, the call in Start lands on case 1.
    ++paso;
    platform::Debug::Log("Empezamos en paso " + std::to_string(paso));
    switch (paso) {
        case 1:
            Page("theveryend1");
            Show(btnMenu.get(), false);
            break;
        case 2:
            Page("theveryend2");
            Show(btnMenu.get(), false);
            break;
        case 3:
            // Difficulty 0, or no video player, gets the "noCutScene" page instead.
            if (facil != 0 && video) {
                // Stops a SigueNext still waiting from an earlier page, which would otherwise
                // bring the next button up over the video.
                StopAllCoroutines();
                if (msgCentro) msgCentro->text.clear();
                Show(btnNext.get(), false);
                const platform::Ref<GestorGhost> self(this);
                const platform::Ref<platform::VideoPlayer> player = video;
                // The listener holds references and checks its owner, so a video ending after this
                // object is gone does nothing.
                video->endReached.AddListener([self, player] {
                    if (self) self->EndReached(player.get());
                });
                video->Play();
                // Skips the timer below; EndReached shows the button instead.
                return;
            }
            Page("noCutScene");
            break;
        case 4:
            Page("theveryend3");
            break;
        case 5:
            // The last step with content: the text gives way to the background and the menu
            // button. The timer still brings next back, and pressing it reaches the default case,
            // which hides it.
            if (msgCentro) msgCentro->text.clear();
            if (imgFondo) Show(imgFondo->gameObject(), true);
            Show(btnMenu.get(), true);
            break;
        default:
            Show(btnNext.get(), false);
            return;
    }
    StartCoroutine(SigueNext(), "SigueNext");
}

void GestorGhost::EndReached(platform::VideoPlayer* vp) {
    // A playback speed of 1 drops to 0.1, so the video slows down and is not stopped.
    if (vp) vp->playbackSpeed /= kEndedVideoSpeedDivisor;
    platform::Debug::Log("fin del video");
    EnableNext();
    Show(btnNext.get(), true);
    StartCoroutine(SigueNext(), "SigueNext");
}

platform::Routine GestorGhost::SigueNext() {
    co_await platform::WaitForSeconds{kNextButtonDelay};
    Show(btnNext.get(), true);
}

void GestorGhost::Page(const char* term) {
    if (msgCentro) msgCentro->text = platform::Localization::Translate(term);
    EnableNext();
}

// Makes the button clickable only; whether it is visible is set separately, through btnNext.
void GestorGhost::EnableNext() {
    if (bbtnNext) bbtnNext->interactable = true;
}

VELMOOR_COMPONENT(GestorGhost, platform::Behaviour) {
    type.Field("Canvas_", &GestorGhost::Canvas_)
        .Field("video", &GestorGhost::video)
        .Field("facil", &GestorGhost::facil)
        .Field("imgFondo", &GestorGhost::imgFondo)
        .Field("msgCentro", &GestorGhost::msgCentro)
        .Field("btnMenu", &GestorGhost::btnMenu)
        .Field("btnNext", &GestorGhost::btnNext)
        .Field("bbtnNext", &GestorGhost::bbtnNext)
        .Field("paso", &GestorGhost::paso)
        .Operation("PasosFinal", &GestorGhost::PasosFinal)
        .Operation("EndReached", &GestorGhost::EndReached)
        .Operation("SigueNext", &GestorGhost::SigueNext);
}
