#pragma once
// Shaders are named programs of the renderer; materials pick one and fill in its
// properties. The built-in shaders are assets under "shader/" ("shader/Standard"):
//   Standard            lit by the scene's lights, ambient and fog: "_Color", "_MainTex",
//                       "_MainTex_ST" (tiling xy, offset zw), "_EmissionColor", "_Glossiness";
//                       lit in linear space and put on screen through a filmic curve
//   Unlit               "_Color" x "_MainTex", no lighting, fogged; shows as authored
//   Unlit/Transparent   the same, alpha blended, drawn after opaque objects
//   Unlit/Additive      the same, added onto what is behind (light shafts, dust): black
//                       adds nothing, the alpha scales what is added, and faces seen
//                       edge-on add less (soft-sided shafts)
//   Unlit/ScreenSpace   "_Color" x "_MainTex" taken at the pixel's place on the target
//                       rather than by the mesh's coordinates: a surface showing a
//                       picture of the same size drawn by another camera (portals)
//   Map/FogHole         a soft round hole: clears what is under it towards transparent
//   Blit                copies "_MainTex" (full-screen passes)
//   Glitch              the screen distortion: "_MainTex", "_DispTex", "_Intensity",
//                       "_ColorIntensity", "filterRadius", "direction", "flip_up",
//                       "flip_down", "displace", "scale"
// Global values (Shader::SetGlobalVector) are seen by every shader that declares a
// property of that name and that the material does not set itself. A picture
// property left unset reads as white for "_MainTex" and mid grey for the others
// (so an unset "_DispTex" pushes nothing).

#include "platform/core/Asset.h"
#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Texture;

enum class BlendMode { Opaque, Alpha, Additive, EraseByAlpha };

class Shader : public Asset {
public:
    struct Default {
        std::string property;
        Vec4 value;
    };

    // The built-in shader, or nullptr with an error in the log for an unknown name.
    static Shader* Find(std::string_view name);

    const std::string& shaderName() const { return shaderName_; }
    BlendMode blend() const { return blend_; }
    bool lit() const { return lit_; }
    // Values a property has when neither the material nor a global sets it.
    const std::vector<Default>& defaults() const { return defaults_; }
    const Vec4* FindDefault(std::string_view property) const;

    static void SetGlobalVector(std::string_view name, const Vec4& value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalVector(name, Vec4(value, 0, 0, 0));
    }
    static void SetGlobalColor(std::string_view name, const Color& c) {
        SetGlobalVector(name, Vec4(c.r, c.g, c.b, c.a));
    }
    // Zero for a name never set.
    static Vec4 GetGlobalVector(std::string_view name);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalVector(name).x; }
    // nullptr when not set; for the renderer.
    static const Vec4* FindGlobal(std::string_view name);
    // Forgets every global (a new engine starts clean).
    static void ClearGlobals();

    // The names of the built-in shaders.
    static std::vector<std::string> BuiltInNames();

private:
    friend struct ShaderTable;
    std::string shaderName_;
    BlendMode blend_ = BlendMode::Opaque;
    bool lit_ = false;
    std::vector<Default> defaults_;
};

}  // namespace platform
