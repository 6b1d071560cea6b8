#pragma once
// The level's enemy director: it spawns the level's entity (which kind depends on
// the level), re-arms the entities at level start and after a continue, removes the
// spawned one when it loses the player, and holds the level-wide hiding flags that
// the sight decisions and the hiding places share.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneFile.h"
#include "platform/math/Math.h"

#include <vector>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class StateController;

class GestorIA : public platform::Behaviour {
public:
    static GestorIA* Instance() { return instance; }

    std::vector<platform::Ref<platform::Transform>> wayPointList;  // every spawned entity's route
    bool mePuedoEsconde = false;       // no entity has the player in sight: hiding works
    bool escondidoVisto = false;       // the player was seen entering a hiding place
    platform::Vec3 destinoHide{0.0f};  // that hiding place's "seen" point
    platform::Vec3 posInvestiga{0.0f};
    platform::Ref<platform::GameObject> myMap;  // the level's map manager, closed at the kill
    // The templates spawned by kind; content/templates/ holds one of each name.
    platform::TemplateRef Faceling{"Faceling"}, Smiler{"Smiler"}, PartyGoer{"PartyGoer"};
    platform::Ref<platform::GameObject> clone, clone2;  // first and second spawned entity
    platform::Ref<StateController> Controllers, Controllers2;
    bool DropEntity = false;  // this level spawns an entity
    bool dropped = false;     // an entity has been spawned; stays set for the scene's life
    bool testing = false;     // clone holds a template spawned whatever the level

    void ActivaEstados();
    void RemoveSmiler();
    void HideMap();
    bool persiguiendo() { return mePuedoEsconde; }
    void Investigando();
    void Pierden() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Stores a spawned entity as `object` with its controller, gives it the route
    // and puts it in its default state.
    void Spawn(platform::GameObject* spawned, platform::Ref<platform::GameObject>& object,
               platform::Ref<StateController>& controller);
    void Spawn(const platform::TemplateRef& entity, platform::Ref<platform::GameObject>& object,
               platform::Ref<StateController>& controller);

    static GestorIA* instance;
};
