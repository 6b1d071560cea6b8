#pragma once
// The audio data the game names: sound groups (a name -> one or more clips with
// volume and pitch variation, 2D or 3D, looping or not) and playlists of music
// clips. Read from content/audio/sound_groups.json and content/audio/playlists.json:
//
//   {"groups": {"Heartbeat": {"clips": ["audio/sfx/heartbeat.wav"], "loop": true,
//                             "spatial": false, "volume": 0.9}, ...}}
//   {"autoStart": "Playlist",
//    "playlists": {"Playlist": {"volume": 0.7, "crossFade": 2, "loopClip": true,
//                               "clips": [{"name": "Casa", "file": "audio/music/Casa.wav"}, ...]}}}
//
// Group fields and defaults: volume 1, volumeVariation 0 (a play is up to this
// fraction quieter), pitch 1, pitchVariation 0 (up to this fraction higher or
// lower), spatial true, loop false, minDistance 2 and maxDistance 30 (metres; full
// volume inside the first, silent beyond the second), voices 8 (at most this many
// play at once; a new one replaces the oldest). Playlist fields: volume 1,
// crossFade 1 (seconds), loopClip true (false: play the clips in turn),
// startClip (default: the first).

#include "platform/audio/AudioClip.h"
#include "platform/core/JsonReader.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SoundGroupInfo {
    std::string name;
    std::vector<AudioClip*> clips;  // held by the asset database
    float volume = 1.0f;
    float volumeVariation = 0.0f;
    float pitch = 1.0f;
    float pitchVariation = 0.0f;
    bool spatial = true;
    bool loop = false;
    float minDistance = 2.0f;
    float maxDistance = 30.0f;
    int voices = 8;
};

struct PlaylistClip {
    std::string name;
    AudioClip* clip = nullptr;
};

struct PlaylistInfo {
    std::string name;
    std::vector<PlaylistClip> clips;
    float volume = 1.0f;
    float crossFade = 1.0f;
    bool loopClip = true;
    std::string startClip;
    // Index of the clip named `clip`, or -1.
    int IndexOf(std::string_view clip) const;
};

class SoundLibrary {
public:
    // Read one file's document. A bad group or playlist is logged as an error
    // ("SoundLibrary:: FILE: group 'X', field 'y': ...; it is left out.") and the
    // others are kept; a clip file that is missing or unreadable is logged the same
    // way and plays nothing. Throw DataError for a document without its section.
    void ReadGroups(const Json& doc, const std::string& file);
    void ReadPlaylists(const Json& doc, const std::string& file);
    // Both content files; a file that cannot be read is logged and contributes nothing.
    static SoundLibrary LoadContent();

    const SoundGroupInfo* FindGroup(std::string_view name) const;
    const PlaylistInfo* FindPlaylist(std::string_view name) const;
    // The playlist the music starts with ("" for silence until one is started).
    const std::string& autoStart() const { return autoStart_; }
    const std::map<std::string, SoundGroupInfo, std::less<>>& groups() const { return groups_; }
    const std::map<std::string, PlaylistInfo, std::less<>>& playlists() const { return playlists_; }
    // Every clip of every group and playlist, once each.
    std::vector<AudioClip*> AllClips() const;

private:
    std::map<std::string, SoundGroupInfo, std::less<>> groups_;
    std::map<std::string, PlaylistInfo, std::less<>> playlists_;
    std::string autoStart_;
};

}  // namespace platform
