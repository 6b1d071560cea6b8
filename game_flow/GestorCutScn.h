#pragma once
// Starts the level's short forced-look cutscenes from its trigger zones, on the object
// they name (which carries the forced-look component). Each kind plays once per
// stretch of play: the game controller clears the played flag when play resumes or a
// cutscene ends.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ForceLookMe;
namespace platform {
class GameObject;
}

class GestorCutScn : public platform::Behaviour {
public:
    bool cutsceneHasPlayed = false;
    platform::Ref<ForceLookMe> puntoCutscene;  // level content, read by nothing
    platform::Ref<ForceLookMe> puntoPadres;    // level content, read by nothing

    void startMyCutscene(platform::GameObject* lookMe);
    // The longer look at what made a noise.
    void CutsceneRuidoso(platform::GameObject* lookMe);
    // Only while no entity sees the player; repeats, and keeps the camera's rotation.
    void CutSceneFast(platform::GameObject* lookMe);
    // Only while no entity sees the player, once.
    void CutSceneBreve(platform::GameObject* lookMe);
    void FlashColor();

private:
    void Look(platform::GameObject* lookMe, float gazeSeconds, float lerpFactor, float delaySeconds);
    // Logs the guard's inputs and says whether no entity has the player in sight.
    bool PlayerUnseen() const;
};
