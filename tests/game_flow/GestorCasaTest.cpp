// The level controller in a small level: the main area's openings (the main menu,
// back in the hub or from a level, the good ending), the intro with its skip button,
// the exit door drawn for the visit, the guide path, the ways out through the
// loader and the analytics events.
#include "LevelWorld.h"
#include "game_flow/StoredKeys.h"
#include "platform/cinema/CutsceneCameraSwitch.h"
#include "platform/cinema/PlayableDirector.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Random.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <set>

using namespace platform;
using velmoor_test::LevelScene;

namespace {

// Each test loads a small level, steers the controller and reads the outcome from the log, the
// scene objects, the loader and the analytics file. Loader flags that decide an opening are set
// before Load, while the flags for a way out are set after it, once the level is running.
// StepSeconds then carries a test to just before or just after a timed change. The parameterised
// fixtures below derive from this class and add only their row type.
class GestorCasaTest : public velmoor_test::LevelWorld {
protected:
    Vec3 PlayerAt() const { return orvane::OrviPlayer::Instance()->transform()->position(); }
    // A level with no mBrain reads as the cutscene camera being off, so a false result does not
    // prove that one is present.
    bool CutsceneCamera() const { return casa->mBrain && casa->mBrain->enabled(); }
    // An empty reference counts as hidden. A test that must tell a hidden button from a missing
    // one asserts the reference first, as the guide path test does.
    bool Shown(const Ref<Button>& button) const { return button && button->gameObject()->activeSelf(); }
    // The analytics events written so far, one object each.
    std::vector<Json> Events() const {
        // The whole file is read on each call, one JSON object per line. A file that can't be
        // opened gives an empty list, so a missing event shows up as a wrong size.
        std::vector<Json> events;
        std::ifstream in(Analytics::FilePath());
        for (std::string line; std::getline(in, line);) events.push_back(Json::parse(line));
        return events;
    }
};

// The main area's openings, by the loader's flags. Checkpoint 1 is at (5, 0.95, -3),
// checkpoint 2 at (-6, 0.95, 4); the player is made at the start point (0, 0.95, 0).
struct OpeningRow {
    // Becomes the test's suffix, so it must be unique in the suite and hold only letters, digits
    // and underscores.
    const char* name;
    bool gameStarted, toTheHub, haveGoodEnding, haveFlashLight;
    Vec3 playerAt;
    bool resumesPlay;  // as after the intro, with the main menu off
    // No row sets this together with resumesPlay. With both false the level waits at the main
    // menu.
    bool goodEndingPlays;
};

class Openings : public GestorCasaTest, public ::testing::WithParamInterface<OpeningRow> {};

TEST_P(Openings, OfTheMainAreaFollowTheLoadersFlags) {
    const OpeningRow& row = GetParam();
    loader->gameStarted = row.gameStarted;
    loader->toTheHub = row.toTheHub;
    loader->haveGoodEnding = row.haveGoodEnding;
    loader->haveFlashLight = row.haveFlashLight;
    // The flags must be in place by now, because the opening has already happened when Load
    // returns: the checks below run without a single step.
    Load("Nivel0");
    EXPECT_EQ(PlayerAt(), row.playerAt);
    // Counting rather than searching also catches an opening that resumes play twice.
    EXPECT_EQ(log.Count("exploredMap back"), row.resumesPlay ? 1 : 0);
    EXPECT_EQ(log.Count("fin vd, llama a  party"), row.resumesPlay ? 1 : 0);
    // The menu is judged by its Canvas and the map viewer by its object. In the good ending row
    // resumesPlay is false, so the menu's Canvas is expected to stay enabled while the cinematic
    // plays.
    EXPECT_EQ(Object("MainMenu")->GetComponent<Canvas>()->enabled(), !row.resumesPlay);
    EXPECT_EQ(Object("MapViewer")->activeSelf(), row.resumesPlay);
    EXPECT_EQ(casa->goodEnding->state() == PlayState::Playing, row.goodEndingPlays);
    EXPECT_EQ(log.Contains("Hemoos llegado al final back"), row.goodEndingPlays);
    EXPECT_EQ(CutsceneCamera(), row.goodEndingPlays);
    // Holds for every row, the fresh start included: loading alone doesn't begin the intro,
    // LanzaIntro does.
    EXPECT_EQ(casa->cineIntro->state(), PlayState::Stopped);
    EXPECT_EQ(Object("Flashlight")->activeSelf(), !row.haveFlashLight);
}

// These three are compared exactly with the player's position, so they must change together with
// the level's start point and checkpoints.
constexpr Vec3 kStart{0, 0.95f, 0};
constexpr Vec3 kMainAreaReturn{5, 0.95f, -3};
constexpr Vec3 kHub{-6, 0.95f, 4};

// The rows fix the order of precedence: toTheHub wins over haveGoodEnding, which wins over the
// plain return of a started game to checkpoint 1. The hub flag also works when gameStarted is
// false.
INSTANTIATE_TEST_SUITE_P(
    MainArea, Openings,
    ::testing::Values(
        OpeningRow{"FreshStartWaitsAtTheMainMenu", false, false, false, false, kStart, false, false},
        OpeningRow{"BackToTheHub", false, true, false, true, kHub, true, false},
        OpeningRow{"HubEvenOnceStarted", true, true, false, false, kHub, true, false},
        OpeningRow{"HubWinsOverAGoodEnding", true, true, true, false, kHub, true, false},
        OpeningRow{"BackFromALevel", true, false, false, true, kMainAreaReturn, true, false},
        OpeningRow{"GoodEndingPlaysItsCinematic", true, false, true, false, kStart, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GestorCasaTest, IntroRunsTheCameraUntilSkippedThenPlayStarts) {
    Load("Nivel0");
    casa->LanzaIntro();  // the main menu's new game
    EXPECT_TRUE(loader->gameStarted);
    EXPECT_EQ(casa->cineIntro->state(), PlayState::Playing);
    EXPECT_TRUE(CutsceneCamera());
    EXPECT_TRUE(Shown(casa->skipBtn));

    // Halfway along the intro's camera move, from (2, 3, -8) to (2, 3, 8).
    StepSeconds(4.0);
    const Vec3 camera = orvane::CamController::Instance()->transform()->position();
    EXPECT_NEAR(camera.x, 2.0f, 1e-3f);
    // The move covers 16 units in 8 seconds, so 4 seconds lead from z = -8 to 0. At 2 units a
    // second the tolerance of 0.1 allows 0.05 seconds of frame rounding.
    EXPECT_NEAR(camera.z, 0.0f, 0.1f);

    casa->skipBtn->Press();
    // No step separates the press from these checks, so skipping has to finish its work inside the
    // button's callback.
    EXPECT_EQ(casa->cineIntro->state(), PlayState::Stopped);
    EXPECT_FALSE(Shown(casa->skipBtn));
    EXPECT_FALSE(CutsceneCamera());
    EXPECT_EQ(Plays("timeToExplore"), 1);
    EXPECT_TRUE(Object("MapViewer")->activeSelf());
    StepSeconds(6.0);  // past where the intro would have ended
    // 4 + 6 seconds is past the 8 second end, so a second count here would mean the skipped intro
    // had ended again by itself.
    EXPECT_EQ(log.Count("fin vd, llama a  party"), 1);
}

TEST_F(GestorCasaTest, IntroLeftToItsEndStartsPlayOnce) {
    Load("Nivel0");
    casa->LanzaIntro();
    // 7.9 and then 8.1 seconds bracket the intro's end at 8.
    StepSeconds(7.9);
    EXPECT_FALSE(log.Contains("fin vd, llama a  party"));
    StepSeconds(0.2);
    EXPECT_EQ(log.Count("fin vd, llama a  party"), 1);
    EXPECT_EQ(casa->cineIntro->state(), PlayState::Stopped);
    EXPECT_FALSE(Shown(casa->skipBtn));
    EXPECT_FALSE(CutsceneCamera());
}

TEST_F(GestorCasaTest, ScaresAndEndingsTakeTheCamera) {
    Load("Nivel2");
    EXPECT_FALSE(CutsceneCamera());  // off in play
    casa->SustoUno();
    EXPECT_TRUE(CutsceneCamera());
    EXPECT_EQ(Plays("rugido"), 1);

    casa->FinishSusto();
    EXPECT_TRUE(log.Contains("Fin de susto de que? "));
    EXPECT_EQ(casa->cineIntro->state(), PlayState::Playing);
    EXPECT_EQ(PlayerAt(), kStart);

    // Called while the intro from FinishSusto is still playing: the good ending must start without
    // waiting for it.
    casa->SalidaCasa();
    EXPECT_EQ(casa->goodEnding->state(), PlayState::Playing);
}

// The camera controller keeps the look on through a scare, so the cinematic's
// camera moves must win over its following of the eyes.
TEST_F(GestorCasaTest, ACinematicStartedInPlayHasTheCameraUntilItIsSkipped) {
    Load("Nivel2");
    StepSeconds(5.0);  // in play
    const orvane::CamController* cam = orvane::CamController::Instance();
    // Without the look on, nothing would compete for the camera and the rest of the test would
    // prove little, so it stops here.
    ASSERT_TRUE(cam->canLook);

    casa->SustoUno();
    casa->FinishSusto();  // the scare ends in the intro
    StepSeconds(4.0);
    // The look is still on, yet the camera stands on the intro's path and not at the eyes, which
    // shows that the cinematic wins.
    EXPECT_TRUE(cam->canLook);
    const Vec3 halfway = cam->transform()->position();
    EXPECT_NEAR(halfway.x, 2.0f, 1e-3f);
    EXPECT_NEAR(halfway.y, 3.0f, 1e-3f);
    EXPECT_NEAR(halfway.z, 0.0f, 0.1f);

    casa->skipBtn->Press();
    // The camera gets one frame to return to the eyes. The exact comparison after it leaves no
    // room for a gradual blend.
    Step(1);
    EXPECT_EQ(cam->transform()->position(), cam->eyesPosition->position());
}

// Level 1 always leaves by its first door; the others draw one and open it.
struct ExitRow {
    // Serves both as the scene to load and as the test's suffix.
    const char* scene;
    bool drawn;
};

class ExitDoors : public GestorCasaTest, public ::testing::WithParamInterface<ExitRow> {};

TEST_P(ExitDoors, OneIsChosenForTheVisit) {
    Load(GetParam().scene);
    ASSERT_TRUE(casa->doorGoal);
    if (GetParam().drawn) {
        EXPECT_EQ(ActiveExits(), 1);
        // Together with the count of one, this proves that the open exit is the chosen one.
        EXPECT_TRUE(casa->doorGoal->activeSelf());
    } else {
        // In level 1 the goal is set while its door is still closed, so doorGoal must not be taken
        // as a sign of an open exit.
        EXPECT_EQ(ActiveExits(), 0);
        EXPECT_EQ(casa->doorGoal.get(), Object("Exit0"));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ExitDoors,
                         ::testing::Values(ExitRow{"Nivel0", true}, ExitRow{"Nivel1", false},
                                           ExitRow{"Nivel2", true}, ExitRow{"NivelVentana", true},
                                           ExitRow{"NivelFun", true}),
                         [](const auto& row) { return std::string(row.param.scene); });

TEST_F(GestorCasaTest, EveryExitDoorCanBeDrawn) {
    std::set<std::string> drawn;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        // Seeded before Load because the door is drawn during loading. Fixed seeds also make the
        // result repeatable. With three equally likely doors, 30 independent draws would miss a
        // given one with a chance of about (2/3)^30, or 5 in a million.
        Random::InitState(seed);
        Load("Nivel2");
        drawn.insert(casa->doorGoal->name());
    }
    // A std::set iterates in sorted order, so the names are listed that way, and any other name
    // would fail the match.
    EXPECT_THAT(drawn, ::testing::ElementsAre("Exit0", "Exit1", "Exit2"));
}

TEST_F(GestorCasaTest, ARedDoorOpensOnlyWhenAsked) {
    for (bool asked : {false, true}) {
        Load(LevelScene{.name = "Nivel2", .randomRedDoor = asked});
        // The two flags add up to 0, 1 or 2, so opening both doors fails as well as opening none.
        const int open = Object("RedDoor0")->activeSelf() + Object("RedDoor1")->activeSelf();
        EXPECT_EQ(open, asked ? 1 : 0) << "asked: " << asked;
    }
}

TEST_F(GestorCasaTest, ALevelWithoutExitsSaysSoAndHasNoGuidePath) {
    Load(LevelScene{.name = "Nivel2", .exits = false});
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "GestorCasa:: 'LevelCore' has no exit door in salidas; the level has no way out and no "
                     "guide path. Add the exit doors to salidas."));
    EXPECT_FALSE(casa->doorGoal);
    // The path is requested although there is no door, and the spawner must be left without a
    // destination.
    casa->VideoVistoPAth();
    EXPECT_FALSE(spawner->myDestiny);
}

class GuidePathButton : public GestorCasaTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GuidePathButton, StaysHiddenForTheFirstFiftySeconds) {
    Load(GetParam());
    ASSERT_TRUE(casa->btnRevealPath);
    EXPECT_EQ(casa->btnRevealPath->gameObject()->name(), "RevealPath");  // the HUD's
    // 49.9 and then 50.1 seconds bracket the moment the button appears.
    StepSeconds(49.9);
    EXPECT_FALSE(Shown(casa->btnRevealPath));
    StepSeconds(0.2);
    EXPECT_TRUE(Shown(casa->btnRevealPath));
}

INSTANTIATE_TEST_SUITE_P(Levels, GuidePathButton, ::testing::Values("Nivel0", "Nivel2"));

TEST_F(GestorCasaTest, GuidePathLeadsToTheFirstDoorInLevelOneElseToTheDoorsTarget) {
    Load("Nivel1");
    StepSeconds(0.02);
    EXPECT_EQ(spawner->Player.get(), orvane::OrviPlayer::Instance()->transform());  // the core's player
    casa->VideoVistoPAth();
    EXPECT_EQ(spawner->myDestiny.get(), Object("Exit0"));

    Load("Nivel2");
    casa->VideoVistoPAth();
    ASSERT_TRUE(spawner->myDestiny);
    // Outside level 1 the path ends at a child of the drawn door, not at the door itself. Only the
    // start of the child's name is checked, so it may carry a suffix.
    EXPECT_EQ(spawner->myDestiny->transform()->parent(), casa->doorGoal->transform());
    EXPECT_THAT(spawner->myDestiny->name(), ::testing::StartsWith("Target"));
}

// Each way out asks the loader for its scene with the run's flags set, and removes
// the level's Smiler. Before it: a hub return and a good ending both pending.
struct LeaveRow {
    const char* name;
    // A callable lets one test body cover ways out that take different arguments.
    std::function<void(GestorCasa&)> leave;
    const char* scene;
    bool toTheHub, haveGoodEnding;
    // The number given to BackToHub, and 0 for the other ways out.
    int32_t hubOpen;
    const char* doneKey;  // the finished-level key stored, or nullptr
};

class Leaving : public GestorCasaTest, public ::testing::WithParamInterface<LeaveRow> {};

TEST_P(Leaving, GoesThroughTheLoaderWithTheRunsFlags) {
    const LeaveRow& row = GetParam();
    Load("Nivel2");
    // Both flags start true so that clearing one is visible. LoadNivel and BackToPark leave them
    // alone, BackToHub drops the good ending, and BackToVelmoor drops the hub return and sets the
    // good ending to its argument.
    loader->toTheHub = true;
    loader->haveGoodEnding = true;
    director->dropped = true;
    // Puts the level in the state where its Smiler has already appeared, so that leaving has
    // something to remove.
    director->clone = GameObject::Create("Smiler");
    row.leave(*casa);
    EXPECT_EQ(loader->levelToLoad, row.scene);
    EXPECT_EQ(loader->toTheHub, row.toTheHub);
    EXPECT_EQ(loader->haveGoodEnding, row.haveGoodEnding);
    EXPECT_EQ(loader->HubOpen, row.hubOpen);
    EXPECT_FALSE(director->clone->activeSelf()) << "the entity is taken away";
    for (const StoredKey* key :
         {&StoredKeys::Level1, &StoredKeys::Level37, &StoredKeys::Level188, &StoredKeys::Level277})
        EXPECT_EQ(key->Exists(), row.doneKey && key->name == row.doneKey) << key->name;
    if (row.doneKey) {
        EXPECT_EQ(PlayerPrefs::GetInt(row.doneKey), 1);
    }
    // BackToHub(5) still passes 5 on as HubOpen, but no key may be made up from a number that has
    // none.
    EXPECT_FALSE(PlayerPrefs::HasKey("Level5"));
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, Leaving,
    ::testing::Values(
        LeaveRow{"NextLevel", [](GestorCasa& c) { c.LoadNivel(); }, "NivelFun", true, true, 0, nullptr},
        LeaveRow{"HubMarksTheLevelDone", [](GestorCasa& c) { c.BackToHub(37); }, "Nivel0", true, false, 37,
                 "Level37"},
        LeaveRow{"HubFromAnUnknownLevel", [](GestorCasa& c) { c.BackToHub(5); }, "Nivel0", true, false, 5,
                 nullptr},
        LeaveRow{"MainAreaWithGoodEnding", [](GestorCasa& c) { c.BackToVelmoor(true); }, "Nivel0", false,
                 true, 0, nullptr},
        LeaveRow{"MainArea", [](GestorCasa& c) { c.BackToVelmoor(false); }, "Nivel0", false, false, 0,
                 nullptr},
        LeaveRow{"Park", [](GestorCasa& c) { c.BackToPark(); }, "Nivel1", true, true, 0, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GestorCasaTest, MainAreaReportsItselfWithWholeNumbers) {
    Load("Nivel0");
    const std::vector<Json> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "Velmoor Lv");
    EXPECT_EQ(events[0]["values"], Json::parse(R"({"Nivel": 99, "time_elapsed": 0})"));
    // JSON equality treats 0 and 0.0 as the same, so the number's type needs its own check.
    EXPECT_TRUE(events[0]["values"]["time_elapsed"].is_number_integer());
}

TEST_F(GestorCasaTest, NextLevelReportsTheLevelAndTheSecondsPlayed) {
    Load("Nivel2");
    StepSeconds(3.5);
    casa->LoadNivel();
    EXPECT_TRUE(log.Contains("Time Loaded : 3.5"));
    const std::vector<Json> events = Events();
    // Loading Nivel2 writes no event of its own, unlike the main area, so the only one comes from
    // LoadNivel.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "Velmoor Lv");
    EXPECT_TRUE(events[0]["values"]["Nivel"].is_number_integer());
    // The report carries 37 for Nivel2, not the 2 in the scene's name.
    EXPECT_EQ(events[0]["values"]["Nivel"], 37);
    // The seconds are sent as a fraction here, while the main area sends a whole number.
    EXPECT_TRUE(events[0]["values"]["time_elapsed"].is_number_float());
    EXPECT_DOUBLE_EQ(events[0]["values"]["time_elapsed"].get<double>(), 3.5);
}

}  // namespace
