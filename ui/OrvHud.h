#pragma once
// The interaction HUD's base: the level's one HUD (reached through Instance()),
// which draws from the interaction manager's OrvHUDData record every frame and
// never writes it. The HUD object also carries the touch controls, whose buttons
// the player's components look up under it. DefaultHUD is the HUD the game uses.

#include "interaction/InteractionKinds.h"
#include "interaction/OrvHUDData.h"
#include "platform/core/Component.h"

namespace orvane {

class OrvHud : public platform::Behaviour {
public:
    static OrvHud* Instance() { return instance; }

    bool initialized = false;
    // The manager's record, taken every frame; the HUD's own while there is no
    // manager. Never keep it past the frame.
    OrvHUDData* myHUDData = &ownData_;

    void Awake() override;
    void OnDestroy() override;
    // First frame: initialize() (which runs once, whoever calls it first).
    void Start() override { initialize(); }
    // Puts the crouch button on the left or the right edge.
    virtual void MoveCrouch(bool left) = 0;
    virtual void initialize() = 0;
    // Every frame: takes the manager's record and redraws from it.
    void Update() override;
    virtual void updateHUD() = 0;
    virtual void InteractionStateChangeTo(eInteractionState updatedState) = 0;

private:
    OrvHUDData ownData_;
    static OrvHud* instance;
};

}  // namespace orvane
