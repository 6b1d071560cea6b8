/*
 * Builds the built-in shaders by name and holds the global property values. Find puts the prefix
 * before the name and asks the AssetDatabase; the provider registered at the end of the file cuts
 * it off again and has ShaderTable fill in the blend mode, lit flag and defaults. Globals sit in
 * one list for the whole process, which RenderSystem clears when it is constructed and again when
 * it is destroyed.
 */
#include "platform/render/Shader.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <memory>
#include <utility>

namespace platform {

namespace {
struct GlobalEntry {
    std::string name;
    Vec4 value;
};
std::vector<GlobalEntry>& Globals() {
    // Created on the first call, so the list is ready even if another file's static initialization
    // asks for it.
    static std::vector<GlobalEntry> globals;
    return globals;
}
constexpr const char* kPrefix = "shader/";
}  // namespace

struct ShaderTable {
    static std::unique_ptr<Shader> Make(std::string_view name) {
        auto s = std::make_unique<Shader>();
        s->shaderName_ = std::string(name);
        s->SetName(std::string(name));
        const Shader::Default color{"_Color", Vec4(1)};
        // Tiling 1, 1 with offset 0, 0 leaves the mesh's coordinates as they are.
        const Shader::Default tiling{"_MainTex_ST", Vec4(1, 1, 0, 0)};
        if (name == "Standard") {
            s->lit_ = true;
            // A single number sits in x, the component that SetGlobalFloat fills and
            // GetGlobalFloat reads.
            s->defaults_ = {color, tiling, {"_Glossiness", Vec4(0.2f, 0, 0, 0)}};
        } else if (name == "Unlit") {
            s->defaults_ = {color, tiling};
        } else if (name == "Unlit/Transparent") {
            s->blend_ = BlendMode::Alpha;
            s->defaults_ = {color, tiling};
        } else if (name == "Unlit/Additive") {
            s->blend_ = BlendMode::Additive;
            s->defaults_ = {color, tiling};
        } else if (name == "Unlit/ScreenSpace") {
            s->defaults_ = {color};
        } else if (name == "Map/FogHole") {
            s->blend_ = BlendMode::EraseByAlpha;
            s->defaults_ = {color, tiling, {"_Softness", Vec4(0.5f, 0, 0, 0)}};
        } else if (name == "Blit") {
        } else if (name == "Glitch") {
            // Untouched, the glitch pass is an exact copy of its source.
            s->defaults_ = {{"flip_down", Vec4(1, 0, 0, 0)},
                            {"scale", Vec4(1, 0, 0, 0)},
                            {"direction", Vec4(1, 1, 1, 0)}};
        } else {
            return nullptr;
        }
        return s;
    }
};

const Vec4* Shader::FindDefault(std::string_view property) const {
    for (const Default& d : defaults_)
        if (d.property == property) return &d.value;
    return nullptr;
}

Shader* Shader::Find(std::string_view name) {
    try {
        return AssetDatabase::Load<Shader>(kPrefix + std::string(name));
    } catch (const DataError&) {
        Debug::LogError("Shader::Find:: there is no shader named '" + std::string(name) +
                        "'; the built-in shaders are listed in platform/render/Shader.h.");
        return nullptr;
    }
}

// A separate list from the branches of ShaderTable::Make: a shader added there needs its name here
// too.
std::vector<std::string> Shader::BuiltInNames() {
    return {"Standard", "Unlit", "Unlit/Transparent", "Unlit/Additive", "Unlit/ScreenSpace", "Map/FogHole",
            "Blit",     "Glitch"};
}

void Shader::SetGlobalVector(std::string_view name, const Vec4& value) {
    for (GlobalEntry& g : Globals())
        if (g.name == name) {
            g.value = value;
            return;
        }
    Globals().push_back({std::string(name), value});
}

// The pointer leads into the list itself. Setting a new name may move the entries and ClearGlobals
// removes them, so it must not be kept across either call.
const Vec4* Shader::FindGlobal(std::string_view name) {
    for (const GlobalEntry& g : Globals())
        if (g.name == name) return &g.value;
    return nullptr;
}

// An unset name and a stored zero look alike here; FindGlobal tells them apart.
Vec4 Shader::GetGlobalVector(std::string_view name) {
    const Vec4* v = FindGlobal(name);
    return v ? *v : Vec4(0);
}

void Shader::ClearGlobals() {
    Globals().clear();
}

namespace {
[[maybe_unused]] const bool shadersRegistered = [] {
    AssetDatabase::RegisterProvider(kPrefix, [](const std::string& path) -> std::unique_ptr<Asset> {
        // For "shader/Unlit" the prefix's 7 characters are dropped and Make receives "Unlit".
        return ShaderTable::Make(std::string_view(path).substr(std::char_traits<char>::length(kPrefix)));
    });
    return true;
}();
}  // namespace

VELMOOR_ASSET(Shader, Asset) {}

}  // namespace platform
