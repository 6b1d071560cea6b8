#pragma once
// The security door with its pressure panel: the door rises only when the player
// steps on the panel wearing the protective suit, and drops again once he is more
// than kCloseDistance away from it. A screen beside it tells how far the
// exploration has come. The same controller switches the background music on two
// level events and records that the suit was picked up.
//
// Each step makes the panel deaf for kBusySeconds, so standing on it (the body
// touches the panel every frame) answers once, and a step soon after the door
// opened does nothing.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>

namespace platform {
class Animator;
class TextMesh;
}  // namespace platform

class GestorPanel : public platform::Behaviour {
public:
    static constexpr float kBusySeconds = 5.0f;
    static constexpr float kCloseDistance = 6.0f;  // metres from the door

    platform::Ref<platform::TextMesh> panelTxt;     // the information screen
    int32_t stepPanel = 0;                          // the screen's starting step; 0 and 3 greet
    int32_t haveSuite = 0;                          // 1 when the suit is worn; read on the first frame
    platform::Ref<platform::Animator> mDoorSecure;  // told "sube" (open) and "baja" (close)
    bool doorSecureOpen = false;
    bool busy = false;  // a step was taken less than kBusySeconds ago

    // The player's body touched the panel.
    void Pisando();
    // Brings the screen up to date with the exploration.
    void Panel();
    void PickSuite();
    // The carpet maze: its music, and the madness meter starts.
    void ActivaMoqueta();
    void ActivaLobby();
    // Bound by levels, and deliberately empty: the door watch does the closing.
    void CheckCierre() {}
    // The end of a step's deaf time (a timed call).
    void QuitaBusy() { busy = false; }

    void Start() override;

private:
    // Once a frame while the door is open: drops it when the player has walked away.
    platform::Routine VigilaPuerta();
    void ShowOnScreen(const char* term);
    void PlayRelease();
};
