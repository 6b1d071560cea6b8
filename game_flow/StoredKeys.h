#pragma once
// The keys the game keeps in the preference store between runs: settings, carried
// consumables, finished levels, the door-code flag and the daily-reward clock. Each
// key has one kind and a value read when it is absent; every reader and writer goes
// through this table so they agree.

#include <string>
#include <string_view>
#include <vector>

enum class StoredKind { Int, Float, String };

struct StoredKey {
    std::string_view name;
    StoredKind kind;
    int intDefault = 0;
    float floatDefault = 0.0f;
    std::string_view stringDefault = "";

    // Reads and writes of the key's own kind; another kind is a programming error,
    // logged, and answers the absent value.
    int ReadInt() const;
    float ReadFloat() const;
    std::string ReadString() const;
    void Write(int value) const;
    void Write(float value) const;
    void Write(std::string_view value) const;
    bool Exists() const;
};

namespace StoredKeys {
extern const StoredKey Musica;           // int 0/1: music on
extern const StoredKey FXSound;          // int 0/1: sound effects on
extern const StoredKey HQuality;         // int 0/1: high graphics quality
extern const StoredKey looksensitivity;  // float: look sensitivity multiplier
extern const StoredKey nvPlayed;         // int: first-run marker (presence only)
extern const StoredKey LeftCrouch;       // int 0/1: crouch button on the left
extern const StoredKey SuaveVer;         // int 0/1: look smoothing as last chosen
extern const StoredKey GamePad;          // int 0/1: gamepad as last chosen
extern const StoredKey qtBatery;         // int: spare flashlight batteries carried
extern const StoredKey milQty;           // int: milk bottles carried
extern const StoredKey haveSuite;        // int 0/1: the protective suit is owned
extern const StoredKey Level1;           // int: finished levels (presence only)
extern const StoredKey Level37;
extern const StoredKey Level188;
extern const StoredKey Level277;
extern const StoredKey opened;      // int 0/1: the red door was opened once
extern const StoredKey DiaCogido;   // int: daily rewards claimed (0 to 7)
extern const StoredKey skinHidden;  // int: the reward series is finished
extern const StoredKey _timer;      // string: claim clock
extern const StoredKey _date;       // int: day of the last timed claim
extern const StoredKey player;      // string: name of the last map save
extern const StoredKey Dificil;     // int: difficulty level
extern const StoredKey powerupe1;   // int: stun power-up

// Every key above, in table order.
const std::vector<const StoredKey*>& All();
// The finished-level key of a level number ("Level" + number).
std::string LevelKey(int level);
// Saves the store now (battery and milk pick-ups ask for this).
void Save();
}  // namespace StoredKeys
