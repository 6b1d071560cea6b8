// The game as a player first meets it, run by the program itself with a scripted
// input (FirstRun.input): the start-up scene, the main menu's new game, the intro
// skipped, play in the main area, the hub door of level 1, its loading screen,
// the first level, its exit back to the hub, and level 1 stored as done.
#include "PlayedRun.h"
#include "platform/core/AppPaths.h"
#include "platform/services/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;
using velmoor_test::InOrder;

namespace {

TEST(FirstRun, FromTheStartUpSceneThroughTheFirstLevelBackToTheHubWithTheLevelDone) {
    velmoor_test::TempDir home;
    const velmoor_test::PlayedRun run = velmoor_test::Play(home, "FirstRun.input", 62);
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<std::string>& log = run.log;

    EXPECT_TRUE(InOrder(log, {
                                 // the splash, then the main area on its main menu
                                 "SceneManager:: loaded 'Loading'",
                                 "Cargamos aditive",
                                 "SceneManager:: loaded 'Nivel0'",
                                 // new game, the intro skipped: play starts
                                 "fin vd, llama a  party",
                                 "quitando negro",
                                 // the hub door of level 1, its loading screen and "next"
                                 "Paso level 0 iniciado",
                                 "Paso level 0 estamos",
                                 "comienza casa",
                                 "SceneManager:: loaded 'Nivel1'",
                                 "Activa madnmess",
                                 // its exit, back to the hub through the loading screen
                                 "casa LoadingNivel0",
                                 "Paso level 0 iniciado",
                                 "Paso level 0 estamos",
                                 "fin vd, llama a  party",
                                 "exploredMap back",
                                 "SceneManager:: loaded 'Nivel0'",
                             }));
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::HasSubstr("[error]"))));

    AppPaths::SetHome(home.str());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Level1"), 1) << "the hub door of level 1 shows as open from now on";
    AppPaths::SetHome("");
    PlayerPrefs::Reload();
}

// The window level played from the hub (WindowLevelRun.input): its hub door, the
// code card, the door code typed on the terminal, the red door, and the exit of
// this visit back to the hub with level 188 stored as done. The seed fixes both
// the code of the play and which of the two exits opens.
TEST(WindowLevelRun, FromTheHubThroughTheRedDoorToTheExitAndBackWithTheLevelDone) {
    velmoor_test::TempDir home;
    const velmoor_test::PlayedRun run = velmoor_test::Play(home, "WindowLevelRun.input", 101);
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<std::string>& log = run.log;

    EXPECT_TRUE(InOrder(log, {
                                 "SceneManager:: loaded 'Nivel0'",
                                 // the door of level 188 opens its loading screen
                                 "Paso level 0 iniciado",
                                 "Paso level 0 estamos",
                                 "comienza casa",
                                 "SceneManager:: loaded 'NivelVentana'",
                                 "casa Ventana cargada",
                                 "Nivel188",
                                 "Tenbemos Faceling",
                                 // the entry typed on the terminal is judged
                                 "Wrong Password",
                                 // the exit, back to the hub through the loading screen
                                 "casa LoadingNivel0",
                                 "Paso level 0 iniciado",
                                 "fin vd, llama a  party",
                                 "exploredMap back",
                                 "SceneManager:: loaded 'Nivel0'",
                             }));
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::HasSubstr("[error]"))));
    for (const std::string& line : log) {
        if (line.starts_with("[warning]")) {
            // the pause menu kept from the main area gives the level's own copy away
            EXPECT_THAT(line,
                        testing::HasSubstr(":: Duplicate instance of QelMenu called 'MenuPausa', deleting."))
                << "an unknown warning";
        }
    }

    AppPaths::SetHome(home.str());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Level188"), 1) << "the hub door of level 188 shows as open from now on";
    EXPECT_EQ(PlayerPrefs::GetInt("opened"), 1) << "the right code opened the red door";
    AppPaths::SetHome("");
    PlayerPrefs::Reload();
}

}  // namespace
