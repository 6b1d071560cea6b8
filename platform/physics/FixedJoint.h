#pragma once
// A joint that allows no rotation: the two bodies move as one.

#include "platform/physics/Joint.h"

namespace platform {

class FixedJoint : public Joint {
public:
    JointLimits limits() const override { return {}; }
};

}  // namespace platform
