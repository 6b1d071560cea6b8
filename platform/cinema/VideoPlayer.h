#pragma once
// Plays a video clip (VideoClip.h) into a render texture, which a UI raw image or a
// material shows:
//   {"type": "VideoPlayer", "fields": {"url": "video/Splash", "targetImage": "splashImage",
//     "endReached": [{"target": "splash", "call": "OnEndSplash"}]}}
//
// - Prepare() gets the clip ready: its layers are laid out and the picture made.
//   The work is done on the player's next frame, which then calls
//   `prepareCompleted`, or `errorReceived` with the reason when there is no clip,
//   the clip at `url` cannot be read, or a layer's font cannot be opened.
// - Play() starts from the beginning (preparing first if needed, then playing as
//   soon as it is prepared); it does nothing while playing. The first frame is
//   drawn at once, and time advances from the next frame on by the frame's scaled
//   delta time times `playbackSpeed`, so a paused game pauses the video.
// - At the clip's end the last frame stays, the player stops (isPlaying false) and
//   calls `endReached`; Play() starts it over.
// Events come from the player's Update, never from inside Prepare() or Play().
// Each error is also logged as a warning. Without a renderer (headless runs) the
// clock, the frames and the events run the same; only the pictures are not drawn.

#include "platform/cinema/VideoClip.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextRaster.h"
#include "platform/ui/UiValueEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class VideoPlayer : public Behaviour {
public:
    Ref<VideoClip> clip;
    // A content path of a clip ("video/Splash"), read when prepared if `clip` is none;
    // a missing or damaged file is reported through `errorReceived`.
    std::string url;
    float playbackSpeed = 1.0f;  // 0 holds the picture; below 0 counts as 0
    // A render texture to draw into; none: the player's own, of the clip's size.
    Ref<Texture> targetTexture;
    // Shown the picture once prepared: a UI raw image, and a renderer's own material
    // (its `targetMaterialProperty` picture).
    Ref<RawImage> targetImage;
    Ref<Renderer> targetMaterialRenderer;
    std::string targetMaterialProperty = "_MainTex";

    EventList prepareCompleted;
    EventList endReached;
    UiValueEvent<std::string> errorReceived;  // calls without "arg" get the reason

    void Prepare();
    void Play();
    bool isPrepared() const { return state_ == State::Prepared || state_ == State::Playing; }
    bool isPlaying() const { return state_ == State::Playing; }
    // Seconds into the clip, and the frame shown (-1 before the first).
    double time() const { return time_; }
    int frame() const { return frame_; }
    // The clip's length once prepared, else 0.
    double length() const { return playing_ ? playing_->length : 0.0; }
    // The picture it draws into, once prepared.
    Texture* texture() const;

    void Update() override;

private:
    enum class State { Idle, Preparing, Prepared, Playing };

    void FinishPreparing();
    void Fail(const std::string& reason);
    void StartPlaying();
    void DrawFrame(int frame);

    State state_ = State::Idle;
    bool playWhenPrepared_ = false;
    double time_ = 0.0;
    int frame_ = -1;
    int64_t playFrame_ = -1;  // the frame of the last start, which does not advance
    Ref<VideoClip> playing_;
    std::unique_ptr<Texture> ownTexture_;
    Ref<Material> material_;                            // tints each layer as it is drawn
    std::vector<std::unique_ptr<TextRaster>> rasters_;  // per layer; none for boxes
};

}  // namespace platform
