/*
 * Takes one typed guess from keyboard to verdict: SacaTeclado starts the UseKeyboard routine,
 * which passes the text to OnEnterChannelName, and that looks the word up among the channels. A
 * hit marks the play as used, starts the download and calls CompletadoPassword; a miss calls
 * WrongPass. The picture arrives through ShowPicture when its download ends, and the success sound
 * does not wait for it.
 */
#include "puzzles/EasterEgg.h"

#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/render/WebTexture.h"
#include "puzzles/KeyboardEntry.h"

#include <algorithm>

using platform::Debug;

namespace {

// The screens' lit look, and the flat one a channel picture is shown with.
constexpr const char* kScreenShader = "Standard";
constexpr const char* kChannelShader = "Unlit";

void PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSonido(name);
}

}  // namespace

void EasterEgg::Start() {
    // Each slot of canales gets a word, even an empty slot, so an index into canal is also the
    // index into canales.
    canal.clear();
    for (const platform::Ref<infoEasterEgg>& channel : canales)
        canal.push_back(channel ? channel->canal : "");
    easterAbiero = false;
    // The material is shared by the scenes, so a picture from an earlier play may be on it.
    if (pantallas) {
        pantallas->SetMainTexture(m_MainTexture.get());
        pantallas->shader = platform::Shader::Find(kScreenShader);
    }
}

void EasterEgg::SacaTeclado() {
    if (GameGestor* game = GameGestor::Instance()) game->SacaTexto("");
    StartCoroutine(UseKeyboard(), "UseKeyboard");
}

platform::Routine EasterEgg::UseKeyboard() {
    // The component may be gone by the time the keyboard closes, so the callback holds a Ref and
    // checks it before use.
    return keyboard_entry::Read([self = platform::Ref<EasterEgg>(this)](const std::string& entry) {
        if (self) self->OnEnterChannelName(entry);
    });
}

void EasterEgg::OnEnterChannelName(const std::string& cual) {
    // Only the typed text is lowered here, not the channel words, so those have to be stored in
    // lower case to be found.
    const std::string entry = keyboard_entry::Lowered(cual);
    // Read leaves the player held; freeing him here covers every outcome, including the early
    // return for a channel already opened.
    keyboard_entry::ReleasePlayer();
    if (easterAbiero) {
        if (GameGestor* game = GameGestor::Instance()) game->SacaTexto("easterusado");
        return;
    }
    const auto found = std::find(canal.begin(), canal.end(), entry);
    if (found == canal.end()) {
        Debug::Log("Hemos fallado");
        WrongPass();
        return;
    }
    // Set before the download starts, so a word typed while the picture is on its way is already
    // refused.
    easterAbiero = true;
    // A match at canal.begin() + 2 gives index 2 and so canales[2].
    const platform::Ref<infoEasterEgg>& channel = canales[static_cast<size_t>(found - canal.begin())];
    // A failed download is logged by the web service and leaves the screens as they were.
    platform::WebTexture::Download(
        channel->urlImg,
        [self = platform::Ref<EasterEgg>(this)](platform::Texture* picture) {
            if (self && picture) self->ShowPicture(picture);
        },
        platform::Ref<platform::Object>(this));
    CompletadoPassword();
}

void EasterEgg::ShowPicture(platform::Texture* picture) {
    m_MainTexture = picture;
    if (!pantallas) return;
    pantallas->SetMainTexture(picture);
    pantallas->shader = platform::Shader::Find(kChannelShader);
}

void EasterEgg::CompletadoPassword() {
    keyboard_entry::ReleasePlayer();
    PlaySound("PuzzleOk");
    gameObject()->SetLayer(0);
}

void EasterEgg::WrongPass() {
    keyboard_entry::ReleasePlayer();
    PlaySound("error");
}

VELMOOR_ASSET(infoEasterEgg, platform::Asset) {
    type.Field("canal", &infoEasterEgg::canal).Field("urlImg", &infoEasterEgg::urlImg);
}

VELMOOR_COMPONENT(EasterEgg, platform::Behaviour) {
    type.Field("canales", &EasterEgg::canales)
        .Field("canal", &EasterEgg::canal)
        .Field("pantallas", &EasterEgg::pantallas)
        .Field("m_MainTexture", &EasterEgg::m_MainTexture)
        .Field("easterAbiero", &EasterEgg::easterAbiero)
        .Operation("SacaTeclado", &EasterEgg::SacaTeclado)
        .Operation("UseKeyboard", &EasterEgg::UseKeyboard)
        .Operation("OnEnterChannelName", &EasterEgg::OnEnterChannelName)
        .Operation("CompletadoPassword", &EasterEgg::CompletadoPassword)
        .Operation("WrongPass", &EasterEgg::WrongPass);
}
