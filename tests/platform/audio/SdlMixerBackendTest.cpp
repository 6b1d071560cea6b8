// The real back end, on SDL's dummy driver (set for this suite): the device opens,
// voices start, sound for as long as their clip, re-mix and stop.

#include "AudioTestSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/audio/SoundLibrary.h"

#include <chrono>
#include <thread>

using namespace platform;

namespace {

// Waits (in real time: the dummy driver plays at the speed of a sound card) until
// the voice ends, for at most `seconds`.
bool EndsWithin(const AudioBackend& backend, int voice, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.01) {
        if (!backend.IsPlaying(voice)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !backend.IsPlaying(voice);
}

class SdlMixerBackendTest : public velmoor_test::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        backend = SdlMixerBackend::Open(error);
        ASSERT_NE(backend, nullptr) << error;
        click = AssetDatabase::Load<AudioClip>("audio/sfx/defaultMenuClick.wav");  // 80 ms
    }
    std::unique_ptr<SdlMixerBackend> backend;
    AudioClip* click = nullptr;
};

TEST_F(SdlMixerBackendTest, VoicesSoundForTheirClipOrUntilStopped) {
    EXPECT_GT(backend->frequency(), 0);
    const int voice = backend->Start(*click, {1.0f, 0.0f}, false, 1.0f);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_TRUE(EndsWithin(*backend, voice, 3.0));

    // A looping, panned, pitched voice plays until it is stopped.
    const int loop = backend->Start(*click, {0.5f, -0.5f}, true, 1.2f);
    ASSERT_NE(loop, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(backend->IsPlaying(loop));
    backend->SetMix(loop, {0.2f, 0.7f});
    backend->Stop(loop);
    EXPECT_FALSE(backend->IsPlaying(loop));
    // The ids of voices that ended never name a later voice on the same channel.
    const int next = backend->Start(*click, {1.0f, 0.0f}, true, 1.0f);
    EXPECT_NE(next, loop);
    EXPECT_FALSE(backend->IsPlaying(loop));
    EXPECT_TRUE(backend->IsPlaying(next));
    backend->Stop(next);
}

TEST_F(SdlMixerBackendTest, TheGamesSoundsPlayThroughIt) {
    Audio* audio =
        engine->AddSystem(std::make_unique<Audio>(std::move(backend), SoundLibrary::LoadContent()));
    EXPECT_EQ(std::string(audio->backend().name()), "SDL2_mixer");
    const SoundHandle beat = Audio::PlaySound("Heartbeat");
    const SoundHandle step = Audio::PlaySound("walkMadera");
    Frames(2);
    EXPECT_TRUE(Audio::IsVoicePlaying(beat));
    EXPECT_TRUE(Audio::IsVoicePlaying(step));
    EXPECT_EQ(Audio::currentClip(), "Casa");
    Audio::StopSound("Heartbeat");
    EXPECT_FALSE(Audio::IsSoundPlaying("Heartbeat"));
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
