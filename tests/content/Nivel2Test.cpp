// Level 37, the warehouses, played by the program itself from the start-up scene
// (Nivel2Run.input): through the hub door of level 37 and its loading screen into
// the loading bay; the red key off its board opens the cold office, the protective
// suit on its stand there lets the pressure panel raise the security door, and the
// exit drawn for this visit, in the cold store beyond, leads back to the hub with
// the level stored as done. The level's Smiler walks the aisles meanwhile.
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

// The lines of `wanted` in the log in that order, with others between them.
testing::AssertionResult InOrder(const std::vector<std::string>& log,
                                 const std::vector<std::string>& wanted) {
    size_t next = 0;
    for (const std::string& line : log)
        if (next < wanted.size() && line == wanted[next]) ++next;
    if (next == wanted.size()) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "no \"" << wanted[next] << "\" after \"" << (next ? wanted[next - 1] : "the start") << "\"";
}

TEST(Nivel2Run, FromTheHubDoorByTheRedDoorTheSuitAndTheSecurityDoorToTheExitAndBackToTheHub) {
    velmoor_test::TempDir home;
    const std::string logFile = home.str() + "/run.log";
    const velmoor_test::ProgramRun run = velmoor_test::RunProgram(
        VELMOOR_EXE, "--headless --seed 7 --seconds 104 --input " + std::string(VELMOOR_SOURCE_DIR) +
                         "/tests/content/Nivel2Run.input --log " + logFile + " --home " + home.str());
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<std::string> log = Lines(logFile);

    EXPECT_TRUE(InOrder(log, {
                                 "SceneManager:: loaded 'Nivel0'",
                                 // the hub door of level 37 and its loading screen
                                 "Paso level 0 iniciado",
                                 "Paso level 0 estamos",
                                 "comienza casa",
                                 "SceneManager:: loaded 'Nivel2'",
                                 "casa Nivel2 cargada",
                                 // play starts with the level's own entity
                                 "Nivel37",
                                 "Tenbemos Smiler",
                                 // the screen by the security door read with the suit on
                                 "Have suite1, game starTrue, exploredFalse",
                                 // the door dropped behind the player in the cold store
                                 "Fase comprobando2",
                                 // the exit, back to the hub
                                 "casa LoadingNivel0",
                                 "Paso level 0 iniciado",
                                 "Paso level 0 estamos",
                                 "fin vd, llama a  party",
                                 "exploredMap back",
                                 "SceneManager:: loaded 'Nivel0'",
                             }));
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::HasSubstr("[error]"))));
    // The only warnings of a run are the menu framework's own notices: a scene with
    // no menu object, and the pause menu a level brings while one is already kept.
    const auto knownWarning = testing::AnyOf(testing::HasSubstr("There is no Menu present"),
                                             testing::HasSubstr("Duplicate instance of QelMenu"));
    for (const std::string& line : log) {
        if (line.find("[warning]") != std::string::npos) {
            EXPECT_THAT(line, knownWarning);
        }
    }

    AppPaths::SetHome(home.str());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Level37"), 1) << "the hub door of level 37 shows as open from now on";
    EXPECT_EQ(PlayerPrefs::GetInt("haveSuite"), 1) << "the suit is kept for the next levels";
    AppPaths::SetHome("");
    PlayerPrefs::Reload();
}

}  // namespace
