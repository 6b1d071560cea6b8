/*
 * Draws a guide line from the player to a requested destination and places a marker above it.
 * SpawnNewObject stores the destination and starts a timer, and each tick runs DrawPath, which
 * asks the navigation mesh for a route and hands its raised corners to the line renderer. The
 * destination is read afresh on every tick, so a later request also redirects the timers already
 * running.
 */
#include "services/CollectableSpawner.h"

#include "platform/core/Reflection.h"
#include "player/OrviPlayer.h"

using platform::Vec3;

namespace {
constexpr float kFirstDrawDelay = 1.0f;  // seconds after the request
constexpr float kRefreshPeriod = 0.5f;
}  // namespace

void Collectable::OnTriggerEnter(platform::Collider*) {
    platform::Destroy(gameObject());
}

void CollectableSpawner::Start() {
    if (const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance()) Player = player->transform();
}

void CollectableSpawner::SpawnNewObject(platform::GameObject* destino) {
    if (Path) Path->SetEnabled(true);
    myDestiny = destino;
    if (Destino && destino) {
        // With the default offset of 0.5, a destination at height 1.0 gets its marker at 1.5.
        const Vec3 above = destino->transform()->position() + platform::Vectors::up * SpawnHeightOffset;
        platform::GameObject* copy = platform::Instantiate(*Destino->gameObject(), above,
                                                           platform::Rotation::Euler(90.0f, 0.0f, 0.0f));
        ActiveInstance = copy->GetComponent<Collectable>();
        if (ActiveInstance) ActiveInstance->Spawner = this;
    }
    // The timer names DrawPath by string, so renaming the method means changing this text too.
    InvokeRepeating("DrawPath", kFirstDrawDelay, kRefreshPeriod);
}

void CollectableSpawner::DrawPath() {
    // A tick with no line, player or destination does nothing, but the timer keeps running and a
    // later tick can still draw.
    if (!Path || !Player || !myDestiny) return;
    if (!platform::NavMesh::CalculatePath(Player->position(), myDestiny->transform()->position(),
                                          platform::NavMesh::kAllAreas, path_))
        return;
    // Cleared only after the query has succeeded, since the points are rebuilt from the new
    // corners.
    points_.clear();
    for (const Vec3& corner : path_.corners)
        points_.push_back(corner + platform::Vectors::up * PathHeightOffset);
    Path->SetPositions(points_);
}

VELMOOR_COMPONENT(Collectable, platform::Behaviour) {
    type.Field("Spawner", &Collectable::Spawner);
}

VELMOOR_COMPONENT(CollectableSpawner, platform::Behaviour) {
    type.Field("Destino", &CollectableSpawner::Destino)
        .Field("Player", &CollectableSpawner::Player)
        .Field("Path", &CollectableSpawner::Path)
        .Field("PathHeightOffset", &CollectableSpawner::PathHeightOffset)
        .Field("SpawnHeightOffset", &CollectableSpawner::SpawnHeightOffset)
        .Field("ActiveInstance", &CollectableSpawner::ActiveInstance)
        .Field("myDestiny", &CollectableSpawner::myDestiny)
        .Operation("SpawnNewObject", &CollectableSpawner::SpawnNewObject)
        .Operation("DrawPath", &CollectableSpawner::DrawPath);
}
