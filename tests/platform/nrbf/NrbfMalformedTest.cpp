// Broken streams are refused with a reason: never a crash, a hang or a huge allocation.
#include "NrbfTestStreams.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace platform::nrbf;
using nrbf_test::Put32;
using nrbf_test::StreamBuilder;
using nrbf_test::Vector;
using ::testing::HasSubstr;

namespace {

// Feeds broken streams to Decode and checks that each is refused with the expected reason. This
// helper turns a decode into text: the message of a DecodeError, or "(decoded)" on success, while
// any other exception escapes and fails the test. The streams come from three sources: stored ones
// that are cut or overwritten at known offsets, ones built record by record, and files collected
// from fuzzing. The last two tests judge only the kind of outcome, not the wording.
std::string DecodeFailure(const std::string& bytes) {
    try {
        Decode(bytes);
    } catch (const DecodeError& e) {
        return e.what();
    }
    return "(decoded)";
}

TEST(NrbfMalformed, AStreamCutAnywhereIsRefused) {
    for (const char* name : {"gen_mapdata_typical", "gen_mapdata_key_class", "public_tvarney_game_data",
                             "public_tvarney_string_array", "public_tvarney_primitives"}) {
        const std::string bytes = Vector(name);
        // Runs from the empty stream to one byte short of the full length. The final byte is the
        // MessageEnd record, so even the longest cut lacks it.
        for (size_t cut = 0; cut < bytes.size(); ++cut)
            EXPECT_THAT(DecodeFailure(bytes.substr(0, cut)), ::testing::Not("(decoded)"))
                << name << " cut at " << cut;
    }
}

// Offsets below are those of gen_mapdata_typical's records (see its dump).
struct Damage {
    // Also becomes the test's name through RowName, so each row needs a different text.
    const char* what;
    // Edits a copy loaded for that row alone, so the damage does not add up from row to row.
    std::function<void(std::string&)> apply;
    // Matched as a part of the message; the byte position is given only in some rows.
    const char* reason;
};

class DamagedTypical : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTypical, IsRefusedWithItsReason) {
    std::string bytes = Vector("gen_mapdata_typical");
    GetParam().apply(bytes);
    EXPECT_THAT(DecodeFailure(bytes), HasSubstr(GetParam().reason));
}

// Offsets point at the field to change, while messages name the start of the record: the
// reference's id is at 0x1a0 = 416, its record byte at 415. The date occupies 0x197 to 0x19e, so
// writing 0x3fffffff at 0x19b fills the upper half of its ticks and leaves the kind bits zero. If
// the stored stream is ever generated anew, all these offsets have to be found again.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedTypical,
    ::testing::Values(
        Damage{"string length past the end",
               [](std::string& b) {
                   // 0x181 is 385, the string's length byte. Its 127 bytes would run from 386 to
                   // 513, and cutting the stream to 0x190 = 400 bytes makes sure that they cannot.
                   b[0x181] = 0x7f;
                   b.resize(0x190);
               },
               "a string of 127 bytes runs past the end of the stream (at byte 385)"},
        // The claimed length costs nothing: items are read until the stream disagrees.
        Damage{"array length past the end", [](std::string& b) { Put32(b, 0xb64, 0x7fffffff); },
               "a MessageEnd record cannot stand where a member value belongs"},
        Damage{"reference to a missing object", [](std::string& b) { Put32(b, 0x1a0, 99); },
               "a reference to object 99, which the stream never defines (at byte 415)"},
        Damage{"unknown record type", [](std::string& b) { b[0x1a4] = 0x63; },
               "record type 99 is not an MS-NRBF record (at byte 420)"},
        Damage{"ClassWithId without its layout", [](std::string& b) { Put32(b, 0x80a, 77); },
               "ClassWithId reuses the layout of record 77, but no class record with that id came before"},
        Damage{"an id used twice", [](std::string& b) { Put32(b, 0x18e, 3); },
               "object id 3 is defined twice"},
        Damage{"an undeclared library", [](std::string& b) { Put32(b, 0x178, 9); },
               "library id 9 is used before any BinaryLibrary declares it"},
        Damage{"a DateTime past 9999", [](std::string& b) { Put32(b, 0x19b, 0x3fffffff); },
               "a DateTime value lies past the year 9999"},
        Damage{"no MessageEnd", [](std::string& b) { b.pop_back(); },
               "the stream ends without a MessageEnd record"},
        Damage{"another header", [](std::string& b) { b[0] = 1; },
               "the stream does not start with a SerializationHeaderRecord"},
        Damage{"another format version", [](std::string& b) { Put32(b, 9, 2); },
               "format version 2.0 is not 1.0"},
        Damage{"a missing root", [](std::string& b) { Put32(b, 1, 42); },
               "the header names root object 42, which the stream never defines"},
        Damage{"a null run in a member", [](std::string& b) { b[0x19f] = 0x0d; },
               "a run of nulls stands outside an array"},
        Damage{"a negative array length", [](std::string& b) { Put32(b, 0xb64, -1); },
               "array lengths are negative or hold more than 2^31 - 1 items"}),
    [](const auto& row) { return velmoor_test::RowName(row.param.what); });

TEST(NrbfMalformed, HandMadeStreamsAreRefusedWithTheirReason) {
    const auto nested = [](int depth) {
        StreamBuilder s;
        s.Header().Library(2, "Lib");
        // Each box is the value of the one before it. The outermost has id 1, as the root; those
        // inside get -1, -2 and so on, so that no id is defined twice.
        for (int i = 0; i < depth; ++i)
            s.U8(5).I32(i == 0 ? 1 : -i).String("Box").I32(1).String("inner").U8(2).I32(2);
        // A null fills the innermost member, which makes the stream complete at any depth, so that
        // depth alone decides whether it is refused.
        s.U8(10).End();
        return s.bytes();
    };
    // Counts are tested on both sides of what fits: with 3 items left, runs of 0 and of 4 are
    // refused. A string length carries 7 bits per byte, so four bytes give 28 bits and the fifth
    // may add only 3 to stay within 31; 0x7f there adds 7. Primitive items have a fixed size, so a
    // claimed 2147483647 of them can be refused before any are read.
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"", "the stream does not start with a SerializationHeaderRecord"},
        {nested(kMaxNesting + 1), "records are nested deeper than 64 levels"},
        {StreamBuilder().Header().U8(15).I32(1).I32(0x7fffffff).U8(8).End().bytes(),
         "an array of 2147483647 values runs past the end of the stream"},
        {StreamBuilder().Header().U8(5).I32(1).String("X").I32(0x7fffffff).bytes(),
         "member count 2147483647 does not fit"},
        {StreamBuilder().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x7f).bytes(),
         "the length of a string is longer than 31 bits"},
        {StreamBuilder().Header().U8(21).bytes(),
         "MethodCall records (remote calls) are not part of an object graph"},
        {StreamBuilder().Header().U8(9).I32(1).End().bytes(),
         "a MemberReference record cannot stand at the top level"},
        {StreamBuilder().Header().U8(16).I32(1).I32(3).U8(13).U8(0).End().bytes(),
         "a run of 0 nulls does not fit the 3 array items left"},
        {StreamBuilder().Header().U8(16).I32(1).I32(3).U8(13).U8(4).End().bytes(),
         "a run of 4 nulls does not fit the 3 array items left"},
        {StreamBuilder().Header().U8(7).I32(1).U8(0).I32(2).I32(1).I32(1).U8(2).End().bytes(),
         "an array of rank 2 cannot have that shape"},
        {StreamBuilder().Header().U8(16).I32(1).I32(1).U8(9).I32(-3).End().bytes(),
         "a reference to object id -3 (not positive)"},
        {StreamBuilder().Header().Library(2, "A").Library(2, "B").bytes(), "library id 2 is declared twice"},
        // Found by the fuzzer: an empty library name made its classes look like system
        // classes, which the encoder then refused to write.
        {StreamBuilder().Header().Library(2, "").bytes(), "library 2 names no assembly"},
        // A struct with a positive id (as old writers give them) that refers to itself.
        {StreamBuilder()
             .Header()
             .Library(2, "Lib")
             .U8(5)
             .I32(1)
             .String("Outer")
             .I32(1)
             .String("inner")
             .U8(2)
             .I32(2)
             .U8(5)
             .I32(5)
             .String("Inner")
             .I32(1)
             .String("self")
             .U8(2)
             .I32(2)
             .U8(9)
             .I32(5)
             .End()
             .bytes(),
         "a reference to object 5, a struct written in place"},
    };
    for (const auto& c : cases) EXPECT_THAT(DecodeFailure(c.bytes), HasSubstr(c.reason));
    // At the limit, nesting is fine.
    EXPECT_EQ(DecodeFailure(nested(kMaxNesting)), "(decoded)");
}

TEST(NrbfMalformed, AHugeNullRunCostsOneValue) {
    const std::string bytes =
        StreamBuilder().Header().U8(16).I32(1).I32(0x7fffffff).U8(14).I32(0x7fffffff).End().bytes();
    const Graph g = Decode(bytes);
    EXPECT_EQ(g.arrayInfo(g.root).slotCount(), 0x7fffffff);
    // values() holds stored values and slotCount() counts array items, and here they are 1 and
    // 2147483647. Code that walks an array must therefore add up slots() and not use an item's
    // number as an index.
    ASSERT_EQ(g.values(g.root).size(), 1u);
    EXPECT_EQ(g.values(g.root)[0].slots(), 0x7fffffffu);
}

TEST(NrbfMalformed, ASelfReferenceIsAGraphNotALoop) {
    const std::string bytes = StreamBuilder()
                                  .Header()
                                  .Library(2, "Lib")
                                  .U8(5)
                                  .I32(1)
                                  .String("Node")
                                  .I32(1)
                                  .String("next")
                                  .U8(2)
                                  .I32(2)
                                  .U8(9)
                                  .I32(1)
                                  .End()
                                  .bytes();
    // The reference to object 1 is met while object 1 is still being read, so an id must count as
    // defined before its members are complete. The same thing inside a struct written in place is
    // refused, as the cases above show.
    const Graph g = Decode(bytes);
    EXPECT_EQ(g.Member(g.root, "next")->node(), g.root);
}

// Inputs the fuzzer found trouble with (tests/data/nrbf/fuzz): each is refused, or
// decodes to a graph that writes out and reads back to the same stream.
TEST(NrbfMalformed, FuzzFindingsStayFixed) {
    const auto folder = std::filesystem::path(VELMOOR_SOURCE_DIR) / "tests/data/nrbf/fuzz";
    // Counted so that an empty folder fails the test and does not pass without having checked
    // anything.
    int findings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ++findings;
        try {
            // The first encoding may differ from the input, since other writers can lay out the
            // same graph differently. From then on the bytes must not change: decoding and
            // encoding again has to give the same stream.
            const std::string once = Encode(Decode(bytes));
            EXPECT_TRUE(Encode(Decode(once)) == once) << entry.path();
        } catch (const DecodeError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << entry.path() << ": " << e.what();
        }
    }
    EXPECT_GT(findings, 0);
}

// Every single changed byte of a real save gives a graph or a DecodeError, nothing else.
TEST(NrbfMalformed, AnyChangedByteIsReadOrRefused) {
    const std::string original = Vector("gen_mapdata_typical");
    for (size_t at = 0; at < original.size(); ++at) {
        // Zero, the largest positive signed byte and all bits set; in a length, an id or a record
        // type they give very small, large and negative numbers.
        for (const uint8_t value : {uint8_t{0x00}, uint8_t{0x7f}, uint8_t{0xff}}) {
            // A fresh copy each time, so exactly one byte is overwritten and a failure can be
            // traced to it.
            std::string bytes = original;
            bytes[at] = static_cast<char>(value);
            try {
                // The graph is dropped: decoding and refusing are both fine here, and only an
                // exception of another type is reported, with the position and value that caused
                // it.
                Decode(bytes);
            } catch (const DecodeError&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << "byte " << at << " = " << int(value) << ": " << e.what();
            }
        }
    }
}

}  // namespace
