/*
 * Stores shader property values in a list searched by name, creates and copies materials, and
 * converts the properties to and from JSON. Every setter goes through Slot() and every getter
 * through Find(), so a name has at most one entry and its kind decides which value may be read.
 */
#include "platform/render/Material.h"

#include <atomic>

namespace platform {

// Changes the kind in place when the name exists. The entry's other value is left behind, which is
// why getters check the kind. The reference holds only until another property is added.
MaterialProperties::Entry& MaterialProperties::Slot(std::string_view name, Kind kind) {
    for (Entry& e : entries_)
        if (e.name == name) {
            e.kind = kind;
            return e;
        }
    Entry& e = entries_.emplace_back();
    e.name = std::string(name);
    e.kind = kind;
    return e;
}

void MaterialProperties::SetFloat(std::string_view name, float v) {
    Slot(name, Kind::Float).value = Vec4(v, 0, 0, 0);
}
void MaterialProperties::SetVector(std::string_view name, const Vec4& v) {
    Slot(name, Kind::Vector).value = v;
}
void MaterialProperties::SetTexture(std::string_view name, Texture* t) {
    Slot(name, Kind::Texture).texture = t;
}

const MaterialProperties::Entry* MaterialProperties::Find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

float MaterialProperties::GetFloat(std::string_view name) const {
    const Entry* e = Find(name);
    // Reading a vector as a float gives its x; a texture entry reads as 0.
    return e && e->kind != Kind::Texture ? e->value.x : 0.0f;
}

Vec4 MaterialProperties::GetVector(std::string_view name) const {
    const Entry* e = Find(name);
    return e && e->kind != Kind::Texture ? e->value : Vec4(0);
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Vec4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

Texture* MaterialProperties::GetTexture(std::string_view name) const {
    const Entry* e = Find(name);
    return e && e->kind == Kind::Texture ? e->texture.get() : nullptr;
}

// The material's own value wins, then the shader's default, then white.
Color Material::color() const {
    if (properties.Has("_Color")) return GetColor("_Color");
    const Vec4* d = shader ? shader->FindDefault("_Color") : nullptr;
    return d ? Color(d->x, d->y, d->z, d->w) : Color::white();
}

namespace {
// One counter serves all names, so "Wall" followed by "Door" could give material/Wall#1 and
// material/Door#2. Equal names therefore never share a key.
std::string MadeUpName(const std::string& base) {
    static uint64_t counter = 0;
    return "material/" + (base.empty() ? std::string("Material") : base) + "#" + std::to_string(++counter);
}
}  // namespace

// The database takes ownership, and the returned pointer is borrowed. The key is separate from the
// visible name, which falls back to the shader's.
Material* Material::Create(Shader* shader, const std::string& name) {
    auto m = std::make_unique<Material>(shader);
    m->SetName(name.empty() ? (shader ? shader->shaderName() : std::string("Material")) : name);
    const std::string key = MadeUpName(m->name());
    return static_cast<Material*>(AssetDatabase::Add(key, std::move(m)));
}

Material* Material::Clone() const {
    Material* copy = Create(shader.get(), name() + " (Instance)");
    copy->properties = properties;
    return copy;
}

// Merges into v: properties absent from the JSON keep their values. ctx.field is extended per
// property so that errors name the exact one, then restored at the end.
void FieldCodec<MaterialProperties>::Read(const Json& j, MaterialProperties& v, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("an object of property names and values", j);
    const std::string field = ctx.field;
    for (const auto& [name, value] : j.items()) {
        ctx.field = field + "." + name;
        if (value.is_number()) {
            v.SetFloat(name, detail::ReadFloat(value, ctx));
        } else if (value.is_array()) {
            if (value.size() < 2 || value.size() > 4) ctx.Fail("2 to 4 numbers", value);
            // Three numbers are taken as an opaque colour, so [1, 0.9, 0.8] gets w = 1, while [4,
            // 2] becomes (4, 2, 0, 0).
            Vec4 out(0, 0, 0, value.size() == 3 ? 1.0f : 0.0f);
            for (size_t i = 0; i < value.size(); ++i)
                out[static_cast<int>(i)] = detail::ReadFloat(value[i], ctx);
            v.SetVector(name, out);
        } else if (value.is_string()) {
            auto* t = dynamic_cast<Texture*>(
                detail::LoadAssetForField(typeid(Texture), value.get<std::string>(), ctx));
            if (!t) ctx.Fail("a texture path", value);
            v.SetTexture(name, t);
        } else if (value.is_null()) {
            // Null still creates an entry, so Has() is true although GetTexture() returns nullptr.
            v.SetTexture(name, nullptr);
        } else {
            ctx.Fail("a number, an array of numbers or a texture path", value);
        }
    }
    ctx.field = field;
}

Json FieldCodec<MaterialProperties>::Write(const MaterialProperties& v, SaveContext& ctx) {
    Json out = Json::object();
    for (const auto& e : v.entries()) {
        switch (e.kind) {
            case MaterialProperties::Kind::Float:
                out[e.name] = e.value.x;
                break;
            case MaterialProperties::Kind::Vector:
                // Always writes four numbers, so the w filled in by Read() survives a round trip.
                out[e.name] = Json::array({e.value.x, e.value.y, e.value.z, e.value.w});
                break;
            case MaterialProperties::Kind::Texture:
                out[e.name] = ctx.RefTo(e.texture.get());
                break;
        }
    }
    return out;
}

VELMOOR_ASSET(Material, Asset) {
    type.Field("shader", &Material::shader).Field("properties", &Material::properties);
}

}  // namespace platform
