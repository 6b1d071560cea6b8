#include "platform/audio/SoundLibrary.h"

#include "platform/core/Content.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <initializer_list>

namespace platform {

namespace {

// Reads the fields of one entry, naming the file, the entry and the field in errors.
class EntryReader {
public:
    EntryReader(const std::string& file, std::string entry, const Json& object)
        : file_(file), entry_(std::move(entry)), object_(object) {
        if (!object.is_object())
            Fail("", "expected an object of fields, got " + detail::JsonKindName(object));
    }

    void AllowOnly(std::initializer_list<const char*> fields) const {
        for (const auto& item : object_.items()) {
            const std::string& key = item.key();
            if (std::none_of(fields.begin(), fields.end(), [&](const char* f) { return key == f; })) {
                std::string known;
                for (const char* f : fields) known += known.empty() ? f : std::string(", ") + f;
                Fail(key, "unknown field (known fields: " + known + ")");
            }
        }
    }

    float Number(const char* field, float fallback, float lo, float hi) const {
        if (!object_.contains(field)) return fallback;
        const Json& v = object_[field];
        if (!v.is_number()) Fail(field, "expected a number, got " + detail::JsonKindName(v));
        const float f = v.get<float>();
        if (f < lo || f > hi)
            Fail(field, "expected a number from " + Text(lo) + " to " + Text(hi) + ", got " + Text(f));
        return f;
    }

    bool Flag(const char* field, bool fallback) const {
        if (!object_.contains(field)) return fallback;
        const Json& v = object_[field];
        if (!v.is_boolean()) Fail(field, "expected true or false, got " + detail::JsonKindName(v));
        return v.get<bool>();
    }

    std::string String(const char* field, const std::string& fallback) const {
        if (!object_.contains(field)) return fallback;
        const Json& v = object_[field];
        if (!v.is_string()) Fail(field, "expected a string, got " + detail::JsonKindName(v));
        return v.get<std::string>();
    }

    const Json& Array(const char* field) const {
        if (!object_.contains(field)) Fail(field, "is missing");
        const Json& v = object_[field];
        if (!v.is_array()) Fail(field, "expected an array, got " + detail::JsonKindName(v));
        if (v.empty()) Fail(field, "needs at least one entry");
        return v;
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw DataError(file_ + ": " + entry_ + (field.empty() ? "" : ", field '" + field + "'") + ": " +
                        what);
    }

    const std::string& entry() const { return entry_; }

private:
    static std::string Text(float f) {
        std::string s = std::to_string(f);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    const std::string& file_;
    std::string entry_;
    const Json& object_;
};

// The clip at a content path, or nullptr after logging why it cannot be used.
AudioClip* LoadClip(const std::string& path, const std::string& file, const std::string& entry) {
    try {
        if (auto* clip = AssetDatabase::Load<AudioClip>(path)) return clip;
        Debug::LogError(file + ": " + entry + ": '" + path + "' is not a sound clip");
    } catch (const DataError& e) {
        Debug::LogError(file + ": " + entry + ": " + e.what());
    }
    return nullptr;
}

const Json& TopLevel(const Json& doc, const std::string& file, const char* key) {
    if (!doc.is_object() || !doc.contains(key) || !doc[key].is_object())
        throw DataError(file + ": expected an object with \"" + key + "\" mapping names to entries");
    return doc[key];
}

}  // namespace

int PlaylistInfo::IndexOf(std::string_view clip) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clip) return static_cast<int>(i);
    return -1;
}

void SoundLibrary::ReadGroups(const Json& doc, const std::string& file) {
    std::map<std::string, SoundGroupInfo, std::less<>> read;
    for (const auto& [name, entry] : TopLevel(doc, file, "groups").items()) {
        EntryReader r(file, "group '" + name + "'", entry);
        r.AllowOnly({"clips", "volume", "volumeVariation", "pitch", "pitchVariation", "spatial", "loop",
                     "minDistance", "maxDistance", "voices"});
        SoundGroupInfo g;
        g.name = name;
        g.volume = r.Number("volume", g.volume, 0.0f, 1.0f);
        g.volumeVariation = r.Number("volumeVariation", g.volumeVariation, 0.0f, 1.0f);
        g.pitch = r.Number("pitch", g.pitch, 0.25f, 4.0f);
        g.pitchVariation = r.Number("pitchVariation", g.pitchVariation, 0.0f, 0.5f);
        g.spatial = r.Flag("spatial", g.spatial);
        g.loop = r.Flag("loop", g.loop);
        g.minDistance = r.Number("minDistance", g.minDistance, 0.01f, 10000.0f);
        g.maxDistance = r.Number("maxDistance", g.maxDistance, 0.01f, 10000.0f);
        if (g.maxDistance <= g.minDistance) r.Fail("maxDistance", "must be larger than minDistance");
        g.voices = static_cast<int>(r.Number("voices", static_cast<float>(g.voices), 1.0f, 32.0f));
        for (const Json& clip : r.Array("clips")) {
            if (!clip.is_string()) r.Fail("clips", "expected clip paths, got " + detail::JsonKindName(clip));
            const std::string path = clip.get<std::string>();
            // Several groups may share a clip; a missing clip leaves the group quiet.
            if (AudioClip* c = LoadClip(path, file, r.entry() + ", clip '" + path + "'"))
                g.clips.push_back(c);
        }
        read[name] = std::move(g);
    }
    for (auto& [name, g] : read) groups_[name] = std::move(g);
}

void SoundLibrary::ReadPlaylists(const Json& doc, const std::string& file) {
    std::map<std::string, PlaylistInfo, std::less<>> read;
    for (const auto& [name, entry] : TopLevel(doc, file, "playlists").items()) {
        EntryReader r(file, "playlist '" + name + "'", entry);
        r.AllowOnly({"clips", "volume", "crossFade", "loopClip", "startClip"});
        PlaylistInfo p;
        p.name = name;
        p.volume = r.Number("volume", p.volume, 0.0f, 1.0f);
        p.crossFade = r.Number("crossFade", p.crossFade, 0.0f, 60.0f);
        p.loopClip = r.Flag("loopClip", p.loopClip);
        for (const Json& c : r.Array("clips")) {
            EntryReader cr(file, "playlist '" + name + "', clip " + std::to_string(p.clips.size() + 1), c);
            cr.AllowOnly({"name", "file"});
            PlaylistClip clip;
            clip.name = cr.String("name", "");
            const std::string path = cr.String("file", "");
            if (clip.name.empty() || path.empty()) cr.Fail("", "a clip needs a \"name\" and a \"file\"");
            if (p.IndexOf(clip.name) >= 0)
                cr.Fail("name", "the playlist already has a clip '" + clip.name + "'");
            clip.clip = LoadClip(path, file, cr.entry());
            // A clip whose file is missing keeps its place, so triggering it is not an
            // unknown name, but plays nothing.
            p.clips.push_back(std::move(clip));
        }
        p.startClip = r.String("startClip", p.clips.front().name);
        if (p.IndexOf(p.startClip) < 0) r.Fail("startClip", "the playlist has no clip '" + p.startClip + "'");
        read[name] = std::move(p);
    }
    std::string autoStart;
    if (doc.contains("autoStart")) {
        if (!doc["autoStart"].is_string()) throw DataError(file + ": \"autoStart\" must name a playlist");
        autoStart = doc["autoStart"].get<std::string>();
        if (!autoStart.empty() && !read.count(autoStart) && !playlists_.count(autoStart))
            throw DataError(file + ": \"autoStart\" names the playlist '" + autoStart +
                            "', which is not defined");
    }
    for (auto& [name, p] : read) playlists_[name] = std::move(p);
    autoStart_ = autoStart;
}

SoundLibrary SoundLibrary::LoadContent() {
    SoundLibrary library;
    const std::string groups = Content::Path("audio/sound_groups.json");
    const std::string playlists = Content::Path("audio/playlists.json");
    try {
        library.ReadGroups(Content::ReadJson(groups), groups);
    } catch (const DataError& e) {
        Debug::LogError(std::string("Audio: no sound groups loaded: ") + e.what());
    }
    try {
        library.ReadPlaylists(Content::ReadJson(playlists), playlists);
    } catch (const DataError& e) {
        Debug::LogError(std::string("Audio: no playlists loaded: ") + e.what());
    }
    return library;
}

const SoundGroupInfo* SoundLibrary::FindGroup(std::string_view name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}

const PlaylistInfo* SoundLibrary::FindPlaylist(std::string_view name) const {
    auto it = playlists_.find(name);
    return it == playlists_.end() ? nullptr : &it->second;
}

std::vector<AudioClip*> SoundLibrary::AllClips() const {
    std::vector<AudioClip*> all;
    auto add = [&](AudioClip* c) {
        if (c && std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    };
    for (const auto& [name, g] : groups_)
        for (AudioClip* c : g.clips) add(c);
    for (const auto& [name, p] : playlists_)
        for (const PlaylistClip& c : p.clips) add(c.clip);
    return all;
}

}  // namespace platform
