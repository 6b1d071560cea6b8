#pragma once
// A joint that turns about `axis` only, optionally between two angles (degrees).

#include "platform/physics/Joint.h"

namespace platform {

class HingeJoint : public Joint {
public:
    bool useLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

    JointLimits limits() const override;
};

}  // namespace platform
