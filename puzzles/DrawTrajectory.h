#pragma once
// The dotted flight path shown while a throw is aimed: where a body pushed by a
// force for one physics step flies under gravity until it is back at the height it
// started from. One per level; the aiming components reach the last one created.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

namespace platform {
class LineRenderer;
class Rigidbody;
}  // namespace platform

class DrawTrajectory : public platform::Behaviour {
public:
    static DrawTrajectory* Instance() { return instance; }

    int32_t _lineSegmentCount = 20;
    std::vector<platform::Vec3> _linePoints;
    platform::Ref<platform::LineRenderer> _lineRenderer;  // this object's own unless set

    // The path of `rigidBody` pushed by `forceVector` (newtons, for one physics step)
    // from `startingPoint`: _lineSegmentCount points evenly spread in time, the first
    // at the start.
    void UpdateTrajectory(const platform::Vec3& forceVector, const platform::Rigidbody& rigidBody,
                          const platform::Vec3& startingPoint);
    void HideLine();

    void Awake() override;
    void OnDestroy() override;

private:
    static DrawTrajectory* instance;
};
