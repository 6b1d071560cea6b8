/*
 * Fills the pool on enabling and lends copies out by tag. Lending leaves no mark on a copy: it
 * counts as free until the taker switches it on, so asking twice before that returns the same
 * object.
 */
#include "puzzles/ObjectPooler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

ObjectPooler* ObjectPooler::sharedInstance = nullptr;

void ObjectPooler::Awake() {
    sharedInstance = this;
}

void ObjectPooler::OnDestroy() {
    // A newer pool may already have taken the place; an older one being destroyed must not clear
    // it.
    if (sharedInstance == this) sharedInstance = nullptr;
}

void ObjectPooler::OnEnable() {
    pooledObjects.clear();
    for (const ObjectPoolItem& item : itemsToPool) {
        if (!item.objectToPool) {
            platform::Debug::LogWarning("ObjectPooler:: '" + objectName() +
                                        "' has an item without a template; give it objectToPool.");
            continue;
        }
        for (int32_t i = 0; i < item.amountToPool; ++i) MakeCopy(item);
    }
}

platform::GameObject* ObjectPooler::GetPooledObject(std::string_view tag) {
    for (const platform::Ref<platform::GameObject>& pooled : pooledObjects)
        if (pooled && !pooled->activeInHierarchy() && pooled->CompareTag(tag)) return pooled.get();
    // Reached when no copy is free. An item that may not expand is passed over, so a later item
    // with the same tag can still supply the copy.
    for (const ObjectPoolItem& item : itemsToPool)
        if (item.objectToPool && item.objectToPool->CompareTag(tag) && item.shouldExpand)
            return MakeCopy(item);
    return nullptr;
}

platform::GameObject* ObjectPooler::MakeCopy(const ObjectPoolItem& item) {
    platform::GameObject* copy = platform::Instantiate(*item.objectToPool);
    // Switched off at once, so the copy counts as free.
    copy->SetActive(false);
    pooledObjects.emplace_back(copy);
    return copy;
}

VELMOOR_RECORD(ObjectPoolItem) {
    type.Field("objectToPool", &ObjectPoolItem::objectToPool)
        .Field("amountToPool", &ObjectPoolItem::amountToPool)
        .Field("shouldExpand", &ObjectPoolItem::shouldExpand);
}

VELMOOR_COMPONENT(ObjectPooler, platform::Behaviour) {
    type.Field("itemsToPool", &ObjectPooler::itemsToPool)
        .Field("pooledObjects", &ObjectPooler::pooledObjects);
}
