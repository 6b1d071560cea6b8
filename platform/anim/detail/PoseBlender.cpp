/*
 * Mixes several weighted clips into one pose and writes it to the transforms. Bind resolves the
 * track paths of the clips to a shared list of targets, each with the base pose it had when not
 * animated. For each pose, Begin clears the sums, Add is called once per playing clip, and Apply
 * writes the result. The sums run parallel to the targets, so both must change size together. The
 * clips are held by pointer and must outlive the binding.
 */
#include "platform/anim/detail/PoseBlender.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace platform::anim_detail {

namespace {

// Depth first: a child is tested, then everything below it, before its next sibling, so the first
// of several equal names in that order is found.
Transform* FindDescendant(Transform& under, const std::string& name) {
    for (Transform* child : under.children()) {
        if (child->gameObject()->name() == name) return child;
        if (Transform* deeper = FindDescendant(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

Transform* FindUnder(Transform& root, const std::string& path) {
    if (path.empty()) return &root;
    if (Transform* t = root.Find(path)) return t;
    // Only a bare name is searched for at any depth; a path with a slash has to match exactly.
    return path.find('/') == std::string::npos ? FindDescendant(root, path) : nullptr;
}

size_t PoseBlender::TargetOf(Transform* t) {
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].transform.get() == t) return i;
    Target& target = targets_.emplace_back();
    target.transform = t;
    target.body = t->gameObject()->GetComponent<Rigidbody>();
    target.basePosition = t->localPosition();
    target.baseRotation = t->localRotation();
    target.baseScale = t->localScale();
    // An object known to the previous binding takes its old base instead of the present pose.
    // before_ is kept after Bind, so AddRotationTarget benefits as well.
    for (const Target& old : before_)
        if (old.transform.get() == t) {
            target.basePosition = old.basePosition;
            target.baseRotation = old.baseRotation;
            target.baseScale = old.baseScale;
        }
    return targets_.size() - 1;
}

void PoseBlender::Bind(Transform& root, const std::vector<const AnimationClip*>& clips, const char* who) {
    // Bound again: what was bound before keeps the pose it returns to, which the
    // pose it has now (animated, turned by a look-at) need not be.
    before_ = std::move(targets_);
    clips_ = clips;
    targets_.clear();
    trackTargets_.assign(clips.size(), {});
    for (size_t c = 0; c < clips.size(); ++c)
        for (const ClipTrack& track : clips[c]->tracks) {
            Transform* t = FindUnder(root, track.path);
            if (!t) {
                Debug::LogWarning(std::string(who) + ":: '" + root.gameObject()->name() +
                                  "' has no object '" + track.path + "' for the clip '" + clips[c]->name() +
                                  "'.");
                // The placeholder keeps this list in step with the clip's tracks, which Add walks
                // by the same index.
                trackTargets_[c].push_back(-1);
                continue;
            }
            const size_t i = TargetOf(t);
            targets_[i].channels = static_cast<uint8_t>(
                targets_[i].channels | (track.position.animated() ? kPosition : 0) |
                (track.rotation.animated() ? kRotation : 0) | (track.scale.animated() ? kScale : 0));
            trackTargets_[c].push_back(static_cast<int>(i));
        }
    sums_.assign(targets_.size(), Sum{});
    bound_ = true;
}

void PoseBlender::AddRotationTarget(Transform* extra) {
    if (!extra) return;
    Target& target = targets_[TargetOf(extra)];
    // No track feeds this target, but with the rotation channel set, a filling Apply returns it to
    // its base rotation each time. Call it after Bind, which empties the targets.
    target.channels = static_cast<uint8_t>(target.channels | kRotation);
    sums_.resize(targets_.size());
}

// Takes the transforms as they stand now, so a pose still animated at this moment would become the
// base.
void PoseBlender::CaptureBase() {
    for (Target& target : targets_)
        if (Transform* t = target.transform.get()) {
            target.basePosition = t->localPosition();
            target.baseRotation = t->localRotation();
            target.baseScale = t->localScale();
        }
}

void PoseBlender::Begin() {
    for (Sum& s : sums_) s = Sum{};
}

void PoseBlender::Add(size_t clip, float time, float weight) {
    if (weight <= 0.0f) return;
    const AnimationClip& c = *clips_[clip];
    const std::vector<int>& targets = trackTargets_[clip];
    for (size_t i = 0; i < c.tracks.size(); ++i) {
        if (targets[i] < 0) continue;
        const ClipTrack& track = c.tracks[i];
        const Target& target = targets_[static_cast<size_t>(targets[i])];
        Sum& sum = sums_[static_cast<size_t>(targets[i])];
        if (track.position.animated()) {
            Vec3 p = track.position.SampleVector(time);
            // Relative clips hold offsets in the base pose's own axes: with a base at (1, 0, 0)
            // turned 90 degrees about y, an offset of (0, 0, 2) gives (3, 0, 0).
            if (c.relative) p = target.basePosition + target.baseRotation * p;
            sum.position += p * weight;
            sum.positionWeight += weight;
        }
        if (track.rotation.animated()) {
            Quat q = track.rotation.SampleRotation(time);
            if (c.relative) q = target.baseRotation * q;
            // q and -q are the same rotation, but summed with opposite signs they would cancel
            // out. Bringing each to the base's side keeps the sum meaningful.
            if (glm::dot(q, target.baseRotation) < 0.0f) q = -q;
            sum.rotation = sum.rotation + q * weight;
            sum.rotationWeight += weight;
        }
        if (track.scale.animated()) {
            Vec3 s = track.scale.SampleVector(time);
            if (c.relative) s *= target.baseScale;
            sum.scale += s * weight;
            sum.scaleWeight += weight;
        }
    }
}

void PoseBlender::Apply(bool fill) {
    for (size_t i = 0; i < targets_.size(); ++i) {
        const Target& target = targets_[i];
        Transform* t = target.transform.get();
        if (!t) continue;
        // An enabled body that is not kinematic is moved by physics, so the animation leaves its
        // transform alone.
        if (const Rigidbody* body = target.body.get(); body && !body->isKinematic && body->enabled())
            continue;
        Sum& sum = sums_[i];
        if (fill) {
            // The base makes up the missing weight: a clip at 4 with weight 0.25 over a base of 2
            // gives 1 + 1.5 = 2.5. Without fill, the division below would give the full 4.
            if (sum.positionWeight < 1.0f) {
                sum.position += target.basePosition * (1.0f - sum.positionWeight);
                sum.positionWeight = 1.0f;
            }
            if (sum.rotationWeight < 1.0f) {
                sum.rotation = sum.rotation + target.baseRotation * (1.0f - sum.rotationWeight);
                sum.rotationWeight = 1.0f;
            }
            if (sum.scaleWeight < 1.0f) {
                sum.scale += target.baseScale * (1.0f - sum.scaleWeight);
                sum.scaleWeight = 1.0f;
            }
        }
        // The channel test keeps a filled-in base from overwriting a position that no bound clip
        // animates and other code may have set.
        if ((target.channels & kPosition) && sum.positionWeight > 0.0f) {
            const Vec3 p = sum.position / sum.positionWeight;
            if (p != t->localPosition()) t->SetLocalPosition(p);
        }
        if ((target.channels & kRotation) && sum.rotationWeight > 0.0f) {
            // Normalizing takes the place of dividing by the weight, as only the direction of the
            // summed quaternion matters.
            const Quat q = glm::normalize(sum.rotation);
            if (q != t->localRotation()) t->SetLocalRotation(q);
        }
        if ((target.channels & kScale) && sum.scaleWeight > 0.0f) {
            const Vec3 s = sum.scale / sum.scaleWeight;
            if (s != t->localScale()) t->SetLocalScale(s);
        }
    }
}

}  // namespace platform::anim_detail
