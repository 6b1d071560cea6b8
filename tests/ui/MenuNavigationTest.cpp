// The menus played headless with a gamepad, through the game's bindings: Start opens
// the pause menu with its first button selected, the d-pad steps the selection (once
// per push, again after a delay while held), A presses, B goes back a page or closes
// the menu; the stick steps the main menu; the player stays put behind a menu and
// while the map screen, whose keys are his walking keys, shows.
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "map/MapUI.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Time.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "player/OrviPlayer.h"
#include "support/TestSupport.h"
#include "ui/MenuTab.h"
#include "ui/OrviGameMenu.h"

#include <string>

using namespace platform;

namespace {

class MenuNavigationTest : public velmoor_test::EngineTest {
protected:
    MenuNavigationTest() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        devices = engine->GetSystem<InputDevices>();
    }

    // The first level, past its 4.5 s of black, with the player in control.
    void PlayFirstLevel() {
        ASSERT_EQ(SceneManager::LoadSceneNow("Nivel1"), "");
        Frames(6 * 60);
        menu =
            orvane::OrvMenu::Instance() ? orvane::OrvMenu::Instance()->As<orvane::OrviGameMenu>() : nullptr;
        ASSERT_NE(menu, nullptr);
    }

    void Hold(const char* button, bool down) {
        devices->PressGamepadButton(GamepadButtonFromName(button), down);
    }
    // A button pushed for a frame and let go, then frames for what it did to settle
    // (the game reads its buttons a frame late).
    void Press(const char* button) {
        Hold(button, true);
        Frames(1);
        Hold(button, false);
        Frames(2);
    }
    void Stick(const char* axis, float value) { devices->MoveGamepadAxis(GamepadAxisFromName(axis), value); }

    std::string Selected() const {
        const GameObject* go =
            EventSystem::current() ? EventSystem::current()->currentSelectedGameObject() : nullptr;
        return go ? go->name() : "";
    }
    static bool Shown(const char* name) {
        const GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }

    InputDevices* devices = nullptr;
    orvane::OrviGameMenu* menu = nullptr;
};

TEST_F(MenuNavigationTest, StartOpensThePauseMenuTheDpadAndAReachTheItemsAndBGoesBack) {
    PlayFirstLevel();
    Press("start");
    ASSERT_TRUE(menu->menuActive);
    EXPECT_EQ(Selected(), "ResumeButton") << "a gamepad player starts with a highlight";

    Press("dpdown");
    EXPECT_EQ(Selected(), "ItemsButton");
    Press("a");
    EXPECT_FALSE(Shown("Window"));
    ASSERT_NE(GameObject::Find("ItemsTab"), nullptr);
    EXPECT_TRUE(Shown("ItemsTab")) << "the inventory page shows";
    EXPECT_EQ(Selected(), "ItemsTab") << "and takes the selection";
    Press("dpright");
    EXPECT_EQ(Selected(), "NotesTab");
    Press("a");
    EXPECT_TRUE(Shown("NoteTitle")) << "A on a tab shows its view";
    const GameObject* notesTab = GameObject::Find("NotesTab");
    EXPECT_EQ(notesTab->GetComponent<Graphic>()->color,
              notesTab->GetComponent<orvane::MenuTab>()->highlightColor)
        << "the selected tab shows it";
    Press("dpleft");

    Press("b");
    EXPECT_TRUE(Shown("Window"));
    EXPECT_FALSE(Shown("ItemsTab"));
    EXPECT_EQ(Selected(), "ItemsButton") << "back where the player left the page";

    // B on the settings page goes back to the main page; on the main page it resumes.
    Press("dpdown");
    Press("a");
    EXPECT_TRUE(Shown("MusicToggle"));
    EXPECT_EQ(Selected(), "MusicToggle");
    Press("b");
    EXPECT_EQ(Selected(), "SettingsButton");
    Press("b");
    EXPECT_FALSE(menu->menuActive);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(orvane::InteractionManagerScript::Instance()->currentInteractionState,
              orvane::eInteractionState::FREE);
}

TEST_F(MenuNavigationTest, AHeldDpadStepsOnceThenRepeatsAfterTheDelay) {
    PlayFirstLevel();
    Press("start");
    ASSERT_EQ(Selected(), "ResumeButton");
    const EventSystem* events = EventSystem::current();
    Hold("dpdown", true);
    Frames(1);
    EXPECT_EQ(Selected(), "ItemsButton");
    // Held on, nothing more until the delay is up (the menu's game time stands still;
    // the repeat runs on real time).
    Frames(static_cast<int>(events->repeatDelay * 60.0f) - 2);
    EXPECT_EQ(Selected(), "ItemsButton");
    Frames(2);
    EXPECT_EQ(Selected(), "SettingsButton");
    Frames(static_cast<int>(events->repeatInterval * 60.0f));
    EXPECT_EQ(Selected(), "MainMenuButton");
    Hold("dpdown", false);
    Frames(30);
    EXPECT_EQ(Selected(), "MainMenuButton");
}

TEST_F(MenuNavigationTest, ThePlayerNeitherWalksNorLooksWhileTheMenuIsOpen) {
    PlayFirstLevel();
    Transform* body = orvane::OrviPlayer::Instance()->transform();
    Press("start");
    ASSERT_TRUE(menu->menuActive);
    const Vec3 position = body->position();
    const Quat facing = body->rotation();
    Stick("lefty", -1.0f);  // forward, as SDL reads up
    Stick("rightx", 1.0f);
    Frames(60);
    EXPECT_EQ(body->position(), position);
    EXPECT_EQ(body->rotation(), facing);
    Stick("lefty", 0.0f);
    Stick("rightx", 0.0f);
    Frames(1);
    Press("start");
    EXPECT_FALSE(menu->menuActive);
    Stick("lefty", -1.0f);
    Frames(60);
    Stick("lefty", 0.0f);
    EXPECT_GT(glm::length(body->position() - position), 1.0f) << "the same stick walks in play";
}

TEST_F(MenuNavigationTest, OnTheMainMenuTheStickMovesBetweenNewGameAndSettings) {
    ASSERT_EQ(SceneManager::LoadSceneNow("Nivel0"), "");
    Frames(2);
    EXPECT_EQ(Selected(), "NewGameButton") << "continue has nothing to continue on a first run";
    ASSERT_NE(orvane::OrviPlayer::Instance(), nullptr);
    const Vec3 start = orvane::OrviPlayer::Instance()->transform()->position();
    Stick("lefty", 0.8f);  // down
    Frames(1);
    EXPECT_EQ(Selected(), "SettingsButton");
    Frames(20);
    EXPECT_EQ(orvane::OrviPlayer::Instance()->transform()->position(), start)
        << "the player waits behind the menu";
    Stick("lefty", 0.1f);  // inside the dead zone: let go
    Frames(1);
    Stick("lefty", -0.8f);
    Frames(1);
    EXPECT_EQ(Selected(), "NewGameButton");
    Stick("lefty", 0.0f);
    Frames(1);

    // A on SETTINGS opens its page at the music switch; B comes back to SETTINGS.
    Stick("lefty", 0.8f);
    Frames(1);
    Stick("lefty", 0.0f);
    Press("a");
    EXPECT_TRUE(Shown("SettingsPage"));
    EXPECT_EQ(Selected(), "MusicToggle");
    Press("b");
    EXPECT_FALSE(Shown("SettingsPage"));
    EXPECT_EQ(Selected(), "SettingsButton");
}

TEST_F(MenuNavigationTest, TheMapScreenHoldsThePlayerWhileItsKeysPanTheMap) {
    PlayFirstLevel();
    const auto key = [&](KeyCode k, bool down) {
        devices->PressKey(k, down);
        Frames(2);
    };
    Transform* body = orvane::OrviPlayer::Instance()->transform();
    key(KeyCode::M, true);
    key(KeyCode::M, false);
    ASSERT_NE(MapUI::Get(), nullptr);
    ASSERT_TRUE(MapUI::Get()->IsVisible());
    const Vec3 position = body->position();
    key(KeyCode::W, true);
    Frames(60);
    key(KeyCode::W, false);
    EXPECT_EQ(body->position(), position) << "W pans the map only";
    key(KeyCode::Escape, true);
    key(KeyCode::Escape, false);
    EXPECT_FALSE(menu->menuActive) << "no pause menu over the map";

    key(KeyCode::M, true);
    key(KeyCode::M, false);
    ASSERT_FALSE(MapUI::Get()->IsVisible());
    key(KeyCode::W, true);
    Frames(60);
    key(KeyCode::W, false);
    EXPECT_GT(glm::length(body->position() - position), 1.0f) << "closed, W walks again";

    // Over the pause menu the map does not open.
    key(KeyCode::Escape, true);
    key(KeyCode::Escape, false);
    ASSERT_TRUE(menu->menuActive);
    key(KeyCode::M, true);
    key(KeyCode::M, false);
    EXPECT_FALSE(MapUI::Get()->IsVisible());
}

// B is both the menu's back and play's "get out": the press that resumes gets no one
// out of his hiding place.
TEST_F(MenuNavigationTest, ThePressThatClosesTheMenuDoesNotAlsoActInPlay) {
    PlayFirstLevel();
    const GameObject* hide = GameObject::Find("Hide");
    ASSERT_NE(hide, nullptr) << "the ward's locker";
    auto* manager = orvane::InteractionManagerScript::Instance();
    manager->DockPlayer(hide->GetComponent<orvane::InteractableDockScript>());
    Frames(120);
    ASSERT_FALSE(manager->dockingInProgress);
    ASSERT_NE(manager->getCurrentDockForSaveGame(), nullptr);

    Press("start");
    ASSERT_TRUE(menu->menuActive);
    Press("b");
    EXPECT_FALSE(menu->menuActive);
    Frames(120);
    EXPECT_NE(manager->getCurrentDockForSaveGame(), nullptr) << "still hidden";
    Press("b");
    Frames(120);
    EXPECT_EQ(manager->getCurrentDockForSaveGame(), nullptr) << "the next B gets out";
}

}  // namespace
