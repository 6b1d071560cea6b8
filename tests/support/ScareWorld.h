#pragma once
// A small level where the game controller can take the player away: the floor, the
// player with his camera rig and interaction core from their templates, the touch
// HUD and the overlay (hint line, black panel, continue window) from the level's
// templates, the sound manager with recorded audio and the game controller with its
// references taken, in play. Frames are 1/64 s, so the scares' steps land on known
// frames.

#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>

class GameGestor;
class MenuHUD;

namespace velmoor_test {

class ScareWorld : public EngineTest {
public:
    static constexpr double kFrame = 1.0 / 64.0;

protected:
    ScareWorld();

    void Run(double seconds);
    // Whether the log has a line that is exactly `line`, and where the first is.
    bool Logged(const std::string& line) const { return LineIndex(line) >= 0; }
    int LineIndex(const std::string& line) const;
    // The continue window is offered.
    bool DeathDeclared() const { return Logged("Ofrece revive"); }
    float OverlayAlpha() const;
    bool Suspended() const;
    // The hint line as shown, empty when hidden.
    std::string HintShown() const;

    platform::RecordingAudioBackend* record = nullptr;
    std::unique_ptr<PlayerRig> rig;
    GameGestor* game = nullptr;
    MenuHUD* menu = nullptr;
};

}  // namespace velmoor_test
