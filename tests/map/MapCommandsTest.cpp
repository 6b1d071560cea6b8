// "velmoor map-dump" and "velmoor map-write", run as a player or modder runs them.
#include "MapTestData.h"
#include "map/MapDataJson.h"
#include "map/MapSaveFormat.h"
#include "platform/core/DurableFile.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using Result = velmoor_test::ProgramRun;

// Runs the built velmoor program as a separate process and checks its exit code and output, so
// argument handling, file access and messages are tested together. Each command test writes its
// inputs into a temporary directory, passes their full paths on the command line, and often feeds
// one command's result to the other to show that nothing is lost between save and JSON. The last
// test skips the process and calls the JSON reader directly, which lets it check the start of the
// error text rather than a part of it.
Result RunVelmoor(const std::string& args) {
    return velmoor_test::RunProgram(VELMOOR_EXE, args);
}

class MapCommandsTest : public ::testing::Test {
protected:
    velmoor_test::TempDir dir;
    // dir.Write takes a bare name while the program needs a full path, so the same name goes
    // through both to mean the same file.
    std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
};

TEST_F(MapCommandsTest, ADumpShowsTheSaveAndWritingItBackGivesTheSameBytes) {
    dir.Write("typical.map", map_test::Vector("gen_mapdata_typical"));
    const Result dump = RunVelmoor("map-dump " + Path("typical.map"));
    ASSERT_EQ(dump.code, 0) << dump.output;
    // The whole text is compared, including the final newline. Town stands before Forest, so a
    // dump that sorted the scene names would fail here.
    EXPECT_EQ(dump.output, R"({
  "filename": "map_save_01",
  "version": "1.00",
  "last_save": {"time": "2024-05-17T13:45:30.1230000", "kind": "Unspecified"},
  "scenes": {
    "Town": {"fog_reveal": [
      {"x": 0, "y": 0, "radius": 1},
      {"x": 1, "y": 0, "radius": 0.5},
      {"x": -3, "y": 7, "radius": 0.25}
    ]},
    "Forest": {"fog_reveal": [
      {"x": 10, "y": -2, "radius": 1}
    ]}
  }
}
)");
    // The dump is written back unedited, so the JSON has to carry everything the bytes of the save
    // depend on.
    dir.Write("typical.json", dump.output);
    const Result write = RunVelmoor("map-write " + Path("typical.json") + " " + Path("again.map"));
    ASSERT_EQ(write.code, 0) << write.output;
    // Three points in Town and one in Forest.
    EXPECT_THAT(write.output, HasSubstr("2 scene(s), 4 revealed point(s)"));
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Path("again.map"), bytes));
    // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
    EXPECT_TRUE(bytes == map_test::Vector("gen_mapdata_typical"));
}

TEST_F(MapCommandsTest, NullsAndOddValuesSurviveTheJson) {
    dir.Write("nulls.map", map_test::Vector("gen_mapdata_nulls"));
    const Result dump = RunVelmoor("map-dump " + Path("nulls.map"));
    ASSERT_EQ(dump.code, 0) << dump.output;
    // The null cases sit at three depths: a top-level value, a whole scene, and the fog list
    // inside a scene. Each must stay null and not turn into an empty string, object or list.
    EXPECT_THAT(dump.output, HasSubstr(R"("filename": null,)"));
    EXPECT_THAT(dump.output, HasSubstr(R"("NullScene": null,)"));
    EXPECT_THAT(dump.output, HasSubstr(R"("NullFog": {"fog_reveal": null})"));

    // The coordinates are the two ends of a 32-bit int. Infinity is a string because JSON has no
    // number for it, and 0.1 has no exact float, so it shows whether the dump prints the short
    // form again.
    dir.Write("odd.json", R"({"scenes": {"Nivel1": {"fog_reveal": [
        {"x": -2147483648, "y": 2147483647, "radius": "Infinity"}, {"x": 0, "y": 0, "radius": 0.1}]}}})");
    ASSERT_EQ(RunVelmoor("map-write " + Path("odd.json") + " " + Path("odd.map")).code, 0);
    const Result back = RunVelmoor("map-dump " + Path("odd.map"));
    EXPECT_THAT(back.output, HasSubstr(R"("filename": "odd",)"));  // named after the file
    EXPECT_THAT(back.output, HasSubstr(R"({"x": -2147483648, "y": 2147483647, "radius": "Infinity"})"));
    EXPECT_THAT(back.output, HasSubstr(R"({"x": 0, "y": 0, "radius": 0.1})"));
    // The JSON gave no last_save, so the kind comes from the writer; the typical save above has
    // Unspecified.
    EXPECT_THAT(back.output, HasSubstr(R"("kind": "Local")"));
}

TEST_F(MapCommandsTest, BadFilesAndJsonGetAClearMessage) {
    dir.Write("junk.map", "not a save");
    std::string cut = map_test::Vector("gen_mapdata_typical");
    // The cut falls inside a class name: 220 bytes counted from byte 1822 reach at least 2042,
    // past the 2000 that are left.
    cut.resize(2000);
    dir.Write("cut.map", cut);
    dir.Write("broken.json", "{\"scenes\": {");
    dir.Write("point.json", R"({"scenes": {"A": {"fog_reveal": [{"x": 1.5, "y": 0, "radius": 1}]}}})");
    // The two points differ in radius only, so a point's identity is its x and y.
    dir.Write(
        "twice.json",
        R"({"scenes": {"A": {"fog_reveal": [{"x": 1, "y": 0, "radius": 1}, {"x": 1, "y": 0, "radius": 2}]}}})");
    dir.Write("typo.json", R"({"scene": {}})");
    dir.Write("time.json", R"({"last_save": {"time": "yesterday"}})");
    // Exit code 1 means a file or its contents were refused, 2 that the arguments were incomplete.
    // The row with both a bad JSON and a missing target folder expects the JSON's error, so the
    // input is checked before the output is touched.
    const struct {
        std::string args;
        int code;
        std::string message;
    } cases[] = {
        {"map-dump " + Path("missing.map"), 1, "missing.map does not exist"},
        {"map-dump " + Path("junk.map"), 1,
         "junk.map is not a map save: the stream does not start with a SerializationHeaderRecord (at byte "
         "0)"},
        {"map-dump " + Path("cut.map"), 1,
         "cut.map is not a map save: a class name of 220 bytes runs past the end of the stream (at byte "
         "1822)"},
        {"map-dump", 2, "usage: velmoor map-dump FILE"},
        {"map-write " + Path("broken.json") + " " + Path("out.map"), 1, "broken.json: not valid JSON"},
        {"map-write " + Path("point.json") + " " + Path("out.map"), 1,
         "scenes.A.fog_reveal[0].x: expected a whole number from -2147483648 to 2147483647"},
        {"map-write " + Path("twice.json") + " " + Path("out.map"), 1,
         "scenes.A.fog_reveal[1]: the point [1, 0] appears twice"},
        {"map-write " + Path("typo.json") + " " + Path("out.map"), 1,
         "the document: unknown key \"scene\" (expected filename, version, last_save, scenes)"},
        {"map-write " + Path("time.json") + " " + Path("out.map"), 1,
         "last_save.time: expected a date and time like"},
        {"map-write " + Path("missing.json") + " " + Path("out.map"), 1, "missing.json does not exist"},
        {"map-write " + Path("typo.json") + " " + Path("no/such/folder/out.map"), 1,
         "typo.json: the document"},
        {"map-write " + Path("typo.json"), 2, "usage: velmoor map-write JSON FILE"},
    };
    for (const auto& c : cases) {
        const Result r = RunVelmoor(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.output;
        EXPECT_THAT(r.output, HasSubstr(c.message)) << c.args;
    }
    // The map-write rows that aim at out.map all fail, and none may leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(Path("out.map")));

    // What is not a plain file is refused, never waited on.
    ASSERT_EQ(mkfifo(Path("fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder.map"));
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // program that opened it first would hang.
    for (const std::string& args :
         {"map-write " + Path("fifo.json") + " " + Path("out.map"), "map-dump " + Path("folder.map")}) {
        const Result r = RunVelmoor(args);
        EXPECT_EQ(r.code, 1) << args;
        EXPECT_THAT(r.output, HasSubstr(" is not a regular file")) << args;
    }

    // An empty object is a valid map, which leaves the missing folder as the only fault.
    dir.Write("good.json", "{}");
    const Result r = RunVelmoor("map-write " + Path("good.json") + " " + Path("no/such/folder/out.map"));
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.output, HasSubstr("cannot create"));
}

// Every fault of a hand-written map names its place: the key path of a value, or
// the line and column where the text stops being JSON.
TEST(MapDataJsonTest, BadJsonNamesThePlace) {
    // Puts one point, valid or not, into the list of scene A. The text before it is 33 characters
    // long, which the expected columns build on: 1e400 starts 28 characters into its point, hence
    // column 61.
    const auto fog = [](const std::string& point) {
        return R"({"scenes": {"A": {"fog_reveal": [)" + point + "]}}}";
    };
    // 1e39 fits a double but not a float, so it fails as a value with a key path; 1e400 overflows
    // even a double and fails as text with a line and column. The depth rows name the eighth
    // level, whose child would be the ninth: the document, scenes, A and fog_reveal are four, and
    // four indexes make eight. The long run of brackets is never closed, yet depth is reported,
    // not the missing end.
    const struct {
        std::string text, error;
    } cases[] = {
        {R"({"scenes": {"A": {}, "B": {}, "A": {}}})", R"(scenes: the key "A" appears twice)"},
        {R"({"version": "1.00", "version": "2.00"})", R"(the document: the key "version" appears twice)"},
        {fog(R"({"x": 1, "x": 2, "y": 0, "radius": 1})"),
         R"(scenes.A.fog_reveal[0]: the key "x" appears twice)"},
        {fog(R"({"x": 1, "y": 0, "radius": 1e39})"),
         "scenes.A.fog_reveal[0].radius: expected a number within the range of a float"},
        {fog(R"({"x": 4294967296, "y": 0, "radius": 1})"),
         "scenes.A.fog_reveal[0].x: expected a whole number from -2147483648 to 2147483647"},
        {R"({"scenes": []})", "scenes: expected an object of scene names, or null"},
        {fog("[[[[[[1]]]]]]"), "scenes.A.fog_reveal[0][0][0][0]: nested more than 8 levels deep"},
        {std::string(100000, '['), "[0][0][0][0][0][0][0]: nested more than 8 levels deep"},
        {fog(R"({"x": 1, "y": 0, "radius": 1e400})"),
         "not valid JSON at line 1, column 61: number overflow parsing '1e400'"},
        {"{\n  \"scenes\": {\n    \"A\": nul\n  }\n}",
         "not valid JSON at line 3, column 13: syntax error while parsing value - invalid literal"},
        {"{\"scenes\": {\"A\xff\": {}}}",
         "not valid JSON at line 1, column 15: syntax error while parsing object key - invalid string: "
         "ill-formed UTF-8 byte"},
        {"{} {}", "not valid JSON at line 1, column 4: syntax error while parsing value - unexpected '{'"},
        {"",
         "not valid JSON at line 1, column 1: syntax error while parsing value - unexpected end of input"},
    };
    for (const auto& c : cases) {
        // One row is 100000 characters long, so the trace is cut.
        SCOPED_TRACE(c.text.substr(0, 80));
        try {
            MapDataJson::FromText(c.text, "x");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // The message starts with the place itself and not with a file name.
            EXPECT_THAT(e.what(), StartsWith(c.error));
        }
    }
}

}  // namespace
