#pragma once
// A rag-doll joint: twist about `axis` between the low and high twist limits and
// swing about the other two axes up to the swing limits (degrees).

#include "platform/physics/Joint.h"

namespace platform {

class CharacterJoint : public Joint {
public:
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;  // about `swingAxis`
    float swing2Limit = 40.0f;  // about the third axis

    JointLimits limits() const override;
};

}  // namespace platform
