/*
 * Keeps the ambient light, fog, exposure, grain and vignette in one state for the whole program,
 * and loads them from a JSON block. The getters and setters work on that state directly. Apply
 * fills a separate State and copies it over at the end, while Reset goes back to the defaults.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {
// These initial values serve three times: at the start, after Reset, and in Apply for each key the
// block leaves out.
struct State {
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;
    float start = 0.0f;
    float end = 300.0f;
    float exposure = 1.0f;
    float grain = 0.045f;
    float vignette = 0.35f;
};
State& S() {
    // Created on the first call, so it is ready even for code that runs during static
    // initialisation.
    static State s;
    return s;
}

class SettingsContext : public LoadContext {
public:
    using LoadContext::LoadContext;
    // The callback is dropped, as a setting that names an object is an error here, not something
    // to resolve later.
    void Defer(const Json& ref, std::function<std::string(GameObject*)>) override {
        Fail("a value; render settings cannot refer to objects", ref);
    }
};

// A number from 0 to `most`.
void ReadShare(const Json& value, float& into, float most, SettingsContext& ctx) {
    float v = 0.0f;
    FieldCodec<float>::Read(value, v, ctx);
    // Written as a negated range so that NaN fails too: both comparisons are false for it, and
    // testing v < 0 || v > most would let it through.
    if (!(v >= 0.0f && v <= most))
        ctx.Fail("a number from 0 to " + std::to_string(static_cast<int>(most)), value);
    into = v;
}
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

float RenderSettings::exposure() {
    return S().exposure;
}
void RenderSettings::SetExposure(float e) {
    // Only the lower end is limited here: -1 becomes 0 and 20 stays 20, while Apply accepts 0 to
    // 16.
    S().exposure = std::max(e, 0.0f);
}
float RenderSettings::grain() {
    return S().grain;
}
void RenderSettings::SetGrain(float g) {
    // Out-of-range values are quietly pulled in, so 1.5 becomes 1; the same number in a block is
    // reported by ReadShare.
    S().grain = std::clamp(g, 0.0f, 1.0f);
}
float RenderSettings::vignette() {
    return S().vignette;
}
void RenderSettings::SetVignette(float v) {
    S().vignette = std::clamp(v, 0.0f, 1.0f);
}

void RenderSettings::Reset() {
    S() = State();
}

void RenderSettings::Apply(const Json& block, const std::string& where) {
    SettingsContext ctx(where);
    ctx.component = "settings.render";
    if (!block.is_object()) ctx.Fail("an object of render settings", block);
    // Starts from the defaults, not the current settings: a block with only "fog" also puts the
    // density back to 0.01 and the grain to 0.045.
    State next;
    for (const auto& [key, value] : block.items()) {
        // Set before the value is read, so that the context holds the right key if the read fails.
        ctx.field = key;
        // An unknown key ends in Fail, so a misspelt one is reported. A new setting needs a branch
        // here and its name in that message.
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
        else if (key == "exposure")
            ReadShare(value, next.exposure, 16.0f, ctx);
        else if (key == "grain")
            ReadShare(value, next.grain, 1.0f, ctx);
        else if (key == "vignette")
            ReadShare(value, next.vignette, 1.0f, ctx);
        else
            ctx.Fail(
                "one of ambient, fog, fogColor, fogMode, fogDensity, fogStart, fogEnd, exposure, grain, "
                "vignette (not '" +
                key + "')");
    }
    // The live state is first touched here, after the loop has gone through the whole block.
    S() = next;
}

VELMOOR_ENUM(FogMode, {"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3});

}  // namespace platform
