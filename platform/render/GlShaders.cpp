/*
 * Holds the GLSL text of the renderer's shaders as constants and hands it out by stage or by
 * material name. None of the vertex or fragment texts has a #version line, so each has to be
 * compiled with the text from Prelude in front of it. A vertex and a fragment text then meet in
 * one program through varyings matched by name, such as vUv and vNormal, and through uniforms that
 * the drawing code sets under the exact names used here. The scene shaders also share a block of
 * inputs, colour conversions and fog, which FragmentSource puts in front of their own text.
 */
#include "platform/render/GlShaders.h"

namespace platform::gl {

namespace {

// GLSL accepts nothing but white space and comments before #version, so this text has to come
// first in the joined source. The precision lines change nothing in desktop GLSL.
constexpr std::string_view kPrelude = R"(#version 330 core
precision highp float;
precision highp int;
)";

constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 _MainTex_ST;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    // Mesh coordinates have v growing upwards; pictures are stored top row first.
    vUv = vec2(aUv.x, 1.0 - aUv.y) * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = uViewProj * world;
}
)";

// Draw it as three vertices starting at 0: p comes out as (0, 0), (2, 0) and (0, 2), so the
// corners land at (-1, -1), (3, -1) and (-1, 3), and the part left after clipping has p running
// from 0 to 1 over the target. A core context still needs some vertex array bound, even an empty
// one. uFlipY is 1 for the screen and 0 where row 0 of the target is the top of the picture. The
// fixed position, normal and colour let fragment shaders built on the scene inputs link with this
// stage too.
constexpr std::string_view kFullScreenVertex = R"(
uniform float uFlipY;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    // One triangle covering the whole target; no vertex buffer needed.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vWorldPos = vec3(0.0);
    vNormal = vec3(0.0, 0.0, -1.0);
    vColor = vec4(1.0);
    // v = 0 is the top of the picture; on the screen that is the last row.
    vUv = vec2(p.x, mix(p.y, 1.0 - p.y, uFlipY));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shared by the shaders that take part in the scene's lighting and fog. Colours and
// pictures are authored as they look on screen (sRGB); light adds up in linear
// space, so they are decoded first and the result encoded again at the end.
constexpr std::string_view kSceneInputs = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;  // the mesh's own colours (lines), white for most meshes
out vec4 fragColor;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec4 uFogParams;  // x: mode (0 off, 1 linear, 2 exponential, 3 squared), y: density, z: start, w: end
vec3 toLinear(vec3 c) {
    c = max(c, vec3(0.0));
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));
}
vec3 toDisplay(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
// Linear colour in, linear colour out.
vec3 applyFog(vec3 color) {
    int mode = int(uFogParams.x + 0.5);
    if (mode == 0) return color;
    float d = length(uCameraPos - vWorldPos);
    float f;
    if (mode == 1) {
        f = (uFogParams.w - d) / max(uFogParams.w - uFogParams.z, 0.0001);
    } else if (mode == 2) {
        f = exp(-uFogParams.y * d);
    } else {
        float x = uFogParams.y * d;
        f = exp(-x * x);
    }
    return mix(toLinear(uFogColor.rgb), color, clamp(f, 0.0, 1.0));
}
)";

// Per light, attenuation is window squared over 1 + spread squared: at 2 m with a range of 10,
// window is 0.9984 and spread 1, giving about 0.498; at 8 m about 0.02. The cosine of a spot's
// edge must stay below that of its core, or smoothstep is undefined. Light directions must have
// unit length. uShadowMap needs depth comparison switched on and a texture unit not shared with
// _MainTex, since two sampler types on one unit make the draw fail. An unset uShadowLight reads as
// 0, not -1, and an unset uExposure turns surfaces black before fog.
constexpr std::string_view kStandard = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Glossiness;
uniform vec4 uAmbient;
uniform int uLightCount;
uniform int uLightMask;      // bit i: light i lights this object's layer
uniform vec4 uLightPos[8];   // xyz: position, w: type (0 spot, 1 directional, 2 point)
uniform vec4 uLightColor[8]; // rgb: linear colour times intensity, w: range
uniform vec4 uLightDir[8];   // xyz: where it shines, w: cosine of the cone's edge
uniform vec4 uLightCone[8];  // x: cosine of the cone's full-strength core
uniform float uExposure;
// One spot may cast shadows: its index (-1: none), the map of its depths seen from
// it and how to look a point up there.
uniform int uShadowLight;
uniform mat4 uShadowMatrix;      // world to the map's [0, 1] cube
uniform vec4 uShadowParams;      // x: one texel of the map, y: normal push per metre from the light
uniform sampler2DShadow uShadowMap;
// How much of the shadowed spot reaches this point: 0 in full shadow. A nine-tap
// filter over the map (each tap itself a 2 x 2 comparison) softens the edge. The
// point is pushed out along its normal by about a texel's width at its distance,
// more at grazing angles, so a lit surface never shadows itself (acne); the push is
// small next to the objects of a room, so shadows stay attached to what casts them.
float shadowAt(vec3 n, vec3 toLight, float dist) {
    float grazing = 1.0 - clamp(dot(n, toLight), 0.0, 1.0);
    vec3 p = vWorldPos + n * (uShadowParams.y * dist * (0.6 + 1.5 * grazing));
    vec4 s = uShadowMatrix * vec4(p, 1.0);
    if (s.w <= 0.0) return 1.0;
    vec3 c = s.xyz / s.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            lit += texture(uShadowMap, vec3(c.xy + vec2(float(x), float(y)) * uShadowParams.x, c.z));
    return lit / 9.0;
}
// Filmic curve (Hable's): a toe that keeps shadows deep and a long shoulder that
// rolls bright light off towards white instead of clipping it, so a wall right in
// front of the flashlight keeps its pattern.
vec3 filmic(vec3 x) {
    const float A = 0.15, B = 0.50, C = 0.10, D = 0.20, E = 0.02, F = 0.30;
    return ((x * (A * x + C * B) + D * E) / (x * (A * x + B) + D * F)) - E / F;
}
const float kExposure = 2.0;
const float kWhite = 11.2;  // linear light that reaches full white
const float kSourceRadius = 2.0;  // metres: how near a light its fall-off flattens out
vec3 toneMap(vec3 c) {
    return filmic(c * (kExposure * uExposure)) / filmic(vec3(kWhite));
}
void main() {
    vec4 base = texture(_MainTex, vUv) * _Color * vColor;
    vec3 albedo = toLinear(base.rgb);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPos - vWorldPos);
    vec3 diffuse = toLinear(uAmbient.rgb);
    vec3 specular = vec3(0.0);
    float shininess = exp2(10.0 * clamp(_Glossiness, 0.0, 1.0) + 1.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uLightCount) break;
        if (((uLightMask >> i) & 1) == 0) continue;
        int type = int(uLightPos[i].w + 0.5);
        vec3 toLight;
        float attenuation = 1.0;
        if (type == 1) {
            toLight = -uLightDir[i].xyz;
        } else {
            vec3 d = uLightPos[i].xyz - vWorldPos;
            float dist = length(d);
            // Most lamps of a level are out of reach of most pixels: skip them whole.
            if (dist >= uLightColor[i].w) continue;
            toLight = d / max(dist, 0.0001);
            // Inverse square, as light spreads, in the form a round source of that
            // radius gives (full intensity at the light, never a division by a
            // vanishing distance); the window takes it smoothly to zero at the
            // light's range.
            float r = dist / max(uLightColor[i].w, 0.0001);
            float window = clamp(1.0 - r * r * r * r, 0.0, 1.0);
            float spread = dist / kSourceRadius;
            attenuation = window * window / (1.0 + spread * spread);
            if (type == 0) {
                float cone = smoothstep(uLightDir[i].w, uLightCone[i].x, dot(-toLight, uLightDir[i].xyz));
                attenuation *= cone * cone;
                if (i == uShadowLight && attenuation > 0.0) attenuation *= shadowAt(n, toLight, dist);
            }
        }
        float lambert = max(dot(n, toLight), 0.0);
        diffuse += uLightColor[i].rgb * lambert * attenuation;
        if (lambert > 0.0) {
            vec3 h = normalize(toLight + toEye);
            specular += uLightColor[i].rgb * pow(max(dot(n, h), 0.0), shininess) * _Glossiness * attenuation;
        }
    }
    vec3 color = albedo * diffuse + specular + toLinear(_EmissionColor.rgb);
    // Fog after the curve, so what the fog swallows ends as its colour, as unlit
    // surfaces and the camera's background show it.
    fragColor = vec4(toDisplay(applyFog(toneMap(color))), base.a);
}
)";

// Unlit colours show exactly as authored; only the fog mixes in linear space.
constexpr std::string_view kUnlit = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() {
    vec4 c = texture(_MainTex, vUv) * _Color * vColor;
    fragColor = vec4(toDisplay(applyFog(toLinear(c.rgb))), c.a);
}
)";

// Added light: surfaces seen edge-on fade out, so a cone of light has soft sides
// instead of an outline, while squares facing the eye (dust) show whole.
constexpr std::string_view kAdditive = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() {
    vec4 c = texture(_MainTex, vUv) * _Color * vColor;
    float facing = abs(dot(normalize(vNormal), normalize(uCameraPos - vWorldPos)));
    fragColor = vec4(toDisplay(applyFog(toLinear(c.rgb))), c.a * facing * facing);
}
)";

// The picture is as large as the target being drawn, so the pixel's own place
// picks what shows through. Pictures drawn into a render texture lie upside down.
constexpr std::string_view kScreenSpace = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float uFlipY;
void main() {
    vec2 uv = gl_FragCoord.xy / vec2(textureSize(_MainTex, 0));
    uv.y = mix(uv.y, 1.0 - uv.y, uFlipY);
    vec4 c = texture(_MainTex, uv) * _Color;
    fragColor = vec4(toDisplay(applyFog(toLinear(c.rgb))), c.a);
}
)";

constexpr std::string_view kFogHole = R"(
in vec2 vUv;
out vec4 fragColor;
uniform vec4 _Color;
uniform float _Softness;  // width of the soft rim, as a share of the radius
void main() {
    float r = length(vUv - vec2(0.5)) * 2.0;
    float hole = 1.0 - smoothstep(1.0 - clamp(_Softness, 0.001, 1.0), 1.0, r);
    fragColor = vec4(0.0, 0.0, 0.0, hole * _Color.a);
}
)";

// Passes the stored values through with no toLinear or toDisplay, alpha included, so repeated
// copies don't shift colours. Which way up the copy lands is settled by uFlipY in the vertex
// stage.
constexpr std::string_view kBlit = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, vUv); }
)";

// The madness distortion. Every property at its resting value (all zero, flip_down
// 1) makes this an exact copy, so the effect costs nothing visible while sane.
constexpr std::string_view kGlitch = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform sampler2D _DispTex;     // distortion picture: red and green push the image sideways and up
uniform float _Intensity;       // how far displacement bursts reach
uniform float _ColorIntensity;  // how strongly split colours shift hue
uniform float filterRadius;     // colour split distance (negative: the other way, with a hue shift)
uniform vec4 direction;         // direction of the colour split, xy
uniform float flip_up;          // height of the torn band at the top (0: none)
uniform float flip_down;        // where the torn band at the bottom starts (1: none)
uniform float displace;         // strength of the current displacement burst (0: none)
uniform float scale;            // zoom of the distortion picture
void main() {
    vec2 uv = vUv;  // v = 0 at the top
    // Tears: the top band shows the picture's bottom, the bottom band its top,
    // like a screen losing its vertical hold.
    if (uv.y < flip_up) {
        uv.y += 1.0 - flip_up;
    } else if (uv.y > flip_down) {
        uv.y -= flip_down;
    }
    vec2 push = texture(_DispTex, vUv * scale).rg - vec2(0.5);
    uv += push * displace * mix(0.1, 0.3, clamp(_Intensity, 0.0, 1.0));
    vec4 color = texture(_MainTex, uv);
    if (abs(filterRadius) > 0.001) {
        vec2 offset = direction.xy * filterRadius * 0.006;
        vec4 ahead = texture(_MainTex, uv + offset);
        vec4 behind = texture(_MainTex, uv - offset);
        color = vec4(ahead.r, color.g, behind.b, color.a);
        if (filterRadius < 0.0) color.rgb = mix(color.rgb, color.gbr, clamp(_ColorIntensity, 0.0, 1.0) * 0.5);
    }
    fragColor = color;
}
)";

// Depths only, seen from a shadowed light.
constexpr std::string_view kDepthOnly = R"(
void main() {}
)";

// Over the finished scene, blended as 2 x this x what is there: 0.5 leaves a pixel
// as it is, so the grain lightens and darkens around it and black stays black.
constexpr std::string_view kScreenFinish = R"(
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uFinish;  // x: grain, y: vignette, z: the frame (moves the grain), w: width over height
float hash(vec2 p) {
    p = fract(p * vec2(0.1031, 0.1030));
    p += dot(p, p.yx + 33.33);
    return fract((p.x + p.y) * p.x);
}
void main() {
    vec2 cell = floor(gl_FragCoord.xy) + vec2(uFinish.z * 17.0, uFinish.z * 29.0);
    // Two draws: a softer, film-like spread than one flat one.
    float noise = hash(cell) + hash(cell + vec2(113.0, 71.0)) - 1.0;
    vec2 fromMiddle = (vUv - 0.5) * vec2(uFinish.w, 1.0);
    float r = length(fromMiddle) / length(vec2(uFinish.w, 1.0) * 0.5);  // 1 in the corners
    float darken = 1.0 - uFinish.y * smoothstep(0.4, 1.1, r);
    fragColor = vec4(vec3(0.5 * darken * (1.0 + uFinish.x * noise)), 1.0);
}
)";

// Positions are in the units of uScreen, with the origin at the bottom left and y growing upwards:
// on a 1920 x 1080 screen, (960, 270) becomes (0, -0.5), the middle of the lower half. uScreen
// must not be zero in either direction. Unlike the mesh stage, v is passed on unflipped, so the
// draw list has to supply it with 0 at the picture's top row.
constexpr std::string_view kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The tint multiplies the stored values directly, without decoding to linear light, and alpha is
// multiplied along with the colour. White leaves a picture unchanged; a plain coloured shape needs
// a texture that is white where it samples.
constexpr std::string_view kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

// The views returned here and by the other accessors point at constants, so they stay valid for
// the whole run and need no copy.
std::string_view Prelude() {
    return kPrelude;
}

// Anything other than Mesh gets the full-screen triangle. The interface stage is not reachable
// from here; it has its own accessor.
std::string_view VertexSource(VertexStage stage) {
    return stage == VertexStage::Mesh ? kMeshVertex : kFullScreenVertex;
}

// Names are matched exactly, case included. The result is a new string because the scene shaders
// are joined from two parts.
std::string FragmentSource(std::string_view name) {
    // The shared block has to come first: it declares the varyings, fragColor, toLinear, toDisplay
    // and applyFog, and GLSL needs these before their first use. It leaves out _MainTex and
    // _Color, which each body declares for itself.
    if (name == "Standard") return std::string(kSceneInputs) + std::string(kStandard);
    // Both names yield the same text, which writes alpha either way, so whether a surface is
    // see-through depends on the blend state set for the draw.
    if (name == "Unlit" || name == "Unlit/Transparent")
        return std::string(kSceneInputs) + std::string(kUnlit);
    if (name == "Unlit/Additive") return std::string(kSceneInputs) + std::string(kAdditive);
    // uFlipY is also a uniform of the full-screen vertex stage. Linked together, the two share one
    // value, so it must suit both uses.
    if (name == "Unlit/ScreenSpace") return std::string(kSceneInputs) + std::string(kScreenSpace);
    // From here on the bodies stand alone: they declare vUv and fragColor themselves, and the
    // shared block in front would declare them twice. They take no part in fog or colour
    // conversion.
    if (name == "Map/FogHole") return std::string(kFogHole);
    if (name == "Blit") return std::string(kBlit);
    // With flip_up 0.1, a pixel at v 0.05 reads v 0.95; with flip_down 0.9, one at 0.95 reads
    // 0.05. A displacement of 1 at full intensity moves a lookup by at most 0.15 of the picture,
    // and a filterRadius of 1 along x splits red and blue by 0.006 each way.
    if (name == "Glitch") return std::string(kGlitch);
    // An unknown name ends up here, so an empty result is how the caller can tell that there is no
    // such shader.
    return {};
}

// The empty main suffices because depth is written without a colour output. No texture is read, so
// a surface with transparent parts casts the shadow of its full shape.
std::string_view DepthOnlyFragmentSource() {
    return kDepthOnly;
}
// Pair it with the full-screen stage, which supplies vUv, and a blend that adds source times
// destination twice. With grain 0.1 the strongest noise gives 0.55, brightening a pixel by a
// tenth; with vignette 0.5 the corners drop to about 0.53 of their brightness.
std::string_view ScreenFinishFragmentSource() {
    return kScreenFinish;
}

// Goes with UiFragmentSource only among the lit and unlit choices here: it writes just vUv and
// vColor, so a fragment shader that reads vWorldPos or vNormal would not link with it.
std::string_view UiVertexSource() {
    return kUiVertex;
}
std::string_view UiFragmentSource() {
    return kUiFragment;
}

}  // namespace platform::gl
