// The main menu of the main area as a player meets it, touched on its buttons: with
// no level finished there is nothing to continue and a new game plays the intro at
// once; with a finished level, continue takes the player to the hub through the
// loading screen, and a new game asks first.
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "platform/app/Runner.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTraversal.h"
#include "support/TestSupport.h"
#include "ui/OrvMenuButton.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// The tests play the project's real Nivel0 scene with all systems installed headless. Stored
// progress has to be written before the scene is opened, since the menu settles what can be
// continued as it comes up; after that, Tap drives the buttons and the loader's fields tell which
// way the game went.
class StoredRunTest : public velmoor_test::EngineTest {
protected:
    StoredRunTest() {
        Runner::LoadProject();
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        // Tap collects the UI for this same size, so button centres and pointer positions agree.
        Screen::Set(1280, 720);
    }
    // The main area as the start-up scene opens it: the loader kept from before.
    void OpenMainArea(bool runStarted = false) {
        loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
        // Set before the scene loads, so the menu finds the run already started in its first
        // frames.
        loader->gameStarted = runStarted;
        ASSERT_EQ(SceneManager::LoadSceneNow("Nivel0"), "");
        Frames(2);
    }
    // Gives null both when the object is not found and when it has no OrvMenuButton.
    orvane::OrvMenuButton* Button(const char* name) const {
        const GameObject* object = GameObject::Find(name);
        return object ? object->GetComponent<orvane::OrvMenuButton>() : nullptr;
    }
    // A finger down and up on the middle of the button, as laid out on screen.
    void Tap(const char* name) {
        const orvane::OrvMenuButton* button = Button(name);
        // A failed assertion leaves only this helper, before the null button would be used; the
        // calling test carries on.
        ASSERT_NE(button, nullptr) << name;
        std::vector<UiDrawItem> items;
        // The collected items are not used; the call is made for the layout it brings up to date,
        // which worldCenter then reads.
        UiTraversal::Collect({1280.0f, 720.0f}, items);
        const Vec2 at(button->GetComponent<RectTransform>()->worldCenter());
        EventSystem::current()->ProcessPointerEvent({PointerEvent::Kind::Down, 0, at, {}});
        EventSystem::current()->ProcessPointerEvent({PointerEvent::Kind::Up, 0, at, {}});
        Frames(1);
    }
    // An object that is not found counts as hidden, and so does one that is active itself under an
    // inactive parent.
    bool Shown(const char* name) const {
        const GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }

    LoadLevelScript* loader = nullptr;
};

TEST_F(StoredRunTest, WithNoLevelFinishedANewGamePlaysTheIntroAtOnceAndThereIsNothingToContinue) {
    OpenMainArea();
    ASSERT_NE(Button("ContinueGameButton"), nullptr);
    EXPECT_FALSE(Button("ContinueGameButton")->IsInteractable());
    EXPECT_TRUE(Button("NewGameButton")->highlighted) << "selected, for the keys to move from";

    // The touch is sent even though the button is not interactable; the missing log line, which a
    // working continue writes, shows that it was ignored.
    Tap("ContinueGameButton");
    EXPECT_FALSE(log.Contains("casa LoadingNivel0"));
    Tap("NewGameButton");
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("NewGameConfirmationPanel"));
    EXPECT_TRUE(loader->gameStarted) << "the intro is launched";
    // Both ways out of the menu set gameStarted, so toTheHub is what separates the intro from
    // continuing.
    EXPECT_FALSE(loader->toTheHub);
}

TEST_F(StoredRunTest, AFinishedLevelCanBeContinuedInTheHubThroughTheLoadingScreen) {
    StoredKeys::Level1.Write(1);
    OpenMainArea();
    ASSERT_TRUE(Button("ContinueGameButton")->IsInteractable());
    EXPECT_TRUE(Button("ContinueGameButton")->highlighted);

    Tap("ContinueGameButton");
    EXPECT_TRUE(loader->gameStarted);
    EXPECT_TRUE(loader->toTheHub);
    // The hub lies in the same scene as the menu, so the level name alone would not tell where the
    // player ends up.
    EXPECT_EQ(loader->levelToLoad, "Nivel0");
    EXPECT_TRUE(log.Contains("casa LoadingNivel0"));
}

TEST_F(StoredRunTest, ANewGameOverAFinishedLevelAsksFirst) {
    // Level1 stays unwritten here: Level37 alone is enough to bring up the question.
    StoredKeys::Level37.Write(1);
    OpenMainArea();

    Tap("NewGameButton");
    ASSERT_TRUE(Shown("NewGameConfirmationPanel"));
    EXPECT_TRUE(Button("CancelButton")->highlighted) << "the safe answer is selected";
    EXPECT_FALSE(loader->gameStarted);
    Tap("CancelButton");
    EXPECT_FALSE(Shown("NewGameConfirmationPanel"));
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(loader->gameStarted);

    // Asking again after a cancel shows that the menu still works, and this time the answer is to
    // start over.
    Tap("NewGameButton");
    Tap("StartOverButton");
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_TRUE(loader->gameStarted);
    EXPECT_FALSE(loader->toTheHub);
}

TEST_F(StoredRunTest, WithinAStartedRunTheMainAreaOpensIntoPlayWithTheMenuOff) {
    OpenMainArea(true);
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_TRUE(StoredKeys::nvPlayed.Exists()) << "the settings were applied before the menu went off";
    engine->input().SetKey(KeyCode::Escape, true);
    Frames(2);
    EXPECT_FALSE(Application::quitRequested()) << "the back key is the in-game menu's here";
}

TEST_F(StoredRunTest, WithoutTheLoaderThereIsNothingToContinue) {
    // A level is stored as finished, so only the absent loader can be what disables continue. The
    // fixture's loader pointer stays null in this test.
    StoredKeys::Level1.Write(1);
    ASSERT_EQ(SceneManager::LoadSceneNow("Nivel0"), "");
    Frames(2);
    EXPECT_FALSE(Button("ContinueGameButton")->IsInteractable());
    Tap("NewGameButton");
    // The question is skipped as well, although a finished level is stored; the menu closes at
    // once.
    EXPECT_FALSE(Shown("NewGameConfirmationPanel"));
    EXPECT_FALSE(Shown("MainMenu"));
}

}  // namespace
