#pragma once
// The typed entry shared by the keypad and the television: the player is held
// still while the on-screen keyboard is open, and whatever it holds when it goes
// away (finished, cancelled or focus lost alike) is handed on to be judged.

#include "platform/core/Routine.h"

#include <functional>
#include <string>

namespace keyboard_entry {

// Holds the player still (the interaction manager's cutscene mode).
void SuspendPlayer();
void ReleasePlayer();
// Opens the keyboard empty, then waits a frame at a time until it is gone and
// passes its text to `judge`.
platform::Routine Read(std::function<void(const std::string&)> judge);
// Entries are compared in lower case.
std::string Lowered(std::string entry);

}  // namespace keyboard_entry
