#pragma once
// Engine-internal: the objects a player's clips animate, and the pose their weighted
// samples blend into each frame. Binding finds the objects (once; it allocates);
// blending and writing allocate nothing. Shared by Animator and Animation.

#include "platform/anim/AnimationClip.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace platform::anim_detail {

// The object a track path names under `root`: "" is `root` itself, a path of names
// goes down from it, and a single name may also be any descendant's, so a figure's
// clips can name its bones without their chains. nullptr when there is none.
Transform* FindUnder(Transform& root, const std::string& path);

class PoseBlender {
public:
    // Finds under `root` the objects the tracks of `clips` animate, warning once for
    // a track that names none (`who` starts the line), and keeps their pose as the
    // base; bound again, the objects bound before keep their base.
    void Bind(Transform& root, const std::vector<const AnimationClip*>& clips, const char* who);
    // Poses the rotation of `extra` too (from the base when no clip turns it).
    void AddRotationTarget(Transform* extra);
    bool bound() const { return bound_; }
    // Takes the pose the bound objects have now as the base.
    void CaptureBase();

    void Begin();
    // Adds clip `clip` (its index in Bind's list) at `time` seconds into it, with `weight`.
    void Add(size_t clip, float time, float weight);
    // Writes the blended pose. With `fill`, weight short of 1 is made up from the base,
    // so an object no playing clip moves returns to it; without, only what the
    // clips moved is written. Objects hanging from a moving rigid body (a rag doll
    // let go) are left to physics.
    void Apply(bool fill);

private:
    enum Channel : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };
    struct Target {
        Ref<Transform> transform;
        Ref<Rigidbody> body;
        uint8_t channels = 0;  // animated by some clip
        Vec3 basePosition{0.0f};
        Quat baseRotation{1, 0, 0, 0};
        Vec3 baseScale{1.0f};
    };
    struct Sum {
        Vec3 position{0.0f};
        Quat rotation{0, 0, 0, 0};
        Vec3 scale{0.0f};
        float positionWeight = 0.0f, rotationWeight = 0.0f, scaleWeight = 0.0f;
    };
    size_t TargetOf(Transform* t);

    std::vector<const AnimationClip*> clips_;
    std::vector<std::vector<int>> trackTargets_;  // per clip, per track: its target, or -1
    std::vector<Target> targets_;
    std::vector<Target> before_;  // as bound the last time
    std::vector<Sum> sums_;
    bool bound_ = false;
};

}  // namespace platform::anim_detail
