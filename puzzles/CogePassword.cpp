/*
 * Draws a code at start, takes typed entries and gives each one a right or wrong outcome.
 * SacaTeclado starts the keyboard routine, whose callback hands the text to OnEnterChannelName,
 * and that picks CompletadoPassword or WrongPass. They all share fraseBuena: the world text,
 * ShowCode and the comparison read it, so Start must have filled it first. Both outcomes give the
 * player back control through keyboard_entry.
 */
#include "puzzles/CogePassword.h"

#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/StoredKeys.h"
#include "input/TouchActions.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/OnScreenKeyboard.h"
#include "platform/ui/TextMesh.h"
#include "puzzles/KeyboardEntry.h"
#include "ui/OrvHud.h"

using platform::Debug;

namespace {

constexpr float kCardButtonDelay = 1.0f;
constexpr float kUsbHold = 5.0f;

void ShowTerm(const std::string& term) {
    if (GameGestor* game = GameGestor::Instance()) game->SacaTexto(term);
}

void PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSonido(name);
}

}  // namespace

void CogePassword::Start() {
    opened = StoredKeys::opened.ReadInt();
    // A 1 stored by an earlier success leaves the world text visible; the code itself is still
    // drawn anew below.
    if (opened == 0 && !testing && Chivato) Chivato->gameObject()->SetActive(false);
    fraseBuena.clear();
    // Each place is drawn on its own, so a glyph may repeat, as in 22bc. The glyphs must stay
    // digits and lower-case letters, because entries are lowered before they are compared.
    for (int i = 0; i < Max_Letters; ++i)
        fraseBuena +=
            glyphs[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(glyphs.size())))];
    if (Chivato) Chivato->text = fraseBuena;
    easterAbiero = false;
    Invoke("HookCardButton", kCardButtonDelay);
}

void CogePassword::HookCardButton() {
    orvane::OrvHud* hud = orvane::OrvHud::Instance();
    TouchActions* touch = hud ? hud->GetComponent<TouchActions>() : nullptr;
    if (!touch || !touch->btnCard) {
        Debug::LogWarning("CogePassword:: no card button on the HUD; the code card cannot be read again.");
        return;
    }
    btnCode = touch->btnCard;
    // The button belongs to the HUD and may outlive this puzzle, so the listener holds a Ref and
    // checks it before the call.
    btnCode->onClick.AddListener([self = platform::Ref<CogePassword>(this)] {
        if (self) self->ShowCode();
    });
}

void CogePassword::Update() {
    // Cleared every frame, so text put on the screen elsewhere does not stay.
    if (Ordenador) Ordenador->text.clear();
    // A 3 typed into the keypad's keyboard is part of the entry, not a request.
    if (platform::Input::GetKeyDown(platform::KeyCode::Alpha3) && tengocode &&
        !platform::OnScreenKeyboard::Get().tookKeysThisFrame())
        ShowCode();
}

void CogePassword::ShowCode() {
    // The code is not a translatable term, so the message is translated here and joined to it,
    // then goes out through a different call from the one ShowTerm uses.
    if (GameGestor* game = GameGestor::Instance())
        game->SacaTextoLimpio(platform::Localization::Translate("msgCode") + fraseBuena);
}

void CogePassword::CogeCode() {
    // From here on the 3 key in Update also shows the code.
    tengocode = true;
    if (btnCode) btnCode->gameObject()->SetActive(true);
    ShowCode();
}

void CogePassword::SacaTeclado() {
    ShowTerm("");
    StartCoroutine(UseKeyboard(), "UseKeyboard");
}

platform::Routine CogePassword::UseKeyboard() {
    return keyboard_entry::Read([self = platform::Ref<CogePassword>(this)](const std::string& entry) {
        if (self) self->OnEnterChannelName(entry);
    });
}

void CogePassword::OnEnterChannelName(const std::string& cual) {
    // Lowered so that capitals do not matter: 29BC matches the code 29bc.
    const std::string entry = keyboard_entry::Lowered(cual);
    keyboard_entry::ReleasePlayer();
    // Typing quilm the first time sets the flag yet still ends in WrongPass, since a
    // four-character code cannot equal a five-letter word. Once the flag is set, each later entry
    // gets easterusado first and then its verdict, the right code included.
    if (easterAbiero)
        ShowTerm("easterusado");
    else if (entry == kEasterWord)
        easterAbiero = true;
    else
        Debug::Log("Wrong Password");
    // The verdict's message comes last, so it is the one the player reads.
    if (entry == fraseBuena)
        CompletadoPassword();
    else
        WrongPass();
}

// Also a level operation, so it releases the player itself instead of relying on
// OnEnterChannelName. After a typed entry the release therefore runs twice.
void CogePassword::CompletadoPassword() {
    keyboard_entry::ReleasePlayer();
    PlaySound(siPass);
    for (const platform::Ref<platform::GameObject>& object : portal)
        if (object) object->SetActive(true);
    PlaySound("Entercode");
    if (doorRed) doorRed->SetTrigger("Open");
    ShowTerm("msgOk");
    // Start reads this key the next time the level begins; the opened field keeps its old value
    // for the rest of this play.
    StoredKeys::opened.Write(1);
}

void CogePassword::WrongPass() {
    keyboard_entry::ReleasePlayer();
    PlaySound(noPAss);
    ShowTerm("msgWrong");
}

void CogePassword::IntroduceUSB() {
    StartCoroutine(HoldForUsb(), "HoldForUsb");
}

// Suspend and release have to stay paired around the wait: without the second call the player
// would still be suspended when the routine ends.
platform::Routine CogePassword::HoldForUsb() {
    keyboard_entry::SuspendPlayer();
    co_await platform::WaitForSeconds{kUsbHold};
    keyboard_entry::ReleasePlayer();
}

VELMOOR_COMPONENT(CogePassword, platform::Behaviour) {
    type.Field("fraseBuena", &CogePassword::fraseBuena)
        .Field("opened", &CogePassword::opened)
        .Field("testing", &CogePassword::testing)
        .Field("Chivato", &CogePassword::Chivato)
        .Field("Ordenador", &CogePassword::Ordenador)
        .Field("siPass", &CogePassword::siPass)
        .Field("noPAss", &CogePassword::noPAss)
        .Field("portal", &CogePassword::portal)
        .Field("doorRed", &CogePassword::doorRed)
        .Field("btnCode", &CogePassword::btnCode)
        .Field("tengocode", &CogePassword::tengocode)
        .Field("easterAbiero", &CogePassword::easterAbiero)
        .Operation("CogeCode", &CogePassword::CogeCode)
        .Operation("SacaTeclado", &CogePassword::SacaTeclado)
        .Operation("UseKeyboard", &CogePassword::UseKeyboard)
        .Operation("OnEnterChannelName", &CogePassword::OnEnterChannelName)
        .Operation("CompletadoPassword", &CogePassword::CompletadoPassword)
        .Operation("WrongPass", &CogePassword::WrongPass)
        .Operation("IntroduceUSB", &CogePassword::IntroduceUSB)
        .Operation("HookCardButton", &CogePassword::HookCardButton);
}
