#pragma once
// Text standing in the world: a door number, a sign. The text is laid out and
// rasterised like UI text and drawn on a quad of its own, centred on the object
// and facing -z (read from the -z side), through the object's MeshFilter and
// MeshRenderer (added when missing) with an unlit, alpha-blended material tinted
// `color`. The quad is `characterSize` metres per font pixel: the 64-pixel default
// with 0.005 makes a line about 0.37 m tall. It is rebuilt only when the text or a
// setting changes.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextRaster.h"

#include <memory>
#include <string>

namespace platform {

class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;

class TextMesh : public Behaviour {
public:
    std::string text;
    std::string font = "DejaVuSans";
    FontStyle fontStyle = FontStyle::Bold;
    int fontSize = 64;             // pixels the glyphs are rasterised at
    float characterSize = 0.005f;  // metres per pixel
    Color color = Color::white();

    // The quad's size in metres as last drawn (zero while there is nothing to draw).
    Vec2 size() const { return size_; }

    TextMesh();
    ~TextMesh() override;
    void Awake() override;
    void LateUpdate() override;

private:
    void Refresh();

    TextSettings settings_;  // kept, so an unchanged text costs no allocation a frame
    TextRaster raster_;
    std::unique_ptr<Mesh> quad_;
    std::unique_ptr<Material> material_;
    Ref<MeshFilter> filter_;
    Ref<MeshRenderer> renderer_;
    Vec2 size_{0.0f};
};

}  // namespace platform
