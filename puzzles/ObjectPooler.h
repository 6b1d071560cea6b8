#pragma once
// The level's shared pool of reusable objects, found by tag: what hooks, hanging
// pieces and the like are taken from instead of being made and destroyed. An object
// is free while it is switched off (in the hierarchy); whoever takes one switches it
// on, and gives it back by switching it off.
//
// Each item copies a template object kept switched off in the scene; the template's
// tag is the key the copies are asked for by.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

struct ObjectPoolItem {
    platform::Ref<platform::GameObject> objectToPool;  // the template
    int32_t amountToPool = 0;                          // copies made in advance
    bool shouldExpand = true;                          // more copies may be made on demand
};

class ObjectPooler : public platform::Behaviour {
public:
    // The pool everybody uses: the last one created.
    static ObjectPooler* SharedInstance() { return sharedInstance; }

    std::vector<ObjectPoolItem> itemsToPool;
    std::vector<platform::Ref<platform::GameObject>> pooledObjects;

    // A free object with the tag, a new copy when every one is taken and its item may
    // grow, or nullptr.
    platform::GameObject* GetPooledObject(std::string_view tag);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::GameObject* MakeCopy(const ObjectPoolItem& item);

    static ObjectPooler* sharedInstance;
};
