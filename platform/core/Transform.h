#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with
// world-space values derived lazily. Children keep the order they were added in
// (or set with SetSiblingIndex).

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <string_view>
#include <vector>

namespace platform {

enum class Space { World, Self };

class Transform;

namespace detail {
// Something outside the object that mirrors its pose (a collider in the physics
// world) and hears of every change of the transform's world pose, so it can look at
// the transforms that moved instead of at all of them. Called from inside the change:
// keep it to noting that it happened.
class TransformWatcher {
public:
    virtual ~TransformWatcher();
    virtual void TransformChanged() = 0;

private:
    friend class platform::Transform;
    Transform* watched_ = nullptr;
    TransformWatcher* next_ = nullptr;  // the transform's next watcher
};
}  // namespace detail

class Transform final : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return Rotation::EulerAngles(localRotation_); }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Rotation::Euler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return Rotation::EulerAngles(rotation()); }
    // World scale as the product of the chain's scales (rotation ignored).
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& e) { SetRotation(Rotation::Euler(e)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * Vectors::forward; }
    Vec3 right() const { return rotation() * Vectors::right; }
    Vec3 up() const { return rotation() * Vectors::up; }
    // Turns the object so its forward is `f`.
    void SetForward(const Vec3& f) { SetRotation(Rotation::LookRotation(f)); }

    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = Vectors::up);
    void LookAt(const Transform& target, const Vec3& worldUp = Vectors::up) {
        LookAt(target.position(), worldUp);
    }

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const;
    Vec3 TransformVector(const Vec3& local) const;
    Vec3 InverseTransformVector(const Vec3& world) const;
    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as game engines do.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Child by name, or a path of names separated by '/' ("Arm/Hand"); nullptr if none.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

    // Set on any change of this transform or an ancestor; cleared by whoever reads it.
    bool hasChanged = true;
    // Bumped on every change of the world pose; lets systems skip unchanged objects.
    uint64_t worldVersion() const { return worldVersion_; }

    Transform() = default;
    ~Transform() override;
    // Engine internals: a watcher hears of this transform's changes until removed (or
    // until the transform goes). One watcher watches one transform.
    void AddWatcher(detail::TransformWatcher& watcher);
    void RemoveWatcher(detail::TransformWatcher& watcher);

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void UpdateWorld() const;

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool worldDirty_ = true;
    mutable Mat4 localToWorld_{1.0f};
    mutable Vec3 worldPosition_{0.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable Vec3 worldScale_{1.0f};
    uint64_t worldVersion_ = 0;
    detail::TransformWatcher* watchers_ = nullptr;
};

}  // namespace platform
