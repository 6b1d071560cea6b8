// The velmoor program run as a player or a bot would run it.
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Result = velmoor_test::ProgramRun;

// Starts the built program as a separate process and returns its exit code and what it printed.
// The arguments are one string, so callers must put the spaces between them.
Result RunVelmoor(const std::string& args) {
    return velmoor_test::RunProgram(VELMOOR_EXE, args);
}

// Each test gets a fresh temporary folder, used both for the files it writes and as the program's
// home. Logs, settings and bindings of one test therefore do not reach another.
class ProgramTest : public ::testing::Test {
protected:
    velmoor_test::TempDir dir;
    // Starts with a space so that it can be appended directly to other arguments.
    std::string Home() const { return " --home " + dir.str(); }
    // A file that cannot be opened reads as an empty text. A check that something is present then
    // fails, but a check that something is absent passes, so the latter needs another check beside
    // it.
    std::string Read(const std::string& relative) const {
        std::ifstream in(dir.path() / relative);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ProgramTest, HeadlessRunsForTheFramesAskedAndWritesItsLog) {
    const Result r = RunVelmoor("--headless --frames 30 --seed 7 --log " + dir.str() + "/run.log" + Home());
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "run.log"));
}

// The exit code tells the kinds of failure apart: 2 for wrong arguments or an unusable input
// script, 1 for a scene that cannot be loaded.
TEST_F(ProgramTest, BadArgumentsAndFilesExitWithAMessage) {
    Result r = RunVelmoor("--headless --frames abc");
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.output, HasSubstr("--frames needs a positive whole number"));

    dir.Write("bad.txt", "frame 1 jump\n");
    r = RunVelmoor("--headless --frames 5 --input " + dir.str() + "/bad.txt" + Home());
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.output, HasSubstr("bad.txt:1: unknown action 'jump'"));

    dir.Write("nosuch.txt", "frame 1 press Jump\nframe 2 press NoSuchButton\n");
    r = RunVelmoor("--headless --frames 5 --input " + dir.str() + "/nosuch.txt" + Home());
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.output, HasSubstr("nosuch.txt:2: no button 'NoSuchButton' in the bindings"));

    r = RunVelmoor("--headless --frames 5 --input " + dir.str() + "/missing.txt" + Home());
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.output, HasSubstr("cannot be read"));

    r = RunVelmoor("--headless --frames 5 --scene NoSuchScene" + Home());
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.output, HasSubstr("Scene 'NoSuchScene' couldn't be loaded"));

    r = RunVelmoor("no-such-command");
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.output, HasSubstr("unknown command 'no-such-command'"));
}

// A number too large for a double used to escape the readers and abort the program.
TEST_F(ProgramTest, BadContentFilesAreReportedAndNeverAbort) {
    const std::filesystem::path content = dir.path() / "content";
    // A full copy of the game's content, so that the files broken below are the only difference
    // from a normal run.
    std::filesystem::copy(std::string(VELMOOR_SOURCE_DIR) + "/content", content,
                          std::filesystem::copy_options::recursive);
    // 1e400 is beyond the largest double, about 1.8e308. The 16 in the expected message is the
    // column where the number begins, after the 15 characters that precede it.
    dir.Write("content/input/bindings.json", R"({"lookButton": 1e400})");
    dir.Write("content/audio/sound_groups.json", R"({"groups": {"x": {"volume": 1e400}}})");
    const std::string args = "--headless --frames 30 --scene TestRoom --content " + content.string() + Home();
    Result r = RunVelmoor(args);
    // Bad bindings or sound groups cost only their own feature: the run reports them and still
    // ends with 0.
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_THAT(r.output,
                HasSubstr("InputBindings:: " + content.string() +
                          "/input/bindings.json:1:16: the number 1e400 is too large; no keys, mouse "
                          "or gamepad are bound."));
    EXPECT_THAT(r.output, HasSubstr("sound_groups.json:1:29: the number 1e400 is too large"));

    // The project file is different, as the program does not start without it and exits with 1.
    // The two files broken before are still in place for this run.
    dir.Write("content/project.json", R"({"startScene": "TestRoom", "layers": {"8": 1e400}})");
    r = RunVelmoor(args);
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("project.json:1:44: the number 1e400 is too large"));
}

TEST_F(ProgramTest, AStartSceneOutsideTheContentFolderIsRefused) {
    // The scene file exists and is well formed, so the refusal must come from its path and not
    // from a missing file.
    dir.Write("x.json", R"({"objects": []})");
    const Result r =
        RunVelmoor("--headless --frames 5 --scene ../../../../../../../.." + dir.str() + "/x" + Home());
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("is not a content path"));
}

TEST_F(ProgramTest, HelpAndVersionPrintAndExitCleanly) {
    for (const char* flag : {"--help", "-h"}) {
        const Result r = RunVelmoor(flag);
        EXPECT_EQ(r.code, 0) << flag << ": " << r.output;
        EXPECT_THAT(r.output, HasSubstr("usage: velmoor")) << flag;
    }
    const Result r = RunVelmoor("--version");
    EXPECT_EQ(r.code, 0);
    EXPECT_THAT(r.output, HasSubstr("velmoor 0.1.0"));
}

// The crouch toggle's diagnostic line shows the scripted C went through the bindings.
TEST_F(ProgramTest, AScriptedKeyActsThroughTheBindingsAndPlainLinesGoOnlyToTheLog) {
    dir.Write("crouch.txt", "frame 30 key C tap\n");
    const Result r = RunVelmoor("--headless --frames 60 --scene TestRoom --input " + dir.str() +
                                "/crouch.txt --log " + dir.str() + "/run.log" + Home());
    EXPECT_EQ(r.code, 0) << r.output;
    const std::string log = Read("run.log");
    EXPECT_THAT(log, HasSubstr("\ncomo ves no sirve de False\n"));
    EXPECT_THAT(r.output, Not(HasSubstr("como ves no sirve de")));
    // Warnings still reach the console, and the log keeps them too.
    EXPECT_THAT(r.output, HasSubstr("[warning] :: There is no Menu present in your scene."));
    EXPECT_THAT(log, HasSubstr("[warning] :: There is no Menu present in your scene."));
}

// Only the first run taps C, so its diagnostic line tells the two logs apart. After the second run
// it must be gone from the current log and be found in the previous one.
TEST_F(ProgramTest, WithoutLogEachRunWritesTheDataFoldersLogAndKeepsTheOneBefore) {
    dir.Write("crouch.txt", "frame 2 key C tap\n");
    const std::string args = "--headless --frames 10 --scene TestRoom --input " + dir.str() + "/crouch.txt";
    // Must succeed, or there would be no earlier log for the second run to keep.
    ASSERT_EQ(RunVelmoor(args + "" + Home()).code, 0);
    EXPECT_THAT(Read("data/velmoor.log"), HasSubstr("como ves no sirve de False"));
    ASSERT_EQ(RunVelmoor("--headless --frames 3 --scene TestRoom" + Home()).code, 0);
    EXPECT_THAT(Read("data/velmoor.log"), Not(HasSubstr("como ves no sirve de")));
    EXPECT_THAT(Read("data/velmoor-prev.log"), HasSubstr("como ves no sirve de False"));
}

// No --frames is given, so the script's quit is what has to end the run.
TEST_F(ProgramTest, AScriptCanEndTheRun) {
    dir.Write("quit.txt", "frame 3 quit\n");
    const Result r = RunVelmoor("--headless --input " + dir.str() + "/quit.txt" + Home());
    EXPECT_EQ(r.code, 0) << r.output;
}

// The player's own bindings file in his config folder is what a run binds, with the
// game's bindings for what it does not name (input scripts are checked against
// both), and a bad one gives way to the game's own.
TEST_F(ProgramTest, ARunBindsThePlayersOwnBindingsFileOrTheGamesWhenItIsBad) {
    // Lean is a button that only the player's file will add, and Jump one that only the game's
    // file has. The script passes only when both files are consulted.
    dir.Write("lean.txt", "frame 1 press Lean\nframe 2 press Jump\n");
    const std::string run = "--headless --frames 3 --input " + dir.str() + "/lean.txt" + Home();
    // With no player's file yet, Lean is unknown and the script is refused at its first line.
    Result r = RunVelmoor(run);
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.output, HasSubstr("lean.txt:1: no button 'Lean' in the bindings"));

    // Names Lean alone. The run now succeeds, which also shows that Jump is still taken from the
    // game's bindings.
    dir.Write("config/bindings.json", R"({"buttons": {"Lean": {"keys": ["Q"]}}})");
    r = RunVelmoor(run);
    EXPECT_EQ(r.code, 0) << r.output;

    // "Qq" is not a key, so the whole file is set aside. Lean is not bound by either file any
    // more, so the script is refused again with 2.
    dir.Write("config/bindings.json", R"({"buttons": {"Interact": {"keys": ["Qq"]}}})");
    r = RunVelmoor(run);
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.output,
                HasSubstr("InputBindings:: " + dir.str() +
                          "/config/bindings.json: button 'Interact', field 'keys[0]': unknown key"));
    EXPECT_THAT(r.output, HasSubstr("the player's bindings are not used in this run and the game's own are"));
}

}  // namespace
