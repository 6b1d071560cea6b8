/*
 * Samples a ballistic arc into _linePoints and hands the points to the line renderer. Each
 * UpdateTrajectory call rebuilds the whole arc, so a changed aim needs another call, and HideLine
 * ends the display.
 */
#include "puzzles/DrawTrajectory.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"

#include <cmath>

using platform::Vec3;

DrawTrajectory* DrawTrajectory::instance = nullptr;

void DrawTrajectory::Awake() {
    instance = this;
    if (!_lineRenderer) _lineRenderer = GetComponent<platform::LineRenderer>();
}

void DrawTrajectory::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DrawTrajectory::UpdateTrajectory(const Vec3& forceVector, const platform::Rigidbody& rigidBody,
                                      const Vec3& startingPoint) {
    // Impulse over mass: 500 N on 2 kg for a 0.02 s step gives 5 m/s.
    const Vec3 velocity = forceVector / rigidBody.mass * platform::Time::fixedDeltaTime();
    const Vec3 gravity = platform::Physics::gravity();
    // Time up and back down: 4.9 m/s against 9.8 m/s² takes 1 s.
    const float flightTime = 2.0f * velocity.y / std::abs(gravity.y);
    _linePoints.clear();
    for (int32_t i = 0; i < _lineSegmentCount; ++i) {
        // Dividing by the count itself leaves the last of 20 points at 0.95 of the flight, just
        // short of landing.
        const float t = flightTime * static_cast<float>(i) / static_cast<float>(_lineSegmentCount);
        Vec3 point = startingPoint + velocity * t;
        point.y += 0.5f * gravity.y * t * t;
        _linePoints.push_back(point);
    }
    if (_lineRenderer) _lineRenderer->SetPositions(_linePoints);
}

void DrawTrajectory::HideLine() {
    if (_lineRenderer) _lineRenderer->SetPositionCount(0);
}

VELMOOR_COMPONENT(DrawTrajectory, platform::Behaviour) {
    type.Field("_lineSegmentCount", &DrawTrajectory::_lineSegmentCount)
        .Field("_linePoints", &DrawTrajectory::_linePoints)
        .Field("_lineRenderer", &DrawTrajectory::_lineRenderer);
}
