#pragma once
// The door-code puzzle: a four-character code made up at every level start, shown
// by the HUD's card button once the player holds the code card, and typed at a
// computer. The right code opens the red door, switches the portals on and is
// remembered; the keypad also knows one easter word, which only sets a flag.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Animator;
class Button;
class GameObject;
class TextMesh;
}  // namespace platform

class CogePassword : public platform::Behaviour {
public:
    static constexpr std::string_view glyphs = "2916bcemr";
    static constexpr int Max_Letters = 4;
    static constexpr std::string_view kEasterWord = "quilm";

    std::string fraseBuena;                                   // this play's code
    int opened = 0;                                           // the stored key, read at level start
    bool testing = false;                                     // show the code in the world from the start
    platform::Ref<platform::TextMesh> Chivato;                // the world text that gives the code away
    platform::Ref<platform::TextMesh> Ordenador;              // the computer's screen, kept blank
    std::string siPass, noPAss;                               // sounds of a right and a wrong code
    std::vector<platform::Ref<platform::GameObject>> portal;  // switched on by the right code
    platform::Ref<platform::Animator> doorRed;                // told "Open" by the right code
    platform::Ref<platform::Button> btnCode;                  // the HUD's card button
    bool tengocode = false;                                   // the player holds the code card
    bool easterAbiero = false;                                // the easter word was typed in this play

    void Start() override;
    void Update() override;

    void CogeCode();
    void SacaTeclado();
    platform::Routine UseKeyboard();
    void OnEnterChannelName(const std::string& cual);
    void CompletadoPassword();
    void WrongPass();
    void IntroduceUSB();
    // One second after the start: the card button shows the code when pressed.
    void HookCardButton();

private:
    void ShowCode();
    platform::Routine HoldForUsb();
};
