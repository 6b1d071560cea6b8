// The menu classes around the buttons: the main-menu controller's lookups and its
// Escape, the plain pause menu, the base's reminders, and the event-system marker.
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"
#include "ui/OrvEventSystem.h"
#include "ui/OrvMainMenu.h"
#include "ui/OrvMenuButton.h"
#include "ui/OrvSimpleMenu.h"

#include <gmock/gmock.h>

#include <string>

using namespace platform;
using namespace orvane;

namespace {

// A menu that overrides nothing.
class BareMenu : public OrvMenu {};

class MenuTest : public velmoor_test::EngineTest {
protected:
    // The quit request is reached through static calls, not through the test's engine, so it is
    // cleared after each test. Left set by the Escape test, it would break a check that no quit is
    // pending yet.
    ~MenuTest() override { Application::ClearQuitRequest(); }

    // Hangs the new object under its parent in the transform tree and gives it a RectTransform.
    // The menus are expected to find these parts as their own children, so the names and the
    // nesting matter.
    static GameObject* Child(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->AddComponent<RectTransform>();
        return go;
    }
    static OrvMenuButton* Button(const char* name, GameObject* parent) {
        GameObject* go = Child(name, parent);
        go->AddComponent<Image>();
        auto* button = go->AddComponent<OrvMenuButton>();
        button->playSounds = false;
        return button;
    }
    // The main menu as its scene lays it out, built switched off so it wakes whole.
    GameObject* MainMenuScene() {
        GameObject* root = GameObject::Create("MainMenu");
        root->SetActive(false);
        GameObject* panel = Child("MenuCanvas", root);
        Child("ErrorText", panel)->AddComponent<Text>();
        // These three start disabled on purpose: New Game and Quit can then be found usable only
        // if the menu enabled them, while Continue has to come through still disabled.
        for (const char* name : {"NewGameButton", "ContinueGameButton", "QuitGameButton"})
            Button(name, panel)->disableButton();
        GameObject* confirm = Child("NewGameConfirmationPanel", panel);
        Button("Yes", confirm);
        Button("No", confirm);
        // The panel is hidden before the menu wakes, as the menu has to collect the two buttons
        // inside it and still leave it hidden.
        confirm->SetActive(false);
        root->AddComponent<OrvMainMenu>();
        // Switching on comes last, when the whole tree stands. Had the root been active from the
        // start, the menu would wake inside AddComponent.
        root->SetActive(true);
        return root;
    }
};

TEST_F(MenuTest, TheMainMenuFindsItsPartsAndKeepsNewGameAndQuitUsable) {
    auto* main = MainMenuScene()->GetComponent<OrvMainMenu>();
    // One frame runs the menu's start-up before its lookups are read.
    Frames(1);
    ASSERT_NE(main->newGameButton, nullptr);
    ASSERT_NE(main->continueGameButton, nullptr);
    ASSERT_NE(main->quitGameButton, nullptr);
    EXPECT_NE(main->errorText, nullptr);
    EXPECT_EQ(main->newGameConfirmationButtons.size(), 2u) << "collected while the panel showed";
    EXPECT_FALSE(main->newGameConfirmationPanel->activeSelf());
    EXPECT_TRUE(main->newGameButton->interactable);
    EXPECT_TRUE(main->quitGameButton->interactable);
    EXPECT_FALSE(main->continueGameButton->interactable) << "the continue button keeps its state";
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    // Sets by hand the state of an open dialog, panel shown and New Game disabled, so that hiding
    // it has both to undo.
    main->newGameConfirmationPanel->SetActive(true);
    main->newGameButton->disableButton();
    main->hideNewGameConfirmationDialog();
    EXPECT_FALSE(main->newGameConfirmationPanel->activeSelf());
    EXPECT_TRUE(main->newGameButton->interactable);

    // Checked before the key goes down, so the request found afterwards must come from Escape. The
    // key is only read when a frame runs.
    EXPECT_FALSE(Application::quitRequested());
    engine->input().SetKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(Application::quitRequested()) << "Escape, the phone's back key, quits";
}

// Both menus stand on bare objects with no children, and the scene has no event system, so each
// lookup fails. The failures must end as logged errors and not as a crash in the frame or in the
// calls after it.
TEST_F(MenuTest, MenusWithoutTheirPartsSayWhatIsMissingAndGoOn) {
    GameObject::Create("MainMenu")->AddComponent<OrvMainMenu>();
    auto* simple = GameObject::Create("Pause")->AddComponent<OrvSimpleMenu>();
    Frames(1);
    for (const char* error :
         {":: Cannot find MenuCanvas or ErrorText! Did you rename or remove them?",
          ":: Cannot find one or more of the menu buttons! Did you rename or remove them?",
          ":: Cannot find one or more of the menu panels! Did you rename or remove them?",
          ":: Cannot find MenuCanvas child object! Menu will not function.",
          ":: There is no QelEventSystem in the scene!"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, error)) << error;
    // The menuActive flag has to follow these calls even though there is no canvas to show or
    // hide.
    simple->activateMenu();
    EXPECT_TRUE(simple->menuActive);
    simple->deactivateMenu();
    EXPECT_FALSE(simple->menuActive);
}

TEST_F(MenuTest, TheBaseMenuRemindsThatItsStepsAreTheSubclasssAndASecondMenuGoes) {
    auto* bare = GameObject::Create("Bare")->AddComponent<BareMenu>();
    // No frame has run yet: the menu registers itself as the instance while it is being added.
    EXPECT_EQ(OrvMenu::Instance(), bare);
    bare->activateMenu();
    bare->deactivateMenu();
    bare->SacaNotasAntes();
    // One reminder from each of the three calls. The text names activateMenu() whichever step was
    // called, so the count tells them apart from a single one.
    EXPECT_EQ(log.Count(".activateMenu() - looks like you forgot to override in a child class."), 3);

    // Held by Ref because the object is about to be destroyed: a Ref then tests false, where a
    // plain pointer would dangle.
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<BareMenu>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, ":: Duplicate instance of QelMenu called 'Bare', deleting."));
    // The warning is logged at once, but the object's removal is checked a frame later, when the
    // destruction has been carried out.
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(OrvMenu::Instance(), bare);
}

// The marker sits on the same object as the EventSystem, and the menu must end up with that
// component. The second marker has no EventSystem beside it, so a menu that went through it would
// find none.
TEST_F(MenuTest, TheMenuFindsTheEventSystemThroughItsMarkerAndASecondMarkerGoes) {
    GameObject* first = GameObject::Create("EventSystem");
    auto* events = first->AddComponent<EventSystem>();
    first->AddComponent<OrvEventSystem>();
    Ref<GameObject> second = GameObject::Create("EventSystem2");
    second->AddComponent<OrvEventSystem>();
    GameObject* pause = GameObject::Create("Pause");
    // This child keeps the menu from logging a missing canvas, which would fail the check for an
    // empty error log at the end.
    Child("MenuCanvas", pause);
    auto* menu = pause->AddComponent<OrvSimpleMenu>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(OrvEventSystem::Instance(), first->GetComponent<OrvEventSystem>());
    EXPECT_EQ(menu->myEventSystem.get(), events);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
