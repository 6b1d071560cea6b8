/*
 * Keeps each object's local pose as the stored truth and derives the world pose from it on demand.
 * Setters write local values, converting world input through the parent, then call MarkDirty,
 * which flags the whole subtree and notifies watchers. World getters go through UpdateWorld, which
 * rebuilds the cached values once, asking the parent first. Parent and child links are changed
 * together, so both sides of the hierarchy agree.
 */
#include "platform/core/Transform.h"

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace platform {

detail::TransformWatcher::~TransformWatcher() {
    // Unlinks itself, so the transform's list never holds a destroyed watcher; watched_ is null if
    // it was never added or the transform went first.
    if (watched_) watched_->RemoveWatcher(*this);
}

// RemoveWatcher takes the head off each time, so the loop ends, and the surviving watchers forget
// this transform.
Transform::~Transform() {
    while (watchers_) RemoveWatcher(*watchers_);
}

void Transform::AddWatcher(detail::TransformWatcher& watcher) {
    VELMOOR_ASSERT(!watcher.watched_, "a watcher already watches a transform");
    watcher.watched_ = this;
    watcher.next_ = watchers_;
    watchers_ = &watcher;
}

void Transform::RemoveWatcher(detail::TransformWatcher& watcher) {
    VELMOOR_ASSERT(watcher.watched_ == this, "the watcher watches another transform");
    // Walks the links rather than the nodes, so removing the head needs no special case: `at` then
    // points to watchers_ itself.
    for (detail::TransformWatcher** at = &watchers_; *at; at = &(*at)->next_)
        if (*at == &watcher) {
            *at = watcher.next_;
            break;
        }
    watcher.watched_ = nullptr;
    watcher.next_ = nullptr;
}

// Doesn't stop at a transform that is already dirty: worldVersion_ and the watchers must register
// each change, even when nobody has read the world pose in between.
void Transform::MarkDirty() {
    worldDirty_ = true;
    hasChanged = true;
    ++worldVersion_;
    for (detail::TransformWatcher* w = watchers_; w; w = w->next_) w->TransformChanged();
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    // Applied right to left: scale, then rotation, then translation.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    if (parent_) {
        // These parent getters bring the parent up to date first, so one read refreshes the dirty
        // part of the chain above it.
        localToWorld_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
        worldScale_ = parent_->lossyScale() * localScale_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    // The fourth column of a glm matrix holds the translation.
    worldPosition_ = Vec3(localToWorld_[3]);
    worldDirty_ = false;
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}

Quat Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

const Mat4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

// Only the local position is stored, so a world position is taken through the inverse of the
// parent's matrix first.
void Transform::SetPosition(const Vec3& p) {
    if (parent_)
        localPosition_ = Vec3(parent_->worldToLocalMatrix() * Vec4(p, 1.0f));
    else
        localPosition_ = p;
    MarkDirty();
}

void Transform::SetRotation(const Quat& q) {
    // World rotation is parent * local, so the local one is inverse(parent) * q. Normalizing keeps
    // rounding errors from building up.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(const Vec3& delta, Space space) {
    if (space == Space::Self)
        SetPosition(position() + TransformDirection(delta));
    else
        SetPosition(position() + delta);
}

// Multiplying on the right turns about the object's own axes, on the left about the world's. The
// world case goes through SetRotation to be converted to the parent's space.
void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat r = Rotation::Euler(eulerDegrees);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * Rotation::AngleAxis(degrees, axis));
    else
        SetRotation(Rotation::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat r = Rotation::AngleAxis(degrees, axis);
    // Turns the offset from the point, not the position itself: at (3,0,0), half a turn about the
    // y axis through (1,0,0) turns the offset (2,0,0) into (-2,0,0) and ends at (-1,0,0).
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (Vec::SqrMagnitude(dir) < 1e-12f) return;
    SetRotation(Rotation::LookRotation(dir, worldUp));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
}

Vec3 Transform::TransformVector(const Vec3& local) const {
    // With w = 0 the translation drops out, while rotation and scale still apply; TransformPoint
    // uses w = 1 to keep it.
    return Vec3(localToWorldMatrix() * Vec4(local, 0.0f));
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 0.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make root(), IsChildOf and MarkDirty run without end, so it is refused before
    // anything changes.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Debug::LogError("Transform::SetParent:: '" + objectName() +
                        "' cannot become a child of its own descendant.");
        return;
    }
    // Read while the old parent is still linked; after the relink these getters would answer for
    // the new chain.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    gameObject()->OnParentChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (parent_) {
            const Vec3 ps = parent_->lossyScale();
            // Divides out the new parent's scale: world scale 2 under a parent of 4 gives 0.5. An
            // axis the parent flattens to 0 gets 0 instead of a division by zero.
            localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localScale_ = worldScale;
        }
    }
    // Needed in both cases: without worldPositionStays the local values stay, yet the world pose
    // changes with the parent.
    MarkDirty();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform::GetChild:: index " + std::to_string(index) + " is out of range on '" +
                        objectName() + "'.");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Takes one name per round: "Arm/Hand" looks for "Arm" among the children, then "Hand" among
// Arm's. The first child of a matching name is followed, with no return to a later namesake. An
// empty path gives nullptr, not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, when the list is one shorter: with three children,
    // SetAsLastSibling passes 3, which becomes 2, the end of the remaining two.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace platform
