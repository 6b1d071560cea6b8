#pragma once
// Hands an entity's bones to the parts that follow them. The figure builds its
// bones when it wakes, so the entity's template cannot name them; placed right
// after the Figure, this gives the head to the head look, to the brain's sight and
// on-screen poll and to the scare's stare, the waist to the brain (where a fallen
// body stands up), and the rag doll's bodies and joints to the jump scare, before
// those parts wake. The scare's camera mount, placed in front of the face, moves
// onto the head.
//   {"type": "EntityBones", "fields": {"head": "Head", "waist": "Hips"}}

#include "platform/core/Component.h"

#include <string>

class EntityBones : public platform::Behaviour {
public:
    std::string head = "Head";
    std::string waist = "Hips";

    void Awake() override;
};
