/*
 * Lends the player's hands to the on-screen keyboard and passes on what was typed. Read holds the
 * player but does not release him: the judge has to call ReleasePlayer.
 */
#include "puzzles/KeyboardEntry.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/ui/OnScreenKeyboard.h"

#include <cctype>

using platform::OnScreenKeyboard;

namespace keyboard_entry {

void SuspendPlayer() {
    if (orvane::InteractionManagerScript* manager = orvane::InteractionManagerScript::Instance())
        manager->BeginCutscene(false);
}

void ReleasePlayer() {
    if (orvane::InteractionManagerScript* manager = orvane::InteractionManagerScript::Instance())
        manager->EndCutscene(false);
}

platform::Routine Read(std::function<void(const std::string&)> judge) {
    SuspendPlayer();
    OnScreenKeyboard* keyboard = OnScreenKeyboard::Open("", OnScreenKeyboard::KeyboardType::Default,
                                                        /*autocorrection=*/false, /*multiline=*/false,
                                                        /*secure=*/false);
    while (OnScreenKeyboard::visible()) co_await platform::NextFrame{};
    // Read only once the keyboard is gone, so the judge gets the final text.
    judge(keyboard->text());
}

std::string Lowered(std::string entry) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char may
    // hold.
    for (char& c : entry) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return entry;
}

}  // namespace keyboard_entry
