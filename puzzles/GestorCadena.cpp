/*
 * Start checks the path and sets a repeating timer; on each tick SacaGancho takes a hook from the
 * pool, places it, switches it on and hands it to its route mover. No record is kept here of the
 * hooks already sent.
 */
#include "puzzles/GestorCadena.h"

#include "interaction/BasicRutas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/services/TweenPath.h"
#include "puzzles/ObjectPooler.h"

void GestorCadena::Start() {
    other = GetComponent<platform::TweenPath>();
    if (!other || other->nodes.empty()) {
        platform::Debug::LogError("GestorCadena:: '" + objectName() +
                                  "' needs a TweenPath with at least one node on its object; the line stays "
                                  "still.");
        return;
    }
    nodo = other->pathName;
    // The string names the operation registered below, so the two must change together.
    InvokeRepeating("SacaGancho", inicio, repite);
}

void GestorCadena::SacaGancho() {
    if (!other || other->nodes.empty()) return;
    // Worked out afresh each beat: nodes are local to the path's object, which may have moved.
    pInicial = other->transform()->TransformPoint(other->nodes.front());
    ObjectPooler* pool = ObjectPooler::SharedInstance();
    platform::GameObject* hook = pool ? pool->GetPooledObject(gancho) : nullptr;
    if (!hook) return;
    // Placed while still off, so the hook does not show where its last ride ended.
    hook->transform()->SetPositionAndRotation(pInicial, platform::Rotation::identity());
    hook->SetActive(true);
    if (!DoRuta) return;
    if (BasicRutas* route = hook->GetComponent<BasicRutas>()) {
        // A hook from the shared pool may last have served another line, so the path is named
        // before the ride starts.
        route->nodo = nodo;
        route->DoRuta();
    }
}

VELMOOR_COMPONENT(GestorCadena, platform::Behaviour) {
    type.Field("inicio", &GestorCadena::inicio)
        .Field("repite", &GestorCadena::repite)
        .Field("gancho", &GestorCadena::gancho)
        .Field("DoRuta", &GestorCadena::DoRuta)
        .Field("other", &GestorCadena::other)
        .Field("nodo", &GestorCadena::nodo)
        .Field("pInicial", &GestorCadena::pInicial)
        .Operation("SacaGancho", &GestorCadena::SacaGancho);
}
