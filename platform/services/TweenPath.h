#pragma once
// A named route for tweens: an ordered list of nodes that objects are moved through
// (Tween::MoveAlongPath). Nodes are in the path object's own space, so moving the
// path object moves the whole route; a path at the origin without rotation or
// scale holds world positions.
//   { "type": "TweenPath", "fields": { "pathName": "TubeRide", "nodes": [[0,1,0], [4,1,0], [4,3,6]] } }

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TweenPath : public Behaviour {
public:
    std::string pathName;
    std::vector<Vec3> nodes;

    // The nodes in world space.
    std::vector<Vec3> WorldNodes() const;

    // The path of that name among the active objects of the loaded scenes (the first
    // one created when several share it), or nullptr.
    static TweenPath* Find(std::string_view name);
};

}  // namespace platform
