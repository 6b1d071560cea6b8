#pragma once
// A box or upright cylinder that, while enabled with `carving`, cuts its shape out
// of the navigation mesh (agents path around it, and a path through a gap it fills
// becomes partial). It follows its object: moving or turning it further than
// `carvingMoveThreshold` carves again. Boxes turn about the vertical axis only.
// Changes reach the mesh on the next navigation update.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

namespace nav_detail {
struct ObstacleSlot;
class NavWorld;
}  // namespace nav_detail

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public Behaviour {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vec3 center{0.0f};    // local space
    Vec3 size{1.0f};      // box, local space (scaled by the object)
    float radius = 0.5f;  // capsule
    float height = 2.0f;  // capsule
    bool carving = false;
    float carvingMoveThreshold = 0.1f;  // metres (and about 5 degrees of turn)

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class nav_detail::NavWorld;
    nav_detail::ObstacleSlot* slot_ = nullptr;
};

}  // namespace platform
