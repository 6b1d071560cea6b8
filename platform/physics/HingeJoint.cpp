#include "platform/physics/HingeJoint.h"

#include "platform/core/Reflection.h"

namespace platform {

JointLimits HingeJoint::limits() const {
    // Free about the axis (lower above upper) unless limited; fixed about the others.
    return {{useLimits ? minAngle : 1.0f, 0.0f, 0.0f}, {useLimits ? maxAngle : -1.0f, 0.0f, 0.0f}};
}

VELMOOR_COMPONENT(HingeJoint, Joint) {
    type.Field("useLimits", &HingeJoint::useLimits)
        .Field("minAngle", &HingeJoint::minAngle)
        .Field("maxAngle", &HingeJoint::maxAngle);
}

}  // namespace platform
