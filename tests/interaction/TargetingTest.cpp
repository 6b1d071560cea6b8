// What the player aims at: strict reach, the ray length, the put-back target that
// stays while an interactable is in reach, name keys, and the highlight rule.
#include "InteractionWorld.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractableStaticScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/services/Localization.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace platform;
using namespace orvane;

namespace {

// Places objects on the line of sight, runs frames and reads what the manager settled on: the
// current interactable, the current put-back spot and the HUD record made from them. Most tests
// change one thing at a time, such as reach, layer, distance or what is held, and run a frame
// before looking, because the targets are worked out afresh on each frame. HighlightRule builds on
// the same fixture and runs one test body over a table of held and looked-at kinds. NameKey stands
// apart and checks only how a name is cut down to its key.
class TargetingTest : public velmoor_test::InteractionWorld {
protected:
    // The distance the look ray measures to whatever it hits.
    float MeasuredDistance() {
        RaycastHit hit;
        // The ray starts at the near plane in front of the eye, because reach is compared with the
        // distance from there. Measured from the eye, the value would be too long by nearPlane and
        // the exact boundary test would miss its mark.
        const Vec3 origin = kEye + Vec3(0, 0, nearPlane);
        // A hit is expected here because the distance means nothing when the ray finds no
        // collider.
        EXPECT_TRUE(Physics::Raycast(origin, {0, 0, 1}, hit));
        return hit.distance;
    }
};

TEST_F(TargetingTest, ReachIsStrict) {
    auto* vase = Make<InteractablePickupScript>("Vase", 2.0f);
    const float d = MeasuredDistance();
    vase->interactionDistance = d;  // exactly at its reach: out of reach
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, nullptr);
    // The next float above d is the smallest possible increase. It is enough to bring the vase
    // into reach, so the rule is distance less than reach, with equality outside.
    vase->interactionDistance = std::nextafter(d, 10.0f);
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, vase->gameObject());
    vase->interactionDistance = d;
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, nullptr) << "leaving reach clears it";
}

TEST_F(TargetingTest, WithTheDefaultRangeEachObjectsOwnReachDecides) {
    // The range limits the ray itself while interactionDistance belongs to each object. With an
    // endless ray only the second decides.
    EXPECT_EQ(manager->interactionRange, Mathf::Infinity);
    auto* near = Make<InteractablePickupScript>("Near", 1.9f);  // hit at 1.5 m: within the default 2 m
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, near->gameObject());
    near->transform()->SetPosition(kEye + Vec3(0, 0, 2.8f));  // hit at 2.4 m
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, nullptr);
    // Nothing moves here: the hit stays at 2.4 m, and the longer reach alone makes the vase's
    // replacement, "Near", a target again.
    near->interactionDistance = 30.0f;
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, near->gameObject());
    // Both limits have to be met. The object would accept 30 m, but a ray of 1 m ends before the
    // hit at 2.4 m.
    manager->interactionRange = 1.0f;  // a shorter ray sees nothing
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, nullptr);
}

TEST_F(TargetingTest, OnlyLayersOfTheMaskAreLookedAt) {
    auto* vase = Make<InteractablePickupScript>("Vase", 1.0f);
    // The vase stays well within reach, so its layer is the only reason left for it not to be
    // found.
    vase->gameObject()->SetLayer(LayerMask::NameToLayer("ExamineObjects"));
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, nullptr);
}

TEST_F(TargetingTest, APutBackTargetStaysWhileAnInteractableIsInReach) {
    auto* vase =
        Make<InteractablePickupScript>("Vase (1)", 1.5f, [](auto& p) { p.autoGeneratePutBackObject = true; });
    // The spot's name is built from the full object name, number and bracket included, and not
    // from the shortened name key.
    GameObject* spot = GameObject::Find("Vase (1)PutBackObject");
    ASSERT_TRUE(spot);
    Frame();
    ASSERT_EQ(manager->currentInteractableObject, vase->gameObject());
    Press("Interact");
    ASSERT_EQ(manager->currentHeldObject, vase->gameObject());
    Frame();  // the vase is in the hand: the ray now finds its spot
    EXPECT_EQ(manager->currentPutbackObject, spot);
    EXPECT_EQ(hud().lookedAtType, eInteractionType::PUT_BACK);

    // At 0.9 m the lamp stands in front of the spot at 1.5 m, so the ray ends at the lamp and no
    // longer touches the spot.
    auto* lamp = Make<InteractableStaticScript>("Lamp", 0.9f);
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, lamp->gameObject());
    EXPECT_EQ(manager->currentPutbackObject, spot) << "kept while an interactable is under the reticle";
    // With something in the hand, the kept spot goes before the lamp in the record, so the HUD
    // goes on offering to put the vase back.
    EXPECT_EQ(hud().lookedAtType, eInteractionType::PUT_BACK);

    Destroy(lamp->gameObject());
    // Removing the lamp would bring the spot back into view. Aiming away as well leaves the ray
    // with nothing, which is when the kept spot is let go.
    AimAway();
    Frame();
    EXPECT_EQ(manager->currentPutbackObject, nullptr);
    EXPECT_EQ(manager->currentInteractableObject, nullptr);
    EXPECT_EQ(hud().lookedAtType, eInteractionType::NULL_TYPE);
}

// The put-back target belongs to what is in the hand: once the hand empties it
// goes, even while an interactable keeps the ray from looking for spots. Else the
// next thing taken would be put back on a spot that does not take it.
TEST_F(TargetingTest, APutBackTargetGoesWhenTheHandEmpties) {
    Make<InteractablePickupScript>("Vase", 1.5f, [](auto& p) { p.autoGeneratePutBackObject = true; });
    Frame();
    Press("Interact");
    Frame();
    ASSERT_TRUE(manager->currentPutbackObject);
    // The lamp blocks the view of the spot. While it does, the spot is held over from earlier
    // frames, so only the empty hand can clear it.
    auto* lamp = Make<InteractableStaticScript>("Lamp", 0.9f);
    Frame();
    ASSERT_EQ(manager->currentInteractableObject, lamp->gameObject());
    manager->DropHeldObject();
    Frame();
    EXPECT_EQ(manager->currentPutbackObject, nullptr);
    EXPECT_EQ(hud().lookedAtType, eInteractionType::STATIC) << "the lamp, not a spot, is looked at";

    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup);
    Hold(cup);
    // With a stale target this press would put the cup on the vase's spot. The cup has to stay in
    // the hand and under the pickup anchor.
    Press("Interact");
    EXPECT_EQ(manager->currentHeldObject, cup) << "the cup is not put on the vase's spot";
    EXPECT_EQ(cup->transform()->parent(), pickupAnchor);
}

// A part of the held object that sticks out into the view is not aimed at: the
// ray looks past it, and the store button stores the held object once.
TEST_F(TargetingTest, TheHeldObjectIsLookedPast) {
    auto* key = Item("Key", -3.0f, eInventoryItems::KeyRed);
    // The chain is a child with a collider of its own, so looking past the held object has to
    // cover its children and not just the object itself.
    GameObject* chain = GameObject::Create("Chain", key->transform());
    chain->AddComponent<BoxCollider>()->size = Vec3(0.1f);
    auto* vase = Make<InteractablePickupScript>("Vase", 1.5f);
    Hold(key->gameObject());
    // Held at the hand, the chain hangs across the middle of the view.
    chain->transform()->SetPosition(kEye + Vec3(0, 0, 0.8f));
    Frame();
    EXPECT_EQ(manager->currentInteractableObject, vase->gameObject());
    Press("Put In Inventory");
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    // The hand is empty and the vase is no inventory item, so this second press has nothing to
    // store. The count must stay at 1, not rise to 2.
    Press("Put In Inventory");
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
}

// Something else (a scare, a script) destroys the object in the hand: its put-back
// spot goes with it, though an interactable keeps the ray from looking for spots.
TEST_F(TargetingTest, APutBackTargetGoesWithAHeldObjectDestroyedElsewhere) {
    auto* vase =
        Make<InteractablePickupScript>("Vase", 1.5f, [](auto& p) { p.autoGeneratePutBackObject = true; });
    Frame();
    Press("Interact");
    Frame();
    ASSERT_TRUE(manager->currentPutbackObject);
    Make<InteractableStaticScript>("Lamp", 0.9f);
    Frame();
    ASSERT_TRUE(manager->currentPutbackObject);
    // The manager is not told of this. It has to notice by itself that the held object is gone and
    // drop the spot along with it.
    Destroy(vase->gameObject());
    Frames(2);
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    EXPECT_EQ(manager->currentPutbackObject, nullptr);
    EXPECT_EQ(hud().lookedAtType, eInteractionType::STATIC);
}

TEST_F(TargetingTest, APutBackSpotTakesAnyPickupWithItsNameKey) {
    auto* vase =
        Make<InteractablePickupScript>("Vase (1)", 1.5f, [](auto& p) { p.autoGeneratePutBackObject = true; });
    // The spot is an object of its own, so it survives the vase and can be offered to other
    // pickups.
    Destroy(vase->gameObject());  // its spot stays
    struct Row {
        const char* held;
        bool accepted;
    };
    // Names are compared by key, the part before the first space or bracket. "Vase (3)" and "Vase
    // Blue" both give "Vase" and match the spot. "Vases" has nothing to cut and stays whole, so
    // sharing the first letters is not enough.
    for (const Row& row : {Row{"Vase", true}, Row{"Vase (3)", true}, Row{"Vase Blue", true},
                           Row{"Vases", false}, Row{"Jar", false}}) {
        GameObject* held = Thing(row.held, -3.0f);
        Wake<InteractablePickupScript>(held);
        Hold(held);
        Frame();
        // The row's name is printed on failure, since all rows share this one check.
        EXPECT_EQ(manager->currentPutbackObject != nullptr, row.accepted) << row.held;
        manager->DropHeldObject();
        Destroy(held);
        // This frame with an empty hand clears the target, so that one row's spot cannot be taken
        // for the result of the next.
        Frame();
    }
}

TEST_F(TargetingTest, TheRecordKeepsKindFieldsUntilNothingIsLookedAt) {
    auto* lever = Make<OrvInteraccionActivar>("Lever", 1.0f, [](auto& a) {
        // An activatable allows use while holding by default, so false is set to prove that the
        // field was written from this lever.
        a.canInteractWithWhileHoldingObject = false;
        a.toggleOnInteractionString = "Lever";
    });
    Frame();
    EXPECT_EQ(hud().lookedAtType, eInteractionType::ACTIVATE);
    EXPECT_FALSE(hud().lookedAtActivateAllowedWhenHoldingObject);
    Destroy(lever->gameObject());
    auto* seat = Dock("Seat", 1.0f, [](auto& d) {
        d.dockHintText = "Sit";
        d.occupied = true;
        d.interactionDistance = 3.0f;
    });
    Frame();
    EXPECT_EQ(hud().lookedAtDockHint, "Sit");
    EXPECT_TRUE(hud().lookedAtDockOccupied);
    Destroy(seat->gameObject());
    Make<InteractableStaticScript>("Sign", 1.0f, [](auto& s) { s.interactionString = "A sign"; });
    Frame();
    EXPECT_EQ(hud().lookedAtInteractionString, "A sign");
    // Looking from one kind straight at another rewrites only the fields of the new kind. Readers
    // must therefore check lookedAtType before trusting a kind's own fields.
    EXPECT_EQ(hud().lookedAtDockHint, "Sit") << "a dock field stays while another kind is looked at";
    EXPECT_TRUE(hud().lookedAtDockOccupied);
    AimAway();
    Frame();
    EXPECT_EQ(hud().lookedAtType, eInteractionType::NULL_TYPE);
    EXPECT_EQ(hud().lookedAtInteractionString, "");
    // Only a frame with nothing looked at empties the dock fields.
    EXPECT_EQ(hud().lookedAtDockHint, "");
    EXPECT_FALSE(hud().lookedAtDockOccupied);
}

// The held half of the record, and the put-back label: an item's translated name,
// kept while a plain pickup is held and cleared when the hand empties; a pickup's
// translated put-back term.
TEST_F(TargetingTest, TheRecordDescribesWhatIsHeld) {
    // In Spanish the term and its translation differ, for instance "Open" and "Abrir", so an
    // untranslated text would be caught.
    Localization::SetLanguage("es");
    auto* key = Make<InteractableInventoryItemScript>("Key", 1.0f, [](auto& i) {
        i.autoGeneratePutBackObject = true;
        i.itemName = "Open";
        i.interactionString = "Close";
    });
    Frame();
    // The key goes to the hand and its spot stays 1 m ahead, which puts the held half and the
    // put-back label of the record to the test in the same frame.
    Hold(key->gameObject());
    Frame();
    EXPECT_EQ(hud().heldType, eInteractionType::INVENTORY);
    EXPECT_EQ(hud().heldObjectInteractionString, "Cerrar");
    EXPECT_TRUE(hud().heldObjectinteractionsAllowedWhenHoldingObject);
    EXPECT_EQ(hud().heldObjectInventoryItemName, "Abrir");
    EXPECT_EQ(hud().lookedAtType, eInteractionType::PUT_BACK);
    EXPECT_EQ(hud().lookedAtPickupPutbackString, "Abrir") << "an item's spot offers its name";

    manager->DropHeldObject();
    GameObject* cup = Thing("Cup", -3.0f);
    Wake<InteractablePickupScript>(cup);
    Hold(cup);
    Frame();
    EXPECT_EQ(hud().heldType, eInteractionType::PICKUP);
    // The name is a leftover from the key. The cup is a plain pickup and does not write the field,
    // so heldType has to be checked before the name is used.
    EXPECT_EQ(hud().heldObjectInventoryItemName, "Abrir") << "written only while an item is held";
    EXPECT_EQ(hud().lookedAtType, eInteractionType::NULL_TYPE) << "the key's spot does not take the cup";
    EXPECT_EQ(hud().lookedAtPickupPutbackString, "");
    manager->DropHeldObject();
    Frame();
    EXPECT_EQ(hud().heldType, eInteractionType::NULL_TYPE);
    EXPECT_EQ(hud().heldObjectInteractionString, "");
    EXPECT_FALSE(hud().heldObjectinteractionsAllowedWhenHoldingObject);
    EXPECT_EQ(hud().heldObjectInventoryItemName, "");

    // The key's spot still stands 1 m ahead, where the vase and its own spot are about to be
    // placed.
    Destroy(GameObject::Find("KeyPutBackObject"));
    auto* vase =
        Make<InteractablePickupScript>("Vase", 1.0f, [](auto& p) { p.autoGeneratePutBackObject = true; });
    Frame();
    Hold(vase->gameObject());
    Frame();
    EXPECT_EQ(hud().lookedAtType, eInteractionType::PUT_BACK);
    EXPECT_EQ(hud().lookedAtPickupPutbackString, "Devolver") << "a pickup's put-back term, translated";
    // The language is set through a static call and not on this fixture, so it is put back for
    // whatever runs next.
    Localization::SetLanguage("en");
}

TEST_F(TargetingTest, TheActivatableFieldOutlivesLookingAway) {
    Make<OrvInteraccionActivar>("Lever", 1.0f);  // allows use while holding
    Frame();
    ASSERT_TRUE(hud().lookedAtActivateAllowedWhenHoldingObject);
    AimAway();
    Frame();
    // Unlike the dock fields, this one is not reset when nothing is looked at. It means something
    // only while lookedAtType is ACTIVATE.
    EXPECT_TRUE(hud().lookedAtActivateAllowedWhenHoldingObject);
}

TEST(NameKey, CutsAtTheFirstSpaceOrBracket) {
    velmoor_test::TempDir unused;
    // Creating game objects needs a running engine, and this test has no fixture to supply one.
    // Being declared after the directory, the engine is also destroyed before it.
    platform::Engine engine;
    struct Row {
        const char* name;
        const char* key;
    };
    // The cut comes at whichever is first, space or bracket. "Key (2)" is cut at the space and
    // "Vase(3)" at the bracket; "(odd)" begins with one, so nothing is left and its key is empty.
    for (const Row& row : {Row{"Key (2)", "Key"}, Row{"Key Final", "Key"}, Row{"Key", "Key"},
                           Row{"Vase(3)", "Vase"}, Row{"(odd)", ""}}) {
        GameObject* go = GameObject::Create(row.name);
        EXPECT_EQ(DejarObjeto::generateMatchStringFromGameObject(go), row.key) << row.name;
    }
}

// The highlight rule: what is held, what is looked at, and whether the looked-at
// object becomes discovered (the visible effect of a highlight).
struct HighlightRow {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    eInteractionType held;    // NULL_TYPE, PICKUP, INVENTORY or STATIC (an unsupported hand)
    eInteractionType looked;  // the looked-at kind
    bool variant;             // DOCK: occupied; ACTIVATE: forbids use while holding
    // The value hasBeenDiscovered must have after one frame of looking at the target.
    bool discovered;
    const char* log;  // a warning expected, or ""
};

// TargetingTest already brings in the test base class, so only the parameter interface is added;
// deriving from TestWithParam would bring that base in twice.
class HighlightRule : public TargetingTest, public ::testing::WithParamInterface<HighlightRow> {};

TEST_P(HighlightRule, FollowsTheTable) {
    const HighlightRow& row = GetParam();
    BaseInteraccion* target = nullptr;
    // Builds the looked-at object from the row. The variant flag is read only by ACTIVATE and
    // DOCK, where it stands for the condition that can forbid the highlight.
    switch (row.looked) {
        case eInteractionType::PICKUP:
            target = Make<InteractablePickupScript>("Target", 1.0f);
            break;
        case eInteractionType::INVENTORY:
            target = Item("Target", 1.0f, eInventoryItems::KeyRed);
            break;
        case eInteractionType::ACTIVATE:
            target = Make<OrvInteraccionActivar>(
                "Target", 1.0f, [&](auto& a) { a.canInteractWithWhileHoldingObject = !row.variant; });
            break;
        case eInteractionType::DOCK:
            target = Dock("Target", 1.0f, [&](auto& d) { d.occupied = row.variant; });
            target->interactionDistance = 3.0f;
            break;
        default:
            target = Make<InteractableStaticScript>("Target", 1.0f);
            // Kinds no component sets are given through the scene field.
            if (row.looked == eInteractionType::DROP || row.looked == eInteractionType::THROW)
                target->interactionType = row.looked;
            break;
    }
    if (row.held != eInteractionType::NULL_TYPE) {
        // The held object starts behind the player, out of the line of sight, and is then given
        // the component that decides its kind.
        GameObject* inHand = Thing("InHand", -3.0f);
        if (row.held == eInteractionType::PICKUP) Wake<InteractablePickupScript>(inHand);
        if (row.held == eInteractionType::INVENTORY) Wake<InteractableInventoryItemScript>(inHand);
        if (row.held == eInteractionType::STATIC) Wake<InteractableStaticScript>(inHand);
        Hold(inHand);
    }
    // Warnings from building the objects are dropped, so that the checks below judge only what the
    // highlight frame reports.
    log.Clear();
    Frame();
    // The target must be aimed at in every row, also where no highlight is expected. Otherwise a
    // row could pass merely because the ray missed.
    ASSERT_EQ(manager->currentInteractableObject, target->gameObject());
    EXPECT_EQ(target->hasBeenDiscovered, row.discovered);
    // A row without a message demands silence: not one warning of any sort may appear in the
    // frame.
    if (*row.log)
        EXPECT_TRUE(log.Contains(LogLevel::Warning, row.log)) << ::testing::PrintToString(log.Messages());
    else
        EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << ::testing::PrintToString(log.Messages());
}

using T = eInteractionType;
constexpr const char* kNone = "";
constexpr const char* kBadDrop = "QelInteractionManagerScript:: Given bad eInteractionType 'DROP'.";
constexpr const char* kBadThrow = "QelInteractionManagerScript:: Given bad eInteractionType 'THROW'.";
// A static object in the hand is a case the highlight rule does not cover: it is reported and the
// target stays undiscovered, though an empty hand would have discovered the same pickup.
constexpr const char* kBadHand =
    "QelInteractionManagerScript.updateControlHints():: Player is holding object of type 'STATIC' which is "
    "not "
    "implemented.";

// An empty hand discovers everything but occupied docks and the two bad kinds. A full hand also
// passes over pickups and static objects, and over activatables that forbid use while holding. The
// variant matters only with the hand: EmptyActivate forbids use while holding and is still
// discovered, while PickupActivateForbidden has the same lever and is not.
INSTANTIATE_TEST_SUITE_P(
    Table, HighlightRule,
    ::testing::Values(HighlightRow{"EmptyStatic", T::NULL_TYPE, T::STATIC, false, true, kNone},
                      HighlightRow{"EmptyPickup", T::NULL_TYPE, T::PICKUP, false, true, kNone},
                      HighlightRow{"EmptyActivate", T::NULL_TYPE, T::ACTIVATE, true, true, kNone},
                      HighlightRow{"EmptyInventory", T::NULL_TYPE, T::INVENTORY, false, true, kNone},
                      HighlightRow{"EmptyDockFree", T::NULL_TYPE, T::DOCK, false, true, kNone},
                      HighlightRow{"EmptyDockOccupied", T::NULL_TYPE, T::DOCK, true, false, kNone},
                      HighlightRow{"EmptyDrop", T::NULL_TYPE, T::DROP, false, false, kBadDrop},
                      HighlightRow{"EmptyThrow", T::NULL_TYPE, T::THROW, false, false, kBadThrow},
                      HighlightRow{"PickupActivateAllowed", T::PICKUP, T::ACTIVATE, false, true, kNone},
                      HighlightRow{"PickupActivateForbidden", T::PICKUP, T::ACTIVATE, true, false, kNone},
                      HighlightRow{"PickupInventory", T::PICKUP, T::INVENTORY, false, true, kNone},
                      HighlightRow{"PickupDockFree", T::PICKUP, T::DOCK, false, true, kNone},
                      HighlightRow{"PickupDockOccupied", T::PICKUP, T::DOCK, true, false, kNone},
                      HighlightRow{"PickupStatic", T::PICKUP, T::STATIC, false, false, kNone},
                      HighlightRow{"PickupPickup", T::PICKUP, T::PICKUP, false, false, kNone},
                      HighlightRow{"PickupDrop", T::PICKUP, T::DROP, false, false, kBadDrop},
                      HighlightRow{"InventoryActivateAllowed", T::INVENTORY, T::ACTIVATE, false, true, kNone},
                      HighlightRow{"InventoryActivateForbidden", T::INVENTORY, T::ACTIVATE, true, false,
                                   kNone},
                      HighlightRow{"InventoryInventory", T::INVENTORY, T::INVENTORY, false, true, kNone},
                      HighlightRow{"InventoryPickup", T::INVENTORY, T::PICKUP, false, false, kNone},
                      HighlightRow{"InventoryStatic", T::INVENTORY, T::STATIC, false, false, kNone},
                      HighlightRow{"InventoryDockOccupied", T::INVENTORY, T::DOCK, true, false, kNone},
                      HighlightRow{"InventoryThrow", T::INVENTORY, T::THROW, false, false, kBadThrow},
                      HighlightRow{"UnsupportedHand", T::STATIC, T::PICKUP, false, false, kBadHand}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
