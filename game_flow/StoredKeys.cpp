/*
 * Reads and writes typed entries of PlayerPrefs through constant key descriptors. A typed call
 * first passes through Check, which compares the key's kind with the one asked for, and reaches
 * the store just when they match. Otherwise a read answers the key's own default and a write
 * leaves the store untouched. The descriptor's name is also the name in the store, so changing one
 * cuts the game off from values already saved under it.
 */
#include "game_flow/StoredKeys.h"

#include "platform/core/Log.h"
#include "platform/services/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {
// "an int", "a float", "a string".
const char* KindWithArticle(StoredKind k) {
    switch (k) {
        case StoredKind::Int:
            return "an int";
        case StoredKind::Float:
            return "a float";
        case StoredKind::String:
            return "a string";
    }
    return "an unknown";
}

// Musica.ReadFloat() logs "StoredKeys:: 'Musica' is an int key, not a float one." and then returns
// 0.0, the key's float default.
bool Check(const StoredKey& key, StoredKind asked) {
    if (key.kind == asked) return true;
    platform::Debug::LogError("StoredKeys:: '" + std::string(key.name) + "' is " + KindWithArticle(key.kind) +
                              " key, not " + KindWithArticle(asked) + " one.");
    return false;
}
}  // namespace

int StoredKey::ReadInt() const {
    return Check(*this, StoredKind::Int) ? PlayerPrefs::GetInt(name, intDefault) : intDefault;
}

float StoredKey::ReadFloat() const {
    return Check(*this, StoredKind::Float) ? PlayerPrefs::GetFloat(name, floatDefault) : floatDefault;
}

std::string StoredKey::ReadString() const {
    return Check(*this, StoredKind::String) ? PlayerPrefs::GetString(name, stringDefault)
                                            : std::string(stringDefault);
}

// The argument type picks the kind: Write(1) lands here and Write(1.0f) in the float overload. A
// plain double such as 1.0 converts equally well to both, so that call is ambiguous and does not
// compile.
void StoredKey::Write(int value) const {
    if (Check(*this, StoredKind::Int)) PlayerPrefs::SetInt(name, value);
}

void StoredKey::Write(float value) const {
    if (Check(*this, StoredKind::Float)) PlayerPrefs::SetFloat(name, value);
}

void StoredKey::Write(std::string_view value) const {
    if (Check(*this, StoredKind::String)) PlayerPrefs::SetString(name, value);
}

// Tells a stored 0 from an absent key, which ReadInt cannot do when the default is 0 as well. The
// kind plays no part here.
bool StoredKey::Exists() const {
    return PlayerPrefs::HasKey(name);
}

namespace StoredKeys {
// The header's extern declarations give these constants external linkage; without them each const
// would be private to this file.
const StoredKey Musica{"Musica", StoredKind::Int};
const StoredKey FXSound{"FXSound", StoredKind::Int};
const StoredKey HQuality{"HQuality", StoredKind::Int};
// An absent value reads as 0, which InputManager::StoredLookSensitivity turns into 5.
const StoredKey looksensitivity{"looksensitivity", StoredKind::Float, 0, 0.0f};
const StoredKey nvPlayed{"nvPlayed", StoredKind::Int};
const StoredKey LeftCrouch{"LeftCrouch", StoredKind::Int};
const StoredKey SuaveVer{"SuaveVer", StoredKind::Int};
const StoredKey GamePad{"GamePad", StoredKind::Int};
const StoredKey qtBatery{"qtBatery", StoredKind::Int};
const StoredKey milQty{"milQty", StoredKind::Int};
const StoredKey haveSuite{"haveSuite", StoredKind::Int};
const StoredKey Level1{"Level1", StoredKind::Int};
const StoredKey Level37{"Level37", StoredKind::Int};
const StoredKey Level188{"Level188", StoredKind::Int};
const StoredKey Level277{"Level277", StoredKind::Int};
const StoredKey opened{"opened", StoredKind::Int};
const StoredKey DiaCogido{"DiaCogido", StoredKind::Int};
const StoredKey skinHidden{"skinHidden", StoredKind::Int};
const StoredKey _timer{"_timer", StoredKind::String, 0, 0.0f, ""};
const StoredKey _date{"_date", StoredKind::Int};
const StoredKey player{"player", StoredKind::String, 0, 0.0f, ""};
const StoredKey Dificil{"Dificil", StoredKind::Int};
const StoredKey powerupe1{"powerupe1", StoredKind::Int};

// Built on the first call; the pointers stay valid because the keys live as long as the program.
// The list is written by hand, so a new key has to be added here too.
const std::vector<const StoredKey*>& All() {
    static const std::vector<const StoredKey*> all = {
        &Musica,    &FXSound,    &HQuality,  &looksensitivity, &nvPlayed, &LeftCrouch, &SuaveVer, &GamePad,
        &qtBatery,  &milQty,     &haveSuite, &Level1,          &Level37,  &Level188,   &Level277, &opened,
        &DiaCogido, &skinHidden, &_timer,    &_date,           &player,   &Dificil,    &powerupe1};
    return all;
}

// LevelKey(37) gives "Level37", the name of the Level37 key above. Numbers without an entry in the
// table are accepted as well.
std::string LevelKey(int level) {
    return "Level" + std::to_string(level);
}

void Save() {
    PlayerPrefs::Save();
}
}  // namespace StoredKeys
