/*
 * Finds routes by name with a walk over the loaded scenes' objects, and converts a route's nodes
 * to world space using the transform the path has at that moment.
 */
#include "platform/services/TweenPath.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace platform {

std::vector<Vec3> TweenPath::WorldNodes() const {
    std::vector<Vec3> out;
    out.reserve(nodes.size());
    for (const Vec3& n : nodes) out.push_back(transform()->TransformPoint(n));
    return out;
}

// The name must match exactly, case included; empty scenes or no match end in nullptr.
TweenPath* TweenPath::Find(std::string_view name) {
    for (const auto& scene : Engine::Get().scenes())
        for (const auto& go : scene->objects()) {
            if (go->destroyed() || !go->activeInHierarchy()) continue;
            for (TweenPath* path : go->GetComponents<TweenPath>())
                if (path->pathName == name) return path;
        }
    return nullptr;
}

VELMOOR_COMPONENT(TweenPath, Behaviour) {
    type.Field("pathName", &TweenPath::pathName).Field("nodes", &TweenPath::nodes);
}

}  // namespace platform
