// The video player through the frame loop, drawing through the recording back end:
// preparing and playing in scaled time at its speed, the end, the errors with their
// reasons, what each frame draws, and a player set up by a scene file.
#include "platform/cinema/VideoPlayer.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Drives a VideoPlayer through the engine's frame loop and checks it from two sides: the events
// its listeners wrote, and the draw calls the recording back end kept. A frame here is a sixtieth
// of a second, so the expected times below follow from the counts passed to Frames().
class VideoPlayerTest : public velmoor_test::EngineTest {
protected:
    VideoPlayerTest() {
        auto b = std::make_unique<RecordingRenderBackend>();
        // Taken before the move, which leaves b null. The render system owns the back end from
        // then on; this pointer only borrows it.
        backend = b.get();
        engine->AddSystem(std::make_unique<RenderSystem>(std::move(b)));
    }
    VideoClip* NewClip(float length, float frameRate = 10.0f) {
        // The counter gives each clip of a test its own path, test/clip1, test/clip2 and so on.
        // The asset database takes ownership, and the test only borrows the pointer.
        auto* clip = static_cast<VideoClip*>(
            AssetDatabase::Add("test/clip" + std::to_string(++made_), std::make_unique<VideoClip>()));
        clip->length = length;
        clip->frameRate = frameRate;
        clip->width = 320;
        clip->height = 180;
        return clip;
    }
    // A player whose events write what happened, with the frame.
    VideoPlayer* MakePlayer(VideoClip* clip) {
        auto* player = GameObject::Create("Player")->AddComponent<VideoPlayer>();
        player->clip = clip;
        auto note = [this](std::string what) {
            events.push_back(what + "@" + std::to_string(Time::frameCount()));
        };
        player->prepareCompleted.AddListener([note] { note("prepared"); });
        player->endReached.AddListener([note] { note("end"); });
        player->errorReceived.AddListener(
            [this](const std::string& reason) { events.push_back("error: " + reason); });
        return player;
    }

    RecordingRenderBackend* backend = nullptr;
    std::vector<std::string> events;

private:
    int made_ = 0;
};

TEST_F(VideoPlayerTest, PreparesOnItsNextFrameThenPlaysInScaledTimeAtItsSpeedAndEndsOnce) {
    VideoPlayer* player = MakePlayer(NewClip(1.0f));
    player->Prepare();
    EXPECT_FALSE(player->isPrepared()) << "the work is done on its next frame";
    Frames(1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_TRUE(player->texture()->isRenderTarget);
    EXPECT_EQ(player->texture()->width(), 320);

    player->playbackSpeed = 2.0f;
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    Frames(15);  // a quarter of a second at twice the speed
    EXPECT_NEAR(player->time(), 0.5, 1e-5);
    EXPECT_EQ(player->frame(), 5);
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(player->time(), 0.5, 1e-5) << "a paused game pauses the video";
    Time::SetTimeScale(1.0f);
    // Half a second of video is left, which takes 15 frames at speed 2; the other 15 check that
    // the end is not reported again.
    Frames(30);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 1.0);
    // 1.0 s at 10 frames a second would be frame 10, but the clip's ten frames are numbered 0 to
    // 9, so the number is held at 9.
    EXPECT_EQ(player->frame(), 9) << "the last frame stays";
    // Paused frames still count: 1 to prepare, 15 played, 30 paused and 15 to finish make 61.
    EXPECT_THAT(events, ElementsAre("prepared@1", "end@61"));

    player->Play();
    Frames(1);
    EXPECT_TRUE(player->isPlaying()) << "Play() after the end starts it over";
    EXPECT_NEAR(player->time(), 2.0 / 60, 1e-5);
}

TEST_F(VideoPlayerTest, PlayWithoutPrepareStartsAsSoonAsItIsPrepared) {
    VideoPlayer* player = MakePlayer(NewClip(0.0f));
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    Frames(1);
    EXPECT_TRUE(player->isPlaying()) << "prepared, then playing from its first frame";
    // The preparing frame does not advance the clip, so even a clip of length 0 is seen playing
    // for one frame before the next one ends it.
    Frames(1);
    EXPECT_THAT(events, ElementsAre("prepared@1", "end@2")) << "a clip of length 0 ends at once";
    EXPECT_EQ(player->frame(), 0);
}

struct VideoFailure {
    const char* name;
    const char* url;   // with no clip given
    const char* file;  // written at that url, when given
    // Matched as part of the reported reason, so a row may stop short, as the missing file's does
    // at its opening bracket.
    const char* reason;
};

class VideoErrors : public VideoPlayerTest, public ::testing::WithParamInterface<VideoFailure> {};

TEST_P(VideoErrors, AreReportedWithTheirReasonAndNothingPlays) {
    const VideoFailure& c = GetParam();
    UseTempContent();
    if (c.file) content->Write(std::string(c.url) + ".json", c.file);
    VideoPlayer* player = MakePlayer(nullptr);
    player->url = c.url;
    player->Play();
    Frames(3);
    // Three frames but one event: the failure is not reported again on later frames, and neither
    // prepared nor end was raised.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], StartsWith("error: "));
    EXPECT_THAT(events[0], HasSubstr(c.reason));
    // substr(7) drops the "error: " that the listener put in front, so the warning has to carry
    // the same reason as the event.
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("VideoPlayer:: 'Player' cannot play: " + events[0].substr(7) + "."));
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->texture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VideoErrors,
    ::testing::Values(
        VideoFailure{"NoClipAndNoUrl", "", nullptr, "it has no clip; give it a clip or a url"},
        VideoFailure{"AMissingFile", "video/Gone", nullptr, "the clip 'video/Gone' cannot be read ("},
        VideoFailure{"NotJson", "video/Broken", R"({"type": "VideoClip", "fields": {)", "Broken.json:1:"},
        VideoFailure{"ABadField", "video/Bad", R"({"type": "VideoClip", "fields": {"frameRate": 0}})",
                     "field 'frameRate': expected a frame rate from 1 to 240 per second"},
        VideoFailure{
            "ABadLayer", "video/Layer",
            R"({"type": "VideoClip", "fields": {"layers": [{"kind": "Text", "text": "x", "flicker": 2}]}})",
            "field 'layers[0].flicker': expected a depth from 0 to 1"},
        VideoFailure{"NotAClip", "video/Paint",
                     R"({"type": "Material", "fields": {"shader": "shader/Unlit"}})",
                     "'video/Paint' is not a video clip"},
        VideoFailure{
            "AFontThatCannotBeOpened", "video/Font",
            R"({"type": "VideoClip", "fields": {"layers": [{"kind": "Text", "text": "x", "font": "NoSuchFace"}]}})",
            "layer 0 of the clip 'Font' needs the font 'NoSuchFace', which cannot be opened"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(VideoPlayerTest, EachFrameIsDrawnOnceWithItsLayersFadedGrownAndMoved) {
    VideoClip* clip = NewClip(2.0f);
    clip->background = Color(0.1f, 0, 0);
    VideoLayer& bar = clip->layers.emplace_back();
    bar.kind = VideoLayerKind::Box;
    bar.boxSize = Vec2(0.5f, 0.1f);
    bar.center = Vec2(0.5f, 0.5f);
    bar.drift = Vec2(0.2f, 0.0f);
    bar.growFrom = 0.5f;
    bar.color = Color(1, 0, 0, 0.8f);
    bar.start = 0.5f;
    bar.end = 1.5f;
    bar.fadeIn = 0.5f;
    VideoPlayer* player = MakePlayer(clip);
    player->Play();
    // This frame prepares the player and draws frame 0; resetting after it leaves only the later
    // frames in the counts.
    Frames(1);
    backend->Reset();
    Frames(120);  // 2 s of a 10 frame-a-second clip: its 19 frames after the first, each drawn once
    EXPECT_EQ(backend->clears, 19);
    // The bar shows on frames 5 to 15 (0.5 to 1.5 s).
    ASSERT_EQ(backend->drawTextures.size(), 11u);
    // Entry 0 is frame 5, so entry 2 is frame 7. Start and end both count, which gives 15 - 5 + 1
    // = 11 draws.
    const auto& quarter = backend->drawTextures[2];  // frame 7: 0.7 s, a fifth of the way through
    EXPECT_EQ(quarter.target, player->texture());
    EXPECT_EQ(quarter.texture, Texture::White());
    // 0.2 s into a fade of 0.5 s gives 0.4 of the layer's own alpha: 0.8 * 0.4 = 0.32.
    EXPECT_NEAR(quarter.properties.GetColor("_Color").a, 0.8f * 0.4f, 1e-4f) << "fading in over 0.5 s";
    // The box grows from growFrom to full size over the layer's 1 s: 0.5 + 0.5 * 0.2 = 0.6. Its
    // size is a fraction of the 320 by 180 picture, so it is 96 by 10.8 pixels here.
    const float grown = 0.5f + 0.5f * 0.2f, width = 0.5f * 320 * grown, height = 0.1f * 180 * grown;
    // A fifth of the drift is added to the centre: 0.54 * 320 = 172.8, which puts the left edge at
    // 172.8 - 48 = 124.8.
    const float centreX = (0.5f + 0.2f * 0.2f) * 320;
    EXPECT_NEAR(quarter.rect.x, centreX - width / 2, 1e-3f);
    EXPECT_NEAR(quarter.rect.y, 90 - height / 2, 1e-3f);
    EXPECT_NEAR(quarter.rect.z, width, 1e-3f);
    EXPECT_NEAR(quarter.rect.w, height, 1e-3f);
    // Frame 15, half a second after the fade ended: the layer keeps its full alpha to its last
    // frame.
    EXPECT_NEAR(backend->drawTextures.back().properties.GetColor("_Color").a, 0.8f, 1e-4f);
}

TEST_F(VideoPlayerTest, ASceneFilePlaysAClipByItsPathIntoARawImage) {
    UseTempContent();
    content->Write("video/Title.json",
                   R"({"type": "VideoClip", "fields": {"length": 0.5, "width": 64, "height": 32,
        "layers": [{"kind": "Text", "text": "VELMOOR", "textHeight": 0.5}]}})");
    content->Write("scenes/S.json", R"({"name": "S", "objects": [
        {"name": "UI", "components": [{"type": "Canvas"}], "children": [
            {"name": "Screen", "id": "screen", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]}]},
        {"name": "Splash", "id": "splash", "components": [{"type": "VideoPlayer", "fields": {
            "url": "video/Title", "targetImage": "screen",
            "prepareCompleted": [{"target": "splash", "call": "Play"}],
            "endReached": [{"target": "screen", "call": "SetActive", "arg": false}]}}]}]})");
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");
    auto* player = GameObject::Find("Splash")->GetComponent<VideoPlayer>();
    GameObject* screen = GameObject::Find("Screen");
    // Only Prepare() is called here. The scene's prepareCompleted entry calls Play on the same
    // player, so it is already playing after one frame.
    player->Prepare();
    Frames(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(screen->GetComponent<RawImage>()->texture.get(), player->texture());
    EXPECT_EQ(player->texture()->height(), 32);
    ASSERT_FALSE(backend->drawTextures.empty());
    // 0.5 * 32 = 16 pixels, with a tolerance of 4 because the drawn height need not match exactly.
    EXPECT_NEAR(backend->drawTextures.back().rect.w, 16.0f, 4.0f) << "the title is half the picture high";
    // The clip's 0.5 s takes 30 frames at normal speed; one more leaves room for rounding.
    Frames(31);
    EXPECT_FALSE(screen->activeSelf()) << "the end event ran";
}

}  // namespace
