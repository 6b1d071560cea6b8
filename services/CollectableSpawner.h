#pragma once
// The guide path: on each request a marker is copied above the destination and the
// line on the floor is redrawn along the walkable way from the player to it, first a
// second after the request and then twice a second for the rest of the level. Each
// further request adds one more marker and one more refresh, all toward the latest
// destination. The level controller holds it as its path guide.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/render/LineRenderer.h"

#include <vector>

class CollectableSpawner;

// The marker above the destination: gone as soon as any body enters its trigger.
class Collectable : public platform::Behaviour {
public:
    platform::Ref<CollectableSpawner> Spawner;  // the spawner that made it

    void OnTriggerEnter(platform::Collider* other) override;
};

class CollectableSpawner : public platform::Behaviour {
public:
    platform::Ref<Collectable> Destino;             // the marker template
    platform::Ref<platform::Transform> Player;      // path start, found on the first frame
    platform::Ref<platform::LineRenderer> Path;     // off until the first request
    float PathHeightOffset = 0.25f;                 // each point raised this far
    float SpawnHeightOffset = 0.5f;                 // the marker this far above the destination
    platform::Ref<Collectable> ActiveInstance;      // the latest marker
    platform::Ref<platform::GameObject> myDestiny;  // the latest destination

    void Start() override;
    void SpawnNewObject(platform::GameObject* destino);
    // Redraws the line along the mesh to myDestiny; a failed query keeps the last shape.
    void DrawPath();

private:
    platform::NavMeshPath path_;  // reused by every refresh
    std::vector<platform::Vec3> points_;
};
