// The manager's registration and set-up, the three interaction states and what
// moves between them: the menu, cutscenes and suspension.
#include "InteractionWorld.h"
#include "game_flow/StoredKeys.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "player/ControlPlayer.h"
#include "support/SimpleMenu.h"
#include "ui/DefaultHUD.h"

#include <gmock/gmock.h>

#include <limits>

using namespace platform;
using namespace orvane;
using State = orvane::eInteractionState;

namespace {

// Follows the interaction manager through its three states, FREE, IN_MENU and SUSPENDED, and
// checks what each change does to the time scale, the player's movement and the frozen flag.
// Changes are caused by button presses and by direct calls to the manager, as menus and cutscenes
// would make them. StatesTest works in the full interaction world, to which a test adds a menu
// when it needs one. LonelyManager starts from a bare engine instead, to show that each missing
// partner is logged and that the manager still works without it.
class StatesTest : public velmoor_test::InteractionWorld {
protected:
    OrvSimpleMenu* AddMenu() { return velmoor_test::AddSimpleMenu(); }
};

TEST_F(StatesTest, ASecondManagerRemovesItselfAndTheFirstStays) {
    Ref<GameObject> second = GameObject::Create("SecondCore");
    second->AddComponent<InteractionManagerScript>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             ":: Duplicate instance of QelInteractionManager, deleting second one."));
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(InteractionManagerScript::Instance(), manager);
}

TEST_F(StatesTest, TheMenuButtonOpensAndClosesTheMenu) {
    OrvSimpleMenu* menu = AddMenu();
    Press("Menu");
    EXPECT_EQ(manager->currentInteractionState, State::IN_MENU);
    EXPECT_TRUE(menu->menuActive);
    // Opening the menu stops time and takes movement from the player. Closing has to undo both,
    // which is why the same pair is checked again after the second press.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(control->movementEnabled);
    Press("Menu");
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
    EXPECT_FALSE(menu->menuActive);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(control->movementEnabled);
}

TEST_F(StatesTest, WithoutAMenuTheMenuOperationsDoNothing) {
    Press("Menu");
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The state is forced, since nothing can open a menu that is not there. Closing then leaves it
    // untouched, so closeMenu is no way out of IN_MENU without a menu.
    manager->setInteractionState(State::IN_MENU);
    manager->closeMenu();
    EXPECT_EQ(manager->currentInteractionState, State::IN_MENU);
}

TEST_F(StatesTest, AMenuOpenedDuringACutsceneClosesIntoFreePlay) {
    AddMenu();
    manager->BeginCutscene(false);
    ASSERT_EQ(manager->currentInteractionState, State::SUSPENDED);
    manager->openMenu();  // the touch menu button
    EXPECT_EQ(manager->currentInteractionState, State::IN_MENU);
    Press("Menu");
    // The state from before the menu is not remembered: closing leads to FREE even though the
    // cutscene was never ended.
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
}

TEST_F(StatesTest, SuspendedReadsNoButtonButStillRefreshesTheRecord) {
    auto* vase = Make<InteractablePickupScript>("Vase", 1.0f);
    GameObject* cup = Thing("Cup", -3.0f);
    auto* cupPickup = Wake<InteractablePickupScript>(cup);
    Hold(cup);
    // Passing true freezes the player as well as taking away movement.
    manager->BeginCutscene(true);
    EXPECT_FALSE(control->movementEnabled);
    EXPECT_TRUE(control->playerFrozen);
    // The cup is in the hand and the vase within reach, yet neither press may change what is held
    // or take the vase.
    Press("Interact");
    Press("Put In Inventory");
    EXPECT_EQ(manager->currentHeldObject, cup);
    EXPECT_FALSE(vase->pickedUp);
    // The text changes after suspension has begun, so it can reach the HUD's record only if the
    // record is still rewritten on each frame.
    cupPickup->interactionString = "Cup, changed";
    Frame();
    EXPECT_EQ(hud().heldObjectInteractionString, "Cup, changed");
}

TEST_F(StatesTest, OneEndUndoesAnyNumberOfBeginsAndResumeUnfreezes) {
    manager->BeginCutscene(false);
    manager->BeginCutscene(false);
    // Begins are not counted: two of them are undone by this single end, so nested cutscenes do
    // not keep each other going.
    manager->EndCutscene(false);
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
    EXPECT_TRUE(control->movementEnabled);
    EXPECT_FALSE(control->playerFrozen);
    manager->suspendPlayerAndInteraction();
    EXPECT_EQ(manager->currentInteractionState, State::SUSPENDED);
    EXPECT_TRUE(control->playerFrozen);
    manager->resumePlayerAndInteraction(true);
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
    EXPECT_FALSE(control->playerFrozen);
    // Time is stopped by hand and the state is set to SUSPENDED, so that both effects of the next
    // call show: it returns to FREE and starts time again.
    Time::SetTimeScale(0.0f);
    manager->setInteractionState(State::SUSPENDED);
    manager->SalidaMenu();
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StatesTest, TheLookSensitivityCopyAndItsDerivedPairs) {
    // The sensitivity is read from the stored key. With 2.0 stored, the starting pair becomes 2.0,
    // the zoomed pair 1.0 and the highlighted one 0.1, whatever number is passed to the call.
    StoredKeys::looksensitivity.Write(2.0f);
    manager->smoothMouseChange = true;
    manager->changeMouseSensitivityFromMenu(9.0f);  // the argument is not used
    EXPECT_EQ(manager->startingMouseSensitivity, Vec2(2.0f, 2.0f));
    EXPECT_EQ(manager->zoomedMouseSensitivity, Vec2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(manager->highlightedMouseSensitivity.x, 0.1f);
    EXPECT_FALSE(manager->smoothMouseChange);
}

TEST_F(StatesTest, DebugDataNamesWhatIsAimedAtAndHeld) {
    Make<InteractablePickupScript>("Vase", 1.0f);
    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup);
    Hold(cup);
    Frame();
    // The list runs in pairs of name and kind: the object aimed at, the put-back spot, the held
    // object. With no spot in view its name is empty, but its kind is still given.
    EXPECT_THAT(manager->FetchCurrentInteractionDebugData(),
                ::testing::ElementsAre("Vase", "PICKUP", "", "PUT_BACK", "Cup", "PICKUP"));
}

// The HUD draws from the manager's record, which dies with the manager: once the
// interaction core is gone the HUD must go back to its own record, not read freed
// memory.
TEST_F(StatesTest, TheHudLetsGoOfTheRecordWhenTheManagerGoes) {
    auto* hud = GameObject::Create("HUD")->AddComponent<DefaultHUD>();
    Make<InteractablePickupScript>("Vase", 1.0f);
    Frames(2);
    const OrvHUDData* managersRecord = manager->GetHUDData();
    // The HUD holds a pointer to the manager's own record, not a copy. That sharing is what makes
    // the manager's end dangerous to it.
    ASSERT_EQ(hud->myHUDData, managersRecord);
    ASSERT_EQ(hud->myHUDData->lookedAtType, eInteractionType::PICKUP);
    Destroy(core);
    Frames(2);
    ASSERT_EQ(InteractionManagerScript::Instance(), nullptr);
    // Only the address is compared. The record behind managersRecord died with the manager, so it
    // must not be read from here on.
    EXPECT_NE(hud->myHUDData, managersRecord);
    EXPECT_EQ(hud->myHUDData->lookedAtType, eInteractionType::NULL_TYPE);
}

// A manager on its own: every missing partner is reported and play goes on.
class LonelyManager : public velmoor_test::EngineTest {};

TEST_F(LonelyManager, ATossImpulseThatIsNoNumberIsReportedAndTheDefaultKept) {
    GameObject* core = GameObject::Create("Core");
    // The object is inactive while the component is added, so that waking waits for
    // SetActive(true) and finds the bad value already in place, as it would with a value loaded
    // from a scene.
    core->SetActive(false);
    auto* alone = core->AddComponent<InteractionManagerScript>();
    alone->tossImpulseFactor = std::numeric_limits<float>::quiet_NaN();
    core->SetActive(true);
    // No frame has run yet: the check belongs to waking, so the bad factor is replaced before
    // anything can be thrown with it.
    EXPECT_FLOAT_EQ(alone->tossImpulseFactor, 2.5f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "QelInteractionManagerScript:: 'Core' has tossImpulseFactor nan, which must be a "
                     "finite number; using 2.5."));
}

TEST_F(LonelyManager, ReportsEveryMissingPartner) {
    GameObject* core = GameObject::Create("LonelyCore");
    auto* alone = core->AddComponent<InteractionManagerScript>();
    alone->initialize();
    // A second run would log everything twice; the exact count of four errors below shows that it
    // does not.
    alone->initialize();  // runs once
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "QelInteractionManagerScript:: Object 'LonelyCore' has no "
                             "QelInventoryManagerScript attached to it. Add one beside the "
                             "interaction manager."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, ":: Cannot find instance of HUD!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, ":: Player could not be found!"));
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::Contains(::testing::HasSubstr("carries the tag \"Player\"")));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     ":: There is no Menu present in your scene. This will mean openMenu() and closeMenu() "
                     "won't function as expected but the game will still run."));
    // The four are the inventory, the HUD, the player and the "Player" tag. A missing menu is only
    // a warning, so it does not count here.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 4u);
    // The manager owns its record, so it can be asked for even when there is no HUD to draw it.
    ASSERT_NE(alone->GetHUDData(), nullptr);
    Frames(2);  // nothing to drive, nothing breaks
    alone->DoInteractAction();
    alone->openMenu();
    alone->UnDockPlayer(true);
    alone->BeginCutscene(false);
    // The state changes even though there is no player to stop.
    EXPECT_EQ(alone->currentInteractionState, State::SUSPENDED);

    // Storing with no inventory keeps the item in the hand.
    GameObject* battery = GameObject::Create("Battery");
    battery->AddComponent<Rigidbody>();
    auto* item = battery->AddComponent<InteractableInventoryItemScript>();
    // This flag sends the item straight to the inventory instead of the hand. With no inventory to
    // take it, the item has to end up held and active rather than vanish.
    item->directoInventario = true;
    alone->moveObjectToPlayersHand(battery);
    EXPECT_EQ(alone->currentHeldObject, battery);
    EXPECT_TRUE(battery->activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "QelInteractionManagerScript:: Cannot store 'Battery': no "
                             "inventory manager."));

    // An activatable that asks for no items from the inventory, and uses them up.
    GameObject* lever = GameObject::Create("Lever");
    auto* activatable = lever->AddComponent<OrvInteraccionActivar>();
    activatable->requiereObjetoInventario = true;
    activatable->requiredToBeInHand = eInventoryRequirementMode::IN_INVENTORY;
    // A requirement of zero items is met even with no inventory to ask, so the lever fires.
    // Removing the used items afterwards must then cope with the missing inventory too.
    activatable->requiredInventoryQuantity = 0;
    activatable->removeOnUse = true;
    alone->attemptActivation(lever);
    EXPECT_TRUE(activatable->eventHasFiredOnce);
}

}  // namespace
