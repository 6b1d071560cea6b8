#pragma once
// What makes an object show up: its materials, whether it draws, and whether any
// camera sees it. Visibility is worked out on the CPU from the cameras' view
// volumes once a frame (in headless runs too), after LateUpdate: when it changes,
// every awake behaviour on the object, enabled or not, gets OnBecameVisible /
// OnBecameInvisible. A disabled renderer, or one on an inactive object, is not
// visible. There is no occlusion: a box behind a wall but inside a view counts.

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"

#include <vector>

namespace platform {

class Camera;
class Mesh;

class Renderer : public Behaviour {
public:
    std::vector<Ref<Material>> sharedMaterials;

    // The first material, shared with every other user of it.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its first material, made on first use, so
    // changing it changes no other object.
    Material* material();

    // Seen by some camera in the last frame drawn.
    bool isVisible() const { return visible_; }
    // The world-space box around what it draws; false when it draws nothing.
    virtual bool GetWorldBounds(Bounds& out) const = 0;
    // What `camera` draws of it this frame: the mesh, with the matrix that takes it
    // to world space in `model`; nullptr when there is nothing to draw. Asked once
    // per camera that sees it, so a renderer may shape its mesh to each view.
    virtual const Mesh* DrawnMesh(const Camera& camera, Mat4& model);

    // Awake renderers, in the order they woke.
    static const std::vector<Renderer*>& allRenderers();

    void Awake() override;
    void OnDestroy() override;

private:
    friend class RenderSystem;
    bool visible_ = false;
    bool seenThisFrame_ = false;
    bool hasOwnMaterial_ = false;
};

}  // namespace platform
