/*
 * Answers whether a chase should go on. Decide combines a sight test with the distance left to the
 * agent's destination, and a successful sight ray also redirects the agent to the player's feet.
 * The flags outlive the call, so after sight is lost the answer stays as it was until the agent
 * gets near its last destination.
 */
#include "ai/LookChase.h"

#include "ai/AiQueries.h"
#include "ai/StateController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <string>

using namespace platform;

namespace {
constexpr float kNearDestination = 0.8f;
}

bool LookChase::Decide(StateController& controller) {
    NavMeshAgent& agent = *controller.agent;
    // Sight is tested first because it can move the destination that the next line measures to.
    isInFov = IsInFOV(controller);
    const bool nearDestination =
        GetDistancePlayer(agent.transform()->position(), agent.destination()) <= kNearDestination;
    if (isInFov) {
        playerSee = true;
        if (nearDestination) {
            playerSee = canSee;
            Debug::Log(canSee ? "movida esta cerca" : "no lasdo veo y esta cerca");
        }
    }
    // Out of sight at 3 m, playerSee keeps its value; at 0.8 m or less it drops, unless a path is
    // still being worked out.
    if (nearDestination && !isInFov && !agent.pathPending()) {
        playerSee = false;
        Debug::Log("Rompemos esta cerca");
    }
    return playerSee;
}

// Horizontal distance, and 0 without a player, which Decide counts as near.
float LookChase::GetDistancePlayer(Vec3 a, Vec3 b) {
    return StateController::GetDistancePlayer(a, b);
}

bool LookChase::IsInFOV(StateController& controller) {
    Transform* eye = controller.eyes ? controller.eyes.get() : controller.transform();
    // Ninety degrees to either side admits the whole half-space in front of the eyes; anything
    // behind is rejected without casting a ray.
    if (Vec::Angle(ai_queries::PlayerPosition() - eye->position(), eye->forward()) > 90.0f) return false;
    canSee = RaycastToTarget(controller);
    return canSee;
}

// More than a test: a hit on the player also sends the agent there. The first collider met must
// carry the Player tag, so an obstacle in between fails the test, though namehit still records it.
bool LookChase::RaycastToTarget(StateController& controller) {
    Transform* eye = controller.eyes ? controller.eyes.get() : controller.transform();
    const Vec3 feet = ai_queries::PlayerFeet();
    RaycastHit hit;
    if (!ai_queries::SightRay(eye->position(), feet - eye->position(),
                              static_cast<float>(controller.lookRange), myLayerMask, hit))
        return false;
    namehit = hit.collider->objectName();
    if (!hit.collider->CompareTag("Player")) return false;
    NavMeshAgent& agent = *controller.agent;
    Debug::Log("veo al Player" + std::to_string(agent.speed) + " stoped " +
               (agent.isStopped ? "True" : "False") + "en nav mes " +
               std::to_string(static_cast<int>(agent.pathStatus())));
    ai_queries::HeadFor(agent, feet);
    return true;
}

VELMOOR_ASSET(LookChase, Decision) {
    type.Field("isInFov", &LookChase::isInFov)
        .Field("playerSee", &LookChase::playerSee)
        .Field("canSee", &LookChase::canSee)
        .Field("myLayerMask", &LookChase::myLayerMask)
        .Field("namehit", &LookChase::namehit);
}
