/*
 * Casts a short level ray from the entity toward the next corner of its path, unless isOpening is
 * set, and changes nothing on the controller.
 */
#include "ai/DoorAction.h"

#include "ai/StateController.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr float kProbeLength = 1.25f;
}

void DoorAction::Act(StateController& controller) {
    if (!controller.isOpening) CheckPuerta(controller);
}

// Only looks: what a door in the way causes is the door pause level content starts.
void DoorAction::CheckPuerta(StateController& controller) {
    // Without eyes the ray starts at the entity's own transform.
    platform::Transform* eye = controller.eyes ? controller.eyes.get() : controller.transform();
    platform::Vec3 ahead = controller.agent->steeringTarget() - eye->position();
    // Steering points lie on the mesh near the floor; dropping the height keeps the ray from
    // dipping into the ground.
    ahead.y = 0.0f;
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(eye->position(), ahead, hit, kProbeLength, myLayerMask))
        (void)hit.collider->CompareTag("Puerta");
}

VELMOOR_ASSET(DoorAction, AiAction) {
    type.Field("myLayerMask", &DoorAction::myLayerMask);
}
