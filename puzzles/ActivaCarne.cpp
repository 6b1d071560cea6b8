/*
 * Runs once per enable: fetches a piece by its tag from the shared pool, stops its physics, then
 * poses and parents it, ending early when there is no pool or no free piece.
 */
#include "puzzles/ActivaCarne.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "puzzles/ObjectPooler.h"

void ActivaCarne::OnEnable() {
    ObjectPooler* pool = ObjectPooler::SharedInstance();
    if (!pool) {
        platform::Debug::LogWarning("ActivaCarne:: '" + objectName() +
                                    "' found no object pool; put an ObjectPooler before it in the scene.");
        return;
    }
    platform::GameObject* piece = pool->GetPooledObject(trozoCarne);
    if (!piece) return;
    piece->SetActive(true);
    // A kinematic body without gravity stays where its transform is put; a live one would fall
    // away from the hanging point. A piece with no body is hung just the same.
    if (platform::Rigidbody* body = piece->GetComponent<platform::Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    const platform::Transform* point = pInicial ? pInicial.get() : transform();
    piece->transform()->SetPositionAndRotation(point->position(), point->rotation());
    piece->transform()->SetParent(transform());
}

VELMOOR_COMPONENT(ActivaCarne, platform::Behaviour) {
    type.Field("pInicial", &ActivaCarne::pInicial).Field("trozoCarne", &ActivaCarne::trozoCarne);
}
