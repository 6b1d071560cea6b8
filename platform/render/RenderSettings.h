#pragma once
// The scene-wide look: ambient light, fog, the exposure of the filmic curve and the
// film's grain and vignette. Each scene sets it from the "render" block of its
// settings when it loads (a scene without one gets the defaults):
//   "settings": {"render": {"ambient": [0.1, 0.1, 0.12], "fog": true,
//                "fogColor": [0.02, 0.02, 0.03], "fogMode": "ExponentialSquared",
//                "fogDensity": 0.08, "fogStart": 0, "fogEnd": 30,
//                "exposure": 1, "grain": 0.05, "vignette": 0.35}}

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
    // Multiplies the light before the filmic curve: 2 is twice as bright.
    static float exposure();
    static void SetExposure(float e);
    // Strength of the moving film grain over the screen (0: none; about 0.05 is subtle).
    static float grain();
    static void SetGrain(float g);
    // How far the screen's corners darken (0: none, 1: to black).
    static float vignette();
    static void SetVignette(float v);

    // Back to the defaults (dim ambient, no fog).
    static void Reset();
    // Applies a scene's "render" block over the defaults. Throws DataError naming
    // `where` and the key for a bad value; nothing is changed then.
    static void Apply(const Json& block, const std::string& where);
};

}  // namespace platform
