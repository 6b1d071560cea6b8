/*
 * Reads a timeline's tracks from JSON and writes them back, refusing faulty content with an error
 * that names the field at fault. The track codec takes the name and kind first, since the kind
 * decides which list may follow, and ReadList then hands that list entry by entry to ReadKey,
 * ReadClip or ReadSignal. They all share one LoadContext and move its field path as they descend,
 * so a failure reports the place being read. Checks that compare entries run once their list is
 * complete, and the check against the duration runs from the field readers wrapped at the bottom.
 */
#include "platform/cinema/TimelineAsset.h"

#include <algorithm>
#include <sstream>

namespace platform {

namespace {

// Stream formatting drops trailing zeros, so 2.5 gives "2.5 s" where std::to_string would give
// "2.500000".
std::string Seconds(float s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

// The kind as data files write it.
std::string KindName(TimelineTrackKind kind) {
    // A kind without a registered name comes out as its number, so an error message can still be
    // built from it.
    if (const auto* names = EnumNames::Find(typeid(TimelineTrackKind)))
        for (const auto& [name, value] : *names)
            if (value == static_cast<int>(kind)) return name;
    return std::to_string(static_cast<int>(kind));
}

// Reads the entries of one object in a file, keeping the context's field path in step.
class EntryReader {
public:
    // The context must already point at the entry here, because its path at this moment becomes
    // the base of every key read later.
    EntryReader(const Json& j, LoadContext& ctx, const char* expected) : j_(j), ctx_(ctx), base_(ctx.field) {
        if (!j.is_object()) ctx.Fail(expected, j);
    }
    // Without this the caller's next error would be reported under the last key read here.
    ~EntryReader() { ctx_.field = base_; }
    EntryReader(const EntryReader&) = delete;
    EntryReader& operator=(const EntryReader&) = delete;

    bool Has(const char* key) const { return j_.contains(key); }
    // Points the context at `key` (".time" under the entry's own path).
    const Json& At(const char* key) {
        // Built from the base and not from the current path, so keys do not pile up: after ".time"
        // comes ".position", not ".time.position". The path stays on the key afterwards, which
        // lets callers report a bad value without setting it again. Make sure the key exists
        // first, with Has or Require.
        ctx_.field = base_ + "." + key;
        return j_.at(key);
    }
    void Require(const char* key, const char* what) {
        if (!Has(key)) Fail("needs \"" + std::string(key) + "\" (" + what + ")");
    }
    // A fault of the entry as a whole.
    [[noreturn]] void Fail(const std::string& message) {
        // The path may still be on the key read last, which is not what the message is about.
        ctx_.field = base_;
        ctx_.Fail(message);
    }
    // Refuses unknown keys instead of passing over them, so a misspelt optional key such as
    // "rotaton" stops the load and does not silently leave the default.
    void OnlyKeys(std::initializer_list<const char*> allowed, const std::string& owner) {
        for (const auto& item : j_.items()) {
            const std::string& key = item.key();
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
                Fail(owner + " has no field '" + key + "'");
        }
    }
    float Time(const char* key) {
        Require(key, "seconds from the start");
        const float t = detail::ReadFloat(At(key), ctx_);
        if (t < 0.0f) ctx_.Fail("a time of 0 seconds or more", j_.at(key));
        return t;
    }
    std::string Name(const char* key, const char* what) {
        Require(key, what);
        std::string s;
        FieldCodec<std::string>::Read(At(key), s, ctx_);
        // An empty name must not get through: PoseKey uses an empty `point` to mean that the key
        // has its own position.
        if (s.empty()) ctx_.Fail(std::string(what) + ", not an empty string", j_.at(key));
        return s;
    }
    LoadContext& ctx() { return ctx_; }
    const std::string& base() const { return base_; }

private:
    // Both references are borrowed, so the JSON and the context must outlive the reader.
    const Json& j_;
    LoadContext& ctx_;
    const std::string base_;
};

// The entries of a list field of a track, each read by `read` under its own index.
template <class T, class F>
void ReadList(EntryReader& track, const char* key, std::vector<T>& out, F read) {
    const Json& list = track.At(key);
    // At() has just moved the path to the list, and that path is the prefix for each entry's
    // index, as in "keys[2]".
    LoadContext& ctx = track.ctx();
    if (!list.is_array()) ctx.Fail("a list", list);
    const std::string path = ctx.field;
    out.clear();
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        ctx.field = path + "[" + std::to_string(i) + "]";
        // Each entry starts from its type's defaults, so a field that `read` leaves alone keeps
        // its default value.
        read(list[i], out.emplace_back(), ctx);
    }
    // Back to the list, not the track, so a check made right after this call reports the list
    // itself.
    ctx.field = path;
}

// Equal times are accepted: 0, 2, 2 passes, while 0, 2, 1 fails at index 2. Lists of fewer than
// two entries pass without a comparison.
template <class T>
void CheckInOrder(const std::vector<T>& items, float T::*time, LoadContext& ctx, const std::string& path,
                  const char* what) {
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i].*time < items[i - 1].*time) {
            ctx.field = path + "[" + std::to_string(i) + "]";
            ctx.Fail(std::string(what) + " at " + Seconds(items[i].*time) +
                     " comes before the one above it, at " + Seconds(items[i - 1].*time) +
                     "; list them in time order");
        }
}

void ReadKey(const Json& j, PoseKey& key, LoadContext& ctx) {
    EntryReader r(j, ctx, "a key {\"time\": ..., \"position\": ...} or {\"time\": ..., \"point\": ...}");
    r.OnlyKeys({"time", "position", "rotation", "point"}, "a key");
    key.time = r.Time("time");
    if (r.Has("point")) {
        // A point supplies both position and rotation, so either one beside it would be ambiguous.
        if (r.Has("position") || r.Has("rotation"))
            r.Fail("a key takes either a \"point\" or a \"position\" (and \"rotation\"), not both");
        key.point = r.Name("point", "the name of a bound object");
        return;
    }
    r.Require("position", "a world position [x, y, z], or a \"point\" to take the pose of");
    FieldCodec<Vec3>::Read(r.At("position"), key.position, ctx);
    // When left out, the rotation stays identity and the key does not record the absence; the
    // track reader looks in the JSON again to find out.
    if (r.Has("rotation")) FieldCodec<Quat>::Read(r.At("rotation"), key.rotation, ctx);
}

void ReadClip(const Json& j, ActivationClip& clip, LoadContext& ctx) {
    EntryReader r(j, ctx, "a clip {\"start\": ..., \"end\": ...}");
    r.OnlyKeys({"start", "end"}, "a clip");
    clip.start = r.Time("start");
    clip.end = r.Time("end");
    // A clip may end exactly when it starts; only an earlier end is refused.
    if (clip.end < clip.start) r.Fail("a clip that ends (" + Seconds(clip.end) + ") before it starts");
}

void ReadSignal(const Json& j, TimelineSignal& signal, LoadContext& ctx) {
    EntryReader r(j, ctx, "a signal {\"time\": ..., \"call\": ...}");
    r.OnlyKeys({"time", "call", "arg"}, "a signal");
    signal.time = r.Time("time");
    signal.call = r.Name("call", "the name of an operation");
    // The argument then keeps its default, which stands for none.
    if (!r.Has("arg")) return;
    const Json& arg = r.At("arg");
    // Integers must be tested before numbers in general, because is_number() is true for them too:
    // 3 becomes an int, 3.0 a float. Null, lists and objects end in the failure below.
    if (arg.is_boolean())
        signal.arg = arg.get<bool>();
    else if (arg.is_number_integer() || arg.is_number_unsigned())
        signal.arg = detail::ReadInt(arg, ctx);
    else if (arg.is_number())
        signal.arg = arg.get<float>();
    else if (arg.is_string())
        signal.arg = arg.get<std::string>();
    else
        ctx.Fail("a bool, number or string argument", arg);
}

}  // namespace

void FieldCodec<TimelineTrack>::Read(const Json& j, TimelineTrack& v, LoadContext& ctx) {
    EntryReader r(j, ctx, "a track {\"name\": ..., \"kind\": ...}");
    // Clears whatever the track held, so lists of a former kind cannot survive a second read.
    v = TimelineTrack();
    v.name = r.Name("name", "the name a director binds an object to");
    r.Require("kind", "Pose, Camera, Activation or Signal");
    FieldCodec<TimelineTrackKind>::Read(r.At("kind"), v.kind, ctx);
    const std::string owner = "a " + KindName(v.kind) + " track";
    switch (v.kind) {
        case TimelineTrackKind::Pose:
        case TimelineTrackKind::Camera: {
            // The allowed keys depend on the kind, so "clips" in a Pose track is an error and not
            // ignored content.
            r.OnlyKeys({"name", "kind", "keys"}, owner);
            r.Require("keys", "its poses over time");
            ReadList(r, "keys", v.keys, ReadKey);
            const std::string keysPath = r.base() + ".keys";
            // This must come before turns(0) below, which reads the first key.
            if (v.keys.empty()) ctx.Fail("a list of at least one key", j.at("keys"));
            CheckInOrder(v.keys, &PoseKey::time, ctx, keysPath, "a key");
            // Looks in the JSON because a key without a rotation and one given the identity look
            // alike once read. Index i fits both lists, as ReadList makes one key per entry in
            // order.
            auto turns = [&](size_t i) {
                return !v.keys[i].point.empty() || j.at("keys").at(i).contains("rotation");
            };
            // The first key decides for the whole track. With a rotation on key 0, a point on key
            // 1 and a bare position on key 2, the loop accepts key 1 and fails at "keys[2]".
            v.turns = turns(0);
            for (size_t i = 1; i < v.keys.size(); ++i)
                if (turns(i) != v.turns) {
                    ctx.field = keysPath + "[" + std::to_string(i) + "]";
                    ctx.Fail(std::string(v.turns ? "a key without" : "a key with") +
                             " a rotation in a track whose first key " +
                             (v.turns ? "turns" : "does not turn") +
                             " the object; give every key a rotation (or a point) or none");
                }
            break;
        }
        case TimelineTrackKind::Activation:
            r.OnlyKeys({"name", "kind", "clips"}, owner);
            r.Require("clips", "when its object is active");
            // Clips may come in any order and may overlap; only keys and signals go through
            // CheckInOrder.
            ReadList(r, "clips", v.clips, ReadClip);
            break;
        case TimelineTrackKind::Signal:
            r.OnlyKeys({"name", "kind", "signals"}, owner);
            r.Require("signals", "the calls and their times");
            ReadList(r, "signals", v.signals, ReadSignal);
            CheckInOrder(v.signals, &TimelineSignal::time, ctx, r.base() + ".signals", "a signal");
            break;
    }
}

// Writes just the list that belongs to the kind, since Read would refuse the others.
Json FieldCodec<TimelineTrack>::Write(const TimelineTrack& v, SaveContext& ctx) {
    Json out = {{"name", v.name}, {"kind", KindName(v.kind)}};
    switch (v.kind) {
        case TimelineTrackKind::Pose:
        case TimelineTrackKind::Camera:
            out["keys"] = Json::array();
            for (const PoseKey& k : v.keys) {
                Json key = {{"time", k.time}};
                if (!k.point.empty()) {
                    key["point"] = k.point;
                } else {
                    key["position"] = FieldCodec<Vec3>::Write(k.position, ctx);
                    // Writing the default rotation of a track that does not turn would make it a
                    // turning track when read back.
                    if (v.turns) key["rotation"] = FieldCodec<Quat>::Write(k.rotation, ctx);
                }
                out["keys"].push_back(key);
            }
            break;
        case TimelineTrackKind::Activation:
            out["clips"] = Json::array();
            for (const ActivationClip& c : v.clips)
                out["clips"].push_back({{"start", c.start}, {"end", c.end}});
            break;
        case TimelineTrackKind::Signal:
            out["signals"] = Json::array();
            for (const TimelineSignal& s : v.signals) {
                Json signal = {{"time", s.time}, {"call", s.call}};
                // An empty argument writes no "arg", matching what ReadSignal does when the key is
                // absent. Object references, which ReadSignal never produces, are left out as
                // well.
                std::visit(
                    [&](const auto& a) {
                        using A = std::decay_t<decltype(a)>;
                        if constexpr (!std::is_same_v<A, std::monostate> && !std::is_same_v<A, Ref<Object>>)
                            signal["arg"] = a;
                    },
                    s.arg);
                out["signals"].push_back(signal);
            }
            break;
    }
    return out;
}

float TimelineAsset::length() const {
    // Zero is a given duration; only a negative one means that none was set.
    if (duration >= 0.0f) return duration;
    float end = 0.0f;
    // Goes through all three lists whatever the kind, as those a kind does not use are empty after
    // reading. With a last key at 5, a clip ending at 6 and a signal at 4 the length is 6; without
    // content it is 0.
    for (const TimelineTrack& t : tracks) {
        for (const PoseKey& k : t.keys) end = std::max(end, k.time);
        for (const ActivationClip& c : t.clips) end = std::max(end, c.end);
        for (const TimelineSignal& s : t.signals) end = std::max(end, s.time);
    }
    return end;
}

const TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
    // The first match wins when names repeat. The pointer leads into `tracks`, so it is good only
    // until that vector changes.
    for (const TimelineTrack& t : tracks)
        if (t.name == name) return &t;
    return nullptr;
}

void TimelineAsset::CheckTimes(const LoadContext& ctx) const {
    if (duration < 0.0f) return;
    auto past = [&](const TimelineTrack& track, const char* what, float time) {
        if (time > duration)
            ctx.Fail("track '" + track.name + "' has " + what + " at " + Seconds(time) +
                     ", past the end of the timeline at " + Seconds(duration));
    };
    for (const TimelineTrack& t : tracks) {
        for (const PoseKey& k : t.keys) past(t, "a key", k.time);
        // The end is enough, since ReadClip has made sure that the start is no later.
        for (const ActivationClip& c : t.clips) past(t, "a clip ending", c.end);
        for (const TimelineSignal& s : t.signals) past(t, "a signal", s.time);
    }
}

// KindName compares these numbers with the enumerators' values, so they must follow the order of
// the enum.
VELMOOR_ENUM(TimelineTrackKind, {"Pose", 0}, {"Camera", 1}, {"Activation", 2}, {"Signal", 3});

VELMOOR_ASSET(TimelineAsset, Asset) {
    type.Field("duration", &TimelineAsset::duration).Field("tracks", &TimelineAsset::tracks);
    // Every time is checked against the duration once both are read, whichever of
    // the two the file gives first.
    for (FieldInfo& field : type.info().fields)
        field.read = [read = field.read, isDuration = field.name == "duration"](void* owner, const Json& j,
                                                                                LoadContext& ctx) {
            // The original reader runs first, so the checks see the new value. Whichever field
            // comes first is checked against the other's default, an absent duration or an empty
            // track list, and passes; the second one sees both.
            read(owner, j, ctx);
            const auto& timeline = *static_cast<const TimelineAsset*>(owner);
            // Negative is kept for "not given", so a file may not state it.
            if (isDuration && timeline.duration < 0.0f) ctx.Fail("a duration of 0 seconds or more", j);
            timeline.CheckTimes(ctx);
        };
}

}  // namespace platform
