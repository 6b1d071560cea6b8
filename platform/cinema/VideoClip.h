#pragma once
// A video clip that is made, not filmed: a length, a frame size and rate, and
// layers of text and boxes that fade, drift and grow over their stretch of the
// clip; the video player (VideoPlayer.h) draws its frames. A clip file
// (content/video/Splash.json):
//   {"type": "VideoClip", "fields": {"length": 5, "width": 1280, "height": 720,
//     "frameRate": 30, "background": "#050404", "layers": [
//       {"kind": "Text", "text": "VELMOOR TESSARY", "textHeight": 0.12, "center": [0.5, 0.45],
//        "start": 0.5, "end": 4.5, "fadeIn": 1.2, "fadeOut": 1, "drift": [0, -0.02], "flicker": 0.3},
//       {"kind": "Box", "boxSize": [0.5, 0.004], "center": [0.5, 0.56], "growFrom": 0.1,
//        "color": [0.6, 0.1, 0.08], "start": 1, "end": 4.5, "fadeOut": 1}]}}
// Positions and sizes are shares of the frame, from its top-left corner, so a clip
// looks the same in any size of picture. Layers are drawn in order, later on top.
// A clip with no layers is a stand-in of that length showing its background.

#include "platform/core/Asset.h"
#include "platform/core/Reflection.h"
#include "platform/math/Math.h"

#include <string>
#include <vector>

namespace platform {

enum class VideoLayerKind { Text, Box };

struct VideoLayer {
    VideoLayerKind kind = VideoLayerKind::Text;
    std::string text;                  // Text: one or more lines ("\n")
    std::string font = "DejaVuSerif";  // a UI font name (platform/ui/Font.h)
    bool bold = false;
    float textHeight = 0.1f;       // Text: glyph size, as a share of the frame's height
    Vec2 boxSize{0.2f, 0.01f};     // Box: width and height, as shares of the frame
    Vec2 center{0.5f, 0.5f};       // where the layer is centred at its start
    Vec2 drift{0.0f};              // how far the centre moves over the layer's stretch
    float growFrom = 1.0f;         // size at the start, as a share of its size at the end
    Color color = Color::white();  // its alpha is the layer's full opacity
    float start = 0.0f;            // seconds into the clip
    float end = -1.0f;             // negative: to the end of the clip
    float fadeIn = 0.0f;           // seconds from nothing to full opacity after the start
    float fadeOut = 0.0f;          // seconds from full opacity to nothing before the end
    float flicker = 0.0f;          // 0 to 1: how deep its light trembles from frame to frame
};

class VideoClip : public Asset {
public:
    float length = 0.0f;  // seconds
    int width = 1280;     // pixels of a frame
    int height = 720;
    float frameRate = 30.0f;
    Color background = Color::black();
    std::vector<VideoLayer> layers;

    // Frames in the clip: one at least, so a clip of length 0 still shows one.
    int frameCount() const;
    // The frame shown at `seconds` into the clip (the last one from its end on).
    int FrameAt(double seconds) const;
};

template <>
struct FieldCodec<VideoLayer> {
    static void Read(const Json& j, VideoLayer& v, LoadContext& ctx);
    static Json Write(const VideoLayer& v, SaveContext& ctx);
};

}  // namespace platform
