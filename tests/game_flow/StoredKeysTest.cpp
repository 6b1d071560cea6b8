// The stored keys: one kind each, their absent values, and what survives a new game.
#include "game_flow/StoredKeys.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

// Checks the stored keys while nothing is stored, on a write of the wrong kind, and across a save
// and reload. The tests work through the key objects, and the restart test also asks PlayerPrefs
// directly, which ties a level key's object to its computed name. The absent-value test holds only
// while nothing has been written.
class StoredKeysTest : public velmoor_test::EngineTest {};

TEST_F(StoredKeysTest, AbsentKeysReadTheirDefaults) {
    for (const StoredKey* key : StoredKeys::All()) {
        EXPECT_FALSE(key->Exists()) << key->name;
        switch (key->kind) {
            case StoredKind::Int:
                EXPECT_EQ(key->ReadInt(), 0) << key->name;
                break;
            case StoredKind::Float:
                EXPECT_FLOAT_EQ(key->ReadFloat(), 0.0f) << key->name;
                break;
            case StoredKind::String:
                EXPECT_EQ(key->ReadString(), "") << key->name;
                break;
        }
    }
    // Pins the size of the table, so adding or removing a key has to be matched here.
    EXPECT_EQ(StoredKeys::All().size(), 23u);
}

TEST_F(StoredKeysTest, KindsAreFixedAndAMismatchIsReported) {
    EXPECT_EQ(StoredKeys::looksensitivity.kind, StoredKind::Float);
    EXPECT_EQ(StoredKeys::_timer.kind, StoredKind::String);
    EXPECT_EQ(StoredKeys::player.kind, StoredKind::String);
    EXPECT_EQ(StoredKeys::qtBatery.kind, StoredKind::Int);
    StoredKeys::looksensitivity.Write(5);  // an int into a float key
    // The refused write leaves nothing behind: the key still counts as absent.
    EXPECT_FALSE(StoredKeys::looksensitivity.Exists());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "StoredKeys:: 'looksensitivity' is a float key, not an int one."));
}

TEST_F(StoredKeysTest, ValuesSurviveARestart) {
    StoredKeys::qtBatery.Write(2);
    StoredKeys::Level37.Write(1);
    StoredKeys::_timer.Write(std::string_view("Standby"));
    StoredKeys::Save();
    // Stands in for the restart, so the Save above has to come first.
    PlayerPrefs::Reload();
    EXPECT_EQ(StoredKeys::qtBatery.ReadInt(), 2);
    EXPECT_TRUE(PlayerPrefs::HasKey(StoredKeys::LevelKey(37)));
    EXPECT_EQ(StoredKeys::_timer.ReadString(), "Standby");
}

}  // namespace
