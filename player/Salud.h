#pragma once
// The player's two meters, on the player object next to the movement controller: a
// stamina meter that empties while the run toggle is on and refills at twice that
// speed while walking, and a madness meter that, once started in a level, empties
// slowly, drives the screen glitch harder below half and kills the player when it is
// nearly empty. Milk (the stored key milQty) refills both. It also owns the common
// death entry of every death source, and counts the deaths of the scene.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class GlitchEffect;

namespace orvane {

class ControlPlayer;
class OrviPlayer;

class Salud : public platform::Behaviour {
public:
    platform::Ref<platform::Image> imgSpeed;  // the HUD speed button's image; its fill is the stamina
    platform::Ref<platform::Image>
        imgSanity;  // the HUD sanity picture; its fill is the madness meter (1 sane)
    platform::Ref<platform::Button> btnSpeed;  // the HUD run button
    bool corriendo = false;                    // the run toggle
    bool sanitiendo = false;                   // the madness meter may run; set on the first frame
    float waitTimeSpeed = 30.0f;               // seconds of running that empty a full stamina meter
    float waitMadness = 10.0f;                 // the madness meter loses 0.1 / waitMadness per second
    bool firstMilk = false;                    // set by level data: the milk lore hint is skipped once
    bool muriendo = false;                     // held; the dying flag in use is OrviPlayer::muriendo
    platform::Ref<OrviPlayer> mIndPlayer;      // the player marker on the same object
    platform::Ref<ControlPlayer> mCtrlPlayer;  // the movement controller on the same object
    int32_t vidas = 0;                         // deaths in this scene
    platform::Ref<platform::Button> btnMilk;   // the HUD milk button
    platform::Ref<platform::Text> qtMilk;      // shows milQty
    int32_t milQty = 0;                        // milk carried; mirrors the stored key milQty
    bool esperaStats = true;                   // madness not started yet in this level
    platform::Ref<GlitchEffect> mindGlich;     // the camera's screen glitch
    bool canRun = true;                        // stamina left
    bool canCrazy = false;                     // a stagger is asked for
    bool disableCrazy = false;                 // the stagger cooldown is on
    bool calledInvoke = false;                 // a cooldown is already scheduled

    void ActivaMadness();
    void EmpiezaMadness();
    void SacoFrase();
    // Drinks a milk, if there is one.
    void RellenaMadness();
    // Both meters full, the run off and the glitch cleared.
    void SecureRellena();
    void PickMilk();
    void SoloMilk();
    // The HUD run button: toggles running while there is stamina.
    void Correr();
    void SanityCrazy();
    void DisableCrazy();
    void EnableCrazy();
    // Death by madness.
    void CustomDead();
    void FinMadness();
    // The common death entry.
    void MueroRestart();
    void updateInfo();

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    // A meter is the fill of its HUD image (0 to 1), as the HUD shows it; without
    // the image it keeps its value here, so the rules play the same with no HUD.
    struct Meter {
        float value = 1.0f;
        float Get(const platform::Image* image) const;
        void Set(platform::Image* image, float fill);
    };

    // The dying routine: the sound "dying", 2.2 s, crouching allowed again.
    platform::Routine Die();
    void TakeHudButtons();
    void ShowMilkCount();
    // One frame of the stamina meter and the run toggle it allows.
    void StaminaStep(float dt);
    // One frame of the madness meter, which kills the player when nearly empty.
    void MadnessStep(float dt);

    Meter stamina_;
    Meter sanity_;
};

}  // namespace orvane
