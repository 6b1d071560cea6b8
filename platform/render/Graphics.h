#pragma once
// Drawing outside the cameras' own pass: copying pictures through materials
// (image effects) and painting into render textures (the map). Without a
// renderer (headless runs) every call does nothing.

#include "platform/math/Math.h"

namespace platform {

class Material;
class Texture;

class Graphics {
public:
    // Draws `source` over the whole of `destination` (nullptr: the screen) through
    // `material`'s shader, which reads the source as "_MainTex"; a plain copy
    // without a material. The material's own "_MainTex" is not changed.
    static void Blit(Texture* source, Texture* destination, Material* material = nullptr);
    // Fills a render texture with a colour (alpha included).
    static void Clear(Texture* target, const Color& color);
    // Draws `texture` into `rect` of a render texture: x, y, width, height in its
    // pixels, origin top-left, turned by `rotationDegrees` (clockwise on screen)
    // about the rectangle's centre. With a material its shader draws, reading
    // `texture` (if given) as "_MainTex"; without one the picture is alpha blended.
    static void DrawTexture(Texture* target, const Vec4& rect, Texture* texture, Material* material = nullptr,
                            float rotationDegrees = 0.0f);
};

}  // namespace platform
