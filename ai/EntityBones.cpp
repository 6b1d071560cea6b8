/*
 * Looks up two named bones on the object's Figure and hands them to whichever of the head look,
 * the brain and the jump scare sit beside it. All of it happens in Awake, so the Figure must have
 * built its bones by then. If either bone is missing, none of the parts is touched.
 */
#include "ai/EntityBones.h"

#include "ai/LookAt.h"
#include "ai/StateController.h"
#include "platform/anim/Figure.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "scares/JumpScare.h"

void EntityBones::Awake() {
    const auto* figure = GetComponent<platform::Figure>();
    platform::Transform* headBone = figure ? figure->Bone(head) : nullptr;
    platform::Transform* waistBone = figure ? figure->Bone(waist) : nullptr;
    // A missing Figure leaves both bones null and ends in the same error as a wrong name. Past
    // this check figure cannot be null, which the scare block relies on.
    if (!headBone || !waistBone) {
        platform::Debug::LogError("EntityBones:: '" + objectName() +
                                  "' needs a Figure before it with the bones '" + head + "' and '" + waist +
                                  "'.");
        return;
    }
    if (auto* look = GetComponent<LookAt>()) look->head = headBone;
    if (auto* brain = GetComponent<StateController>()) {
        brain->eyes = headBone;
        brain->cintura = waistBone;
        // The search starts at the head bone, so the brain polls a renderer at or below the head.
        brain->RendererPolledForVisibilty =
            headBone->gameObject()->GetComponentInChildren<platform::Renderer>();
    }
    if (auto* scare = GetComponent<JumpScare>()) {
        scare->eyes = headBone;
        // Cleared first, so joints set earlier do not stay beside the figure's own.
        scare->ragdollJoints.clear();
        for (const platform::Ref<platform::Rigidbody>& body : figure->bodies())
            scare->ragdollJoints.push_back(RagDollElement{body});
        scare->children = figure->joints();
        // The camera the kill carries rides on the head, in front of the face, through the lunge.
        if (scare->boneCamera) scare->boneCamera->SetParent(headBone);
    }
}

VELMOOR_COMPONENT(EntityBones, platform::Behaviour) {
    type.Field("head", &EntityBones::head).Field("waist", &EntityBones::waist);
}
