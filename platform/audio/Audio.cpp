/*
 * Plays sound effects, clips of audio sources and playlist music through a replaceable back end,
 * keeping each sound as a voice in one shared State. The static calls find the running engine's
 * Audio and do nothing without one. Plays start a voice at once, while volume setters just store a
 * number that sounding voices pick up at the next Update. Update runs once per rendered frame: it
 * advances fades, follows moving objects, sends changed mixes, drops ended voices and moves the
 * playlist on. Stopped voices are flagged and stay in the list until then.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/core/Log.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace platform {

namespace {
// SDL_mixer mixes 32 channels; two stay free for a music cross-fade.
constexpr size_t kMaxEffectVoices = 30;
// Even a sound straight to one side reaches the other ear a little.
constexpr float kMaxPan = 0.8f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// 1 inside minDistance, 0 beyond maxDistance, falling as 1/distance in between
// (shifted so it meets 0 at maxDistance instead of jumping there).
float DistanceGain(float distance, float minDistance, float maxDistance) {
    // With a range of 1 to 25 the floor is 0.04, so at distance 5 the gain is (0.2 - 0.04) / 0.96
    // = 0.17. These two early returns also keep a zero distance, or equal limits, away from the
    // divisions below.
    if (distance <= minDistance) return 1.0f;
    if (distance >= maxDistance) return 0.0f;
    const float floor = minDistance / maxDistance;
    return (minDistance / distance - floor) / (1.0f - floor);
}

AudioEvent Event(AudioEvent::Kind kind, std::string group = {}, float volume = 0) {
    AudioEvent e;
    e.kind = kind;
    e.group = std::move(group);
    e.volume = volume;
    return e;
}

std::string MissingGroup(std::string_view group) {
    return "Audio:: there is no sound group '" + std::string(group) +
           "'; add it to content/audio/sound_groups.json";
}
}  // namespace

// The voices, volumes and music player behind Audio's calls. It holds references to the back end
// and the library, so it must not outlive them.
struct Audio::State {
    enum class Kind { Effect, Source, Music };
    struct Voice {
        // 0 means no voice, which is also what an empty handle carries; real ids count up from 1.
        uint32_t id = 0;
        int backendVoice = 0;
        Kind kind = Kind::Effect;
        // Stays null for source and music voices, which exempts them from the per-group limit.
        const SoundGroupInfo* group = nullptr;
        std::string groupName;  // the group or playlist, for StopSound and the record
        AudioClip* clip = nullptr;
        float gain = 1.0f;  // the play's own level: file volume x requested x variation
        bool loop = false;
        bool spatial = false;
        float minDistance = 1.0f, maxDistance = 25.0f;
        // Distance and pan apply just when this and spatial are both set, so a spatial group
        // played without a position sounds at its plain level.
        bool positioned = false;
        Vec3 position{0.0f};
        bool following = false;
        Ref<Transform> follow;
        Ref<AudioSource> source;
        float fade = 1.0f, fadeTarget = 1.0f, fadeSpeed = 0.0f;  // music cross-fades, per second
        VoiceMix mix;
        // Set instead of erasing, so loops over the voices may call Kill without invalidating
        // their iterators; Update erases at its end.
        bool dead = false;
    };

    State(AudioBackend& b, const SoundLibrary& l, uint32_t seed)
        : backend(b), library(l), random(seed ? seed : 1) {}

    AudioBackend& backend;
    const SoundLibrary& library;
    std::vector<Voice> voices;  // in start order, so the oldest comes first
    uint32_t nextId = 1;
    // A group with no entry plays at 1. The transparent comparison lets a string_view be looked up
    // without building a string.
    std::map<std::string, float, std::less<>> groupVolumes;
    // Index of the clip each group played last, -1 before its first play.
    std::map<const SoundGroupInfo*, int> lastClip;
    std::set<std::string, std::less<>> warned;
    // A generator of its own, so picking clips and pitches does not shift the numbers drawn from
    // Random, and the same seed gives the same picks.
    std::minstd_rand random;
    float master = 1.0f, effects = 1.0f, music = 1.0f;

    // The music player.
    const PlaylistInfo* playlist = nullptr;
    int clipIndex = -1;
    // The voice of the current clip alone; voices fading out after a switch are no longer it, so
    // their end does not advance the playlist.
    uint32_t musicVoice = 0;
    float playlistVolume = 1.0f;
    bool fading = false;
    float fadeFrom = 1.0f, fadeTo = 1.0f, fadeDuration = 0.0f, fadeElapsed = 0.0f;
    bool muted = false;

    Vec3 listenerPosition{0.0f};
    Quat listenerRotation = Rotation::identity();

    // Runs from 0 to 1 with both ends possible, so code that turns it into an index must guard the
    // upper end.
    float Uniform() {
        return static_cast<float>(random() - random.min()) / static_cast<float>(random.max() - random.min());
    }

    // Stamps a request with the engine's clock and hands it to the back end.
    void Note(AudioEvent e) const {
        if (Engine* engine = Engine::Current()) {
            e.time = engine->time().realtimeSinceStartup;
            e.frame = engine->time().frameCount;
        }
        backend.Note(e);
    }

    // Keyed by the whole message, so a bad name used every frame warns once while another bad name
    // still gets its own warning.
    void WarnOnce(const std::string& message) {
        if (warned.insert(message).second) Debug::LogWarning(message);
    }

    Voice* Find(uint32_t id) {
        if (id == 0) return nullptr;
        for (Voice& v : voices)
            if (v.id == id && !v.dead) return &v;
        return nullptr;
    }

    // Stops the sound now but leaves the voice in the list. Just the stops a caller asked for are
    // noted; evictions, finished fades and lost targets are not.
    void Kill(Voice& v, bool requested) {
        if (v.dead) return;
        backend.Stop(v.backendVoice);
        v.dead = true;
        if (v.id == musicVoice) musicVoice = 0;
        if (requested) {
            AudioEvent e = Event(AudioEvent::Kind::Stop, v.groupName);
            e.clip = v.clip->name();
            Note(e);
        }
    }

    void UpdateListener() {
        // Without an active listener, sounds are heard from the world origin, facing the default
        // way.
        if (AudioListener* l = AudioListener::Active()) {
            listenerPosition = l->transform()->position();
            listenerRotation = l->transform()->rotation();
        } else {
            listenerPosition = Vec3(0.0f);
            listenerRotation = Rotation::identity();
        }
    }

    // Multiplies the levels that apply to this kind of voice: an effect with master 0.5, gain 0.8,
    // effects 1 and group volume 0.5 comes out at 0.2 before distance.
    VoiceMix Mix(const Voice& v) const {
        VoiceMix m;
        float level = master * v.gain;
        switch (v.kind) {
            case Kind::Effect: {
                auto it = groupVolumes.find(v.groupName);
                level *= effects * (it == groupVolumes.end() ? 1.0f : it->second);
                break;
            }
            case Kind::Source: {
                const AudioSource* s = v.source.get();
                // A destroyed or muted source is silent. Reading the volume here rather than at
                // the start lets changes reach a sound that is already playing.
                level *= s && !s->mute ? effects * Clamp01(s->volume) : 0.0f;
                break;
            }
            case Kind::Music:
                level *= music * playlistVolume * v.fade * (muted ? 0.0f : 1.0f);
                break;
        }
        if (v.spatial && v.positioned) {
            const Vec3 offset = v.position - listenerPosition;
            const float distance = glm::length(offset);
            level *= DistanceGain(distance, v.minDistance, v.maxDistance);
            // Too close to the listener there is no usable direction to divide out, so the pan
            // keeps its default.
            if (distance > 1e-4f) {
                // Turned into the listener's own axes, so x is sideways for the listener: an
                // offset with x 3 at distance 5 gives 0.6, and a pan of 0.48.
                const Vec3 local = Rotation::Inverse(listenerRotation) * offset;
                m.pan = std::clamp(local.x / distance, -1.0f, 1.0f) * kMaxPan;
            }
        }
        // Clamped last, so a gain above 1 can still offset distance: 2 at a distance gain of 0.3
        // gives 0.6, not 0.3.
        m.gain = Clamp01(level);
        return m;
    }

    // Registers a voice and starts it on the back end; makes room first when its
    // group or the device is full, by stopping the oldest voices.
    SoundHandle Start(Voice voice, float pitch) {
        auto live = [&](auto&& matches) {
            return static_cast<size_t>(std::count_if(voices.begin(), voices.end(),
                                                     [&](const Voice& v) { return !v.dead && matches(v); }));
        };
        // Voices sit in start order, so the first live match is the oldest. It is flagged dead,
        // which lowers the next count and lets the loops below end.
        auto stopOldest = [&](auto&& matches) {
            for (Voice& v : voices)
                if (!v.dead && matches(v)) return Kill(v, false);
        };
        // With a limit of 3 and three live voices, the oldest stops before the new one starts.
        if (voice.group) {
            const auto sameGroup = [&](const Voice& v) { return v.group == voice.group; };
            while (live(sameGroup) >= static_cast<size_t>(voice.group->voices)) stopOldest(sameGroup);
        }
        // Sources and effects share this limit; music is neither counted nor stopped, so a burst
        // of effects cannot cut it off.
        if (voice.kind != Kind::Music) {
            const auto isEffect = [](const Voice& v) { return v.kind != Kind::Music; };
            while (live(isEffect) >= kMaxEffectVoices) stopOldest(isEffect);
        }
        // Worked out before the start so the sound begins at its right level and pan, using the
        // listener's pose from the last Update.
        voice.mix = Mix(voice);
        voice.backendVoice = backend.Start(*voice.clip, voice.mix, voice.loop, pitch);
        // The back end started nothing, so no voice is kept and no id is used up.
        if (voice.backendVoice == 0) return {};
        voice.id = nextId++;
        voices.push_back(std::move(voice));
        return SoundHandle{voices.back().id};
    }

    SoundHandle PlayGroup(std::string_view name, float volume, std::optional<Vec3> position,
                          Transform* follow) {
        const SoundGroupInfo* g = library.FindGroup(name);
        if (!g) {
            WarnOnce(MissingGroup(name));
            return {};
        }
        if (g->clips.empty()) return {};  // its clips failed to load, which was reported then
        // A reference into the map, so the pick stored below is what the next play of this group
        // must avoid.
        int& last = lastClip.try_emplace(g, -1).first->second;
        int pick = 0;
        if (g->clips.size() > 1) {
            // Never the same clip twice in a row: repeats are what make footsteps sound canned.
            const int others = static_cast<int>(g->clips.size()) - (last >= 0 ? 1 : 0);
            // With 4 clips and clip 2 last, 3 remain: a draw of 0.7 gives 2, which the next line
            // moves to 3. The min catches a draw of exactly 1, which would give one index too
            // many.
            pick = std::min(static_cast<int>(Uniform() * static_cast<float>(others)), others - 1);
            if (last >= 0 && pick >= last) ++pick;
        }
        last = pick;
        Voice v;
        v.kind = Kind::Effect;
        v.group = g;
        v.groupName = g->name;
        v.clip = g->clips[static_cast<size_t>(pick)];
        // Variation just lowers the level: 0.2 yields 80 to 100 percent. A negative request counts
        // as 0.
        v.gain = g->volume * std::max(volume, 0.0f) * (1.0f - g->volumeVariation * Uniform());
        // Pitch varies both ways: a variation of 0.1 spreads it from 0.9 to 1.1 times the group's
        // pitch.
        const float pitch = g->pitch * (1.0f + g->pitchVariation * (2.0f * Uniform() - 1.0f));
        v.loop = g->loop;
        v.spatial = g->spatial;
        v.minDistance = g->minDistance;
        v.maxDistance = g->maxDistance;
        v.positioned = position.has_value();
        v.position = position.value_or(Vec3(0.0f));
        v.following = follow != nullptr;
        v.follow = follow;

        // Noted before the start, so the request is on record even if the back end cannot play it,
        // with the caller's volume rather than the varied gain.
        AudioEvent e = Event(AudioEvent::Kind::Play, g->name, volume);
        e.clip = v.clip->name();
        e.position = position;
        e.pitch = pitch;
        Note(e);
        return Start(std::move(v), pitch);
    }

    // --- Music ---

    void SwitchToClip(int index) {
        const PlaylistClip& next = playlist->clips[static_cast<size_t>(index)];
        // A cross-fade of 2 seconds changes the level by 0.5 per second; 0 means an immediate cut.
        const float speed = playlist->crossFade > 0.0f ? 1.0f / playlist->crossFade : 0.0f;
        bool wasPlaying = false;
        for (Voice& v : voices)
            if (!v.dead && v.kind == Kind::Music) {
                wasPlaying = true;
                if (speed > 0.0f) {
                    v.fadeTarget = 0.0f;
                    v.fadeSpeed = speed;
                } else {
                    Kill(v, false);
                }
            }
        clipIndex = index;
        // Forgotten before the new voice starts, so the end of the old clip is not taken for the
        // end of the new one.
        musicVoice = 0;
        AudioEvent e = Event(AudioEvent::Kind::TriggerClip, playlist->name, playlist->volume);
        e.clip = next.name;
        Note(e);
        if (!next.clip) return;  // its file failed to load: silence, reported at load
        Voice v;
        v.kind = Kind::Music;
        v.groupName = playlist->name;
        v.clip = next.clip;
        v.gain = playlist->volume;
        v.loop = playlist->loopClip;
        // Fades in just when there was music to cross from; after silence the clip starts at full
        // level.
        v.fade = wasPlaying && speed > 0.0f ? 0.0f : 1.0f;
        v.fadeTarget = 1.0f;
        v.fadeSpeed = speed;
        musicVoice = Start(std::move(v), 1.0f).id;
    }

    bool StartPlaylist(std::string_view name) {
        const PlaylistInfo* p = library.FindPlaylist(name);
        if (!p) {
            WarnOnce("Audio:: there is no playlist '" + std::string(name) +
                     "'; add it to content/audio/playlists.json");
            return false;
        }
        Note(Event(AudioEvent::Kind::StartPlaylist, p->name));
        // Asking again for the playlist that is already on leaves its clip running, though the
        // request was noted above.
        if (p == playlist && clipIndex >= 0) return true;
        playlist = p;
        SwitchToClip(p->IndexOf(p->startClip));
        return true;
    }

    bool TriggerClip(std::string_view clip) {
        if (!playlist) {
            WarnOnce("Audio:: no playlist is playing, so there is no clip '" + std::string(clip) +
                     "' to switch to; start a playlist first");
            return false;
        }
        const int index = playlist->IndexOf(clip);
        if (index < 0) {
            WarnOnce("Audio:: the playlist '" + playlist->name + "' has no clip '" + std::string(clip) + "'");
            return false;
        }
        // Naming the clip that is already current succeeds without restarting it.
        if (index != clipIndex) SwitchToClip(index);
        return true;
    }

    // Cuts the music at once, including clips still fading out. The one event noted here covers
    // them, so the kills are not noted separately.
    void StopPlaylist() {
        if (playlist) Note(Event(AudioEvent::Kind::StopPlaylist, playlist->name));
        for (Voice& v : voices)
            if (v.kind == Kind::Music) Kill(v, false);
        playlist = nullptr;
        clipIndex = -1;
    }

    // --- Every frame ---

    void Update(float dt) {
        backend.Advance(dt);
        UpdateListener();
        if (fading) {
            fadeElapsed += dt;
            // Fading from 1 to 0.2 over 4 seconds, t is 0.25 after one second and the volume 0.8.
            // Capping t at 1 lands exactly on the target.
            const float t = fadeDuration > 0.0f ? std::min(fadeElapsed / fadeDuration, 1.0f) : 1.0f;
            playlistVolume = fadeFrom + (fadeTo - fadeFrom) * t;
            fading = t < 1.0f;
        }
        bool musicEnded = false;
        for (Voice& v : voices) {
            if (v.dead) continue;
            // Ended by itself, so there is nothing to stop; if it was the current clip, the
            // playlist moves on after the loop.
            if (!backend.IsPlaying(v.backendVoice)) {
                musicEnded |= v.id == musicVoice;
                v.dead = true;
                continue;
            }
            if (v.following) {
                if (const Transform* t = v.follow.get()) {
                    v.position = t->position();
                } else if (v.loop) {
                    Kill(v, false);  // a loop with nothing left to follow would never end
                    continue;
                } else {
                    // A one-shot whose target is gone plays out from the last known position.
                    v.following = false;
                }
            }
            if (v.kind == Kind::Source) {
                const AudioSource* s = v.source.get();
                // A source's sound ends with the source, unlike a one-shot effect that was
                // following something.
                if (!s) {
                    Kill(v, false);
                    continue;
                }
                // Re-read each frame, so moving the source or editing its range affects the sound
                // in progress.
                v.position = s->transform()->position();
                v.spatial = s->spatialBlend >= 0.5f;
                v.minDistance = s->minDistance;
                // Keeps the far limit above the near one, so the distance range never collapses.
                v.maxDistance = std::max(s->maxDistance, s->minDistance + 0.01f);
            }
            if (v.kind == Kind::Music && v.fade != v.fadeTarget) {
                v.fade = v.fadeTarget > v.fade ? std::min(v.fadeTarget, v.fade + v.fadeSpeed * dt)
                                               : std::max(v.fadeTarget, v.fade - v.fadeSpeed * dt);
                // The target is checked too, because an incoming clip may still be at 0 when the
                // frame time is 0 and must not be stopped.
                if (v.fade <= 0.0f && v.fadeTarget <= 0.0f) {
                    Kill(v, false);
                    continue;
                }
            }
            const VoiceMix m = Mix(v);
            // Unchanged mixes are not sent again, which spares the back end a call per voice per
            // frame.
            if (!(m == v.mix)) {
                v.mix = m;
                backend.SetMix(v.backendVoice, m);
            }
        }
        std::erase_if(voices, [](const Voice& v) { return v.dead; });
        // Done after the loop, because starting a clip appends to the voices and could invalidate
        // the loop's references. From clip 2 of 3 the next index is 3 % 3 = 0, so the list
        // repeats.
        if (musicEnded) {
            musicVoice = 0;
            if (playlist && !playlist->loopClip)
                SwitchToClip((clipIndex + 1) % static_cast<int>(playlist->clips.size()));
        }
    }
};

Audio::Audio(std::unique_ptr<AudioBackend> backend, SoundLibrary library, uint32_t seed)
    : backend_(std::move(backend)),
      library_(std::move(library)),
      s_(std::make_unique<State>(*backend_, library_, seed)) {
    for (AudioClip* clip : library_.AllClips()) backend_->Preload(*clip);
    // The automatic playlist starts during construction, after the clips were preloaded.
    if (!library_.autoStart().empty()) s_->StartPlaylist(library_.autoStart());
}

Audio::~Audio() {
    // The voices are stopped here, while the back end still exists.
    for (State::Voice& v : s_->voices) s_->Kill(v, false);
}

// Headless runs, and runs whose sound device fails to open, get the recording back end, so the
// calls work the same without sound. With no seed given it uses 1, so picks repeat from run to
// run.
std::unique_ptr<Audio> Audio::ForRun(const RunOptions& options) {
    std::unique_ptr<AudioBackend> backend;
    if (!options.headless) {
        std::string error;
        backend = SdlMixerBackend::Open(error);
        if (!backend) Debug::LogWarning("Audio:: no sound device (" + error + "); the game plays silently.");
    }
    if (!backend) backend = std::make_unique<RecordingAudioBackend>();
    return std::make_unique<Audio>(std::move(backend), SoundLibrary::LoadContent(),
                                   options.seed ? *options.seed : 1);
}

Audio* Audio::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<Audio>() : nullptr;
}

// Null when the sound goes to a real device.
RecordingAudioBackend* Audio::recording() {
    return dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

void Audio::Render() {
    // Unscaled time, so fades keep their pace when the game's clock is slowed or paused.
    s_->Update(Engine::Get().time().unscaledDeltaTime);
}

// --- Sound groups ----------------------------------------------------------------

SoundHandle Audio::PlaySound(std::string_view group, float volume) {
    Audio* a = Current();
    return a ? a->s_->PlayGroup(group, volume, std::nullopt, nullptr) : SoundHandle{};
}

SoundHandle Audio::PlaySoundAt(std::string_view group, const Vec3& position, float volume) {
    Audio* a = Current();
    return a ? a->s_->PlayGroup(group, volume, position, nullptr) : SoundHandle{};
}

SoundHandle Audio::PlaySoundFollowing(std::string_view group, Transform* target, float volume) {
    Audio* a = Current();
    if (!a) return {};
    // Without a target the sound plays unpositioned rather than being dropped.
    if (!target) return a->s_->PlayGroup(group, volume, std::nullopt, nullptr);
    return a->s_->PlayGroup(group, volume, target->position(), target);
}

// Stops the group's live effect voices and notes a stop for each; playlist music of the same name
// is left alone.
void Audio::StopSound(std::string_view group) {
    if (Audio* a = Current())
        for (State::Voice& v : a->s_->voices)
            if (v.kind == State::Kind::Effect && v.groupName == group) a->s_->Kill(v, true);
}

bool Audio::IsSoundPlaying(std::string_view group) {
    Audio* a = Current();
    if (!a) return false;
    // Also asks the back end, since a voice that has ended stays in the list unflagged until the
    // next Update.
    return std::any_of(a->s_->voices.begin(), a->s_->voices.end(), [&](const State::Voice& v) {
        return !v.dead && v.kind == State::Kind::Effect && v.groupName == group &&
               a->backend_->IsPlaying(v.backendVoice);
    });
}

void Audio::SetGroupVolume(std::string_view group, float volume) {
    Audio* a = Current();
    if (!a) return;
    // An unknown group is warned about, but its volume is still stored below.
    if (!a->library_.FindGroup(group)) a->s_->WarnOnce(MissingGroup(group));
    volume = Clamp01(volume);
    a->s_->groupVolumes[std::string(group)] = volume;
    a->s_->Note(Event(AudioEvent::Kind::GroupVolume, std::string(group), volume));
}

float Audio::GroupVolume(std::string_view group) {
    Audio* a = Current();
    if (!a) return 0.0f;
    auto it = a->s_->groupVolumes.find(group);
    return it == a->s_->groupVolumes.end() ? 1.0f : it->second;
}

bool Audio::HasSoundGroup(std::string_view group) {
    Audio* a = Current();
    return a && a->library_.FindGroup(group);
}

// --- Voices ------------------------------------------------------------------------

void Audio::StopVoice(SoundHandle voice) {
    if (Audio* a = Current())
        if (State::Voice* v = a->s_->Find(voice.id)) a->s_->Kill(*v, true);
}

bool Audio::IsVoicePlaying(SoundHandle voice) {
    Audio* a = Current();
    const State::Voice* v = a ? a->s_->Find(voice.id) : nullptr;
    return v && a->backend_->IsPlaying(v->backendVoice);
}

// Gives the mix computed at the start or the last Update, so a volume set since then does not show
// yet; a voice that is gone gives silence.
VoiceMix Audio::MixOf(SoundHandle voice) {
    Audio* a = Current();
    const State::Voice* v = a ? a->s_->Find(voice.id) : nullptr;
    return v ? v->mix : VoiceMix{0.0f, 0.0f};
}

SoundHandle Audio::PlayFromSource(AudioSource& source, AudioClip& clip, float volumeScale, bool loop) {
    State::Voice v;
    v.kind = State::Kind::Source;
    v.clip = &clip;
    // Holds the scale alone, because Mix applies the source's own volume each frame and it would
    // otherwise count twice.
    v.gain = std::max(volumeScale, 0.0f);
    v.loop = loop;
    v.positioned = true;
    v.position = source.transform()->position();
    v.spatial = source.spatialBlend >= 0.5f;
    v.minDistance = source.minDistance;
    v.maxDistance = std::max(source.maxDistance, source.minDistance + 0.01f);
    v.source = &source;
    AudioEvent e = Event(AudioEvent::Kind::Play, {}, source.volume * volumeScale);
    e.clip = clip.name();
    e.position = v.position;
    e.pitch = source.pitch;
    s_->Note(e);
    // The back end gets a pitch held between 0.25 and 4, while the event above keeps the source's
    // own value.
    return s_->Start(std::move(v), std::clamp(source.pitch, 0.25f, 4.0f));
}

// --- Master volumes ------------------------------------------------------------------

float Audio::masterVolume() {
    return Current() ? Current()->s_->master : 0.0f;
}
float Audio::effectsVolume() {
    return Current() ? Current()->s_->effects : 0.0f;
}
float Audio::musicVolume() {
    return Current() ? Current()->s_->music : 0.0f;
}

// Stores and notes the clamped value: 1.5 is kept as 1. The other two master setters work the same
// way.
void Audio::SetMasterVolume(float volume) {
    if (Audio* a = Current()) {
        a->s_->master = Clamp01(volume);
        a->s_->Note(Event(AudioEvent::Kind::MasterVolume, {}, a->s_->master));
    }
}

void Audio::SetEffectsVolume(float volume) {
    if (Audio* a = Current()) {
        a->s_->effects = Clamp01(volume);
        a->s_->Note(Event(AudioEvent::Kind::EffectsVolume, {}, a->s_->effects));
    }
}

void Audio::SetMusicVolume(float volume) {
    if (Audio* a = Current()) {
        a->s_->music = Clamp01(volume);
        a->s_->Note(Event(AudioEvent::Kind::MusicVolume, {}, a->s_->music));
    }
}

// --- Music -----------------------------------------------------------------------------

bool Audio::StartPlaylist(std::string_view playlist) {
    Audio* a = Current();
    return a && a->s_->StartPlaylist(playlist);
}

void Audio::StopPlaylist() {
    if (Audio* a = Current()) a->s_->StopPlaylist();
}

bool Audio::TriggerPlaylistClip(std::string_view clip) {
    Audio* a = Current();
    return a && a->s_->TriggerClip(clip);
}

void Audio::FadePlaylistVolume(float target, float seconds) {
    Audio* a = Current();
    if (!a) return;
    State& s = *a->s_;
    target = Clamp01(target);
    AudioEvent e = Event(AudioEvent::Kind::Fade, s.playlist ? s.playlist->name : std::string(), target);
    e.duration = std::max(seconds, 0.0f);
    s.Note(e);
    // No duration means a jump, which also cancels a fade still under way.
    if (seconds <= 0.0f) {
        s.playlistVolume = target;
        s.fading = false;
        return;
    }
    s.fading = true;
    // Starts from the volume reached so far, so a fade replaced at 0.6 continues from 0.6 without
    // a jump.
    s.fadeFrom = s.playlistVolume;
    s.fadeTo = target;
    s.fadeDuration = seconds;
    s.fadeElapsed = 0.0f;
}

float Audio::playlistVolume() {
    return Current() ? Current()->s_->playlistVolume : 0.0f;
}

void Audio::SetPlaylistVolume(float volume) {
    Audio* a = Current();
    if (!a) return;
    // Ends a running fade, which would otherwise overwrite the new volume at the next Update.
    a->s_->fading = false;
    a->s_->playlistVolume = Clamp01(volume);
}

// The music keeps running at zero level and the playlist volume is left as it was, so unmuting
// resumes further on at the volume in force.
void Audio::MutePlaylists() {
    if (Audio* a = Current()) {
        a->s_->muted = true;
        a->s_->Note(Event(AudioEvent::Kind::Mute, a->s_->playlist ? a->s_->playlist->name : std::string()));
    }
}

void Audio::UnmutePlaylists() {
    if (Audio* a = Current()) {
        a->s_->muted = false;
        a->s_->Note(Event(AudioEvent::Kind::Unmute, a->s_->playlist ? a->s_->playlist->name : std::string()));
    }
}

bool Audio::playlistsMuted() {
    return Current() && Current()->s_->muted;
}

std::string Audio::currentPlaylist() {
    Audio* a = Current();
    return a && a->s_->playlist ? a->s_->playlist->name : std::string();
}

std::string Audio::currentClip() {
    Audio* a = Current();
    // A playlist whose current clip failed to load still reports that clip's name, because the
    // index is set before the clip is checked.
    if (!a || !a->s_->playlist || a->s_->clipIndex < 0) return {};
    return a->s_->playlist->clips[static_cast<size_t>(a->s_->clipIndex)].name;
}

namespace {
// Initialising this constant registers the audio system, and InstallAll is what later gives it the
// engine and the run's options.
[[maybe_unused]] const bool registered = SystemRegistry::Register(
    SystemStage::Audio, "audio",
    [](Engine& engine, const RunOptions& options) { engine.AddSystem(Audio::ForRun(options)); });
}  // namespace

}  // namespace platform
