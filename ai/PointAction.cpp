/*
 * Refreshes the detection flags from a single ray to the player's feet, whichever way the entity
 * faces.
 */
#include "ai/PointAction.h"

#include "ai/AiQueries.h"
#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void PointAction::Act(StateController& controller) {
    TargetPoint(controller);
}

void PointAction::TargetPoint(StateController& controller) {
    platform::Transform* eye = controller.eyes ? controller.eyes.get() : controller.transform();
    const platform::Vec3 feet = ai_queries::PlayerFeet();
    platform::RaycastHit hit;
    // A ray that meets nothing within range returns early and keeps the previous detection; an
    // obstacle in the way clears it.
    if (!ai_queries::SightRay(eye->position(), feet - eye->position(),
                              static_cast<float>(controller.lookRange), myLayerMask, hit))
        return;
    // The tag, not the layer: a hidden player the ray reaches still counts as seen.
    const bool seen = hit.collider->CompareTag("Player");
    // Updated on a sighting alone, so after a loss it still holds the last place seen.
    if (seen) controller.lstPointSee = feet;
    controller.playerDetected = seen;
    if (GestorIA* director = GestorIA::Instance()) director->mePuedoEsconde = !seen;
}

VELMOOR_ASSET(PointAction, AiAction) {
    type.Field("myLayerMask", &PointAction::myLayerMask);
}
