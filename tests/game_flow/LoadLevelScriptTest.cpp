// The level loader through a run of small scenes: every request shows its chapter
// and waits on the loading screen for "next", the progress line, the scene hook
// (level number, logged lines, the flash button, the power-up offer), the erase of
// the run, the direct loads, and the requests that load nothing.
#include "game_flow/GameGestor.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "input/TouchActions.h"
#include "platform/core/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Localization.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"
#include "ui/UIEffects.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

using namespace platform;

namespace {

// Frames of 1/64 s, so the loader's delays land on known frames.
constexpr double kFrame = 1.0 / 64.0;

// A file that cannot be opened gives an empty string here, not an error, so a wrong path shows up
// later, when the empty text is used as a template or sprite.
std::string ReadFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level scene: a marker, the HUD with the flash button and its backing (both
// hidden), and the game controller with its power-up offer (hidden).
std::string LevelScene(const std::string& name) {
    // The component fields point at other objects by their "id", not their name: "flashBtn" holds
    // "flashButton", which is the id of the FlashButton child. The marker's name is built from the
    // scene's, so "Nivel1" gets "InNivel1".
    return R"({"name": ")" + name + R"(", "objects": [
      {"name": "In)" +
           name + R"("},
      {"name": "HUD", "components": [
         {"type": "DefaultHUD"},
         {"type": "TouchActions", "fields": {"flashBtn": "flashButton", "flashBack": "flashBack"}}],
       "children": [
         {"name": "FlashButton", "id": "flashButton", "active": false, "components": [{"type": "Button"}]},
         {"name": "FlashBack", "id": "flashBack", "active": false,
          "components": [{"type": "Image", "enabled": false}]}]},
      {"name": "Game", "components": [{"type": "GameGestor", "fields": {"AskPower": "offer"}}],
       "children": [{"name": "Offer", "id": "offer", "active": false}]}]})";
}

class LoadLevelScriptTest : public velmoor_test::EngineTest {
protected:
    // The root is read before UseTempContent because the two files copied below come from the
    // repository's content and are written into the temporary one. The scene files have to exist
    // before the first load, and the loader can only be fetched once that load has made it.
    LoadLevelScriptTest() {
        const std::string repository = Content::Root();
        UseTempContent();
        Localization::Reload();  // no tables here: every text shows as its term
        for (const char* file : {"templates/LoadingScreen.json", "sprites/Chapter.json"})
            content->Write(file, ReadFile(repository + "/" + file));
        // The rewards service the start-up scene makes, without its SDK: this engine has no services.
        content->Write("templates/Ads.json", R"({"name": "Ads"})");
        content->Write(
            "scenes/Loading.json",
            R"({"name": "Loading", "objects": [{"name": "InLoading"}, {"template": "LoadingScreen"}]})");
        // The scenes come from the loader's own level table, so a level added there gets a scene
        // here without a change to the fixture. The ending scene has its own constant and is
        // written separately.
        for (const LoadLevelScript::Level& level : LoadLevelScript::kLevels) {
            const std::string name(level.scene);
            content->Write("scenes/" + name + ".json", LevelScene(name));
        }
        const std::string ending(LoadLevelScript::kEndingScene);
        content->Write("scenes/" + ending + ".json", LevelScene(ending));
        // LoadSceneNow returns an error text, and an empty one means success. The checks are
        // EXPECT because an ASSERT returns from its function, which a constructor does not allow.
        EXPECT_EQ(SceneManager::LoadSceneNow("Loading"), "");
        loader = LoadLevelScript::Instance();
        EXPECT_NE(loader, nullptr);
        Step(1);
    }
    // Localization is reached through static calls and outlives the fixture, so it is reloaded
    // here to keep the table-less state from leaking into the next test.
    ~LoadLevelScriptTest() override { Localization::Reload(); }

    void Step(int frames) { engine->RunFrames(frames, kFrame); }
    // Rounds to the nearest whole frame: 1.95 s is 124.8 frames and runs 125, 0.1 s is 6.4 and
    // runs 6. Together that is 131 frames, which is how the tests step from just before to just
    // after a 2 s delay of 128 frames.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
    // Frames until `done`, within a few seconds of real time: the scene file is read
    // on a worker thread, so frames alone do not bound the wait.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is wall-clock time, not engine time, so a load that never finishes fails the
        // test after ten seconds instead of hanging it.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before a frame is run, so one that already holds costs no frame,
        // and the loop stops on the very frame that made it true. Delays measured afterwards count
        // from that frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Step(1);
            // Without the pause the loop could burn through many engine seconds before the worker
            // thread had read the file.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool NextShown() const { return loader->btnNext->activeSelf(); }
    float ScreenAlpha() const { return loader->cvGroup->canvasGroup->alpha; }
    std::string Active() const { return SceneManager::GetActiveScene()->name(); }
    // Counts over the engine's scenes and not just the active one, because the loader stays alive
    // when the active scene changes.
    int Loaders() const {
        int n = 0;
        for (const auto& scene : engine->scenes())
            for (const auto& object : scene->objects()) n += object->GetComponent<LoadLevelScript>() ? 1 : 0;
        return n;
    }

    LoadLevelScript* loader = nullptr;
};

// One request and what the loading screen should show for it. An empty hint means the hint line is
// blank, and picture tells whether the chapter image is active.
struct RequestRow {
    const char* scene;
    int32_t nivel;        // once asked for, and once loaded
    const char* chapter;  // the chapter line's term (no tables here: terms show as themselves)
    const char* hint;
    bool picture;
};

class Requests : public LoadLevelScriptTest, public ::testing::WithParamInterface<RequestRow> {};

TEST_P(Requests, ShowTheirChapterLoadAfterTwoSecondsAndWaitForNext) {
    const RequestRow& row = GetParam();
    // No level in the table has the number 5, so the rows that expect 5 prove the number was left
    // alone, while the others prove it was set.
    loader->nivel = 5;  // the start-up scene keeps whatever level it had
    // The reference turns false once its object is destroyed. It follows this one object, so even
    // the "Loading" row, whose new scene has a marker of the same name, can tell the old scene
    // from the new.
    Ref<GameObject> before = GameObject::Find("InLoading");
    loader->LoadMainMenu(row.scene);
    EXPECT_EQ(loader->levelToLoad, row.scene);
    EXPECT_EQ(loader->nivel, row.nivel);
    EXPECT_EQ(loader->txtChapter->text, row.chapter);
    EXPECT_EQ(loader->txtHint->text, row.hint);
    EXPECT_EQ(loader->imgChapter->gameObject()->activeSelf(), row.picture);
    EXPECT_FALSE(loader->PanelInfo->activeSelf());  // the game has not started
    EXPECT_EQ(log.Contains("casa LoadingNivel0"), std::string(row.scene) == "Nivel0");

    // 125 frames, or 1.953 s, stay short of the 2 s delay; the 6 frames further down bring it to
    // 131, or 2.047 s. The load must therefore start between the two checks.
    StepSeconds(1.95);
    EXPECT_FLOAT_EQ(ScreenAlpha(), 1.0f);  // faded in
    EXPECT_FALSE(log.Contains("Paso level 0 iniciado"));
    StepSeconds(0.1);
    EXPECT_TRUE(log.Contains("Paso level 0 iniciado"));
    EXPECT_FALSE(loader->cargaLevel);  // even "Nivel0", which asked for it beforehand

    // From here the scene is ready but held back. The bar is filled to 100 and hidden and its text
    // emptied, so that only the button is left to act on.
    ASSERT_TRUE(StepUntil([&] { return NextShown(); }));
    EXPECT_FLOAT_EQ(loader->sliderBar->GetValue(), 100.0f);
    EXPECT_FALSE(loader->sliderBar->gameObject()->activeSelf());
    EXPECT_EQ(loader->loadingText->text, "");
    // Another 192 frames without a press: the wait has no time limit that would let the scene in
    // by itself.
    StepSeconds(3.0);
    EXPECT_TRUE(before);  // still waiting in the start-up scene
    EXPECT_FALSE(log.Contains("Paso level 0 estamos"));

    loader->btnNext->GetComponent<Button>()->Press();
    // The press only releases the held load. The switch and the removal of the old objects take
    // place in the frames after it.
    Step(2);
    EXPECT_FALSE(before);
    EXPECT_EQ(Active(), row.scene);
    EXPECT_TRUE(log.Contains("Paso level 0 estamos"));
    EXPECT_TRUE(log.Contains("SceneManager:: loaded '" + std::string(row.scene) + "'"));
    EXPECT_EQ(loader->nivel, row.nivel);
    EXPECT_EQ(LoadLevelScript::Instance(), loader);
    EXPECT_EQ(Loaders(), 1);  // a second loader from the start-up scene goes at once
    // 38 frames are enough for the loading screen to fade out completely over the new scene.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ScreenAlpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, Requests,
                         ::testing::Values(RequestRow{"Nivel0", 0, "TIPnew2", "hintMadness", false},
                                           RequestRow{"Nivel1", 1, "nivel1intro", "", true},
                                           RequestRow{"Nivel2", 37, "nivel2intro", "", true},
                                           RequestRow{"NivelVentana", 188, "nivelWindow", "", true},
                                           RequestRow{"NivelFun", 277, "nivelFun", "", true},
                                           RequestRow{"Loading", 5, "TIPnew1", "", false},
                                           // the ending scene keeps the level it was left from
                                           RequestRow{"NivelFinal", 5, "GodExplorer", "", false}),
                         [](const auto& row) { return std::string(row.param.scene); });

TEST_F(LoadLevelScriptTest, TheProgressLineCountsUpAndGivesWayToNextAtNinetyPercent) {
    loader->LoadMainMenu("Nivel1");
    // Runs exactly the 128 frames of the delay, so the sampling below starts around the moment the
    // load does and catches its first line.
    StepSeconds(2.0);
    // Each text is recorded once, when it differs from the last one recorded. The percentage is
    // taken against 0.9, where a held load stops: 0 gives 0%, and 0.1 / 0.9 = 0.11 gives 11%. The
    // closing empty string is the line being cleared for the button.
    std::vector<std::string> lines;
    std::vector<float> values;
    ASSERT_TRUE(StepUntil([&] {
        // Before anything is recorded the text is compared with an empty string, so a line that is
        // still blank at the start adds no entry.
        if (loader->loadingText->text != (lines.empty() ? "" : lines.back()))
            lines.push_back(loader->loadingText->text);
        values.push_back(loader->sliderBar->GetValue());
        return NextShown();
    }));
    // The file is read (0.1 of the progress), then the objects are built (to 0.9).
    EXPECT_THAT(lines, ::testing::ElementsAre("txloading... (0%)", "txloading... (11%)", ""));
    // Equal neighbours pass, since the bar may stand still for many frames while the file is read;
    // it just may not go back.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_FLOAT_EQ(values.back(), 100.0f);
}

// A direct scene load and the state it should leave behind. The flashlight value is both the input
// and the expected visibility of the flash controls.
struct HookRow {
    const char* scene;
    bool flashlight;
    int32_t nivel;
    std::vector<std::string> lines;  // the hook's own lines
};

class Hook : public LoadLevelScriptTest, public ::testing::WithParamInterface<HookRow> {};

TEST_P(Hook, SetsTheLevelLogsItAndShowsTheFlashButtonOfAnOwnedFlashlight) {
    const HookRow& row = GetParam();
    loader->nivel = 5;
    loader->haveFlashLight = row.flashlight;
    // Drops what the fixture's own scene load logged, so that the lines collected below come from
    // this load alone.
    log.Clear();
    // Loads the scene without asking the loader for it, so the level number and the HUD changes
    // can only come from the hook that runs on a loaded scene.
    ASSERT_EQ(SceneManager::LoadSceneNow(row.scene), "");
    EXPECT_EQ(loader->nivel, row.nivel);
    std::vector<std::string> lines;
    for (const std::string& line : log.Messages())
        if (line.starts_with("casa ")) lines.push_back(line);
    EXPECT_EQ(lines, row.lines);
    auto* touch = GameObject::Find("HUD")->GetComponent<TouchActions>();
    // The backing starts both inactive and with its image disabled, and either one would keep it
    // invisible. That is why its object and its component are checked separately.
    EXPECT_EQ(touch->flashBtn->gameObject()->activeSelf(), row.flashlight);
    EXPECT_EQ(touch->flashBack->gameObject()->activeSelf(), row.flashlight);
    EXPECT_EQ(touch->flashBack->enabled(), row.flashlight);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Hook,
    ::testing::Values(HookRow{"Nivel0", true, 0, {}}, HookRow{"Nivel1", true, 1, {"casa Nivel1 cargadaTrue"}},
                      HookRow{"Nivel1", false, 1, {}}, HookRow{"Nivel2", false, 37, {"casa Nivel2 cargada"}},
                      HookRow{"NivelVentana", true, 188, {"casa Ventana cargada"}},
                      HookRow{"NivelFun", false, 277, {"casa Fun cargada"}}),
    [](const auto& row) {
        // Parameter names must be unique within a suite, and Nivel1 appears twice, so the row with
        // the flashlight gets a suffix.
        return std::string(row.param.scene) + (row.param.flashlight ? "WithFlashlight" : "");
    });

TEST_F(LoadLevelScriptTest, ThePowerUpOfferShowsInTheLevelsButNotInTheMainArea) {
    ASSERT_EQ(SceneManager::LoadSceneNow("Nivel0"), "");
    EXPECT_FALSE(GameObject::Find("Game")->transform()->Find("Offer")->gameObject()->activeSelf());
    // Each load brings a fresh scene whose offer starts hidden, so an offer shown in one level
    // cannot make the next one pass.
    for (const char* scene : {"Nivel1", "Nivel2", "NivelVentana", "NivelFun"}) {
        SCOPED_TRACE(scene);
        ASSERT_EQ(SceneManager::LoadSceneNow(scene), "");
        EXPECT_TRUE(GameObject::Find("Game")->transform()->Find("Offer")->gameObject()->activeSelf());
    }
}

// A way of going back to the menu, held as a function so that both ways run through the same
// checks.
struct BackToMenuRow {
    const char* name;
    std::function<void(LoadLevelScript&)> ask;
};

class BackToMenu : public LoadLevelScriptTest, public ::testing::WithParamInterface<BackToMenuRow> {};

TEST_P(BackToMenu, ErasesTheRunButKeepsTheEmptyBatteryTheGoodEndingAndTheHubDoors) {
    // Everything that should be erased starts at a value other than its erased one, and so do the
    // two flags that should survive. A reset that does too little or too much then shows.
    loader->almondMilk = loader->batteryPicl = 3;
    loader->gameStarted = loader->gameExplored = loader->toTheHub = loader->haveFlashLight = true;
    loader->haveFlashempty = loader->haveGoodEnding = true;
    loader->HubOpen = 37;
    loader->nivel = 188;
    StoredKeys::haveSuite.Write(1);
    StoredKeys::milQty.Write(3);
    StoredKeys::qtBatery.Write(2);
    StoredKeys::Level1.Write(1);
    // Stored as 0 on purpose. Reading it back would give 0 whether it was kept or deleted, so the
    // check below asks if the key exists.
    StoredKeys::Level37.Write(0);
    log.Clear();
    GetParam().ask(*loader);

    EXPECT_EQ(loader->almondMilk, 0);
    EXPECT_EQ(loader->batteryPicl, 0);
    EXPECT_FALSE(loader->gameStarted || loader->gameExplored || loader->toTheHub || loader->haveFlashLight);
    EXPECT_EQ(loader->HubOpen, 0);
    // The erase has to reach the stored keys as well as the loader's fields, or the old run's
    // items could return when the keys are next read.
    EXPECT_EQ(StoredKeys::haveSuite.ReadInt(), 0);
    EXPECT_EQ(StoredKeys::milQty.ReadInt(), 0);
    EXPECT_EQ(StoredKeys::qtBatery.ReadInt(), 0);
    EXPECT_TRUE(loader->haveFlashempty);
    EXPECT_TRUE(loader->haveGoodEnding);
    // The number goes from 188 to 0 because the level was set to the main area, not because the
    // erase leaves it untouched.
    EXPECT_EQ(loader->nivel, 0);
    EXPECT_EQ(StoredKeys::Level1.ReadInt(), 1);
    EXPECT_TRUE(StoredKeys::Level37.Exists());
    EXPECT_TRUE(log.Contains("Cargamos menu"));

    Step(1);  // at once, with no loading screen
    EXPECT_EQ(Active(), "Nivel0");
    EXPECT_FLOAT_EQ(ScreenAlpha(), 0.0f);
    EXPECT_FALSE(log.Contains("Paso level 0 iniciado"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackToMenu,
    ::testing::Values(BackToMenuRow{"LoadMenu", [](LoadLevelScript& l) { l.LoadMenu(); }},
                      // the back-to-menu buttons of the overlay and game-over window
                      BackToMenuRow{"MainMenu", [](LoadLevelScript& l) { l.LoadMainMenu("MainMenu"); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LoadLevelScriptTest, LoadGameShowsTheInfoOfAStartedGameErasesItAndLoadsTheMainAreaASecondLater) {
    loader->gameStarted = true;
    StoredKeys::milQty.Write(2);
    loader->LoadGame();
    // The panel is up although gameStarted is already false again, so the flag has to be read
    // before the run is erased. With the two steps swapped the panel would stay hidden.
    EXPECT_TRUE(loader->PanelInfo->activeSelf());
    EXPECT_FALSE(loader->gameStarted);
    EXPECT_EQ(StoredKeys::milQty.ReadInt(), 0);
    EXPECT_TRUE(log.Contains("Cargamos menu"));
    // 61 frames, then 67 in all, on either side of the 64 frames that make one second. This way in
    // waits half as long as a request by scene name.
    StepSeconds(0.95);
    EXPECT_FALSE(log.Contains("Paso level 0 iniciado"));
    StepSeconds(0.1);
    EXPECT_TRUE(log.Contains("Paso level 0 iniciado"));
    ASSERT_TRUE(StepUntil([&] { return NextShown(); }));
    EXPECT_EQ(Active(), "Loading");
    // Called directly in place of a press on the button, with the same result: the held scene
    // comes in within two frames.
    loader->CargaActivado();
    Step(2);
    EXPECT_EQ(Active(), "Nivel0");
}

TEST_F(LoadLevelScriptTest, TheDirectBackgroundLoadNeedsNoNextAndTheMainAreaClearsADarkScreen) {
    // Darkens the screen first, and 32 frames are enough for it. The assertion matters because the
    // clearing tested below needs a screen that is really dark.
    loader->Fundido();
    StepSeconds(0.5);
    ASSERT_FLOAT_EQ(ScreenAlpha(), 1.0f);
    // No level was asked for, so the coroutine loads the one levelToLoad starts with, "Nivel0".
    loader->StartCoroutine(loader->LoadYourAsyncScene(), "LoadYourAsyncScene");
    EXPECT_TRUE(log.Contains("Cargamos aditive"));
    ASSERT_TRUE(StepUntil([&] { return Active() == "Nivel0"; }));
    // Counted from the frame on which the scene became active: nothing after 61 frames, the dark
    // screen noticed by frame 67, so the check comes one second after the load.
    StepSeconds(0.95);
    EXPECT_FALSE(log.Contains("esta negro"));
    StepSeconds(0.1);
    EXPECT_TRUE(log.Contains("esta negro"));
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ScreenAlpha(), 0.0f);
}

TEST_F(LoadLevelScriptTest, ASecondRequestWithinTheDelayReplacesTheFirst) {
    loader->LoadMainMenu("Nivel1");
    // Half of the first request's delay, so it is still pending when the second arrives. Had it
    // not been replaced, its start would come 64 frames later and be logged as well, making the
    // count two.
    StepSeconds(1.0);
    loader->LoadMainMenu("Nivel2");
    ASSERT_TRUE(StepUntil([&] { return NextShown(); }));
    StepSeconds(1.0);
    EXPECT_EQ(log.Count("Paso level 0 iniciado"), 1);
    loader->CargaActivado();
    Step(2);
    EXPECT_EQ(Active(), "Nivel2");
}

TEST_F(LoadLevelScriptTest, ANameThatIsNoLevelLoadsNothingAndLeavesTheScreenDown) {
    // The warnings are compared as a complete list, so earlier ones must go first.
    log.Clear();
    loader->LoadMainMenu("Nivel9");
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ::testing::ElementsAre("LoadLevelScript:: 'Nivel9' is no level; nothing is loaded. Name a level "
                               "scene (Nivel0, Nivel1, ...)."));
    // 192 frames, well past the 128 of the normal delay, so a load that was merely postponed would
    // show too.
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(ScreenAlpha(), 0.0f);
    EXPECT_FALSE(log.Contains("Paso level 0 iniciado"));
    // The refused name is not stored, so a later load cannot pick it up.
    EXPECT_EQ(loader->levelToLoad, "Nivel0");
}

TEST_F(LoadLevelScriptTest, ALevelWhoseSceneCannotBeLoadedLeavesThePlayerWhereHeWas) {
    // The fixture has written this scene already. Removing the file keeps the name a valid level,
    // so the request is accepted and fails only when the file is read.
    std::filesystem::remove(content->path() / "scenes/Nivel2.json");
    Ref<GameObject> before = GameObject::Find("InLoading");
    loader->LoadMainMenu("Nivel2");
    StepSeconds(2.1);
    // The failure comes from the background read, so it is waited for in real time rather than
    // after a fixed number of frames.
    ASSERT_TRUE(StepUntil([&] { return !log.Messages(LogLevel::Error).empty(); }));
    // Only the start of the message is fixed; the rest gives the cause, which this test does not
    // pin down.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::ElementsAre(::testing::StartsWith("Scene 'Nivel2' couldn't be loaded: ")));
    StepSeconds(0.6);
    EXPECT_TRUE(before);
    EXPECT_FLOAT_EQ(ScreenAlpha(), 0.0f);
    EXPECT_FALSE(loader->sliderBar->gameObject()->activeSelf());
}

}  // namespace
