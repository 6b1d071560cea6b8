/*
 * Reads animation clips from JSON content and turns their curves into tables that are quick to
 * sample. Read first collects the keys of all tracks, then settles the clip's length, and only
 * then lets each channel Build its table, since sampling depends on that length. Linear and smooth
 * curves become evenly spaced samples found by multiplication, while step curves keep their own
 * keys and are searched. Both Sample methods go through Locate, which gives an index and a
 * fraction towards the next entry. The reading code relies on Fail and Expected of the ContentFile
 * not returning.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/anim/detail/AnimationEvents.h"
#include "platform/anim/detail/ContentFile.h"

#include <algorithm>
#include <cmath>

namespace platform {

using anim_detail::ContentFile;

namespace {

using Keys = std::vector<std::pair<float, Vec3>>;

// Catmull-Rom slopes: each key leans towards the line through its neighbours. The
// ends of a loop that closes on itself (keys at 0 and at the length) take their
// neighbours across the seam; other ends are flat, so a move eases in and out.
std::vector<Vec3> Slopes(const Keys& keys, float length, bool loop) {
    const size_t n = keys.size();
    std::vector<Vec3> slopes(n, Vec3(0.0f));
    // The comparisons are exact, so the keys must sit precisely on 0 and on the length. A length
    // taken from the last key meets the second condition by itself when that key is this curve's.
    const bool closed = loop && n > 2 && keys.front().first == 0.0f && keys.back().first == length;
    for (size_t i = 0; i < n; ++i) {
        std::pair<float, Vec3> prev, next;
        if (i > 0 && i + 1 < n) {
            prev = keys[i - 1];
            next = keys[i + 1];
        } else if (closed) {
            // With length 4 and keys at 0, 1, 3 and 4, the first key's neighbours are 3 - 4 = -1
            // and 1, and the last key's are 3 and 1 + 4 = 5. Both ends so get the same slope, and
            // the loop passes its seam without a kink when their values agree.
            prev = i == 0 ? std::pair(keys[n - 2].first - length, keys[n - 2].second) : keys[i - 1];
            next = i == 0 ? keys[1] : std::pair(keys[1].first + length, keys[1].second);
        } else {
            continue;
        }
        // A slope is in units per second. The divisor cannot be zero because ReadChannel accepts
        // only strictly rising times.
        slopes[i] = (next.second - prev.second) / (next.first - prev.first);
    }
    return slopes;
}

Vec3 Evaluate(const Keys& keys, const std::vector<Vec3>& slopes, Interpolation interpolation, float t) {
    // Outside the keys the nearest end value holds. A single key always returns from one of these
    // two lines, so the search below has at least two keys and stops before running off the end.
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    size_t i = 0;
    while (keys[i + 1].first < t) ++i;
    const auto& [t0, v0] = keys[i];
    const auto& [t1, v1] = keys[i + 1];
    const float span = t1 - t0;
    const float u = (t - t0) / span;
    if (interpolation == Interpolation::Linear) return v0 + (v1 - v0) * u;
    // A cubic Hermite curve; the slopes are per second, so they are multiplied by the span to
    // match u. Between 0 and 10 with flat slopes, u = 0.25 gives 1.5625 where a straight line
    // gives 2.5.
    const float u2 = u * u, u3 = u2 * u;
    return v0 * (2 * u3 - 3 * u2 + 1) + slopes[i] * (span * (u3 - 2 * u2 + u)) + v1 * (3 * u2 - 2 * u3) +
           slopes[i + 1] * (span * (u3 - u2));
}

// Blending the four parts separately shortens the quaternion, hence the normalising. It does not
// choose the short way itself: it depends on Build having given neighbouring samples matching
// signs.
Quat Nlerp(const Quat& a, const Quat& b, float t) {
    return glm::normalize(
        Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

Interpolation ReadInterpolation(const ContentFile& f, const Json& v) {
    const std::string what = "an interpolation: \"step\", \"linear\" or \"smooth\"";
    const std::string name = f.String(v, what);
    if (name == "step") return Interpolation::Step;
    if (name == "linear") return Interpolation::Linear;
    if (name == "smooth") return Interpolation::Smooth;
    f.Expected(v, what);
}

// One curve as read, before it is sampled. A null lastTime means that the track has no such curve,
// since ReadChannel refuses an empty key list. The pointer leads into the parsed document, so it
// is good only while that lives.
struct ChannelKeys {
    const Json* lastTime = nullptr;  // where the last key's time is written, for errors
    Interpolation interpolation;
    Keys keys;
};

// [[time, [x, y, z]], ...], or {"interpolation": ..., "keys": [...]}.
ChannelKeys ReadChannel(const ContentFile& f, const Json& v, Interpolation fallback, const char* what) {
    ChannelKeys out{nullptr, fallback, {}};
    const Json* keys = &v;
    if (v.is_object()) {
        f.CheckObject(v, std::string("a ") + what + " curve", {"interpolation", "keys"});
        if (const Json* i = ContentFile::Find(v, "interpolation"))
            out.interpolation = ReadInterpolation(f, *i);
        keys = ContentFile::Find(v, "keys");
        // keys is dereferenced just below, so Fail must not come back from here.
        if (!keys) f.Fail(v, std::string("the ") + what + " curve has no \"keys\"");
    }
    const std::string keyWhat = std::string("a key [time, [x, y, z]] of the ") + what;
    if (!keys->is_array() || keys->empty()) f.Expected(*keys, std::string("a list of ") + what + " keys");
    for (const Json& key : *keys) {
        if (!key.is_array() || key.size() != 2) f.Expected(key, keyWhat);
        const float time = f.NumberAtLeast(key[0], 0.0f, false, "a key time in seconds, 0 or more");
        // Equal times are refused as well, because Slopes and Evaluate divide by the time between
        // keys.
        if (!out.keys.empty() && time <= out.keys.back().first)
            f.Fail(key[0], "the keys are not in time order (" + ContentFile::Shown(time) + " s after " +
                               ContentFile::Shown(out.keys.back().first) + " s)");
        out.keys.emplace_back(time, f.Vector(key[1], std::string("a ") + what + " [x, y, z]"));
        out.lastTime = &key[0];
    }
    return out;
}

}  // namespace

// Fills either the vectors or the rotations, depending on euler, and replaces whatever an earlier
// call left. The length must be above 0, as the sample rate is divided by it.
void ClipChannel::Build(const std::vector<std::pair<float, Vec3>>& keys, Interpolation interpolation,
                        float length, bool loop, bool euler) {
    interpolation_ = interpolation;
    keyTimes_.clear();
    vectors_.clear();
    rotations_.clear();
    if (keys.empty()) return;
    // Step values are never blended, so they need no resampling and no matching of signs; each
    // value shares its index with its key time.
    if (interpolation == Interpolation::Step) {
        for (const auto& [time, value] : keys) {
            keyTimes_.push_back(time);
            if (euler)
                rotations_.push_back(Rotation::Euler(value));
            else
                vectors_.push_back(value);
        }
        return;
    }
    const std::vector<Vec3> slopes = Slopes(keys, length, loop);
    // The count is rounded up and one sample added for the end: a length worth 7.5 steps gets 8
    // steps and 9 samples. The rate is then worked out again from the count, so that the last
    // sample falls on the clip's end. At least two are made because Locate needs a pair.
    const int count = std::max(2, static_cast<int>(std::ceil(length * AnimationClip::kSampleRate)) + 1);
    samplesPerSecond_ = static_cast<float>(count - 1) / length;
    for (int s = 0; s < count; ++s) {
        const Vec3 v = Evaluate(keys, slopes, interpolation, static_cast<float>(s) / samplesPerSecond_);
        if (!euler) {
            vectors_.push_back(v);
            continue;
        }
        // The angles are interpolated first and converted afterwards, so a curve from 0 to 360
        // degrees makes a full turn, which two quaternion keys could not express.
        Quat q = Rotation::Euler(v);
        // Neighbours on the same side of the sphere, so blending them takes the short way.
        if (!rotations_.empty() && glm::dot(rotations_.back(), q) < 0.0f) q = -q;
        rotations_.push_back(q);
    }
}

// Needs a channel built from at least one key: with empty tables, count - 2 would wrap round and
// the index would point at nothing.
void ClipChannel::Locate(float time, size_t& index, float& fraction) const {
    const size_t count = std::max(vectors_.size(), rotations_.size());
    if (interpolation_ == Interpolation::Step) {
        // Finds the last key at or before the time: with keys at 0, 1 and 2, time 1 gives index 1
        // and 0.5 gives index 0. A time before the first key uses the first.
        const auto after = std::upper_bound(keyTimes_.begin(), keyTimes_.end(), time);
        index = after == keyTimes_.begin() ? 0 : static_cast<size_t>(after - keyTimes_.begin()) - 1;
        fraction = 0.0f;
        return;
    }
    const float x = std::max(0.0f, time * samplesPerSecond_);
    // Capped so that index + 1 exists. With 9 samples the very end is x = 8, which becomes index 7
    // with fraction 1, the last sample.
    index = std::min(static_cast<size_t>(x), count - 2);
    fraction = std::min(1.0f, x - static_cast<float>(index));
}

Vec3 ClipChannel::SampleVector(float time) const {
    size_t i;
    float f;
    Locate(time, i, f);
    // The test for 0 is more than a shortcut: at the last step key, or with only one, there is no
    // entry i + 1 to read.
    return f == 0.0f ? vectors_[i] : vectors_[i] + (vectors_[i + 1] - vectors_[i]) * f;
}

Quat ClipChannel::SampleRotation(float time) const {
    size_t i;
    float f;
    Locate(time, i, f);
    return f == 0.0f ? rotations_[i] : Nlerp(rotations_[i], rotations_[i + 1], f);
}

// With length 2, a time of 5 s becomes 1 s in a looping clip and 2 s, the last pose, in any other.
float AnimationClip::Wrap(float seconds) const {
    if (loop) return Mathf::Repeat(seconds, length);
    return Mathf::Clamp(seconds, 0.0f, length);
}

std::unique_ptr<AnimationClip> AnimationClip::Read(const ContentFile& f) {
    const Json& root = f.root();
    f.CheckObject(root, "a clip",
                  {"type", "length", "loop", "relative", "interpolation", "tracks", "events"});
    auto clip = std::make_unique<AnimationClip>();
    if (const Json* v = ContentFile::Find(root, "loop")) clip->loop = f.Bool(*v, "true or false");
    if (const Json* v = ContentFile::Find(root, "relative")) clip->relative = f.Bool(*v, "true or false");
    // The nearest setting wins: a curve's own, then its track's, then the clip's, and smooth when
    // none is given.
    Interpolation interpolation = Interpolation::Smooth;
    if (const Json* v = ContentFile::Find(root, "interpolation")) interpolation = ReadInterpolation(f, *v);

    struct TrackKeys {
        std::string path;
        ChannelKeys channels[3];
    };
    // The order is shared with the channels array further down, where index 1 marks the rotation
    // curve to be read as Euler angles.
    static constexpr const char* kChannels[3] = {"position", "rotation", "scale"};
    // Keys wait here because the length may depend on the last key of all tracks, which is known
    // only after the whole loop.
    std::vector<TrackKeys> read;
    float lastKey = 0.0f;
    if (const Json* tracks = ContentFile::Find(root, "tracks")) {
        if (!tracks->is_object()) f.Expected(*tracks, "an object of animated objects and their curves");
        for (const auto& [path, track] : tracks->items()) {
            f.CheckObject(track, "a track", {"position", "rotation", "scale", "interpolation"});
            Interpolation own = interpolation;
            if (const Json* v = ContentFile::Find(track, "interpolation")) own = ReadInterpolation(f, *v);
            TrackKeys t{path, {}};
            for (int c = 0; c < 3; ++c)
                if (const Json* v = ContentFile::Find(track, kChannels[c])) {
                    t.channels[c] = ReadChannel(f, *v, own, kChannels[c]);
                    lastKey = std::max(lastKey, t.channels[c].keys.back().first);
                }
            read.push_back(std::move(t));
        }
    }
    // A given length may run past the last key, whose value then holds to the end, but no key may
    // lie beyond it. Without one, the latest key decides: tracks ending at 1.5 s and 2 s make a 2
    // s clip. Keys at 0 s alone give no length and are refused, so the length is above 0 for the
    // divisions that use it.
    if (const Json* v = ContentFile::Find(root, "length")) {
        clip->length = f.NumberAtLeast(*v, 0.0f, true, "a length in seconds, more than 0");
        for (const TrackKeys& t : read)
            for (const ChannelKeys& c : t.channels)
                if (c.lastTime && c.keys.back().first > clip->length)
                    f.Fail(*c.lastTime, "a key at " + ContentFile::Shown(c.keys.back().first) +
                                            " s is past the end of the clip (" +
                                            ContentFile::Shown(clip->length) + " s)");
    } else if (lastKey > 0.0f) {
        clip->length = lastKey;
    } else {
        f.Fail(root, "a clip needs a \"length\" or keys after 0 s");
    }
    for (const TrackKeys& t : read) {
        ClipTrack& track = clip->tracks.emplace_back();
        track.path = t.path;
        // These point into the track just added, so they must not be kept past this turn of the
        // loop: the next emplace_back may move the tracks.
        ClipChannel* channels[3] = {&track.position, &track.rotation, &track.scale};
        for (int c = 0; c < 3; ++c)
            if (t.channels[c].lastTime)
                channels[c]->Build(t.channels[c].keys, t.channels[c].interpolation, clip->length, clip->loop,
                                   c == 1);
    }
    // Read last, as the events are given the final length.
    if (const Json* v = ContentFile::Find(root, "events"))
        clip->events = anim_detail::ReadEvents(f, *v, clip->length);
    return clip;
}

VELMOOR_ASSET(AnimationClip, Asset) {}

}  // namespace platform
