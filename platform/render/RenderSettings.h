#pragma once
// The scene-wide look: ambient light and fog. Each scene sets it from the "render"
// block of its settings when it loads (a scene without one gets the defaults):
//   "settings": {"render": {"ambient": [0.1, 0.1, 0.12], "fog": true,
//                "fogColor": [0.02, 0.02, 0.03], "fogMode": "ExponentialSquared",
//                "fogDensity": 0.08, "fogStart": 0, "fogEnd": 30}}

#include "platform/core/Reflection.h"
#include "platform/math/Math.h"

#include <string>

namespace platform {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(const Color& c);
    static bool fog();
    static void SetFog(bool on);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color fogColor();
    static void SetFogColor(const Color& c);
    static float fogDensity();  // exponential modes, per metre
    static void SetFogDensity(float d);
    static float fogStartDistance();  // linear mode, metres from the camera
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);

    // Back to the defaults (dim ambient, no fog).
    static void Reset();
    // Applies a scene's "render" block over the defaults. Throws DataError naming
    // `where` and the key for a bad value; nothing is changed then.
    static void Apply(const Json& block, const std::string& where);
};

}  // namespace platform
