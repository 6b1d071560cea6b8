// The save files' encoding: every recorded save reads into the tree it holds, the same
// tree built in the same order writes the same bytes, and broken trees are refused.
#include "MapTestData.h"
#include "map/MapData.h"
#include "map/MapSaveFormat.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace map_test;
using nrbf_test::Put32;
using nrbf_test::StreamBuilder;
using ::testing::HasSubstr;

namespace {

// Two records are the same tree: same fields, scenes and points in the same order,
// and the same dictionary state (which decides HashSize and Version on disk).
template <class Map>
void ExpectSameDictionary(const std::optional<Map>& a, const std::optional<Map>& b, const std::string& what) {
    // An absent dictionary and an empty one are different trees. Once this has passed, the check
    // on a alone is enough to know that both can be dereferenced.
    ASSERT_EQ(a.has_value(), b.has_value()) << what;
    if (!a) return;
    EXPECT_EQ(a->hashSize(), b->hashSize()) << what;
    EXPECT_EQ(a->version(), b->version()) << what;
    ASSERT_EQ(a->size(), b->size()) << what;
}

// Walks both trees in step instead of looking keys up, so a difference in order shows as a
// mismatch of keys. It compares contents only: whether two names share one scene object is not
// seen here and has its own test below.
void ExpectSameTree(const MapData& a, const MapData& b) {
    EXPECT_EQ(a.filename, b.filename);
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.last_save.raw(), b.last_save.raw());
    ExpectSameDictionary(a.scenes_data, b.scenes_data, "scenes");
    // Reached with a dictionary missing only when both lack it or the helper has already reported
    // the difference; there is nothing to walk then.
    if (!a.scenes_data || !b.scenes_data) return;
    auto sb = b.scenes_data->begin();
    for (const auto& scene : *a.scenes_data) {
        EXPECT_EQ(scene.key, sb->key);
        // An ASSERT, because the lines below dereference both scenes after testing only one of
        // them for null.
        ASSERT_EQ(scene.value == nullptr, sb->value == nullptr) << scene.key;
        if (scene.value) {
            ExpectSameDictionary(scene.value->fog_reveal, sb->value->fog_reveal, scene.key);
            if (scene.value->fog_reveal && sb->value->fog_reveal) {
                auto pb = sb->value->fog_reveal->begin();
                for (const auto& point : *scene.value->fog_reveal) {
                    EXPECT_EQ(point.key, pb->key) << scene.key;
                    EXPECT_EQ(point.value, pb->value) << scene.key << " " << point.key.ToString();
                    ++pb;
                }
            }
        }
        ++sb;
    }
}

// Pairs a recorded save with a function that builds the same tree by hand. The tree is built when
// the test runs, not when the rows are registered.
struct Saved {
    const char* vector;
    std::function<std::shared_ptr<MapData>()> build;
};

class EverySavedTree : public ::testing::TestWithParam<Saved> {};

// The tree built by hand pins down what the bytes mean, and encoding it checks the writer
// independently of the reader. Encoding the tree that was read then catches anything lost in
// reading that the comparison does not look at.
TEST_P(EverySavedTree, ReadsIntoItsTreeAndIsWrittenAgainByteForByte) {
    const std::string bytes = Vector(GetParam().vector);
    const std::shared_ptr<MapData> expected = GetParam().build();
    const std::shared_ptr<MapData> read = MapSaveFormat::Decode(bytes);
    ExpectSameTree(*read, *expected);
    // Compared inside EXPECT_TRUE so that a failure does not print two binary streams.
    EXPECT_TRUE(MapSaveFormat::Encode(*expected) == bytes) << "built tree";
    EXPECT_TRUE(MapSaveFormat::Encode(*read) == bytes) << "read tree";
}

// The recorded save's name also becomes the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Saves, EverySavedTree,
    ::testing::Values(Saved{"gen_mapdata_typical", [] { return Typical(); }},
                      Saved{"gen_mapdata_datetime_utc", [] { return Typical(DateTimeKind::Utc); }},
                      Saved{"gen_mapdata_datetime_local", [] { return Typical(DateTimeKind::Local); }},
                      Saved{"gen_mapdata_empty_dict_never_added",
                            [] { return Record("empty", At("2000-01-01T00:00:00")); }},
                      Saved{"gen_mapdata_empty_dict_after_remove",
                            [] {
                                auto data = Record("removed", At("2000-01-01T00:00:00"));
                                // The scene is added and removed again, because a dictionary
                                // emptied this way does not have the state of one that was never
                                // filled, and that state is written to the file.
                                data->scenes_data->Add("Gone", std::make_shared<MapSceneData>());
                                data->scenes_data->Remove("Gone");
                                return data;
                            }},
                      Saved{"gen_mapdata_nulls",
                            [] {
                                auto data = Record("x", At("2000-01-01T00:00:00"));
                                data->filename.reset();
                                data->scenes_data->Add("NullScene", nullptr);
                                // A new MapSceneData starts with a fog dictionary, which has to be
                                // taken away to get the null. Decode keeps such nulls as they are;
                                // filling them in belongs to MapData::Load.
                                auto noFog = std::make_shared<MapSceneData>();
                                noFog->fog_reveal.reset();
                                data->scenes_data->Add("NullFog", noFog);
                                return data;
                            }},
                      Saved{"gen_mapdata_shared_refs",
                            [] {
                                auto data = Record("Shared", At("2000-01-01T00:00:00"));
                                const auto scene = Fog({{{2, 3}, 0.75f}});
                                data->scenes_data->Add("Shared", scene);
                                // The same pointer goes in under both names. Two equal but
                                // separate scenes would be written as two records and not match
                                // the recorded bytes.
                                data->scenes_data->Add("Alias", scene);
                                return data;
                            }},
                      Saved{"gen_mapdata_mixed_empty_full",
                            [] {
                                auto data = Record("mixed", At("2000-01-01T00:00:00"));
                                data->scenes_data->Add("A_empty", Fog({}));
                                data->scenes_data->Add("B_full", Fog({{{5, 6}, 0.5f}}));
                                data->scenes_data->Add("C_empty", Fog({}));
                                return data;
                            }},
                      Saved{"gen_mapdata_long_utf8_string",
                            [] {
                                // 200 letters, two bytes for é and three for 日 make 205 bytes.
                                // That is more than the 127 a single length byte can express, so
                                // the length takes two bytes, 0xcd 0x01.
                                return Record((std::string(200, 'a') + "é日").c_str(),
                                              At("2000-01-01T00:00:00"));
                            }},
                      Saved{"gen_mapdata_200_cells",
                            [] {
                                auto data = Record("big", At("2000-01-01T00:00:00"));
                                auto scene = std::make_shared<MapSceneData>();
                                // Points are added one at a time from {1, -1} to {200, -200}: the
                                // order decides their order on disk, and growing step by step
                                // decides the HashSize.
                                for (int i = 1; i <= 200; ++i)
                                    scene->fog_reveal->Add({i, -i}, static_cast<float>(i) * 0.01f);
                                data->scenes_data->Add("Big", scene);
                                return data;
                            }}),
    [](const auto& row) { return std::string(row.param.vector); });

TEST(MapSaveFormat, OneSceneUnderTwoNamesStaysOneRecord) {
    const auto data = MapSaveFormat::Decode(Vector("gen_mapdata_shared_refs"));
    // Find gives the stored pointers, so this compares identity, not contents.
    EXPECT_EQ(*data->scenes_data->Find("Shared"), *data->scenes_data->Find("Alias"));
}

// Other shapes of Vector2IData (a class, or a struct with IEquatable) read as the same
// tree, and are written back in the game's own struct form.
TEST(MapSaveFormat, ClassKeysAndOtherComparersReadAsTheSameTree) {
    for (const char* vector : {"gen_mapdata_key_class", "gen_mapdata_key_iequatable_struct"}) {
        SCOPED_TRACE(vector);
        const auto read = MapSaveFormat::Decode(Vector(vector));
        ExpectSameTree(*read, *Typical());
        // The expected bytes are those of the typical save, not of the file just read, whose key
        // type is not kept.
        EXPECT_TRUE(MapSaveFormat::Encode(*read) == Vector("gen_mapdata_typical"));
    }
}

TEST(MapSaveFormat, RecordsWithoutMemberTypesAreRead) {
    // ClassWithMembers and SystemClassWithMembers leave the member types to the reader.
    const std::string game = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string system = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    const std::string sceneArgs = "[[System.String, " + system + "],[MapSceneData, " + game + "]]";
    const std::string fogArgs = "[[Vector2IData, " + game + "],[System.Single, " + system + "]]";
    const std::string pair = "System.Collections.Generic.KeyValuePair`2" + sceneArgs;
    const std::string fogPair = "System.Collections.Generic.KeyValuePair`2" + fogArgs;
    StreamBuilder s;
    // Writes a member list as the class records hold it: the count first, then the names.
    const auto names = [&](std::initializer_list<const char*> list) {
        s.I32(static_cast<int32_t>(list.size()));
        for (const char* n : list) s.String(n);
    };
    s.Header().Library(2, game);
    // Record type 3 is ClassWithMembers. Its member names are followed by the id of the library
    // declared above, here 2, and then directly by the values.
    s.U8(3).I32(1).String("MapData");
    names({"filename", "version", "last_save", "scenes_data"});
    s.I32(2);
    // The values in member order: two strings, eight zero bytes for last_save, and a reference to
    // object 5. The date carries no record type, so a reader that did not know the member's type
    // would take its first byte for one.
    s.U8(6).I32(3).String("typeless").U8(6).I32(4).String("1.00").I32(0).I32(0).U8(9).I32(5);
    // Type 2, SystemClassWithMembers, has no library id, so the values start right after the
    // names. They are Version 1, a null Comparer, HashSize 3 and a reference to the array, object
    // 6.
    s.U8(2).I32(5).String("System.Collections.Generic.Dictionary`2" + sceneArgs);
    names({"Version", "Comparer", "HashSize", "KeyValuePairs"});
    s.I32(1).U8(10).I32(3).U8(9).I32(6);
    // A one-dimensional array with a single element, whose pair follows inline. The pair's id is
    // negative, which the format allows for objects that no reference points to.
    s.U8(7).I32(6).U8(0).I32(1).I32(1).U8(3).String(pair);
    s.U8(2).I32(-7).String(pair);
    names({"key", "value"});
    s.U8(6).I32(8).String("Town").U8(9).I32(9);
    s.U8(3).I32(9).String("MapSceneData");
    names({"fog_reveal"});
    s.I32(2).U8(9).I32(10);
    s.U8(2).I32(10).String("System.Collections.Generic.Dictionary`2" + fogArgs);
    names({"Version", "Comparer", "HashSize", "KeyValuePairs"});
    s.I32(1).U8(10).I32(3).U8(9).I32(11);
    s.U8(7).I32(11).U8(0).I32(1).I32(1).U8(3).String(fogPair);
    s.U8(2).I32(-12).String(fogPair);
    names({"key", "value"});
    s.U8(3).I32(-13).String("Vector2IData");
    names({"x", "y"});
    // Library 2 again, then x = 4 and y = 5. The pair's value comes next as the bare four bytes of
    // a float, so its type too must be known from the class.
    s.I32(2).I32(4).I32(5);
    s.I32(0x3f000000).End();  // radius 0.5

    const auto data = MapSaveFormat::Decode(s.bytes());
    EXPECT_EQ(data->filename, "typeless");
    const auto town = *data->scenes_data->Find("Town");
    ASSERT_TRUE(town);
    EXPECT_EQ(*town->fog_reveal->Find({4, 5}), 0.5f);
}

TEST(MapSaveFormat, ASaveCutAnywhereIsRefused) {
    for (const char* vector : {"gen_mapdata_typical", "gen_mapdata_mixed_empty_full"}) {
        const std::string bytes = Vector(vector);
        // Runs from the empty stream to one that lacks only its last byte, so a save missing
        // nothing but its end marker is refused as well.
        for (size_t cut = 0; cut < bytes.size(); ++cut)
            EXPECT_THROW(MapSaveFormat::Decode(bytes.substr(0, cut)), std::runtime_error)
                << vector << " " << cut;
    }
}

// The row's name, the recorded stream to start from, the damage done to a copy of it, and a part
// of the message expected.
struct Broken {
    const char* what;
    const char* vector;
    std::function<void(std::string&)> apply;
    const char* reason;
};

class BrokenTree : public ::testing::TestWithParam<Broken> {};

// Streams that decode but hold no MapData tree (offsets are gen_mapdata_typical's).
TEST_P(BrokenTree, IsRefusedWithItsReason) {
    std::string bytes = Vector(GetParam().vector);
    GetParam().apply(bytes);
    // Caught by hand because the message has to be checked, not only that something is thrown.
    try {
        MapSaveFormat::Decode(bytes);
        ADD_FAILURE() << "decoded";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().reason));
    }
}

// HashSize takes four bytes at 0x438 and a one-byte record type follows, which puts the id of the
// pair array at 0x43d. The fog reference of 'Town' likewise has its type at 0x800 and its id at
// 0x801, so cutting at 0x800 leaves MapSceneData one member and no bytes to read it from. The
// error gives 1788, where that class record starts.
INSTANTIATE_TEST_SUITE_P(
    Trees, BrokenTree,
    ::testing::Values(
        Broken{"a cycle back to the root", "gen_mapdata_typical", [](std::string& b) { Put32(b, 0x801, 1); },
               "the fog of scene 'Town' is not a Dictionary"},
        Broken{"a dictionary that holds itself", "gen_mapdata_typical",
               [](std::string& b) { Put32(b, 0x43d, 5); },
               "MapData.scenes_data.KeyValuePairs is not an array"},
        Broken{"a point twice", "gen_mapdata_typical", [](std::string& b) { Put32(b, 0xd90, 0); },
               "the fog of scene 'Town' holds the point [0, 0] twice"},
        Broken{"a negative HashSize", "gen_mapdata_typical", [](std::string& b) { Put32(b, 0x438, -1); },
               "MapData.scenes_data has a negative HashSize"},
        Broken{"another root class", "public_sharplearning_dict_string_int", [](std::string&) {},
               "the root record is not a MapData"},
        Broken{"a cut stream", "gen_mapdata_typical", [](std::string& b) { b.resize(0x800); },
               "class 'MapSceneData' has more members than the stream has bytes left (at byte 1788)"}),
    [](const auto& row) { return velmoor_test::RowName(row.param.what); });

}  // namespace
