/*
 * Sets up a hub door in two stages and sends the player to its level when it is used. Start finds
 * the activatable and writes the number; OnEnableLate, a second later, sets the prompt and, for a
 * finished or hand-opened door, the open look. DoorHub looks doorLevel up in the loader's level
 * table and asks the loader for the matching scene.
 */
#include "game_flow/GestorDoorHub.h"

#include "ai/GestorIA.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/Mesh.h"
#include "platform/services/Localization.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/TextMesh.h"

#include <string>

using platform::Debug;

void GestorDoorHub::Start() {
    // The lookup replaces whatever myDoor held from the level content.
    myDoor = GetComponent<orvane::OrvInteraccionActivar>();
    if (!myDoor)
        Debug::LogWarning("GestorDoorHub:: '" + objectName() +
                          "' has no OrvInteraccionActivar; the door cannot be used. Add one to the door.");
    if (numDoor) numDoor->text = std::to_string(doorLevel);
    Invoke("OnEnableLate", 1.0f);
}

void GestorDoorHub::OnEnableLate() {
    if (doorLevel == kUnnumberedDoor) {
        if (myDoor) myDoor->setInteractionString(msgDoorUnlock);
        if (numDoor) numDoor->text = "??";
    } else if (myDoor) {
        // Door 7 gets the translation of "msgLevl" with "7" joined on directly, so any space
        // between them must come from the translated text.
        myDoor->setInteractionString(platform::Localization::Translate("msgLevl") +
                                     std::to_string(doorLevel));
    }
    // A finished level leaves its key in the store, whatever its value.
    if (!platform::PlayerPrefs::HasKey(StoredKeys::LevelKey(doorLevel)) && !manualopen) return;
    Debug::Log("puerta  Salvada");
    if (meshExit) meshExit->mesh = Open;
    // From here the door no longer asks for an inventory item; a door that left at the return
    // above keeps its requirement and its mesh.
    if (myDoor) myDoor->requiereObjetoInventario = false;
}

void GestorDoorHub::DoorHub() {
    for (const LoadLevelScript::Level& level : LoadLevelScript::kLevels) {
        // The first matching row wins. A number with no row in the table falls out of the loop,
        // and nothing happens.
        if (level.nivel != doorLevel) continue;
        LoadLevelScript* loader = LoadLevelScript::Instance();
        if (!loader) {
            Debug::LogWarning("GestorDoorHub:: no level loader in the game; door " +
                              std::to_string(doorLevel) +
                              " leads nowhere. Start the game from the Loading scene.");
            return;
        }
        // Cleared before the load is requested, so a trip through a hub door carries no pending
        // good ending.
        loader->haveGoodEnding = false;
        loader->LoadMainMenu(std::string(level.scene));
        if (GestorIA* director = GestorIA::Instance()) director->RemoveSmiler();
        return;
    }
}

VELMOOR_COMPONENT(GestorDoorHub, platform::Behaviour) {
    type.Field("msgDoor", &GestorDoorHub::msgDoor)
        .Field("msgDoorUnlock", &GestorDoorHub::msgDoorUnlock)
        .Field("doorLevel", &GestorDoorHub::doorLevel)
        .Field("myDoor", &GestorDoorHub::myDoor)
        .Field("meshExit", &GestorDoorHub::meshExit)
        .Field("Open", &GestorDoorHub::Open)
        .Field("numDoor", &GestorDoorHub::numDoor)
        .Field("manualopen", &GestorDoorHub::manualopen)
        .Operation("DoorHub", &GestorDoorHub::DoorHub)
        .Operation("OnEnableLate", &GestorDoorHub::OnEnableLate);
}
