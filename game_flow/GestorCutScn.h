#pragma once
// Starts the level's short forced-look cutscenes from its trigger zones. Each kind
// plays once per stretch of play: the game controller clears the played flag when
// play resumes or a cutscene ends.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ForceLookMe;

class GestorCutScn : public platform::Behaviour {
public:
    bool cutsceneHasPlayed = false;
    platform::Ref<ForceLookMe> puntoCutscene;  // level content, read by nothing
    platform::Ref<ForceLookMe> puntoPadres;    // level content, read by nothing

    void startMyCutscene(ForceLookMe* lookMe);
    // The longer look at what made a noise.
    void CutsceneRuidoso(ForceLookMe* lookMe);
    // Only while no entity sees the player; repeats, and keeps the camera's rotation.
    void CutSceneFast(ForceLookMe* lookMe);
    // Only while no entity sees the player, once.
    void CutSceneBreve(ForceLookMe* lookMe);
    void FlashColor();

private:
    void Look(ForceLookMe* lookMe, float gazeSeconds, float lerpFactor, float delaySeconds);
    // Logs the guard's inputs and says whether no entity has the player in sight.
    bool PlayerUnseen() const;
};
