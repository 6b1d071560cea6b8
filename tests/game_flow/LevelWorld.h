#pragma once
// A small level scene built round the game's own level core (the "LevelCore"
// template with the player, input, event system, pause menu and interaction core
// it makes), with the level loader alive in the persistent scene. The HUD and the
// overlay are small test templates of their own: a HUD with the guide-path button
// and the madness picture, an overlay with the skip button and the black panel.
// The scene has a start point with three checkpoints, three exit doors (each with
// a second child for the guide path), two red doors, the intro and good-ending
// cinematics over the content's intro timeline, the main menu, the flashlight, the
// map viewer, the enemy director and the guide-path spawner. The scene sets the
// controller's skip button too, which the overlay's replaces once the overlay is up.

#include "ai/GestorIA.h"
#include "game_flow/GestorCasa.h"
#include "game_flow/LoadLevelScript.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "services/CollectableSpawner.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace velmoor_test {

// A level controller that notes what the level core had made and readied by the
// time it handed over.
class LevelProbe : public GestorMapa {
public:
    std::vector<std::string> rootsAtOpening;  // the scene's root objects, in creation order
    bool cameraReady = false;                 // the camera had taken the player
    bool hudReady = false;
    bool managerReady = false;  // the interaction manager was initialized
    int openings = 0;
    void InicioCasa() override;
};

struct LevelScene {
    std::string name = "Nivel2";
    bool randomRedDoor = false;
    bool exits = true;
    // The level controller the level core hands over to: "levelCore" (its own
    // GestorCasa) or "probe" (a LevelProbe).
    std::string levelController = "levelCore";
};

class LevelWorld : public EngineTest {
protected:
    // Frames of 1/64 s, so delays land on known frames.
    static constexpr double kFrame = 1.0 / 64.0;

    // `smallHudAndOverlay` false keeps the game's own HUD and overlay, for the game's
    // own level scenes.
    explicit LevelWorld(bool smallHudAndOverlay = true);
    ~LevelWorld() override;

    // Writes the scene and loads it at once, with the loader's level number set as
    // its request would set it.
    void Load(const LevelScene& scene);
    void Load(const std::string& name) { Load(LevelScene{name}); }
    // Writes the scene file only.
    void Write(const LevelScene& scene);
    void Step(int frames) { engine->RunFrames(frames, kFrame); }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

    platform::GameObject* Object(const char* name) const;
    int Plays(const char* group) const;
    // The exit doors that are active.
    int ActiveExits() const;

    LoadLevelScript* loader = nullptr;
    platform::RecordingAudioBackend* record = nullptr;
    GestorCasa* casa = nullptr;
    GestorIA* director = nullptr;
    CollectableSpawner* spawner = nullptr;
};

}  // namespace velmoor_test
