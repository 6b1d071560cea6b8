/*
 * Turns the two audio JSON documents into lookup tables of groups and playlists. Each entry is
 * read inside a guard that logs a DataError and moves on, and is stored only once it is complete,
 * so a failed entry never appears half filled. An error in the document's outer shape is thrown
 * past that guard to the caller, which LoadContent turns into a log line. Clips are loaded as
 * their entries are read, and lookups afterwards only search the tables.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/core/Content.h"

#include <algorithm>
#include <span>

namespace platform {

namespace {

constexpr const char* kWho = "SoundLibrary";

// The clip at a content path, or nullptr after logging why it cannot be used.
AudioClip* LoadClip(const JsonReader& path) {
    const std::string file = path.AsString();
    const std::string where = path.place().ToString() + ": ";
    try {
        // Loading can fail in two ways, a null result or a DataError. Both end as a logged error
        // and nullptr, so one bad clip does not reject the entry that lists it.
        if (auto* clip = AssetDatabase::Load<AudioClip>(file)) return clip;
        LogDataError(kWho, DataError(where + "'" + file + "' is not a sound clip"), "it plays nothing");
    } catch (const DataError& e) {
        LogDataError(kWho, DataError(where + e.what()), "it plays nothing");
    }
    return nullptr;
}

// The entries of the document's one section ("groups", "playlists"); other keys
// but `also` are reported and ignored.
std::vector<std::pair<std::string, JsonReader>> Section(const JsonReader& root, std::string_view key,
                                                        std::string_view kind, std::string_view also = {}) {
    // Checked before anything is indexed, because without the section there is nothing to read;
    // this error leaves the whole document unread.
    if (!root.json().is_object() || !root.Has(key))
        root.Expected("an object with \"" + std::string(key) + "\" mapping names to entries");
    const std::string_view known[] = {key, also};
    // With no second key the span covers only the first element, so an empty key name is not
    // accepted as a known one.
    for (const DataError& e : root.UnknownKeys(std::span(known, also.empty() ? 1 : 2)))
        LogDataError(kWho, e, "it is ignored");
    return root[key].Entries(kind);
}

// Reads one entry; a bad one is logged and left out, so one typo does not silence
// every other sound.
template <class Read>
void Skipping(Read read, std::string_view instead = "it is left out") {
    try {
        read();
    } catch (const DataError& e) {
        LogDataError(kWho, e, instead);
    }
}

}  // namespace

// The match is exact and the first one wins; reading a playlist relies on the -1 both to refuse
// repeated names and to check startClip.
int PlaylistInfo::IndexOf(std::string_view clip) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clip) return static_cast<int>(i);
    return -1;
}

void SoundLibrary::ReadGroups(const Json& doc, const std::string& file) {
    const JsonReader root(doc, DataPlace(file));
    for (const auto& [groupName, entry] : Section(root, "groups", "group"))
        Skipping([&, name = groupName, r = entry] {
            r.OnlyKeys({"clips", "volume", "volumeVariation", "pitch", "pitchVariation", "spatial", "loop",
                        "minDistance", "maxDistance", "voices"});
            // Starts from the struct's defaults, and each read passes the current value as its
            // fallback, so the defaults are written in one place only.
            SoundGroupInfo g;
            g.name = name;
            g.volume = r.Float("volume", g.volume, 0.0f, 1.0f);
            g.volumeVariation = r.Float("volumeVariation", g.volumeVariation, 0.0f, 1.0f);
            g.pitch = r.Float("pitch", g.pitch, 0.25f, 4.0f);
            g.pitchVariation = r.Float("pitchVariation", g.pitchVariation, 0.0f, 0.5f);
            g.spatial = r.Bool("spatial", g.spatial);
            g.loop = r.Bool("loop", g.loop);
            g.minDistance = r.Float("minDistance", g.minDistance, 0.01f, 10000.0f);
            g.maxDistance = r.Float("maxDistance", g.maxDistance, 0.01f, 10000.0f);
            // The check covers defaults too: a group that sets only minDistance to 40 keeps
            // maxDistance at 30 and is rejected.
            if (g.maxDistance <= g.minDistance) r["maxDistance"].Fail("must be larger than minDistance");
            g.voices = r.Int("voices", g.voices, 1, 32);
            const std::vector<JsonReader> clips = r["clips"].Items();
            // This counts the clips listed, not those that load. A group whose files all fail is
            // still stored, with an empty clip list, so its name stays known and users of a group
            // must expect no clips.
            if (clips.empty()) r["clips"].Fail("needs at least one clip");
            // Several groups may share a clip; a missing clip leaves the group quieter.
            for (const JsonReader& clip : clips)
                if (AudioClip* c = LoadClip(clip)) g.clips.push_back(c);
            // Stored last, so an error above leaves any earlier group of this name as it was; a
            // good entry replaces it.
            groups_[name] = std::move(g);
        });
}

void SoundLibrary::ReadPlaylists(const Json& doc, const std::string& file) {
    const JsonReader root(doc, DataPlace(file));
    for (const auto& [listName, entry] : Section(root, "playlists", "playlist", "autoStart"))
        Skipping([&, name = listName, r = entry] {
            r.OnlyKeys({"clips", "volume", "crossFade", "loopClip", "startClip"});
            PlaylistInfo p;
            p.name = name;
            p.volume = r.Float("volume", p.volume, 0.0f, 1.0f);
            p.crossFade = r.Float("crossFade", p.crossFade, 0.0f, 60.0f);
            p.loopClip = r.Bool("loopClip", p.loopClip);
            const std::vector<JsonReader> clips = r["clips"].Items("clip");
            if (clips.empty()) r["clips"].Fail("needs at least one clip");
            for (const JsonReader& c : clips) {
                c.OnlyKeys({"name", "file"});
                PlaylistClip clip;
                clip.name = c["name"].AsString();
                if (clip.name.empty()) c["name"].Expected("the clip's name");
                // Clips are found by name, so a second one with the same name could never be
                // reached.
                if (p.IndexOf(clip.name) >= 0)
                    c["name"].Fail("the playlist already has a clip '" + clip.name + "'");
                // A clip whose file is missing keeps its place, so triggering it is not an
                // unknown name, but plays nothing.
                clip.clip = LoadClip(c["file"]);
                p.clips.push_back(std::move(clip));
            }
            // front() is valid here because an empty list was rejected above. The check that
            // follows can only fail for a name written in the file.
            p.startClip = r.String("startClip", p.clips.front().name);
            if (p.IndexOf(p.startClip) < 0)
                r["startClip"].Fail("the playlist has no clip '" + p.startClip + "'");
            playlists_[name] = std::move(p);
        });
    // Read after the playlists, so it can name one from this document, and guarded on its own, so
    // a wrong name does not cost the playlists. A playlist left out above counts as unknown here.
    // The member is assigned only after the check passes.
    Skipping(
        [&] {
            const std::string start = root.String("autoStart", autoStart_);
            if (!start.empty() && !playlists_.count(start))
                root["autoStart"].Fail("there is no playlist '" + start + "'");
            autoStart_ = start;
        },
        "the music starts silent");
}

// Each file has its own try block, so a missing or malformed groups file does not keep the
// playlists from loading, nor the reverse.
SoundLibrary SoundLibrary::LoadContent() {
    SoundLibrary library;
    try {
        const std::string groups = Content::Path("audio/sound_groups.json");
        library.ReadGroups(JsonReader::ReadFile(groups), groups);
    } catch (const DataError& e) {
        LogDataError(kWho, e, "no sound group is loaded");
    }
    try {
        const std::string playlists = Content::Path("audio/playlists.json");
        library.ReadPlaylists(JsonReader::ReadFile(playlists), playlists);
    } catch (const DataError& e) {
        LogDataError(kWho, e, "no playlist is loaded");
    }
    return library;
}

// The pointer refers to the map's own entry. Adding other groups does not move it, but reading a
// group of the same name again overwrites what it points to.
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
        // Clips that failed to load are null in playlists and are skipped. The linear search keeps
        // the order of first appearance: groups by name, then playlists by name.
        if (c && std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    };
    for (const auto& [name, g] : groups_)
        for (AudioClip* c : g.clips) add(c);
    for (const auto& [name, p] : playlists_)
        for (const PlaylistClip& c : p.clips) add(c.clip);
    return all;
}

}  // namespace platform
