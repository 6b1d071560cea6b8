#pragma once
// The preference store: typed int, float and string keys with defaults, kept in
// <config folder>/prefs.json. A key has one kind at a time; asking for it as another
// kind gives the default. Changes are written durably at the end of the frame in
// which they happen (and on Save), so a crash loses at most that frame's changes.
// A damaged file is moved aside, reported, and play starts from defaults. A file
// that is there but cannot be read is reported and left alone: play starts from
// defaults and nothing is saved over it in that run. A value out of its kind's range
// is reported and reads as the default; a key or text that is not valid UTF-8 is
// refused. Nothing here throws.

#include <string>
#include <string_view>

namespace platform {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes now if anything changed since the last write.
    static void Save();
    static bool dirty();

    // The backing file, and forgetting the loaded copy so the next call reads it
    // again (after --home changes the folder).
    static std::string FilePath();
    static void Reload();
};

}  // namespace platform
