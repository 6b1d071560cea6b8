// Level 277, the party rooms, run by the program itself: it loads with no error or
// warning but the known one, and a scripted play (NivelFunRun.input) walks from its
// start through the hall's story beat, fetches the red key from the kitchen, opens
// the red door, puts the tile board right, wakes the stage room's host and leaves by
// the exit the level opened, with level 277 stored as done.
#include "platform/core/AppPaths.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct LevelRun {
    velmoor_test::TempDir home;
    std::vector<std::string> log;
    int code = -1;
    std::string output;

    explicit LevelRun(const std::string& arguments) {
        const std::string logFile = home.str() + "/run.log";
        const velmoor_test::ProgramRun run =
            velmoor_test::RunProgram(VELMOOR_EXE, "--headless --scene NivelFun " + arguments + " --log " +
                                                      logFile + " --home " + home.str());
        code = run.code;
        output = run.output;
        log = Lines(logFile);
    }
};

// The one warning every level scene gives: its in-game menu comes with the loader.
bool Known(const std::string& line) {
    return line.find("There is no Menu present in your scene") != std::string::npos;
}

TEST(NivelFun, LoadsCleanAndStartsPlay) {
    const LevelRun run("--frames 400");
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.log, testing::IsSupersetOf({"comienza casa", "SceneManager:: loaded 'NivelFun'",
                                                "Activa madnmess", "quitando negro"}));
    for (const std::string& line : run.log) {
        const bool complaint =
            line.find("[warning]") != std::string::npos || line.find("[error]") != std::string::npos;
        EXPECT_TRUE(!complaint || Known(line)) << line;
    }
}

TEST(NivelFun, PlayedFromItsStartToItsExitStoresTheLevelAsDone) {
    const LevelRun run("--seed 7 --seconds 58 --input " + std::string(VELMOOR_SOURCE_DIR) +
                       "/tests/content/NivelFunRun.input");
    ASSERT_EQ(run.code, 0) << run.output;
    // The tile board solved by the player's slides, then the host woken; no death.
    EXPECT_THAT(run.log, testing::IsSupersetOf({"Estamos InPlay", "Comienza el chase total"}));
    EXPECT_THAT(run.log, testing::Not(testing::Contains(testing::HasSubstr("Pregunto Continue"))));
    EXPECT_THAT(run.log, testing::Not(testing::Contains(testing::HasSubstr("[error]"))));

    AppPaths::SetHome(run.home.str());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Level277"), 1) << "the hub door of level 277 shows as open from now on";
    AppPaths::SetHome("");
    PlayerPrefs::Reload();
}

}  // namespace
