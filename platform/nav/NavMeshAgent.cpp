/*
 * Passes an agent's requests to the current navigation world and answers questions about it from
 * the slot that world keeps for it. Enabling joins the world and disabling leaves it. In between,
 * slot_ is the shared state: the getters and SetVelocity touch it directly, while planning,
 * warping and dropping a path go through the world. Without a slot the getters fall back to the
 * transform's position or to an empty answer.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/nav/detail/NavWorld.h"

namespace platform {

using nav_detail::NavWorld;

bool NavMeshAgent::SetDestination(const Vec3& target) {
    NavWorld* world = NavWorld::Current();
    // Both are needed: the world does the planning and the slot ties this agent to it, so a
    // disabled agent gets the error and false.
    if (!world || !slot_) {
        Debug::LogError("NavMeshAgent::SetDestination:: the agent on '" + objectName() +
                        "' needs to be enabled and to stand on a navigation mesh.");
        return false;
    }
    return world->SetDestination(*this, target);
}

Vec3 NavMeshAgent::destination() const {
    return slot_ ? slot_->destination : transform()->position();
}
bool NavMeshAgent::pathPending() const {
    return slot_ && slot_->pending;
}
bool NavMeshAgent::hasPath() const {
    return slot_ && slot_->hasPath;
}
NavMeshPathStatus NavMeshAgent::pathStatus() const {
    return slot_ ? slot_->status : NavMeshPathStatus::PathInvalid;
}
float NavMeshAgent::remainingDistance() const {
    // A 0 does not by itself mean arrival; hasPath tells that apart from having no path.
    return slot_ && slot_->hasPath ? slot_->remaining : 0.0f;
}
Vec3 NavMeshAgent::steeringTarget() const {
    return slot_ ? slot_->steering : transform()->position();
}
Vec3 NavMeshAgent::velocity() const {
    return slot_ ? slot_->velocity : Vec3(0.0f);
}
void NavMeshAgent::SetVelocity(const Vec3& v) {
    // Without a slot the value is dropped, as the component itself stores no velocity.
    if (slot_) slot_->velocity = v;
}
Vec3 NavMeshAgent::nextPosition() const {
    return slot_ ? slot_->position : transform()->position();
}
bool NavMeshAgent::isOnNavMesh() const {
    // Being enabled is not enough: the slot's data must be set too.
    return slot_ && slot_->data;
}

bool NavMeshAgent::Warp(const Vec3& position) {
    NavWorld* world = NavWorld::Current();
    return world && world->Warp(*this, position);
}

void NavMeshAgent::ResetPath() {
    if (NavWorld* world = NavWorld::Current()) world->ResetPath(*this);
}

void NavMeshAgent::OnEnable() {
    // With no world yet the agent gets no slot here; NavigationSystem's constructor adds those
    // enabled before it.
    if (NavWorld* world = NavWorld::Current()) world->Add(this);
}

void NavMeshAgent::OnDisable() {
    if (NavWorld* world = NavWorld::Current()) world->Remove(this);
}

// The numbers must match the enum in NavMesh.h.
VELMOOR_ENUM(NavMeshPathStatus, {"PathComplete", 0}, {"PathPartial", 1}, {"PathInvalid", 2});

VELMOOR_COMPONENT(NavMeshAgent, Behaviour) {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("agentTypeID", &NavMeshAgent::agentTypeID)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Operation("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace platform
