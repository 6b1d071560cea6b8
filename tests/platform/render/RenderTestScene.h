/*
 * Creates named objects and materials with the few settings the render tests vary, and returns
 * plain pointers into the engine's scene. A material from ColoredMaterial can be handed to Box,
 * and several boxes may share it.
 */
#pragma once
// Small scenes built in code for the render tests: boxes, cameras and lights.

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <string>

namespace render_test {

inline platform::GameObject* Box(const std::string& name, platform::Vec3 position,
                                 platform::Vec3 scale = platform::Vec3(1.0f),
                                 platform::Material* material = nullptr) {
    auto* go = platform::GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<platform::MeshFilter>()->mesh = platform::Mesh::Primitive("Box");
    auto* r = go->AddComponent<platform::MeshRenderer>();
    // Without a material the renderer keeps what it starts with, so tests that only care about
    // position can leave it out.
    if (material) r->SetSharedMaterial(material);
    return go;
}

// A camera at `position` looking along +z (turned by `euler` degrees).
inline platform::Camera* MakeCamera(const std::string& name, platform::Vec3 position,
                                    platform::Vec3 euler = platform::Vec3(0.0f)) {
    auto* go = platform::GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    return go->AddComponent<platform::Camera>();
}

inline platform::Material* ColoredMaterial(const char* shader, platform::Color color) {
    // Shader::Find gives null for an unknown name, so `shader` has to name one of the built-in
    // shaders.
    platform::Material* m = platform::Material::Create(platform::Shader::Find(shader));
    m->SetColor(color);
    return m;
}

}  // namespace render_test
