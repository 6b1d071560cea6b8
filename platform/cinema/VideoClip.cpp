/*
 * Maps a clip's time to its frames, and checks clips and layers against their limits as they are
 * read. A layer goes through the generic record reader and is then checked as a whole, defaults
 * included, while the clip's own numbers are checked one by one by readers that RangedField wraps.
 * The frame arithmetic leans on those limits: even 86400 seconds at 240 frames each fits easily in
 * an int.
 */
#include "platform/cinema/VideoClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

int VideoClip::frameCount() const {
    // A partial frame at the end counts as a whole one. The small subtraction absorbs float error:
    // 0.1f * 30 is slightly above 3 and would otherwise round up to 4.
    return std::max(1, static_cast<int>(std::ceil(static_cast<double>(length) * frameRate - 1e-6)));
}

int VideoClip::FrameAt(double seconds) const {
    // The small addition does the reverse, so 8.9999999 counts as frame 9. Negative times give
    // frame 0.
    const auto frame = static_cast<int>(std::floor(std::max(0.0, seconds) * frameRate + 1e-6));
    // At the very end of a 5 second clip at 30 per second this turns 150 into 149, the last frame.
    return std::min(frame, frameCount() - 1);
}

void FieldCodec<VideoLayer>::Read(const Json& j, VideoLayer& v, LoadContext& ctx) {
    detail::ReadRecord(TypeRegistry::Instance().Of<VideoLayer>(), "VideoLayer", &v, j, ctx);
    const std::string field = ctx.field;
    auto check = [&](bool ok, const char* key, const std::string& expected) {
        if (ok) return;
        ctx.field = field + "." + key;
        // The value at fault may be a default the file never mentions, such as the empty text of a
        // Text layer; null is then reported.
        ctx.Fail(expected, j.contains(key) ? j.at(key) : Json());
    };
    // Only Text layers need words, so a Box may leave both fields at their defaults.
    if (v.kind == VideoLayerKind::Text) {
        check(!v.text.empty(), "text", "the words of a Text layer");
        check(v.textHeight > 0.0f && v.textHeight <= 1.0f, "textHeight",
              "a share of the frame's height above 0, up to 1");
    }
    check(v.boxSize.x >= 0.0f && v.boxSize.y >= 0.0f, "boxSize", "a width and height of 0 or more");
    check(v.growFrom >= 0.0f, "growFrom", "a size of 0 or more");
    check(v.start >= 0.0f, "start", "a time of 0 seconds or more");
    check(v.end < 0.0f || v.end >= v.start, "end",
          "an end no earlier than the start (or negative: the clip's end)");
    check(v.fadeIn >= 0.0f, "fadeIn", "0 seconds or more");
    check(v.fadeOut >= 0.0f, "fadeOut", "0 seconds or more");
    check(v.flicker >= 0.0f && v.flicker <= 1.0f, "flicker", "a depth from 0 to 1");
    ctx.field = field;
}

Json FieldCodec<VideoLayer>::Write(const VideoLayer& v, SaveContext& ctx) {
    return detail::WriteRecord(TypeRegistry::Instance().Of<VideoLayer>(), "VideoLayer", &v, ctx);
}

namespace {
// A field whose value must lie within [lo, hi].
template <class M>
void RangedField(TypeBuilder<VideoClip>& type, const char* name, M VideoClip::*member, M lo, M hi,
                 const char* expected) {
    type.Field(name, member);
    // Must directly follow Field(), as the last entry is taken to be the one just added.
    FieldInfo& field = type.info().fields.back();
    // Captures the old reader before replacing it. `expected` is kept as a bare pointer, so pass a
    // string literal.
    field.read = [read = field.read, member, lo, hi, expected](void* owner, const Json& j, LoadContext& ctx) {
        read(owner, j, ctx);
        const M value = static_cast<VideoClip*>(owner)->*member;
        if (!(value >= lo && value <= hi)) ctx.Fail(expected, j);
    };
}
}  // namespace

VELMOOR_ENUM(VideoLayerKind, {"Text", 0}, {"Box", 1});

VELMOOR_RECORD(VideoLayer) {
    type.Field("kind", &VideoLayer::kind)
        .Field("text", &VideoLayer::text)
        .Field("font", &VideoLayer::font)
        .Field("bold", &VideoLayer::bold)
        .Field("textHeight", &VideoLayer::textHeight)
        .Field("boxSize", &VideoLayer::boxSize)
        .Field("center", &VideoLayer::center)
        .Field("drift", &VideoLayer::drift)
        .Field("growFrom", &VideoLayer::growFrom)
        .Field("color", &VideoLayer::color)
        .Field("start", &VideoLayer::start)
        .Field("end", &VideoLayer::end)
        .Field("fadeIn", &VideoLayer::fadeIn)
        .Field("fadeOut", &VideoLayer::fadeOut)
        .Field("flicker", &VideoLayer::flicker);
}

VELMOOR_ASSET(VideoClip, Asset) {
    RangedField(type, "length", &VideoClip::length, 0.0f, 86400.0f, "a length from 0 to 86400 seconds");
    RangedField(type, "width", &VideoClip::width, 1, 4096, "a width from 1 to 4096 pixels");
    RangedField(type, "height", &VideoClip::height, 1, 4096, "a height from 1 to 4096 pixels");
    RangedField(type, "frameRate", &VideoClip::frameRate, 1.0f, 240.0f,
                "a frame rate from 1 to 240 per second");
    type.Field("background", &VideoClip::background).Field("layers", &VideoClip::layers);
}

}  // namespace platform
