#pragma once
// Stand-ins for the game classes whose behaviour is still to come, the one way every
// suite gets them. They only record what they are asked.
//
// A class not written yet has a stand-in registered under its own name with the
// seams' members (player/RegisteredSeams.h). A class whose interface has landed
// before its behaviour has a stand-in derived from it instead, registered under a
// name of its own: the seams find it as that class (a derived type) and reach its
// recording operations, which hide the class's own. Once the behaviour lands, the
// tests move to the class and its stand-in goes.

#include "game_flow/GameGestor.h"
#include "input/TouchActions.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "services/InstanceADS.h"

#include <functional>
#include <string>
#include <vector>

namespace standin {

// The rewards service. `onRequest` plays the part of the video (granting the reward
// at once, say).
class GrantingInstanceADS : public InstanceADS {
public:
    std::function<void(int kind)> onRequest;
    void PideVideoRew(int32_t kind) {
        tipoVideo = kind;
        if (onRequest) onRequest(kind);
    }
};

// The enemy director: by default no entity has the player in sight.
class GestorIA : public platform::Behaviour {
public:
    bool mePuedoEsconde = true;
    bool escondidoVisto = false;
    int armed = 0;    // ActivaEstados calls
    int removed = 0;  // RemoveSmiler calls
    void ActivaEstados() { ++armed; }
    void RemoveSmiler() { ++removed; }
};

// The touch HUD, on the HUD object.
class RecordingTouchActions : public TouchActions {
public:
    std::vector<bool> sentados;
    void Sentados(bool estado) { sentados.push_back(estado); }
};

// The game controller's hint line.
class RecordingGameGestor : public GameGestor {
public:
    std::vector<std::string> hints;
    void SacaTexto(const std::string& cual) { hints.push_back(cual); }
};

// The guide-path spawner: the level object it was last asked to lead to.
class CollectableSpawner : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> destino;
    void SpawnNewObject(platform::GameObject* target) { destino = target; }
};

// The in-game menu.
class OrvMenu : public platform::Behaviour {
public:
    bool menuActive = false;
    void activateMenu() { menuActive = true; }
    void deactivateMenu() { menuActive = false; }
};

}  // namespace standin
