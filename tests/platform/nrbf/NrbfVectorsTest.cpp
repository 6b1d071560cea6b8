// The recorded BinaryFormatter streams: each decodes into the records it holds, and
// writing the decoded graph again gives the same bytes.
#include "NrbfTestStreams.h"
#include "platform/nrbf/DateTime.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace platform::nrbf;
using nrbf_test::Vector;

namespace {

// Decodes recorded streams into a Graph and checks them two ways: the parameterised suite encodes
// each graph again and compares the bytes, while the single tests walk from g.root through named
// members and compare values. M finds a member by name, Ref takes the node that member refers to,
// and Text reads the string held by a node, so nested calls follow a path through the graph. A
// missing name fails the test in M but does not stop it.
const Value& M(const Graph& g, NodeId node, std::string_view name) {
    const Value* v = g.Member(node, name);
    EXPECT_NE(v, nullptr) << "no member " << name;
    // Static because the function returns a reference: a local fallback would be gone by the time
    // the caller reads it.
    static const Value none;
    return v ? *v : none;
}

// The result serves as the node of the next lookup, so calls nest from the outside in. The kind of
// the value is not checked here: name a member that holds an object.
NodeId Ref(const Graph& g, NodeId node, std::string_view name) {
    return M(g, node, name).node();
}

// Takes a Value instead of a member name, so array items and members can both be read with it.
const std::string& Text(const Graph& g, const Value& v) {
    return g.text(v.node());
}

// The parameter is a file name without its extension, as Vector expects it.
class EveryVector : public ::testing::TestWithParam<const char*> {};

// Equal bytes are a stricter check than equal values: the graph also has to carry whatever the
// encoder needs to repeat the ids, the record order and the split into null runs.
TEST_P(EveryVector, ReencodesToItsOwnBytes) {
    const std::string bytes = Vector(GetParam());
    // Vector returns an empty string when the file cannot be opened, so a missing file stops here
    // and not inside Decode.
    ASSERT_FALSE(bytes.empty());
    const Graph graph = Decode(bytes);
    const std::string again = Encode(graph);
    // The untrimmed file carries junk after MessageEnd, which readers ignore.
    const std::string expected = std::string(GetParam()) == "public_tvarney_primitives_untrimmed"
                                     ? Vector("public_tvarney_primitives")
                                     : bytes;
    // Compared inside EXPECT_TRUE so that a failure prints the vector's name and not two binary
    // strings.
    EXPECT_TRUE(again == expected) << "the re-encoded stream differs from " << GetParam();
}

// The last argument turns each file name into the test's suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Vectors, EveryVector,
                         ::testing::Values("gen_mapdata_200_cells", "gen_mapdata_datetime_local",
                                           "gen_mapdata_datetime_utc", "gen_mapdata_empty_dict_after_remove",
                                           "gen_mapdata_empty_dict_never_added", "gen_mapdata_key_class",
                                           "gen_mapdata_key_iequatable_struct",
                                           "gen_mapdata_long_utf8_string", "gen_mapdata_mixed_empty_full",
                                           "gen_mapdata_nulls", "gen_mapdata_shared_refs",
                                           "gen_mapdata_typical", "public_sharplearning_dict_string_int",
                                           "public_tvarney_game_data", "public_tvarney_primitives",
                                           "public_tvarney_primitives_untrimmed",
                                           "public_tvarney_string_array"),
                         [](const auto& row) { return std::string(row.param); });

TEST(NrbfVectors, ADictionaryOfStringIntIsASystemClassWithInlinePairs) {
    const Graph g = Decode(Vector("public_sharplearning_dict_string_int"));
    const ClassInfo& dict = g.classInfoOf(g.root);
    EXPECT_THAT(dict.name, ::testing::StartsWith("System.Collections.Generic.Dictionary`2[[System.String"));
    EXPECT_EQ(dict.library, "");
    EXPECT_EQ(M(g, g.root, "Version").asInt32(), 5);
    EXPECT_EQ(M(g, g.root, "HashSize").asInt32(), 7);
    EXPECT_THAT(g.classInfoOf(Ref(g, g.root, "Comparer")).name,
                ::testing::StartsWith("System.Collections.Generic.GenericEqualityComparer`1"));
    const NodeId pairs = Ref(g, g.root, "KeyValuePairs");
    // An assertion, because the loop below indexes five items.
    ASSERT_EQ(g.values(pairs).size(), 5u);
    // Keys count from 1 and values from 0: pair 0 is "Test1" with 0, pair 4 is "Test5" with 4.
    for (int i = 0; i < 5; ++i) {
        const NodeId pair = g.values(pairs)[i].node();
        // A struct written inline still gets a node of its own; isValueType is what tells it from
        // a referenced object.
        EXPECT_TRUE(g.isValueType(pair));
        EXPECT_EQ(Text(g, M(g, pair, "key")), "Test" + std::to_string(i + 1));
        EXPECT_EQ(M(g, pair, "value").asInt32(), i);
    }
}

TEST(NrbfVectors, EveryPrimitiveTypeKeepsItsValue) {
    const Graph g = Decode(Vector("public_tvarney_primitives"));
    EXPECT_EQ(g.classInfoOf(g.root).name, "TestData.Primitives");
    EXPECT_EQ(g.classInfoOf(g.root).library,
              "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_TRUE(M(g, g.root, "bool_v").asBoolean());
    EXPECT_EQ(M(g, g.root, "byte_v").bits(), 75u);
    // bits() is unsigned, so narrow signed types are cast back to their width first: the byte 217
    // reads as 217 - 256 = -39.
    EXPECT_EQ(static_cast<int8_t>(M(g, g.root, "sbyte_v").bits()), -39);
    EXPECT_EQ(static_cast<int16_t>(M(g, g.root, "short_v").bits()), -30754);
    EXPECT_EQ(M(g, g.root, "ushort_v").bits(), 61937u);
    EXPECT_EQ(M(g, g.root, "int_v").asInt32(), -2019964829);
    EXPECT_EQ(M(g, g.root, "uint_v").bits(), 4082738291u);
    EXPECT_EQ(M(g, g.root, "long_v").asInt64(), -9122372936854775843LL);
    EXPECT_EQ(M(g, g.root, "ulong_v").bits(), 17446744973709521615ULL);
    EXPECT_FLOAT_EQ(M(g, g.root, "float_v").asSingle(), 745.01f);
    EXPECT_DOUBLE_EQ(M(g, g.root, "double_v").asDouble(), 829.0192);
    // For a decimal, bits() is an index for textAt, not the number. Kept as text, all 28 digits
    // survive, which a double could not hold.
    EXPECT_EQ(g.textAt(static_cast<uint32_t>(M(g, g.root, "decimal_v").bits())),
              "4310865659943.575646355933126");
    const Value& when = M(g, g.root, "datetime_v");
    ASSERT_TRUE(when.isPrimitive(PrimitiveType::DateTime));
    // The top two bits hold the kind and the other 62 the ticks: binary 10 is Local, and
    // 0x3C34EB12 is 1010101010.
    EXPECT_EQ(when.bits(), 0x800000003C34EB12ull);
    EXPECT_EQ(DateTime::FromRaw(when.bits())->ticks(), 1010101010);
    EXPECT_EQ(DateTime::FromRaw(when.bits())->kind(), DateTimeKind::Local);
    // A time span is a signed count of 100 ns ticks, so this one is about 32.4 seconds.
    EXPECT_EQ(M(g, g.root, "timespan_v").asInt64(), 324161010);
}

TEST(NrbfVectors, AStringArrayKeepsItsNullRunsAndSharedStrings) {
    const Graph g = Decode(Vector("public_tvarney_string_array"));
    ASSERT_TRUE(g.isArray(g.root));
    EXPECT_EQ(g.arrayInfo(g.root).item.binary, BinaryType::String);
    // Slots count array elements, values count stored entries: six single entries and one run of
    // three nulls make 6 + 3 = 9. An index into values is therefore not an array index once a run
    // has passed.
    EXPECT_EQ(g.arrayInfo(g.root).slotCount(), 9);
    const auto items = g.values(g.root);
    ASSERT_EQ(items.size(), 7u);  // the run of three nulls is one value
    EXPECT_EQ(Text(g, items[0]), "Hello World");
    EXPECT_EQ(Text(g, items[1]), "This is a test string");
    EXPECT_EQ(items[2].kind(), Value::Kind::Null);
    EXPECT_EQ(Text(g, items[3]), "");
    EXPECT_EQ(items[4].kind(), Value::Kind::NullRun);
    EXPECT_EQ(items[4].slots(), 3u);
    // Repeated string objects are the same node, not copies.
    EXPECT_EQ(items[5].node(), items[0].node());
    EXPECT_EQ(items[6].node(), items[3].node());
}

TEST(NrbfVectors, ARectangularArrayOfStructsRefersToObjectsWrittenLater) {
    const Graph g = Decode(Vector("public_tvarney_game_data"));
    const NodeId map = Ref(g, g.root, "map");
    const NodeId tiles = Ref(g, map, "tiles");
    const ArrayInfo& shape = g.arrayInfo(tiles);
    EXPECT_EQ(shape.shape, ArrayShape::Rectangular);
    // Both dimensions sit in one array node, and the values form a single flat list of 10 * 10 =
    // 100.
    EXPECT_EQ(shape.lengths, (std::vector<int32_t>{10, 10}));
    EXPECT_EQ(
        shape.item,
        MemberType::Class("TestData.Tile", "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"));
    ASSERT_EQ(g.values(tiles).size(), 100u);
    // The last index runs fastest, so flat position 23 is element [2, 3], from 2 * 10 + 3.
    const NodeId tile23 = g.values(tiles)[23].node();
    EXPECT_TRUE(g.isValueType(tile23));
    EXPECT_EQ(M(g, tile23, "tile_id").asInt32(), 0);
    // The entity a tile points at is the first of the entity list, written after both arrays.
    const NodeId entities = Ref(g, Ref(g, g.root, "entities"), "_items");
    const auto items = g.values(entities);
    // Three values cover four slots: two entities, then one run for the two unused places in the
    // list's backing array.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(M(g, tile23, "entity").node(), items[0].node());
    // The entity is an object with its own identity, which is why the tile and the list can reach
    // the same node; a tile is stored inside its array.
    EXPECT_FALSE(g.isValueType(items[0].node()));
    EXPECT_EQ(items[2].slots(), 2u);
    // Both entities share one empty-string object.
    EXPECT_EQ(M(g, items[0].node(), "entityName").node(), M(g, items[1].node(), "entityName").node());
}

// Graphs are compared through their encoded form, so bytes kept from behind MessageEnd would show
// up as a difference.
TEST(NrbfVectors, ReadingStopsAtMessageEnd) {
    const Graph trimmed = Decode(Vector("public_tvarney_primitives"));
    const Graph untrimmed = Decode(Vector("public_tvarney_primitives_untrimmed"));
    EXPECT_EQ(Encode(untrimmed), Encode(trimmed));
}

TEST(NrbfVectors, ForwardReferencesAndSharedObjectsLinkToOneNode) {
    const Graph g = Decode(Vector("gen_mapdata_typical"));
    EXPECT_EQ(g.classInfoOf(g.root).name, "MapData");
    const NodeId scenes = Ref(g, g.root, "scenes_data");
    const auto pairs = g.values(Ref(g, scenes, "KeyValuePairs"));
    ASSERT_EQ(pairs.size(), 2u);
    const NodeId town = Ref(g, pairs[0].node(), "value");
    const NodeId forest = Ref(g, pairs[1].node(), "value");
    // Both scenes' dictionaries come after the scenes, and share one comparer object.
    const NodeId townFog = Ref(g, town, "fog_reveal");
    const NodeId forestFog = Ref(g, forest, "fog_reveal");
    // Different dictionaries with an equal comparer node show that linking follows object ids and
    // does not merge objects that merely look alike.
    EXPECT_NE(townFog, forestFog);
    EXPECT_EQ(Ref(g, townFog, "Comparer"), Ref(g, forestFog, "Comparer"));
    // The pairs' struct keys (ids -21, -23...) reuse one layout through ClassWithId.
    const auto fog = g.values(Ref(g, townFog, "KeyValuePairs"));
    ASSERT_EQ(fog.size(), 3u);
    const NodeId key0 = Ref(g, fog[0].node(), "key");
    const NodeId key2 = Ref(g, fog[2].node(), "key");
    // Compares the layout entries themselves, not the class names, so two separate copies of one
    // layout would fail.
    EXPECT_EQ(g.classOf(key0), g.classOf(key2));
    EXPECT_EQ(M(g, key2, "x").asInt32(), -3);
    EXPECT_EQ(M(g, key2, "y").asInt32(), 7);
    EXPECT_FLOAT_EQ(M(g, fog[2].node(), "value").asSingle(), 0.25f);
}

// A .NET dictionary writes Version, Comparer and HashSize, and adds KeyValuePairs only once it has
// storage. One class name can thus have two layouts in the same stream, so layouts must not be
// looked up by name alone.
TEST(NrbfVectors, DictionariesComeWithThreeOrFourMembers) {
    const Graph g = Decode(Vector("gen_mapdata_mixed_empty_full"));
    const auto pairs = g.values(Ref(g, Ref(g, g.root, "scenes_data"), "KeyValuePairs"));
    ASSERT_EQ(pairs.size(), 3u);
    std::vector<size_t> members;
    for (const Value& pair : pairs)
        members.push_back(g.classInfoOf(Ref(g, Ref(g, pair.node(), "value"), "fog_reveal")).members.size());
    // In stream order, only the middle scene's dictionary carries its pairs.
    EXPECT_EQ(members, (std::vector<size_t>{3, 4, 3}));
}

}  // namespace
