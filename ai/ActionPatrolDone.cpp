/*
 * Tests whether the agent has reached its current route point and, when it has, does the arrival
 * work in the same call. The route index steps forward last, because the pose, the rotation and
 * the destination all use the point fetched before it moves.
 */
#include "ai/ActionPatrolDone.h"

#include "ai/AiQueries.h"
#include "ai/AnimController.h"
#include "ai/StateController.h"
#include "ai/WayPoint.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>

bool ActionPatrolDone::Decide(StateController& controller) {
    platform::NavMeshAgent& agent = *controller.agent;
    if (!controller.aiActive || !ai_queries::Arrived(agent)) return false;
    platform::Transform* point = controller.WayPointBase[controller.nextWayPoint].get();
    WayPoint* here = point->GetComponent<WayPoint>();
    // A custom point sets the wait even without a pose; with no pose here or remembered, the
    // entity falls back to Parado.
    if (here && here->custom) {
        controller.waitInPose = here->waitTime;
        if (!here->animaPose.empty()) nextAnima = here->animaPose;
        if (!nextAnima.empty()) {
            controller.customRota = true;
            // Eased in over the first seconds of play, then taken at once.
            const float ease = std::min(platform::Time::timeSinceLevelLoad() * 0.2f, 1.0f);
            // The factor grows by 0.2 per second since the level loaded: 0.4 at 2 s, 1 from 5 s
            // on.
            platform::Transform* self = controller.transform();
            self->SetRotation(platform::Rotation::Lerp(self->rotation(), point->rotation(), ease));
            if (controller.animCtrl && controller.animCtrl->animator)
                controller.animCtrl->animator->Play(nextAnima);
        } else if (controller.animCtrl) {
            controller.animCtrl->Parado();
        }
    }
    ai_queries::HeadFor(agent, point->position());
    // The modulo closes the route into a loop: with 4 points, index 3 goes back to 0. The route
    // needs at least one point, both here and for the lookup above.
    controller.nextWayPoint =
        (controller.nextWayPoint + 1) % static_cast<int>(controller.WayPointBase.size());
    return true;
}

VELMOOR_ASSET(ActionPatrolDone, Decision) {
    type.Field("nextAnima", &ActionPatrolDone::nextAnima);
}
