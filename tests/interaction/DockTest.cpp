// Docking into furniture: the move in and out with its events, the touch HUD's
// buttons it hides and shows, the buttons that wait for the move, the heartbeat and
// layer switch when hiding is allowed.
#include "InteractionWorld.h"
#include "ai/GestorIA.h"
#include "audio_fx/SoundManager.h"
#include "input/TouchActions.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "platform/audio/Audio.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "support/SimpleMenu.h"
#include "ui/DefaultHUD.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace orvane;

namespace {

// Builds a touch HUD and a sofa to sit on, then drives the interaction manager through button
// presses and direct calls, checking manager, dock, player, camera and HUD together. The
// constructor hooks the sofa's four events to one list, so a test can compare the order in which a
// move reported itself. A press starts a move and FinishMove() runs frames until the manager drops
// dockingInProgress, so checks placed between the two see the state during the move. Two derived
// fixtures repeat the same scene over tables, one for hiding and one for docks with missing
// points.
class DockTest : public velmoor_test::InteractionWorld {
protected:
    DockTest() {
        GameObject* hudObject = GameObject::Create("HUD");
        // The object stays inactive until the three button fields are filled, so it is switched on
        // with its buttons already in place.
        hudObject->SetActive(false);
        hudObject->AddComponent<DefaultHUD>();
        touch = hudObject->AddComponent<TouchActions>();
        for (auto* button : {&touch->btnTirar, &touch->btnActiva, &touch->btnCrouch}) {
            GameObject* b = GameObject::Create("Button");
            b->transform()->SetParent(hudObject->transform());
            *button = b->AddComponent<Button>();
        }
        hudObject->SetActive(true);
        GameObject::Create("Sounds")->AddComponent<SoundManager>();
        sofa = Dock("Sofa", 1.5f, [](InteractableDockScript& d) {
            d.interactionDistance = 3.0f;
            d.dockHintText = "Sit";
            d.unDockHintText = "Stand up";
        });
        // One listener body serves four events: each copy captures its own event pointer by value
        // and compares it with the sofa's members to pick the name it records.
        for (auto* e : {&sofa->DockStartedEvent, &sofa->DockFinishedEvent, &sofa->UnDockStartedEvent,
                        &sofa->UnDockFinishedEvent})
            e->AddListener([this, e] {
                events.push_back(e == &sofa->DockStartedEvent     ? "DockStarted"
                                 : e == &sofa->DockFinishedEvent  ? "DockFinished"
                                 : e == &sofa->UnDockStartedEvent ? "UnDockStarted"
                                                                  : "UnDockFinished");
            });
        Frame();
    }
    // Frames until the running dock move is over (at most 5 s).
    void FinishMove() {
        // A fatal assertion inside a helper returns from the helper alone, so after a timeout the
        // calling test carries on with its own checks.
        for (int i = 0; i < 300 && manager->dockingInProgress; ++i) Frame();
        ASSERT_FALSE(manager->dockingInProgress);
    }
    bool SofaCollidersOn() const { return sofa->GetComponent<BoxCollider>()->enabled(); }
    // Whether the throw, interact and crouch buttons are up.
    std::vector<bool> SeatedButtons() const {
        // The values come in the order throw, interact, crouch. activeSelf() reads each button's
        // own switch, which is the one that HideSeatedButtons() sets.
        std::vector<bool> up;
        for (const auto* button : {&touch->btnTirar, &touch->btnActiva, &touch->btnCrouch})
            up.push_back((*button)->gameObject()->activeSelf());
        return up;
    }
    // Puts the buttons in the state a dock leaves them in, without any dock taking place.
    void HideSeatedButtons() {
        for (const auto* button : {&touch->btnTirar, &touch->btnActiva, &touch->btnCrouch})
            (*button)->gameObject()->SetActive(false);
    }

    TouchActions* touch = nullptr;
    InteractableDockScript* sofa = nullptr;
    std::vector<std::string> events;
};

TEST_F(DockTest, MovesThePlayerInAndOutWithTheDockEvents) {
    // The constructor's frame has already made the sofa the current target. Without that the
    // Interact press would start no dock, so the test stops here if it fails.
    ASSERT_EQ(manager->currentInteractableObject, sofa->gameObject());
    EXPECT_EQ(hud().lookedAtDockHint, "Sit");
    touch->btnCrouch->gameObject()->SetActive(false);  // the level had it hidden
    Press("Interact");
    EXPECT_TRUE(manager->dockingInProgress);
    EXPECT_EQ(manager->currentDockActionType, ePlayerDockingState::DOCKING);
    EXPECT_EQ(manager->currentDock, sofa->gameObject());
    EXPECT_TRUE(sofa->occupied);
    EXPECT_FALSE(SofaCollidersOn());
    EXPECT_TRUE(cam->docking);
    EXPECT_THAT(SeatedButtons(), ::testing::Each(false));
    EXPECT_TRUE(hud().dockTransitionHappeningRightNow);
    FinishMove();
    EXPECT_NEAR(Vec::Distance(player->transform()->position(), sofa->DockTransform()->position()), 0.0f,
                1e-4f);
    EXPECT_THAT(events, ::testing::ElementsAre("DockStarted", "DockFinished"));
    EXPECT_TRUE(hud().dockedRightNow);
    EXPECT_EQ(hud().currentUndockHint, "Stand up");

    Press("Close");
    // These checks come before FinishMove() on purpose: the seat is free, its collider back and
    // the buttons shown as soon as standing up begins, not when it ends.
    EXPECT_EQ(manager->currentDockActionType, ePlayerDockingState::UNDOCKING);
    EXPECT_FALSE(sofa->occupied);
    EXPECT_TRUE(SofaCollidersOn());
    EXPECT_FALSE(cam->docked);
    EXPECT_THAT(SeatedButtons(), ::testing::Each(true)) << "the crouch button too";
    FinishMove();
    EXPECT_THAT(events,
                ::testing::ElementsAre("DockStarted", "DockFinished", "UnDockStarted", "UnDockFinished"));
    // Looked at after the move has ended, unlike the sofa's occupied flag, which was already down
    // while the player was still getting up.
    EXPECT_EQ(manager->currentDock, nullptr);
    EXPECT_FALSE(hud().dockedRightNow);
}

TEST_F(DockTest, TheStoreAndMenuButtonsWaitForTheMove) {
    velmoor_test::AddSimpleMenu();
    auto* key = Item("Key", -3.0f, eInventoryItems::KeyRed);
    // With the key in hand the store button has something to store, so an unchanged hand during
    // the move means the press was refused.
    Hold(key->gameObject());
    Frame();
    Press("Interact");
    ASSERT_TRUE(manager->dockingInProgress);
    Press("Put In Inventory");
    Press("Menu");
    // If the move had already ended, the two refusals below would prove nothing, hence the fatal
    // assertion.
    ASSERT_TRUE(manager->dockingInProgress) << "the presses fall inside the move";
    EXPECT_EQ(manager->currentHeldObject, key->gameObject());
    EXPECT_EQ(manager->currentInteractionState, eInteractionState::FREE);
    FinishMove();
    // The same two presses now succeed, which shows that the move held them back and not a fault
    // in the set-up.
    Press("Put In Inventory");
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    Press("Menu");
    EXPECT_EQ(manager->currentInteractionState, eInteractionState::IN_MENU);
}

TEST_F(DockTest, TheCloseButtonDuringTheMoveTurnsItRound) {
    Press("Interact");
    ASSERT_EQ(manager->currentDockActionType, ePlayerDockingState::DOCKING);
    Press("Close");
    EXPECT_EQ(manager->currentDockActionType, ePlayerDockingState::UNDOCKING);
    FinishMove();
    // DockFinished is absent: a move turned round halfway never reports that the player sat down,
    // so listeners cannot count on a finish for each start.
    EXPECT_THAT(events, ::testing::ElementsAre("DockStarted", "UnDockStarted", "UnDockFinished"));
    EXPECT_EQ(manager->currentDock, nullptr);
}

// Whether docking hides the player depends on the enemy director at that moment.
struct HidingRow {
    const char* name;
    int director;  // -1: none; else its mePuedoEsconde
    // Expected on the player once the dock move is over.
    int layerWhileDocked;
    // Whether docking itself starts the heartbeat; when false, the test starts the sound by hand
    // beforehand.
    bool heartbeat;
};

class Hiding : public DockTest, public ::testing::WithParamInterface<HidingRow> {};

TEST_P(Hiding, SwitchesLayerAndHeartbeatOnlyWhenAllowed) {
    const HidingRow& row = GetParam();
    // A row with -1 creates no director at all; 1 leaves hiding allowed and 0 forbids it.
    if (row.director >= 0) {
        auto* director = GameObject::Create("Director")->AddComponent<GestorIA>();
        Frames(1);  // its first frame allows hiding
        // Has to come after that first frame, which would otherwise overwrite the 0 of the "Seen"
        // row with permission to hide.
        director->mePuedoEsconde = row.director == 1;
    }
    if (!row.heartbeat)
        SoundManager::Instance()->SoundSonido("Heartbeat");  // whatever was playing stops on leaving
    // Cleared after the hand-started heartbeat, so Plays() counts just what docking starts: 1 when
    // hiding is allowed, 0 otherwise.
    record->Clear();
    Press("Interact");
    FinishMove();
    EXPECT_EQ(player->layer(), row.layerWhileDocked);
    EXPECT_EQ(Plays("Heartbeat"), row.heartbeat ? 1 : 0);
    EXPECT_TRUE(Audio::IsSoundPlaying("Heartbeat"));
    manager->unDockMuerto();  // the stand-up button
    // No FinishMove() in between: the sound stops and the layer returns within the call, not at
    // the end of the move out.
    EXPECT_FALSE(Audio::IsSoundPlaying("Heartbeat"));
    EXPECT_EQ(player->layer(), InteractionManagerScript::kPlayerVisibleLayer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Hiding,
    ::testing::Values(HidingRow{"Allowed", 1, InteractionManagerScript::kPlayerHiddenLayer, true},
                      HidingRow{"Seen", 0, InteractionManagerScript::kPlayerVisibleLayer, false},
                      HidingRow{"NoDirector", -1, InteractionManagerScript::kPlayerVisibleLayer, false}),
    [](const auto& row) { return std::string(row.param.name); });

// A dock missing its dock or focus point has nowhere to put the player: it refuses
// with its warning, and nothing of a dock happens.
struct IncompleteDockRow {
    const char* name;
    // False means the test takes that point away from the sofa before the press.
    bool dockPoint, focus;
};

class IncompleteDock : public DockTest, public ::testing::WithParamInterface<IncompleteDockRow> {};

TEST_P(IncompleteDock, RefusesAndLeavesThePlayerAsHeWas) {
    const IncompleteDockRow& row = GetParam();
    if (!row.dockPoint) sofa->myDockTransform.reset();
    if (!row.focus) sofa->myFocusTransform.reset();
    // Hiding is allowed here, so the unchanged layer and the missing heartbeat below come from the
    // refusal and not from the director.
    GameObject::Create("Director")->AddComponent<GestorIA>()->mePuedoEsconde = true;
    const Vec3 stood = player->transform()->position();
    // Emptied just before the press, so the warning found below was caused by it.
    log.Clear();
    Press("Interact");
    // Half a second of frames gives a move started by mistake time to shift the player, which the
    // distance check at the end would catch.
    Frames(30);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractableDockScript:: Object 'Sofa' does not have a dock transform or "
                             "focus transform defined. Docking here will not work!"));
    EXPECT_EQ(manager->currentDock, nullptr);
    EXPECT_FALSE(manager->dockingInProgress);
    EXPECT_FALSE(sofa->occupied);
    EXPECT_TRUE(SofaCollidersOn());
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(SeatedButtons(), ::testing::Each(true));
    EXPECT_EQ(player->layer(), InteractionManagerScript::kPlayerVisibleLayer);
    EXPECT_EQ(Plays("Heartbeat"), 0);
    EXPECT_TRUE(control->movementEnabled);
    EXPECT_FALSE(control->playerDocked);
    EXPECT_FALSE(cam->docking);
    EXPECT_LT(Vec::Distance(player->transform()->position(), stood), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, IncompleteDock,
                         ::testing::Values(IncompleteDockRow{"NoDockPoint", false, true},
                                           IncompleteDockRow{"NoFocus", true, false},
                                           IncompleteDockRow{"Neither", false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Back to the main menu in the middle of a dock move: the move ends, so the
// manager does not wait on it for good.
TEST_F(DockTest, AReturnToTheMainMenuEndsADockMove) {
    Press("Interact");
    // The player's control and the manager each keep a flag for the move. Both have to drop, since
    // the manager would otherwise go on refusing the buttons that wait for the move.
    ASSERT_TRUE(control->dockInProgress());
    manager->resetPlayerOnReturnToMainMenu();
    Frames(2);
    EXPECT_FALSE(control->dockInProgress());
    EXPECT_FALSE(manager->dockingInProgress);
}

TEST_F(DockTest, UndockingWithNoDockOnlyReleasesThePlayer) {
    // The buttons start out visible, so they are hidden first; finding them shown afterwards
    // proves that UnDockPlayer() brought them back even with no dock.
    HideSeatedButtons();
    manager->UnDockPlayer(false);
    EXPECT_FALSE(manager->dockingInProgress);
    EXPECT_THAT(SeatedButtons(), ::testing::Each(true));
    EXPECT_TRUE(control->movementEnabled);
    EXPECT_TRUE(events.empty());
}

TEST_F(DockTest, AMoveOfNoKnownKindIsReported) {
    // Restoring gives the manager a dock without running a move, so no docking or undocking is
    // under way when the flag is raised by hand below.
    manager->restoreCurrentDockFromSavedGame(sofa->gameObject());
    EXPECT_EQ(manager->getCurrentDockForSaveGame(), sofa->gameObject());
    manager->dockingInProgress = true;  // as a save restored mid-move would leave it
    // The player's control has no move running, so this frame treats the flagged move as finished,
    // finds neither kind and logs the warning.
    Frame();
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "QelInteractionManagerScript:: Dock action finished, but was not dock or undock, which "
                     "makes no sense. Did you start a dock using alternate functions?"));
}

}  // namespace
