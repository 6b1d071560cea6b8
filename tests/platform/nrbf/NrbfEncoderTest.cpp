// Graphs built by code are written as BinaryFormatter writes them, and read back.
#include "NrbfTestStreams.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"

#include <gtest/gtest.h>

using namespace platform::nrbf;
using nrbf_test::StreamBuilder;
using nrbf_test::Vector;

namespace {

// Builds object graphs by hand, encodes them and compares the bytes with a stored stream or with
// one put together record by record, then decodes them and looks at the graph again. A graph is
// made in steps: classes are declared first, nodes are added for them, their slots are filled
// through values(), and root is set before Encode. The type names here are part of the expected
// bytes, so a changed character breaks the comparison.
const std::string kStringArg =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kInt32Arg =
    "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Joined from the two names above, which must stay defined before it: constants in one source file
// are initialised in the order they appear.
const std::string kPair =
    "System.Collections.Generic.KeyValuePair`2[[" + kStringArg + "],[" + kInt32Arg + "]]";

// Dictionary<string, int> {Test1: 0 ... Test5: 4}, as .NET serialises it.
TEST(NrbfEncoder, ABuiltDictionaryIsWrittenByteForByteAsDotNetWritesIt) {
    Graph g;
    const ClassId dict = g.AddClass(
        {"System.Collections.Generic.Dictionary`2[[" + kStringArg + "],[" + kInt32Arg + "]]",
         "",
         {{"Version", MemberType::Primitive(PrimitiveType::Int32)},
          {"Comparer", MemberType::SystemClass("System.Collections.Generic.GenericEqualityComparer`1[[" +
                                               kStringArg + "]]")},
          {"HashSize", MemberType::Primitive(PrimitiveType::Int32)},
          {"KeyValuePairs", MemberType::SystemClass(kPair + "[]")}}});
    // A class with no members; its object is still a node of its own that the dictionary's
    // Comparer slot refers to.
    const ClassId comparer =
        g.AddClass({"System.Collections.Generic.GenericEqualityComparer`1[[" + kStringArg + "]]", "", {}});
    const ClassId pair = g.AddClass(
        {kPair, "", {{"key", MemberType::String()}, {"value", MemberType::Primitive(PrimitiveType::Int32)}}});
    const NodeId root = g.AddObject(dict);
    const NodeId cmp = g.AddObject(comparer);
    const NodeId pairs = g.AddArray({ArrayShape::Single, {5}, {}, MemberType::SystemClass(kPair)}, 5);
    for (int i = 0; i < 5; ++i) {
        const NodeId key = g.AddString("Test" + std::to_string(i + 1));
        // KeyValuePair is a struct in .NET, and it is the one class here whose objects are added
        // with the extra flag.
        const NodeId p = g.AddObject(pair, true);
        g.values(p)[0] = Value::Of(key);
        g.values(p)[1] = Value::Int32(i);
        g.values(pairs)[i] = Value::Of(p);
    }
    // Slots go by position, in the order in which the class declared its members: Version,
    // Comparer, HashSize, KeyValuePairs. Reordering one list without the other would put values
    // under the wrong names.
    g.values(root)[0] = Value::Int32(5);
    g.values(root)[1] = Value::Of(cmp);
    // Version is 5 for five additions. HashSize is 7 because the buckets start at 3 and grow to 7
    // with the fourth key, which still has room for the fifth.
    g.values(root)[2] = Value::Int32(7);
    g.values(root)[3] = Value::Of(pairs);
    g.root = root;
    EXPECT_TRUE(Encode(g) == Vector("public_sharplearning_dict_string_int"));
}

// An object[] of the given items, written and read back.
Graph RoundTrip(const Graph& g) {
    // The result is a new graph with its own nodes, so callers start from its root and do not
    // reuse ids from the graph they passed in.
    return Decode(Encode(g));
}

TEST(NrbfEncoder, ConsecutiveNullItemsBecomeOneRun) {
    struct Case {
        uint32_t nulls;
        std::string record;  // the bytes of the run
    };
    // One null is the single byte 0x0a. Up to 255 follow 0x0d as a one-byte count, and from 256 on
    // 0x0e takes a four-byte count, low byte first: 256 is 00 01 00 00. The lengths are given
    // explicitly because a plain literal would end at its first zero byte.
    const Case cases[] = {
        {1, std::string("\x0a", 1)},
        {2, std::string("\x0d\x02", 2)},
        {255, std::string("\x0d\xff", 2)},
        {256, std::string("\x0e\x00\x01\x00\x00", 5)},
    };
    for (const Case& c : cases) {
        Graph g;
        const NodeId text = g.AddString("x");
        // Nulls given one by one and as a run add up to one record.
        std::vector<Value> items{Value::Of(text), Value::Null(), Value::Nulls(c.nulls - 1), Value::Of(text)};
        // With one null the second item would be a run of 0, which stands for no slot, so it is
        // taken out.
        if (c.nulls == 1) items.erase(items.begin() + 2);
        // The array's length counts slots, not list items: 256 nulls between two strings make 258
        // slots from four items.
        g.root = g.AddArray(
            {ArrayShape::Single, {static_cast<int32_t>(c.nulls + 2)}, {}, MemberType::Object()}, items);
        const std::string bytes = Encode(g);
        // header, ArraySingleObject(id 1, length), the string, the run, a reference, MessageEnd
        const std::string expected = StreamBuilder()
                                         .Header()
                                         .U8(16)
                                         .I32(1)
                                         .I32(static_cast<int32_t>(c.nulls + 2))
                                         .U8(6)
                                         .I32(2)
                                         .String("x")
                                         .bytes() +
                                     c.record + StreamBuilder().U8(9).I32(2).End().bytes();
        EXPECT_TRUE(bytes == expected) << c.nulls << " nulls";
        const Graph back = Decode(bytes);
        EXPECT_EQ(back.arrayInfo(back.root).slotCount(), c.nulls + 2);
        // Decoding may give the run back as a single value, so the slots are added up and the
        // number of values is left alone.
        uint32_t slots = 0;
        for (const Value& v : back.values(back.root)) slots += v.slots();
        EXPECT_EQ(slots, c.nulls + 2);
    }
}

TEST(NrbfEncoder, APrimitiveInAnObjectMemberIsWrittenWithItsType) {
    Graph g;
    const ClassId box =
        g.AddClass({"Box", "Lib", {{"held", MemberType::Object()}, {"other", MemberType::Object()}}});
    g.root = g.AddObject(box);
    // The member is declared only as Object, so its type must travel with the value; otherwise the
    // reader could not tell a Single from any other four bytes.
    g.values(g.root)[0] = Value::Single(2.5f);
    g.values(g.root)[1] = Value::Boolean(true);
    const Graph back = RoundTrip(g);
    EXPECT_TRUE(back.Member(back.root, "held")->isPrimitive(PrimitiveType::Single));
    EXPECT_FLOAT_EQ(back.Member(back.root, "held")->asSingle(), 2.5f);
    EXPECT_TRUE(back.Member(back.root, "other")->asBoolean());
}

TEST(NrbfEncoder, AnObjectThatRefersToItselfIsWrittenOnce) {
    Graph g;
    const ClassId node = g.AddClass({"Node", "Lib", {{"next", MemberType::Class("Node", "Lib")}}});
    g.root = g.AddObject(node);
    g.values(g.root)[0] = Value::Of(g.root);
    const std::string bytes = Encode(g);
    // The class takes id 1 as the root and the library takes 2, though the library record comes
    // first in the stream. The member holds record 9, a reference back to id 1, where a second
    // copy of the object would never end.
    const std::string expected = StreamBuilder()
                                     .Header()
                                     .Library(2, "Lib")
                                     .U8(5)
                                     .I32(1)
                                     .String("Node")
                                     .I32(1)
                                     .String("next")
                                     .U8(4)
                                     .String("Node")
                                     .I32(2)
                                     .I32(2)  // the class's library
                                     .U8(9)
                                     .I32(1)
                                     .End()
                                     .bytes();
    EXPECT_TRUE(bytes == expected);
    const Graph back = Decode(bytes);
    EXPECT_EQ(back.Member(back.root, "next")->node(), back.root);
}

TEST(NrbfEncoder, RecordsWithoutMemberTypesAreReadThroughAResolver) {
    // SystemClassWithMembers and ClassWithMembers leave the member types to the reader.
    const std::string bytes = StreamBuilder()
                                  .Header()
                                  .Library(2, "Lib")
                                  .U8(3)
                                  .I32(1)
                                  .String("Point")
                                  .I32(2)
                                  .String("x")
                                  .String("label")
                                  .I32(2)
                                  .I32(-4)
                                  .U8(6)
                                  .I32(3)
                                  .String("far")
                                  .End()
                                  .bytes();
    const MemberTypeResolver resolver =
        [](std::string_view cls,
           std::span<const std::string> names) -> std::optional<std::vector<MemberType>> {
        // An empty result says that the class is unknown. Otherwise there is one type for each
        // name, in the order the stream lists them, which is the order in which the values follow.
        if (cls != "Point") return std::nullopt;
        std::vector<MemberType> types;
        for (const std::string& n : names)
            types.push_back(n == "x" ? MemberType::Primitive(PrimitiveType::Int32) : MemberType::String());
        return types;
    };
    const Graph g = Decode(bytes, resolver);
    EXPECT_EQ(g.Member(g.root, "x")->asInt32(), -4);
    EXPECT_EQ(g.text(g.Member(g.root, "label")->node()), "far");
    EXPECT_EQ(g.classInfoOf(g.root).library, "Lib");
    // Written again, the layout carries its types.
    const Graph back = RoundTrip(g);
    EXPECT_EQ(back.Member(back.root, "x")->asInt32(), -4);

    try {
        // The header takes 17 bytes and the library record 1 + 4 + 1 + 3 = 9, so the class record
        // starts at byte 26, the position in the message.
        Decode(bytes);
        ADD_FAILURE() << "a class without member types decoded without a resolver";
    } catch (const DecodeError& e) {
        EXPECT_STREQ(e.what(),
                     "class 'Point' is written without member types, and its layout is unknown (at byte 26)");
    }
}

}  // namespace
