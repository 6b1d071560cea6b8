/*
 * Plays a VideoClip by drawing its layers into a render texture, one frame at a time, from the
 * component's Update. Prepare and Play on an idle player only record the request; the next Update
 * finds the clip, lays out its text and draws frame 0. While playing, Update advances the time and
 * draws the frame the clip gives for it, until the length is reached and the player is merely
 * prepared again. Drawing relies on the clip, text rasters and material that preparing sets up. A
 * failure leads back to idle, from where a new request tries again.
 */
#include "platform/cinema/VideoPlayer.h"

#include "platform/core/Asset.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A steady pseudo-random share in [0, 1) for a layer on a frame, so a flicker
// looks the same on every run and at every playback speed.
float Tremble(int frame, size_t layer) {
    uint32_t h = static_cast<uint32_t>(frame) * 0x9E3779B1u ^ static_cast<uint32_t>(layer) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216 and never rounds up
    // to 1.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

Texture* VideoPlayer::texture() const {
    if (!isPrepared()) return nullptr;
    return targetTexture ? targetTexture.get() : ownTexture_.get();
}

void VideoPlayer::Prepare() {
    // Does nothing in any other state. The work waits for Update, so no listener is called from
    // inside Prepare().
    if (state_ == State::Idle) state_ = State::Preparing;
}

void VideoPlayer::Play() {
    switch (state_) {
        case State::Idle:
        case State::Preparing:
            // Remembered until preparing ends, so Play() may be called without Prepare() or while
            // it is under way.
            playWhenPrepared_ = true;
            state_ = State::Preparing;
            break;
        // A clip that has run to its end is in this state too, so Play() then starts it over.
        case State::Prepared:
            StartPlaying();
            break;
        case State::Playing:
            break;
    }
}

void VideoPlayer::Update() {
    if (state_ == State::Preparing) {
        FinishPreparing();
        return;
    }
    // The frame on which playing started does not advance, so a delta time from before the start
    // is not counted.
    if (state_ != State::Playing || playFrame_ == Time::frameCount()) return;
    const VideoClip& c = *playing_;
    // A negative speed holds the picture. Clamping to the length makes the end test below exact:
    // from 4.99 in a 5 second clip, a step of 0.02 lands on 5.
    time_ = std::min(time_ + static_cast<double>(Time::deltaTime() * std::max(playbackSpeed, 0.0f)),
                     static_cast<double>(c.length));
    DrawFrame(c.FrameAt(time_));
    if (time_ < c.length) return;
    // Set before the listeners run, so one that calls Play() restarts the clip; while still
    // Playing the call would be ignored.
    state_ = State::Prepared;
    endReached.Invoke();
}

void VideoPlayer::Fail(const std::string& reason) {
    // State and flag are reset before the event, so a listener may call Prepare() or Play() again
    // and its request stands.
    state_ = State::Idle;
    playWhenPrepared_ = false;
    Debug::LogWarning("VideoPlayer:: '" + objectName() + "' cannot play: " + reason + ".");
    errorReceived.Invoke(reason);
}

void VideoPlayer::FinishPreparing() {
    // A clip set directly wins; the url is loaded only without one.
    VideoClip* c = clip.get();
    if (!c) {
        if (url.empty()) return Fail("it has no clip; give it a clip or a url");
        try {
            c = AssetDatabase::Load<VideoClip>(url);
        } catch (const DataError& e) {
            return Fail("the clip '" + url + "' cannot be read (" + e.what() + ")");
        }
        if (!c) return Fail("'" + url + "' is not a video clip");
    }
    if (targetTexture && !targetTexture->isRenderTarget)
        return Fail("its targetTexture '" + targetTexture->name() + "' is not a render texture");
    if (!targetTexture) {
        // Made once and afterwards only resized, so whoever holds the texture keeps the same one.
        if (!ownTexture_) ownTexture_ = Texture::NewRenderTarget(c->width, c->height);
        if (ownTexture_->width() != c->width || ownTexture_->height() != c->height)
            ownTexture_->Resize(c->width, c->height);
    }
    Texture* target = targetTexture ? targetTexture.get() : ownTexture_.get();
    // Glyphs are laid out once, at the size the picture shows them.
    rasters_.clear();
    for (size_t i = 0; i < c->layers.size(); ++i) {
        const VideoLayer& layer = c->layers[i];
        // Each layer gets an entry, null for a Box, because DrawFrame uses the layer's index to
        // find its raster.
        auto& raster = rasters_.emplace_back();
        if (layer.kind != VideoLayerKind::Text) continue;
        TextSettings settings;
        settings.font = layer.font;
        settings.style = layer.bold ? FontStyle::Bold : FontStyle::Normal;
        // Uses the target's height, which may differ from the clip's: 0.12 of 720 pixels is 86.4,
        // so size 86. Tiny shares still give at least 1.
        settings.fontSize = std::max(
            1, static_cast<int>(std::lround(layer.textHeight * static_cast<float>(target->height()))));
        settings.alignX = 0.5f;
        raster = std::make_unique<TextRaster>();
        if (!raster->Update(layer.text, settings))
            return Fail("layer " + std::to_string(i) + " of the clip '" + c->name() + "' needs the font '" +
                        layer.font + "', which cannot be opened");
    }
    if (!material_) material_ = Material::Create(Shader::Find("Unlit/Transparent"), "VideoPlayer");
    // Every Fail lies above, so the image and the material receive the picture only when preparing
    // has succeeded.
    playing_ = c;
    if (targetImage) targetImage->texture = target;
    if (targetMaterialRenderer)
        targetMaterialRenderer->material()->SetTexture(targetMaterialProperty, target);
    // Must come before DrawFrame, which draws on texture(), and that is nullptr until the player
    // is prepared.
    state_ = State::Prepared;
    time_ = 0.0;
    DrawFrame(0);
    prepareCompleted.Invoke();
    // A listener of prepareCompleted may have called Play() already; the state check keeps it from
    // starting twice.
    if (playWhenPrepared_ && state_ == State::Prepared) StartPlaying();
    playWhenPrepared_ = false;
}

void VideoPlayer::StartPlaying() {
    state_ = State::Playing;
    time_ = 0.0;
    playFrame_ = Time::frameCount();
    // Forgets the frame drawn last, so frame 0 is drawn again even if preparing has just drawn it.
    frame_ = -1;
    DrawFrame(0);
}

void VideoPlayer::DrawFrame(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    Texture* target = texture();
    const VideoClip& c = *playing_;
    // The time comes from the frame number and not from time_, so a given frame looks the same at
    // any playback speed.
    const auto t = static_cast<float>(frame) / c.frameRate;
    const Vec2 size(static_cast<float>(target->width()), static_cast<float>(target->height()));
    Graphics::Clear(target, c.background);
    for (size_t i = 0; i < c.layers.size(); ++i) {
        const VideoLayer& layer = c.layers[i];
        const float end = layer.end < 0.0f ? c.length : layer.end;
        if (t < layer.start || t > end) continue;
        const float stretch = end - layer.start;
        // A layer that starts and ends at the same time has no stretch to divide by and shows its
        // final size and place. From 1 to 4.5 seconds, t = 2.75 gives 0.5, so growFrom 0.1 draws
        // it at 0.55 of its size with half its drift.
        const float progress = stretch > 0.0f ? (t - layer.start) / stretch : 1.0f;
        float alpha = layer.color.a;
        // The fades multiply, so a layer too short for both never reaches full opacity. With a
        // start of 0.5 and a fadeIn of 1.2, t = 1.1 gives half.
        if (layer.fadeIn > 0.0f) alpha *= Mathf::Clamp01((t - layer.start) / layer.fadeIn);
        if (layer.fadeOut > 0.0f) alpha *= Mathf::Clamp01((end - t) / layer.fadeOut);
        // Flicker only ever dims: a depth of 0.3 leaves between 0.7 and all of the light.
        alpha *= 1.0f - layer.flicker * Tremble(frame, i);
        const float scale = Mathf::LerpUnclamped(layer.growFrom, 1.0f, progress);
        const TextRaster* raster = rasters_[i].get();
        // A raster's size is used as it is, while a box's shares become pixels: 0.5 by 0.004 of
        // 1280 by 720 is 640 by 2.88.
        const Vec2 extent = (raster ? raster->size() : layer.boxSize * size) * scale;
        const Vec2 centre = (layer.center + layer.drift * progress) * size;
        material_->SetColor(Color(layer.color.r, layer.color.g, layer.color.b, alpha));
        Graphics::DrawTexture(target, Vec4(centre - extent * 0.5f, extent),
                              raster ? raster->texture() : Texture::White(), material_.get());
    }
}

// Prepare and Play are registered as operations so that a timeline's Signal track can call them by
// name.
VELMOOR_COMPONENT(VideoPlayer, Behaviour) {
    type.Field("clip", &VideoPlayer::clip)
        .Field("url", &VideoPlayer::url)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Field("targetTexture", &VideoPlayer::targetTexture)
        .Field("targetImage", &VideoPlayer::targetImage)
        .Field("targetMaterialRenderer", &VideoPlayer::targetMaterialRenderer)
        .Field("targetMaterialProperty", &VideoPlayer::targetMaterialProperty)
        .Field("prepareCompleted", &VideoPlayer::prepareCompleted)
        .Field("endReached", &VideoPlayer::endReached)
        .Field("errorReceived", &VideoPlayer::errorReceived)
        .Operation("Prepare", &VideoPlayer::Prepare)
        .Operation("Play", &VideoPlayer::Play);
}

}  // namespace platform
