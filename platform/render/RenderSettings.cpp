/*
 * Keeps the ambient light and fog for the whole program in one static State, which the getters and
 * setters reach through S(). Apply reads a scene's JSON into a separate State and copies it over
 * the shared one at the end, so the previous scene's values do not carry over.
 */
#include "platform/render/RenderSettings.h"

namespace platform {

namespace {
struct State {
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;
    float start = 0.0f;
    float end = 300.0f;
};
// Built on first use, so code that runs during static initialisation can already use the settings.
State& S() {
    static State s;
    return s;
}

class SettingsContext : public LoadContext {
public:
    using LoadContext::LoadContext;
    // Settings have no objects to resolve later, so a deferred reference is reported as a bad
    // value.
    void Defer(const Json& ref, std::function<std::string(GameObject*)>) override {
        Fail("a value; render settings cannot refer to objects", ref);
    }
};
}  // namespace

Color RenderSettings::ambientLight() {
    return S().ambient;
}
void RenderSettings::SetAmbientLight(const Color& c) {
    S().ambient = c;
}
bool RenderSettings::fog() {
    return S().fog;
}
void RenderSettings::SetFog(bool on) {
    S().fog = on;
}
FogMode RenderSettings::fogMode() {
    return S().mode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    S().mode = mode;
}
Color RenderSettings::fogColor() {
    return S().fogColor;
}
void RenderSettings::SetFogColor(const Color& c) {
    S().fogColor = c;
}
float RenderSettings::fogDensity() {
    return S().density;
}
void RenderSettings::SetFogDensity(float d) {
    S().density = d;
}
float RenderSettings::fogStartDistance() {
    return S().start;
}
void RenderSettings::SetFogStartDistance(float d) {
    S().start = d;
}
float RenderSettings::fogEndDistance() {
    return S().end;
}
void RenderSettings::SetFogEndDistance(float d) {
    S().end = d;
}

void RenderSettings::Reset() {
    S() = State();
}

void RenderSettings::Apply(const Json& block, const std::string& where) {
    SettingsContext ctx(where);
    ctx.component = "settings.render";
    if (!block.is_object()) ctx.Fail("an object of render settings", block);
    // Starts from the defaults, not the current settings: a block with only "fog": true gets the
    // 0.5 grey fog colour, whatever was set before.
    State next;
    for (const auto& [key, value] : block.items()) {
        // Set before the read so that an error can name the key.
        ctx.field = key;
        if (key == "ambient")
            FieldCodec<Color>::Read(value, next.ambient, ctx);
        else if (key == "fog")
            FieldCodec<bool>::Read(value, next.fog, ctx);
        else if (key == "fogColor")
            FieldCodec<Color>::Read(value, next.fogColor, ctx);
        else if (key == "fogMode")
            FieldCodec<FogMode>::Read(value, next.mode, ctx);
        else if (key == "fogDensity")
            FieldCodec<float>::Read(value, next.density, ctx);
        else if (key == "fogStart")
            FieldCodec<float>::Read(value, next.start, ctx);
        else if (key == "fogEnd")
            FieldCodec<float>::Read(value, next.end, ctx);
        else
            ctx.Fail("one of ambient, fog, fogColor, fogMode, fogDensity, fogStart, fogEnd (not '" + key +
                     "')");
    }
    // Reached only when no value failed, since a failure throws; this keeps a bad block from being
    // applied halfway.
    S() = next;
}

VELMOOR_ENUM(FogMode, {"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3});

}  // namespace platform
