#pragma once
// Rigs: figures with no artist's model, made of generated shapes (boxes, spheres,
// capsules, cylinders, cones) in named materials on a tree of bones, with the rigid
// body, collider and joint of each bone that takes part in the rag doll. A rig is a
// content file under content/anim/ (its format: content/anim/README.md); a Figure
// component builds it on an object:
//   {"type": "Rig", "materials": {"skin": {"color": [0.8, 0.7, 0.6]},
//                                 "eyes": {"color": [1, 0.9, 0.2], "emission": [1, 0.8, 0.1]}},
//    "bones": [{"name": "Hips", "position": [0, 0.98, 0],
//               "segments": [{"shape": "box", "size": [0.32, 0.16, 0.2], "material": "skin"}],
//               "body": {"mass": 10}, "children": [...]}]}
// The shapes of one bone in one material are merged into one mesh when the rig loads.

#include "platform/core/Asset.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace anim_detail {
class ContentFile;
}

enum class RigShape { Box, Sphere, Capsule, Cylinder, Cone };
enum class RigJointKind { Character, Hinge, Fixed };

// The collider of a bone's body, in the bone's space.
struct RigCollider {
    RigShape shape = RigShape::Box;  // box, sphere or capsule
    Vec3 center{0.0f};
    Vec3 size{0.1f};  // boxes
    float radius = 0.05f;
    float height = 0.1f;  // capsules
    int axis = 1;         // capsules: 0 x, 1 y, 2 z
};

struct RigBody {
    float mass = 1.0f;  // kilograms
    RigCollider collider;
    // The joint to the nearest bone above with a body (none for the topmost).
    RigJointKind joint = RigJointKind::Character;
    Vec3 axis{1.0f, 0.0f, 0.0f};       // character twist, or hinge, axis, in the bone's space
    Vec3 swingAxis{0.0f, 0.0f, 1.0f};  // character joints
    float lowTwist = -20.0f, highTwist = 70.0f, swing1 = 40.0f, swing2 = 40.0f;
    bool hingeLimited = false;
    float minAngle = 0.0f, maxAngle = 0.0f;  // hinges, degrees
};

struct RigBone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for one on the figure's own object
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};  // Euler degrees
    bool hasBody = false;
    RigBody body;
};

// The merged shapes of one bone in one material: a child object of the bone named
// after the material. The mesh is held by the asset database (under the rig file's
// name, "#" and bone/material), so copies of a figure refer to it as to any asset.
struct RigPiece {
    int bone = 0;
    std::string name;
    Ref<Material> material;
    Ref<Mesh> mesh;
};

class Rig : public Asset {
public:
    std::vector<RigBone> bones;  // every parent before its children
    std::vector<RigPiece> pieces;

    int FindBone(std::string_view name) const;

    // Reads a rig file; DataError "file:line:column: ..." for a bad one.
    static std::unique_ptr<Rig> Read(const anim_detail::ContentFile& file);
};

}  // namespace platform
