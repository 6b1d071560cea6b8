/*
 * Keeps one live director that spawns, re-arms and removes the level's entities. ActivaEstados is
 * the entry point: once the game has started with an entity dropped, it only puts the known
 * controllers back in their default state; otherwise it may spawn, choosing the kind by level
 * number. Both Spawn forms end in the one that stores the object and controller, hands over the
 * route and enters the default state. The dropped flag ties these calls together and is not
 * cleared here.
 */
#include "ai/GestorIA.h"

#include "ai/State.h"
#include "ai/StateController.h"
#include "game_flow/LoadLevelScript.h"
#include "map/MapManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/OrviPlayer.h"

#include <string>

using platform::Debug;

GestorIA* GestorIA::instance = nullptr;

namespace {

// The level numbers the director knows (the loader's `nivel`).
constexpr int kMainArea = 0;
constexpr int kSecondLevel = 37;
constexpr int kWindowLevel = 188;
constexpr int kFunLevel = 277;

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

// The first director keeps the slot; a later one destroys its whole game object, not just this
// component.
void GestorIA::Awake() {
    if (instance && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void GestorIA::Start() {
    mePuedoEsconde = true;
}

void GestorIA::OnDestroy() {
    // Only the holder clears the slot, so the end of a duplicate leaves the live director
    // reachable.
    if (instance == this) instance = nullptr;
}

void GestorIA::Spawn(platform::GameObject* spawned, platform::Ref<platform::GameObject>& object,
                     platform::Ref<StateController>& controller) {
    dropped = true;
    object = spawned;
    // The controller may sit below the root of the template. Without one, the object is still
    // stored but gets no route and no state.
    controller = spawned ? spawned->GetComponentInChildren<StateController>() : nullptr;
    if (!controller) return;
    // The route goes in before the default state, so that state has its points from the start.
    controller->WayPointBase = wayPointList;
    controller->StateDefault();
}

void GestorIA::Spawn(const platform::TemplateRef& entity, platform::Ref<platform::GameObject>& object,
                     platform::Ref<StateController>& controller) {
    Spawn(entity.Instantiate(transform()->position(), transform()->rotation()), object, controller);
}

void GestorIA::ActivaEstados() {
    const LoadLevelScript* loader = LoadLevelScript::Instance();
    if (loader && loader->gameStarted && dropped) {
        Debug::Log(std::string("Ya tiene que haber dropped") + BoolText(dropped));
        if (Controllers) Controllers->StateDefault();
        // The second pair is optional: in the code below it is filled only when the main area's
        // extra draw succeeds.
        if (clone2 && Controllers2) Controllers2->StateDefault();
        return;
    }
    // Without a loader the level counts as 0, which is kMainArea, so the main area's spawn
    // applies.
    const int nivel = loader ? loader->nivel : 0;
    Debug::Log("Nivel" + std::to_string(nivel));
    // In test mode `clone` names the template to spawn, whatever the level.
    if (testing && clone) {
        platform::GameObject* copy =
            platform::Instantiate(*clone, transform()->position(), transform()->rotation());
        // A copy of an inactive template is inactive too, so it is switched on before Spawn starts
        // its state.
        copy->SetActive(true);
        // clone is both the source and the target: it is copied first, then Spawn overwrites it
        // with the copy. Spawn also sets dropped, so the switch below is skipped in this call.
        Spawn(copy, clone, Controllers);
    }
    // The test spawn sits above this check, so it works even where DropEntity is false.
    if (!DropEntity) return;
    if (!dropped) {
        switch (nivel) {
            case kMainArea:
                Spawn(Faceling, clone, Controllers);
                Debug::Log("Tenbemos faceling");
                // A draw of 6 adds a second entity. It goes into clone2 and Controllers2, so
                // RemoveSmiler, which handles the first pair, leaves it in place.
                if (platform::Random::Range(0, 10) == 6) {
                    Spawn(Smiler, clone2, Controllers2);
                    Debug::Log("Tenbemos Smiler");
                }
                break;
            case kFunLevel:
                Spawn(PartyGoer, clone, Controllers);
                Debug::Log("Tenbemos PartyGoer");
                break;
            case kSecondLevel:
                Spawn(Smiler, clone, Controllers);
                Debug::Log("Tenbemos Smiler");
                break;
            case kWindowLevel:
                Spawn(Faceling, clone, Controllers);
                Debug::Log("Tenbemos Faceling");
                break;
            // Other level numbers spawn nothing and leave dropped false, so a later call goes
            // through the switch again.
            default:
                break;
        }
    } else if (clone) {
        // Reached when an entity exists but the early return did not apply: the game has not
        // started, there is no loader, or the test spawn has just run.
        Debug::Log("There is a dropped");
        if (Controllers) {
            Controllers->WayPointBase = wayPointList;
            Controllers->StateDefault();
        }
    }
}

// Moves the first entity to StCinema while its agent and object are still active, then disables
// the agent and hides the object. dropped stays true, so outside test mode a later ActivaEstados
// spawns no replacement.
void GestorIA::RemoveSmiler() {
    if (!dropped) return;
    if (Controllers) {
        Controllers->TransitionToState(Controllers->StCinema.get());
        if (Controllers->agent) Controllers->agent->SetEnabled(false);
    }
    if (clone) clone->SetActive(false);
}

void GestorIA::HideMap() {
    // Does nothing when myMap is unset or its object carries no MapManager.
    if (MapManager* map = myMap ? myMap->GetComponent<MapManager>() : nullptr) map->CloseMap();
}

// Takes a snapshot: posInvestiga stays where the player stood at the call, and keeps its old value
// when there is no player.
void GestorIA::Investigando() {
    if (const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance())
        posInvestiga = player->transform()->position();
}

// clone is exposed as a field because test mode expects content to put its template there before
// ActivaEstados runs.
VELMOOR_COMPONENT(GestorIA, platform::Behaviour) {
    type.Field("wayPointList", &GestorIA::wayPointList)
        .Field("mePuedoEsconde", &GestorIA::mePuedoEsconde)
        .Field("escondidoVisto", &GestorIA::escondidoVisto)
        .Field("destinoHide", &GestorIA::destinoHide)
        .Field("posInvestiga", &GestorIA::posInvestiga)
        .Field("myMap", &GestorIA::myMap)
        .Field("Faceling", &GestorIA::Faceling)
        .Field("Smiler", &GestorIA::Smiler)
        .Field("PartyGoer", &GestorIA::PartyGoer)
        .Field("clone", &GestorIA::clone)
        .Field("clone2", &GestorIA::clone2)
        .Field("Controllers", &GestorIA::Controllers)
        .Field("Controllers2", &GestorIA::Controllers2)
        .Field("DropEntity", &GestorIA::DropEntity)
        .Field("dropped", &GestorIA::dropped)
        .Field("testing", &GestorIA::testing)
        .Operation("ActivaEstados", &GestorIA::ActivaEstados)
        .Operation("RemoveSmiler", &GestorIA::RemoveSmiler)
        .Operation("HideMap", &GestorIA::HideMap)
        .Operation("persiguiendo", &GestorIA::persiguiendo)
        .Operation("Investigando", &GestorIA::Investigando)
        .Operation("Pierden", &GestorIA::Pierden);
}
