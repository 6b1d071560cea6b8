/*
 * Decides whether an entity detects the player, from cheap tests to costlier ones. Decide rejects
 * a large height difference, then CanSeeTarget tries a short ray in any direction and, inside the
 * view cone, rays to the feet and body. A successful ray goes through the virtual PasaPosicion,
 * where a subclass can change the response, and MarkDetected updates the flags that other code
 * reads. seeFoot and seeHead carry a sighting over to later calls.
 */
#include "ai/LookDecision.h"

#include "ai/AiQueries.h"
#include "ai/AnimController.h"
#include "ai/EnemyStats.h"
#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "audio_fx/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <cmath>

using namespace platform;

namespace {
constexpr float kVerticalLimit = 3.2f;  // a player further above or below is never seen
constexpr float kTouchRange = 2.0f;     // the close-range ray that feels a player behind

// The first thing along the ray is on `layer`; `hit` tells what it was.
bool RayFindsLayer(const Vec3& from, const Vec3& direction, float length, int ignoredLayers, int layer,
                   RaycastHit& hit) {
    return ai_queries::SightRay(from, direction, length, ignoredLayers, hit) &&
           hit.collider->gameObject()->layer() == layer;
}
}  // namespace

bool LookDecision::Decide(StateController& controller) {
    const float height = std::fabs(controller.transform()->position().y - ai_queries::PlayerPosition().y);
    // This exit leaves playerDetected and the sight flags untouched. A player 4 units higher is
    // refused here, as 4 exceeds 3.2.
    if (height > kVerticalLimit || controller.golpeando) return false;
    return CanSeeTarget(controller);
}

bool LookDecision::CanSeeTarget(StateController& controller) {
    Transform* self = controller.transform();
    const Vec3 player = ai_queries::PlayerPosition();
    const Vec3 feet = ai_queries::PlayerFeet();
    const Vec3 eye = controller.eyes ? controller.eyes->position() : self->position();
    const float range = static_cast<float>(controller.lookRange);
    RaycastHit hit;

    // No cone test applies here, so a player at the entity's back is found too. Turning to face
    // the hit lets the cone test take over on later calls, when playerDetected closes this branch.
    if (!controller.playerDetected && !controller.havePath &&
        RayFindsLayer(eye, player - eye, kTouchRange, myLayerMask, layerPlayer, hit)) {
        self->LookAt(hit.collider->transform()->position());
        PasaPosicion(controller);
        return true;
    }

    // The value is the angle to one side of forward: 60 covers 120 degrees in all. Without stats
    // it is 0, which leaves only a player dead ahead.
    const float cone = controller.enemyStats ? controller.enemyStats->fieldOfViewRange : 0.0f;
    if (Vec::Angle(self->forward(), player - eye) <= cone) {
        // The feet result is stored before the body ray is cast, so when both hit, PasaPosicion
        // runs twice in one call; an override must tolerate that.
        seeFoot = RayFindsLayer(eye, feet - eye, range, myLayerMask, layerPlayer, hit);
        if (seeFoot) PasaPosicion(controller);
        // The body ray leaves the eyes along the line from the entity's root.
        if (RayFindsLayer(eye, player - self->position(), range, myLayerMask, layerPlayer, hit)) {
            PasaPosicion(controller);
            seeHead = true;
            return true;
        }
        seeHead = false;
        if (seeFoot) return true;
    } else if (seeHead || seeFoot) {
        return true;  // stepped out of the cone: still detected until faced again or reset
    }

    // Reached when both rays fail inside the cone, or outside it when neither flag is set.
    controller.playerDetected = false;
    if (GestorIA* director = GestorIA::Instance()) director->mePuedoEsconde = true;
    return false;
}

// The path is requested first, then the sound is played if both the manager and the animation
// controller exist. The flags are set even without a sound.
void LookDecision::PasaPosicion(StateController& controller) {
    controller.CalculatePath(ai_queries::PlayerFeet());
    if (SoundManager* sound = SoundManager::Instance(); sound && controller.animCtrl)
        sound->SoundTaunt(controller.animCtrl->jumpTaunt, controller.gameObject());
    MarkDetected(controller);
}

// Kept apart from PasaPosicion so that a subclass can replace the response and still leave the
// controller and director in agreement.
void LookDecision::MarkDetected(StateController& controller) {
    controller.playerDetected = true;
    if (GestorIA* director = GestorIA::Instance()) director->mePuedoEsconde = false;
    controller.lstPointSee = ai_queries::PlayerFeet();
}

VELMOOR_ASSET(LookDecision, Decision) {
    type.Field("layerPlayer", &LookDecision::layerPlayer)
        .Field("myLayerMask", &LookDecision::myLayerMask)
        .Field("seeFoot", &LookDecision::seeFoot)
        .Field("seeHead", &LookDecision::seeHead);
}
