/*
 * Turns the joint's four angles into limits and exposes them to reflection.
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/core/Reflection.h"

namespace platform {

// Twist goes in x, the symmetric swings in y and z: the defaults give (-20, -40, -40) to (70, 40,
// 40).
JointLimits CharacterJoint::limits() const {
    return {{lowTwistLimit, -swing1Limit, -swing2Limit}, {highTwistLimit, swing1Limit, swing2Limit}};
}

VELMOOR_COMPONENT(CharacterJoint, Joint) {
    type.Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit);
}

}  // namespace platform
