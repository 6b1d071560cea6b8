#pragma once
// Materials: a shader and the values of its named properties (floats, colours,
// vectors, textures). Shared by every renderer that uses it, like any asset; a
// renderer's material() hands out its own copy when one object must differ.
// A material file (content/materials/Wallpaper.json):
//   {"type": "Material", "fields": {"shader": "shader/Standard",
//     "properties": {"_Color": [1, 0.9, 0.8], "_MainTex": "textures/wallpaper.png",
//                    "_MainTex_ST": [4, 2, 0, 0], "_Glossiness": 0.1}}}
// A number is a float, an array of 2-4 numbers a vector or colour, a string a
// texture path.

#include "platform/core/Asset.h"
#include "platform/core/Reflection.h"
#include "platform/math/Math.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MaterialProperties {
public:
    enum class Kind { Float, Vector, Texture };
    struct Entry {
        std::string name;
        Kind kind = Kind::Float;
        Vec4 value{0.0f};  // floats in x
        Ref<Texture> texture;
    };

    // Setting an existing property allocates nothing, so per-frame writes are cheap.
    void SetFloat(std::string_view name, float v);
    void SetVector(std::string_view name, const Vec4& v);
    void SetColor(std::string_view name, const Color& c) { SetVector(name, Vec4(c.r, c.g, c.b, c.a)); }
    void SetTexture(std::string_view name, Texture* t);
    // 0 / zero / nullptr when unset.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    Entry& Slot(std::string_view name, Kind kind);
    std::vector<Entry> entries_;
};

class Material : public Asset {
public:
    Material() = default;
    explicit Material(Shader* s) : shader(s) {}
    // A new material held by the asset database for the rest of the run.
    static Material* Create(Shader* shader, const std::string& name = {});
    // A copy with its own properties (same shader), held like Create's.
    Material* Clone() const;

    Ref<Shader> shader;
    MaterialProperties properties;

    void SetFloat(std::string_view name, float v) { properties.SetFloat(name, v); }
    void SetInt(std::string_view name, int v) { properties.SetFloat(name, static_cast<float>(v)); }
    void SetVector(std::string_view name, const Vec4& v) { properties.SetVector(name, v); }
    void SetColor(std::string_view name, const Color& c) { properties.SetColor(name, c); }
    void SetTexture(std::string_view name, Texture* t) { properties.SetTexture(name, t); }
    float GetFloat(std::string_view name) const { return properties.GetFloat(name); }
    Vec4 GetVector(std::string_view name) const { return properties.GetVector(name); }
    Color GetColor(std::string_view name) const { return properties.GetColor(name); }
    Texture* GetTexture(std::string_view name) const { return properties.GetTexture(name); }
    bool HasProperty(std::string_view name) const { return properties.Has(name); }

    // "_Color" and "_MainTex", the usual main colour and picture.
    Color color() const;
    void SetColor(const Color& c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* t) { SetTexture("_MainTex", t); }
};

template <>
struct FieldCodec<MaterialProperties> {
    static void Read(const Json& j, MaterialProperties& v, LoadContext& ctx);
    static Json Write(const MaterialProperties& v, SaveContext& ctx);
};

}  // namespace platform
