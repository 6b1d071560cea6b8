// What the buttons do with what is aimed at and held: taking, swapping, throwing
// with the room check, putting back, dropping, activating with an item in the
// three modes, storing and taking out of the inventory.
#include "InteractionWorld.h"
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractableStaticScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace platform;
using namespace orvane;

namespace {

// Adds a menu and a game controller to the interaction world so that tests can read the hint the
// player would see, and holds the checks that several tests share.
class ActionsTest : public velmoor_test::InteractionWorld {
protected:
    // The hints go to the game controller's hint line on the level's overlay.
    ActionsTest() {
        // The menu is made before the controller gathers its references, since HintLine reads the
        // text through game->myMenu.
        TemplateRef{"MenuHud"}.Instantiate();
        game = GameObject::Create("GameController")->AddComponent<GameGestor>();
        game->CogeReferences();
    }
    std::string HintLine() const { return game->myMenu->pistas->text; }

    // This and Trigger look at the object itself, not its children, and need it to have a
    // Rigidbody and a BoxCollider; neither checks for a missing one.
    static bool Kinematic(const GameObject* go) { return go->GetComponent<Rigidbody>()->isKinematic; }
    static bool Trigger(const GameObject* go) { return go->GetComponent<BoxCollider>()->isTrigger; }
    int Layer(const char* name) const { return LayerMask::NameToLayer(name); }
    // A pickup with a second collider on a child part.
    InteractablePickupScript* TwoPartPickup(const std::string& name, float distance) {
        // The handle is attached before Wake, so both colliders are there when the pickup starts.
        GameObject* go = Thing(name, distance);
        GameObject* handle = GameObject::Create("Handle", go->transform());
        handle->AddComponent<BoxCollider>()->size = Vec3(0.05f);
        return Wake<InteractablePickupScript>(go);
    }
    // A stored item is not destroyed: it waits, inactive, under the inventory anchor, with a
    // kinematic body and trigger colliders so that it disturbs nothing when it is switched on
    // again.
    void ExpectStored(InteractableInventoryItemScript* item) {
        GameObject* go = item->gameObject();
        EXPECT_FALSE(go->activeSelf()) << go->name();
        EXPECT_EQ(go->transform()->parent(), inventoryAnchor) << go->name();
        EXPECT_TRUE(Kinematic(go)) << go->name();
        EXPECT_TRUE(Trigger(go)) << go->name();
        EXPECT_EQ(go->layer(), Layer("ExamineObjects")) << go->name();
    }

    // Let go at the player's position, but just outside his body, in front of him.
    void ExpectDroppedBesideThePlayer(const GameObject* go) const {
        const Vec3 at = go->transform()->position();
        const Vec3 stood = player->transform()->position();
        // The reach of the player's body is the controller's radius plus its skin. An object let
        // go inside that distance would overlap him once its collider is solid again.
        const float outside = rig->body->radius + rig->body->skinWidth;
        EXPECT_NEAR(at.y, stood.y, 1e-3f);
        // In front means along +z here, so this check only suits tests that have not turned the
        // view.
        EXPECT_GT(at.z - stood.z, outside) << "in front of him";
        EXPECT_LT(at.z - stood.z, outside + 0.2f);
        EXPECT_NEAR(at.x, stood.x, 1e-3f);
    }

    GameGestor* game = nullptr;
};

TEST_F(ActionsTest, InteractTakesAPickupIntoTheHand) {
    // Two colliders are needed to see that taking an object turns all of its colliders into
    // triggers but moves only the root to another layer.
    auto* vase = TwoPartPickup("Vase", 1.0f);
    int pickups = 0;
    vase->OnPickupEvent.AddListener([&] { ++pickups; });
    // A frame has to pass before the press, so that the look ray finds the vase and makes it the
    // current interactable.
    Frame();
    Press("Interact");
    GameObject* go = vase->gameObject();
    ASSERT_EQ(manager->currentHeldObject, go);
    // The vase is in the hand now, so it must no longer count as the thing aimed at.
    EXPECT_EQ(manager->currentInteractableObject, nullptr);
    EXPECT_TRUE(vase->pickedUp);
    EXPECT_EQ(pickups, 1);
    EXPECT_EQ(go->transform()->parent(), pickupAnchor);
    EXPECT_TRUE(Kinematic(go));
    EXPECT_TRUE(Trigger(go));
    EXPECT_TRUE(go->transform()->GetChild(0)->gameObject()->GetComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(go->layer(), Layer("ExamineObjects"));
    EXPECT_EQ(go->transform()->GetChild(0)->gameObject()->layer(), 0)
        << "only the object itself changes layer";
    // Turning the view moves the anchor; the held vase has to follow it instead of staying where
    // it was taken.
    Aim({5, 1.6f, 5});
    Frames(3);
    EXPECT_NEAR(Vec::Distance(go->transform()->position(), pickupAnchor->position()), 0.0f, 1e-4f);
    EXPECT_EQ(hud().heldType, eInteractionType::PICKUP);
}

TEST_F(ActionsTest, AnItemThatGoesStraightToTheInventoryLeavesTheHandEmpty) {
    // The lambda sets the fields before the script starts, so it starts up with these values
    // already in place.
    auto* battery = Make<InteractableInventoryItemScript>("Battery", 1.0f, [](auto& i) {
        i.inventoryItemType = eInventoryItems::TINTA;
        i.directoInventario = true;
    });
    Frame();
    Press("Interact");
    // The one press both takes the item and stores it, so the hand is already empty again when the
    // press is over.
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::TINTA), 1);
    ExpectStored(battery);
}

TEST_F(ActionsTest, AnItemThatMayNotBeTakenNowStaysPut) {
    auto* key = Item("Key", 1.0f, eInventoryItems::KeyRed);
    // Starts the pause during which Interact refuses the item.
    key->restarPickup();
    Frame();
    Press("Interact");
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    Frames(90);  // 1.5 s later it may be taken again
    EXPECT_TRUE(key->pickupPermitted);
    // The key never moved, so it is still aimed at, and the same press that failed before now
    // works.
    Press("Interact");
    EXPECT_EQ(manager->currentHeldObject, key->gameObject());
}

// The pause is 1.5 s of game time whatever happens to the item meanwhile: stored
// (inactive) before it ends, it may still be taken once it comes out again.
TEST_F(ActionsTest, AnItemStoredWhileItMayNotBeTakenMayBeTakenLater) {
    auto* key = Item("Key", 1.0f, eInventoryItems::KeyRed);
    key->restarPickup();
    Frame();
    Press("Put In Inventory");  // the button does not ask
    ExpectStored(key);
    // At 60 frames a second this is 2 s, so the pause runs out while the key is inactive. A timer
    // that stopped along with its object would leave pickupPermitted false.
    Frames(120);
    inventory->dropItemFromInventory(InventoryManagerScript::IdentityOf(key));
    EXPECT_TRUE(key->pickupPermitted);
}

TEST_F(ActionsTest, InteractWhileHoldingAPickupSwapsItForTheOneAimedAt) {
    // A negative distance puts the cup behind the player, out of the look ray's way, so only the
    // vase can be aimed at. Other tests here place what they hold or store in the same manner.
    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup);
    Hold(cup);
    auto* vase = Make<InteractablePickupScript>("Vase", 1.0f);
    Frame();
    Press("Interact");
    EXPECT_EQ(manager->currentHeldObject, vase->gameObject());
    EXPECT_EQ(cup->transform()->parent(), nullptr);
    // A swap lets the old object down beside the player; it does not throw it.
    ExpectDroppedBesideThePlayer(cup);
    EXPECT_FALSE(Kinematic(cup));
    EXPECT_FALSE(Trigger(cup));
    // The layer goes back to the one for loose pickups, and the colliders are solid again.
    EXPECT_EQ(cup->layer(), Layer("PickupObjects"));
}

// Interact never lets go of a held object by itself: with nothing in view the cup stays on its
// anchor.
TEST_F(ActionsTest, InteractWhileHoldingAndAimingAtNothingDoesNothing) {
    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup);
    Hold(cup);
    Press("Interact");
    EXPECT_EQ(manager->currentHeldObject, cup);
    EXPECT_EQ(cup->transform()->parent(), pickupAnchor);
}

// The room check before a throw: what lies within 0.6 m along the view's centre.
struct RoomRow {
    const char* name;
    int wallLayer;       // -1: no wall
    float wallDistance;  // from where the look ray starts
    bool thrown;
};

class RoomCheck : public ActionsTest, public ::testing::WithParamInterface<RoomRow> {};

TEST_P(RoomCheck, RefusesAThrowIntoAWallOnLayer0Or17) {
    const RoomRow& row = GetParam();
    // The look ray starts at the near plane, so that distance is added to the row's own. A wall
    // given at 0.55 is then 0.55 m along the ray, wherever the near plane lies.
    if (row.wallLayer >= 0) Wall(nearPlane + row.wallDistance, row.wallLayer);
    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup);
    Hold(cup);
    Frame();
    manager->Depositar();  // the touch drop button
    EXPECT_EQ(manager->currentHeldObject == nullptr, row.thrown);
    // A refusal shows the hint and a throw that goes ahead leaves the line empty, so a hint shown
    // by mistake fails the test too.
    EXPECT_EQ(HintLine(), row.thrown ? "" : Localization::Translate("nolaunch"));
}

// 0.55 and 0.65 lie on either side of the 0.6 m limit. The wall on layer 12 is as close as the
// refusing ones, so only its layer can be the reason it does not count.
INSTANTIATE_TEST_SUITE_P(Table, RoomCheck,
                         ::testing::Values(RoomRow{"NoWall", -1, 0, true},
                                           RoomRow{"DefaultLayerClose", 0, 0.55f, false},
                                           RoomRow{"WallsLayerClose", 17, 0.55f, false},
                                           RoomRow{"OtherLayerClose", 12, 0.55f, true},
                                           RoomRow{"WallsLayerBeyondTheCheck", 17, 0.65f, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ActionsTest, AThrowLaunchesTheObjectForwardAndFiresItsDropEvent) {
    auto* vase = TwoPartPickup("Vase", -3.0f);
    int drops = 0, putbacks = 0;
    vase->OnDropEvent.AddListener([&] { ++drops; });
    vase->OnPutBackEvent.AddListener([&] { ++putbacks; });
    Hold(vase->gameObject());
    // Hold bypasses the Interact button, so the flag is set by hand; otherwise finding it false
    // after the throw would prove nothing.
    vase->pickedUp = true;
    Frame();
    manager->Depositar();
    GameObject* go = vase->gameObject();
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_FALSE(Kinematic(go));
    EXPECT_FALSE(Trigger(go));
    // Letting go moves the child part to the pickup layer as well, whereas taking the object
    // changes only the root.
    EXPECT_EQ(go->transform()->GetChild(0)->gameObject()->layer(), Layer("PickupObjects"));
    EXPECT_EQ(go->layer(), Layer("PickupObjects"));
    EXPECT_EQ(drops, 1);
    // A throw and a return to the spot are separate events, and listeners to one must not hear the
    // other.
    EXPECT_EQ(putbacks, 0);
    EXPECT_FALSE(vase->pickedUp);
    // A single short step applies the impulse and leaves gravity and contacts hardly any time to
    // change the forward speed.
    Frames(1, 0.02);
    // 2.5 x tossStrength 1 of impulse on a 1 kg body.
    EXPECT_NEAR(go->GetComponent<Rigidbody>()->velocity().z, 2.5f, 0.05f);
}

// A carried item that leaves the level (the floor's extent here) or sinks below its
// floor, as one that passed through a wall or the floor would, comes back to where
// it was let go, and lands there.
struct LostRow {
    const char* name;
    float tossStrength;
    bool sunk;  // put below the floor just after the throw
};

class LostItems : public ActionsTest, public ::testing::WithParamInterface<LostRow> {};

TEST_P(LostItems, ComeBackToWhereTheyWereLetGo) {
    const LostRow& row = GetParam();
    auto* key = Item("Key", -3.0f, eInventoryItems::KeyRed);
    key->tossStrength = row.tossStrength;
    Hold(key->gameObject());
    Frame();
    manager->Depositar();
    ASSERT_EQ(manager->currentHeldObject, nullptr);
    // Read straight after the throw with no frame in between, so this is the point of release and
    // not a point along the flight.
    const Vec3 from = key->transform()->position();
    // The throw is under way for two frames before the item is moved, so it is lost in mid-flight.
    Frames(2);
    // Only the height changes; x and z stay over the floor, so it is the sinking alone that makes
    // the item count as lost.
    if (row.sunk) key->transform()->SetPosition({from.x, -3.0f, from.z});
    // Three seconds leave time to fly off, come back and fall to rest.
    Frames(180);
    // Exactly one message means the item came back once and stayed. If it kept its speed on
    // returning, it could fly out again and be reported again.
    EXPECT_EQ(log.Count("QelInteractableInventoryItemScript:: 'Key' left the level; it is back where it was "
                        "let go."),
              1);
    const Vec3 at = key->transform()->position();
    // The item may slide or roll a little after it lands, so less than a metre to the side is
    // allowed.
    EXPECT_LT(std::hypot(at.x - from.x, at.z - from.z), 1.0f);
    EXPECT_NEAR(at.y, 0.1f, 0.05f) << "on the floor";
}

// Strength 40 gives 2.5 x 40 = 100 of impulse, enough to leave the floor's extent sideways. The
// other row throws with strength 1 and is lost only because the test puts it at height -3.
INSTANTIATE_TEST_SUITE_P(Table, LostItems,
                         ::testing::Values(LostRow{"ThrownFarOff", 40.0f, false},
                                           LostRow{"SunkThroughTheFloor", 1.0f, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// A throw number that is none (from a bad scene) is reported and the default kept:
// the throw flies as a default one would, and the body stays in the world.
struct TossValueRow {
    const char* name;
    // The field's name as the warning spells it, which also decides the default the message must
    // give.
    const char* field;
    std::function<void(InteractablePickupScript&)> give;
};

class BadTossValues : public ActionsTest, public ::testing::WithParamInterface<TossValueRow> {};

TEST_P(BadTossValues, AreReportedAndTheDefaultKept) {
    const TossValueRow& row = GetParam();
    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup, row.give);
    // The last dot ends the sentence and is not part of the number: the default is 1 for the
    // strength and 0.1 for either offset.
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ::testing::Contains("QelInteractablePickupScript:: 'Cup' has " + std::string(row.field) +
                                    " nan, which must be a finite number; using " +
                                    (std::string(row.field) == "tossStrength" ? "1." : "0.1.")));
    Hold(cup);
    Frame();
    manager->Depositar();
    Frames(1, 0.02);
    // The same speed as a throw with strength 1. A NaN speed fails here too, since no comparison
    // with NaN is true.
    EXPECT_NEAR(cup->GetComponent<Rigidbody>()->velocity().z, 2.5f, 0.05f);
}

// A constant at namespace scope can be used in the rows' lambdas without a capture.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
INSTANTIATE_TEST_SUITE_P(
    Table, BadTossValues,
    ::testing::Values(TossValueRow{"Strength", "tossStrength", [](auto& p) { p.tossStrength = kNaN; }},
                      TossValueRow{"OffsetUp", "tossOffsetUp", [](auto& p) { p.tossOffsetUp = kNaN; }},
                      TossValueRow{"OffsetForward", "tossOffsetForward",
                                   [](auto& p) { p.tossOffsetForward = kNaN; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ActionsTest, PuttingBackPlacesTheObjectOnItsSpotAndKeepsItsCollidersTriggers) {
    // With autoGeneratePutBackObject the script makes its own spot, named after the object: Vase
    // gives VasePutBackObject. With esKinematic false the body must be free to move again once it
    // is back.
    auto* vase = Make<InteractablePickupScript>("Vase", 1.0f, [](auto& p) {
        p.autoGeneratePutBackObject = true;
        p.esKinematic = false;
    });
    GameObject* go = vase->gameObject();
    // The vase is turned after its spot was made, so the spot is turned by the same 30 degrees
    // further down. At 0 degrees a rotation that was never restored would go unnoticed.
    go->transform()->SetEulerAngles({0, 30, 0});
    int putbacks = 0;
    vase->OnPutBackEvent.AddListener([&] { ++putbacks; });
    GameObject* spot = GameObject::Find("VasePutBackObject");
    spot->transform()->SetEulerAngles({0, 30, 0});
    Frame();
    Press("Interact");
    ASSERT_EQ(manager->currentHeldObject, go);
    // The vase has to be in the hand before its spot can become the current put-back object, and
    // the look ray needs a frame to find it.
    Frame();
    ASSERT_EQ(manager->currentPutbackObject, spot);
    // The same button puts the object back, because a matching spot is now aimed at.
    Press("Interact");
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    EXPECT_EQ(manager->currentPutbackObject, nullptr);
    EXPECT_EQ(putbacks, 1);
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_NEAR(Vec::Distance(go->transform()->position(), spot->transform()->position()), 0.0f, 0.01f);
    EXPECT_NEAR(Rotation::Angle(go->transform()->rotation(), spot->transform()->rotation()), 0.0f, 0.5f);
    EXPECT_FALSE(Kinematic(go));
    // Here a returned object differs from a thrown or swapped one, whose colliders become solid
    // again.
    EXPECT_TRUE(Trigger(go));
    EXPECT_EQ(go->layer(), Layer("PickupObjects"));
}

TEST_F(ActionsTest, DroppingAndReleasing) {
    GameObject* cup = Thing("Cup", -3.0f);
    // The flag changes one thing about a drop: the body is set free as usual, but the colliders
    // stay triggers.
    auto* pickup = Wake<InteractablePickupScript>(cup, [](auto& p) { p.imPatito = true; });
    Hold(cup);
    manager->DropMuerto();
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    ExpectDroppedBesideThePlayer(cup);
    EXPECT_TRUE(Trigger(cup)) << "a patito keeps its trigger colliders";
    EXPECT_FALSE(Kinematic(cup));

    Hold(cup);
    // Set by hand because Hold does not go through the pickup, so that the check below sees a real
    // change.
    pickup->pickedUp = true;
    // This only makes the manager forget the object: the hand is empty, but the cup keeps its
    // parent, and moving it on is left to whoever called.
    manager->LanzandoPiedra();
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    EXPECT_EQ(cup->transform()->parent(), pickupAnchor) << "released where it is";
    EXPECT_FALSE(pickup->pickedUp);
    manager->DropHeldObject();  // nothing held: nothing happens
}

// Activation with an item requirement, through the interact button.
struct ActivationRow {
    const char* name;
    eInventoryRequirementMode mode;
    bool removeOnUse;
    int quantity;  // requiredInventoryQuantity
    // The key in the hand and the stored ones are set apart because the inventory's count does not
    // include the hand.
    bool keyInHand;
    int keysStored;
    bool activated;
    bool keyInHandAfter;
    int storedAfter;
    // Tells whether the key is used up before or after the listeners run, which matters to a
    // listener that looks at the hand.
    bool keyInHandDuringEvent;  // when activated
};

class ActivationModes : public ActionsTest, public ::testing::WithParamInterface<ActivationRow> {};

TEST_P(ActivationModes, FollowTheirRules) {
    const ActivationRow& row = GetParam();
    auto* door = Make<OrvInteraccionActivar>("Door", 1.0f, [&](OrvInteraccionActivar& a) {
        a.requiereObjetoInventario = true;
        a.requiredItemType = eInventoryItems::KeyRed;
        a.requiredToBeInHand = row.mode;
        a.requiredInventoryQuantity = row.quantity;
        a.removeOnUse = row.removeOnUse;
        a.eventFireType = GenericEvent::eEventFireType::EVERYTIME;
        // On a refusal this text replaces the interaction string, and that is how the test tells a
        // refusal from a press that did nothing.
        a.failedInteractionString = "Locked";
    });
    int opened = 0;
    bool heldDuringEvent = false;
    // The hand is looked at inside the listener, since after the press it can no longer be told
    // when the key went.
    door->ActivationEvent.AddListener([&] {
        ++opened;
        heldDuringEvent = manager->currentHeldObject != nullptr;
    });
    if (row.keyInHand) Hold(Item("Key", -3.0f, eInventoryItems::KeyRed)->gameObject());
    // Each key gets a name of its own and lies behind the player, so that none of them can be
    // aimed at in place of the door.
    for (int i = 0; i < row.keysStored; ++i)
        Store(Item("Key (" + std::to_string(i) + ")", -4.0f, eInventoryItems::KeyRed));
    Frame();
    // Stops here if the door is not in view; otherwise the rows that expect a refusal could pass
    // without the door being tried at all.
    ASSERT_EQ(manager->currentInteractableObject, door->gameObject());
    Press("Interact");
    EXPECT_EQ(opened, row.activated ? 1 : 0);
    EXPECT_EQ(door->interactionString == "Locked", !row.activated);
    EXPECT_EQ(manager->currentHeldObject != nullptr, row.keyInHandAfter);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), row.storedAfter);
    // The value was only recorded if the event fired, so the refused rows skip it.
    if (row.activated) {
        EXPECT_EQ(heldDuringEvent, row.keyInHandDuringEvent);
    }
}

using Mode = eInventoryRequirementMode;
// IN_HAND uses the key up after the event, IN_HAND_OR_INVENTORY before it. When two are required,
// one key in the hand is enough, but one in the inventory is not. IN_INVENTORY looks at stored
// keys only, so a key in the hand neither helps nor is used up.
INSTANTIATE_TEST_SUITE_P(
    Table, ActivationModes,
    ::testing::Values(
        ActivationRow{"InHandUsedUpAfterTheEvent", Mode::IN_HAND, true, 1, true, 0, true, false, 0, true},
        ActivationRow{"InHandKept", Mode::IN_HAND, false, 1, true, 0, true, true, 0, true},
        ActivationRow{"InHandNotInTheHand", Mode::IN_HAND, true, 1, false, 1, false, false, 1, false},
        ActivationRow{"EitherFromTheHandGoneBeforeTheEvent", Mode::IN_HAND_OR_INVENTORY, true, 1, true, 0,
                      true, false, 0, false},
        ActivationRow{"EitherOneInHandIsEnoughForTwo", Mode::IN_HAND_OR_INVENTORY, true, 2, true, 0, true,
                      false, 0, false},
        ActivationRow{"EitherTwoStoredUsedUp", Mode::IN_HAND_OR_INVENTORY, true, 2, false, 2, true, false, 0,
                      false},
        ActivationRow{"EitherOneStoredOfTwo", Mode::IN_HAND_OR_INVENTORY, true, 2, false, 1, false, false, 1,
                      false},
        ActivationRow{"InventoryIgnoresTheHand", Mode::IN_INVENTORY, false, 1, true, 0, false, true, 0,
                      false},
        ActivationRow{"InventoryUsedUp", Mode::IN_INVENTORY, true, 1, false, 1, true, false, 0, false},
        ActivationRow{"InventoryKept", Mode::IN_INVENTORY, false, 1, false, 1, true, false, 1, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ActionsTest, TheWrongKeyInTheHandFails) {
    auto* door = Make<OrvInteraccionActivar>("Door", 1.0f, [](OrvInteraccionActivar& a) {
        a.requiereObjetoInventario = true;
        a.requiredItemType = eInventoryItems::KeyRed;
        a.requiredToBeInHand = Mode::IN_HAND;
    });
    int failures = 0;
    door->ActivationFailureEvent.AddListener([&] { ++failures; });
    // A key is in the hand but of another type: the type is compared, and holding just any item is
    // not enough.
    Hold(Item("Key", -3.0f, eInventoryItems::KeyMaze)->gameObject());
    Frame();
    Press("Interact");
    EXPECT_EQ(failures, 1);
}

TEST_F(ActionsTest, SwitchingAToggleOffCanNeedTheItemToo) {
    // requiereObjetoInventario is left alone here, so the requirement applies to switching off
    // only.
    auto* lever = Make<OrvInteraccionActivar>("Lever", 1.0f, [](OrvInteraccionActivar& a) {
        a.eventFireType = GenericEvent::eEventFireType::TOGGLE;
        a.toggleOffRequiresInventory = true;
        a.requiredItemType = eInventoryItems::Screew;
        a.requiredToBeInHand = Mode::IN_INVENTORY;
    });
    Frame();
    Press("Interact");
    EXPECT_TRUE(lever->toggleOn) << "switching on needs nothing";
    Press("Interact");
    EXPECT_TRUE(lever->toggleOn) << "switching off needs the screw";
    // The screw is stored and not held, because the lever asks for IN_INVENTORY.
    Store(Item("Screw", -3.0f, eInventoryItems::Screew));
    Press("Interact");
    EXPECT_FALSE(lever->toggleOn);
}

TEST_F(ActionsTest, UnsupportedKindsAreReported) {
    auto* odd = Make<InteractableStaticScript>("Odd", 1.0f);
    // The type is changed on a working script to one that no branch handles. The four calls below
    // each reach a different fallback and its own warning.
    odd->interactionType = eInteractionType::DROP;
    manager->attemptActivation(odd->gameObject());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractionManagerScript.attemptActivation():: Given non-Activate "
                             "type object called 'Odd'. No activation will take place."));
    // attemptActivation was given the object directly, but DoInteractAction works on what is aimed
    // at, so the look ray needs this frame.
    Frame();
    manager->DoInteractAction();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractionManagerScript:: Unhandled eInteractionType 'DROP'. No "
                             "case exists to manage this (Which might be just fine, depending)."));
    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup);
    // With something in the hand the manager takes another path, so the same object now brings a
    // different message.
    Hold(cup);
    manager->DoInteractAction();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractionManagerScript:: Unhandled eInteractionType 'DROP' for "
                             "object that allows interaction when object being held. No case "
                             "exists to manage this."));
    // The last of the paths: the hand is full and the object does not allow interaction meanwhile.
    odd->canInteractWithWhileHoldingObject = false;
    manager->DoInteractAction();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractionManagerScript:: Unhandled eInteractionType 'DROP' for "
                             "object that DOES NOT allow interaction when object being held. No "
                             "case exists to manage this."));
    // None of the unhandled cases may cost the player what he holds.
    EXPECT_EQ(manager->currentHeldObject, cup);
}

// The put-in-inventory button.
TEST_F(ActionsTest, StoringAnItemAimedAtKeepsWhatIsInTheHand) {
    auto* key = Item("Key", 1.0f, eInventoryItems::KeyRed);
    key->pickupPermitted = false;  // not asked by the button
    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup);
    Hold(cup);
    Frame();
    // The item aimed at goes first, and since the cup cannot be stored, the button has no effect
    // on the hand.
    Press("Put In Inventory");
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    ExpectStored(key);
    EXPECT_EQ(manager->currentHeldObject, cup);
    // The stored key is no longer in the world, so nothing may still point at it as the thing
    // aimed at.
    EXPECT_EQ(manager->currentInteractableObject, nullptr);
    Press("Put In Inventory");  // a plain pickup in the hand, nothing aimed at: nothing
    EXPECT_EQ(manager->currentHeldObject, cup);
}

TEST_F(ActionsTest, StoringTheItemInTheHandEmptiesIt) {
    auto* key = Item("Key", -3.0f, eInventoryItems::KeyRed);
    Hold(key->gameObject());
    // A sign cannot be stored, so the button falls through to the item in the hand.
    Make<InteractableStaticScript>("Sign", 1.0f);  // aiming at something else still stores the held item
    Frame();
    Press("Put In Inventory");
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    ExpectStored(key);
}

TEST_F(ActionsTest, AFurtherObjectOfAStoredStackableTypeOnlyRaisesTheCount) {
    auto* first = Item("Battery", -3.0f, eInventoryItems::TINTA, true);
    // A Ref and not a plain pointer, because this object is destroyed when it is stored: the Ref
    // then tests false, where a plain pointer would be left dangling.
    Ref<GameObject> second = Item("Battery (1)", -3.0f, eInventoryItems::TINTA, true)->gameObject();
    Store(first);
    Store(second->GetComponent<InteractableInventoryItemScript>());
    // The frame gives the destruction time to take effect before the Ref is checked.
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::TINTA), 2);
    // Two batteries share one entry: the first object stays as the stored one and stands for both.
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
}

// Taking items out of the inventory.
TEST_F(ActionsTest, HoldingAStoredItemPutsAHeldItemBack) {
    auto* key = Item("Key", -3.0f, eInventoryItems::KeyRed);
    auto* screw = Item("Screw", -3.0f, eInventoryItems::Screew);
    Store(key);
    // The screw is an inventory item, so it can make way by being stored; a plain pickup would
    // have to be thrown instead.
    Hold(screw->gameObject());
    EXPECT_EQ(inventory->holdItemFromInventory(InventoryManagerScript::IdentityOf(key)), 0);
    EXPECT_EQ(manager->currentHeldObject, key->gameObject());
    // Taking the key out has to switch its object on again, since storing had made it inactive.
    EXPECT_TRUE(key->gameObject()->activeSelf());
    EXPECT_EQ(key->transform()->parent(), pickupAnchor);
    ExpectStored(screw);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::Screew), 1);
}

// A saved game hands the player what he held: what is in his hand already goes into
// the inventory when it can, else to the floor, and is never left in between.
struct LoadRow {
    const char* name;
    bool heldIsAnItem;
};

class LoadedIntoTheHand : public ActionsTest, public ::testing::WithParamInterface<LoadRow> {};

TEST_P(LoadedIntoTheHand, PutsAwayWhatWasHeld) {
    GameObject* before = Thing("Before", -3.0f);
    if (GetParam().heldIsAnItem)
        Wake<InteractableInventoryItemScript>(before,
                                              [](auto& i) { i.inventoryItemType = eInventoryItems::Screew; });
    else
        Wake<InteractablePickupScript>(before);
    Hold(before);
    auto* saved = Item("Saved", -4.0f, eInventoryItems::KeyRed);
    // Called on the manager directly, as the saved item comes into the hand without ever having
    // been in the inventory.
    manager->holdObjectFromGameLoad(saved);
    EXPECT_EQ(manager->currentHeldObject, saved->gameObject());
    EXPECT_EQ(saved->transform()->parent(), pickupAnchor);
    // Whichever way the old object goes, it must end up whole: stored with all the marks of a
    // stored item, or loose in the world with a free body and solid colliders.
    if (GetParam().heldIsAnItem) {
        ExpectStored(before->GetComponent<InteractableInventoryItemScript>());
        EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::Screew), 1);
    } else {
        EXPECT_EQ(before->transform()->parent(), nullptr) << "dropped in the world";
        EXPECT_FALSE(Kinematic(before));
        EXPECT_FALSE(Trigger(before));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LoadedIntoTheHand,
                         ::testing::Values(LoadRow{"AnItemIsStored", true},
                                           LoadRow{"APickupIsDropped", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A hand holding a kind that cannot be swapped out refuses the stored item, which
// goes back into the inventory rather than be lost.
TEST_F(ActionsTest, AnItemTakenOutIntoAnUnsupportedHandGoesBackToTheInventory) {
    auto* key = Item("Key", -3.0f, eInventoryItems::KeyRed);
    Store(key);
    GameObject* sign = Thing("Sign", -3.0f);
    Wake<InteractableStaticScript>(sign);
    // Hold puts the sign straight into the hand, a kind that is neither stored nor thrown to make
    // way.
    Hold(sign);
    inventory->holdItemFromInventory(InventoryManagerScript::IdentityOf(key));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractionManagerScript.holdObjectFromInventory():: Asked to hold "
                             "unsupported type 'STATIC' object. Nothing will be held."));
    EXPECT_EQ(manager->currentHeldObject, sign);
    // The key left the inventory before the hand refused it. Both the count and the list are
    // checked, so a key that came back twice or in only one of them is noticed.
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    ASSERT_EQ(inventory->inventoryItems.size(), 1u);
    ExpectStored(key);
}

// Taking an item out while the throw of what is in the hand is refused sends the
// item back: it had already left the inventory, and nothing may be lost.
TEST_F(ActionsTest, AnItemTakenOutWhenThereIsNoRoomToThrowGoesBackToTheInventory) {
    // 0.5 m is inside the 0.6 m room check and layer 0 counts as a wall, so every throw in this
    // test is refused.
    Wall(nearPlane + 0.5f, 0);
    auto* key = Item("Key", -3.0f, eInventoryItems::KeyRed);
    Store(key);
    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup);
    Hold(cup);
    // The cup is a plain pickup and cannot be stored, so it would have to be thrown before the key
    // could take its place.
    inventory->holdItemFromInventory(InventoryManagerScript::IdentityOf(key));
    EXPECT_EQ(manager->currentHeldObject, cup);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    ASSERT_EQ(inventory->inventoryItems.size(), 1u);
    // It is the same key object that comes back, not a fresh entry of its type.
    EXPECT_EQ(inventory->inventoryItems[0], key);
    ExpectStored(key);
    EXPECT_EQ(HintLine(), Localization::Translate("nolaunch"));

    // Clears the hint from the first refusal, so that finding it again below proves the second one
    // showed it too.
    game->LimpiaPistas();
    // Dropping from the inventory is also a throw and meets the same wall, so the key must return
    // this way as well.
    inventory->dropItemFromInventory(InventoryManagerScript::IdentityOf(key));
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    ExpectStored(key);
    EXPECT_EQ(HintLine(), Localization::Translate("nolaunch"));
}

TEST_F(ActionsTest, DroppingAStoredItemThrowsItOut) {
    auto* key = Item("Key", -3.0f, eInventoryItems::KeyRed);
    Store(key);
    EXPECT_EQ(inventory->dropItemFromInventory(InventoryManagerScript::IdentityOf(key)), 0);
    GameObject* go = key->gameObject();
    EXPECT_TRUE(go->activeSelf());
    // With the hand empty and no wall in the way, the item leaves the anchor and is a loose, solid
    // body in the world.
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_FALSE(Kinematic(go));
    EXPECT_FALSE(Trigger(go));
    // A missing object is reported as an error, and the call returns without touching anything.
    manager->dropObjectFromInventory(nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "QelInteractionManagerScript.dropObjectFromInventory():: Given no object to drop."));
}

}  // namespace
