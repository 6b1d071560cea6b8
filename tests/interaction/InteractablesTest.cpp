// The interactable kinds on their own: creation and first-frame steps, their
// warnings, the activatable's fire types and labels, the pickup's events and
// sounds, generated put-back spots, docks, journals and item texts.
#include "InteractionWorld.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractableStaticScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/OrvteractableJournalScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/Localization.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace orvane;
using Fire = GenericEvent::eEventFireType;
using Kind = AudioEvent::Kind;

namespace {

// Fixture that drives interactables through their own methods instead of button presses, and
// checks events by counting listener calls and sounds in the base class's record.
class InteractablesTest : public velmoor_test::InteractionWorld {
protected:
    // Make runs the set-up while the object is still asleep, so labels and listeners are in place
    // before the component can fire an event at its start. `more` comes last and can override what
    // is set here.
    OrvInteraccionActivar* Lever(Fire fire, const std::function<void(OrvInteraccionActivar&)>& more = {}) {
        return Make<OrvInteraccionActivar>("Lever", 1.0f, [&](OrvInteraccionActivar& a) {
            a.eventFireType = fire;
            a.toggleOnInteractionString = "On";
            a.toggleOffInteractionString = "Off";
            a.ActivationEvent.AddListener([this] { ++activations; });
            a.DeactivationEvent.AddListener([this] { ++deactivations; });
            if (more) more(a);
        });
    }
    int activations = 0, deactivations = 0;
};

struct FireRow {
    const char* name;
    Fire fire;
    int activations, deactivations;  // after three activations
};

class FireTypes : public InteractablesTest, public ::testing::WithParamInterface<FireRow> {};

TEST_P(FireTypes, ThreeActivations) {
    const FireRow& row = GetParam();
    auto* lever = Lever(row.fire);
    Frame();
    for (int i = 0; i < 3; ++i) lever->activate();
    EXPECT_EQ(activations, row.activations);
    EXPECT_EQ(deactivations, row.deactivations);
}

// Three calls on a toggle go on, off, on, which makes two activations and one deactivation. ONCE
// lets just the first call through, and EVERYTIME fires on each of the three without ever
// deactivating.
INSTANTIATE_TEST_SUITE_P(Table, FireTypes,
                         ::testing::Values(FireRow{"Once", Fire::ONCE, 1, 0},
                                           FireRow{"Everytime", Fire::EVERYTIME, 3, 0},
                                           FireRow{"Toggle", Fire::TOGGLE, 2, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(InteractablesTest, AToggleSwitchesItsLabelAndPlaysItsSounds) {
    auto* lever = Lever(Fire::TOGGLE, [](auto& a) {
        a.abreSound = "PuzzleOk";
        a.cierraSound = "error";
    });
    Frame();
    lever->activate();
    EXPECT_TRUE(lever->IsToggledOn());
    EXPECT_EQ(lever->interactionString, "On");
    lever->activate();
    EXPECT_EQ(lever->interactionString, "Off");
    const auto plays = record->Events(Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].group, "PuzzleOk");
    EXPECT_EQ(plays[1].group, "error");
    EXPECT_EQ(plays[1].position, lever->transform()->position());
}

// The start runs the deactivation once, as the counter shows, yet the label is not the one a later
// switch-off gives: here it reads "On", while after a second activate() it reads "Off". A label
// derived from toggleOn alone would break one of the two tests.
TEST_F(InteractablesTest, AToggleOffAtStartStillShowsTheToggleOnLabel) {
    auto* lever = Lever(Fire::TOGGLE, [](auto& a) { a.toggleOffAtStart = true; });
    Frame();
    EXPECT_FALSE(lever->toggleOn);
    EXPECT_EQ(deactivations, 1);
    EXPECT_EQ(lever->interactionString, "On");
}

// No listener is attached and the fire type keeps its default, ONCE. The fired flag has to come
// from the activation itself, not from the event having something to call.
TEST_F(InteractablesTest, AOnceWithoutAnEventStillCountsAsFired) {
    auto* button = Make<OrvInteraccionActivar>("Button", 1.0f);
    Frame();
    button->activate();
    EXPECT_TRUE(button->eventHasFiredOnce);
}

// failToActivate() changes the label either way, but the sound depends on the failure event having
// a listener: the same call records no play before AddListener and one after it. ChangeFailed()
// then writes its text both to the current label and to toggleOnInteractionString.
TEST_F(InteractablesTest, FailingChangesTheLabelButPlaysNoSoundWithoutAFailureEvent) {
    auto* door = Make<OrvInteraccionActivar>("Door", 1.0f, [](auto& a) {
        a.failedInteractionString = "Open";
        a.errorSound = "error";
    });
    Localization::SetLanguage("es");
    Frame();
    door->failToActivate();
    EXPECT_EQ(door->interactionString, "Abrir") << "the failure label is a term";
    EXPECT_EQ(record->Count(Kind::Play, "error"), 0);
    int failures = 0;
    door->ActivationFailureEvent.AddListener([&] { ++failures; });
    door->failToActivate();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(record->Count(Kind::Play, "error"), 1);
    door->ChangeFailed("Atascada");
    EXPECT_EQ(door->interactionString, "Atascada");
    EXPECT_EQ(door->toggleOnInteractionString, "Atascada");
    // The language is set by a static call and not held by the fixture, so it is put back by hand.
    // The checks above are non-fatal, so this line is reached even when one of them fails.
    Localization::SetLanguage("en");
}

TEST_F(InteractablesTest, ConfigurationMistakesAreReported) {
    // Builds a set-up function that asks for two KeyLv1. The mode is captured by value because the
    // returned lambda runs after this parameter is gone.
    auto needs = [](eInventoryRequirementMode mode) {
        return [mode](OrvInteraccionActivar& a) {
            a.requiereObjetoInventario = true;
            a.requiredItemType = eInventoryItems::KeyLv1;
            a.requiredInventoryQuantity = 2;
            a.requiredToBeInHand = mode;
        };
    };
    Make<OrvInteraccionActivar>("HandTwo", 1.0f, needs(eInventoryRequirementMode::IN_HAND));
    Make<OrvInteraccionActivar>("EitherTwo", 1.0f, needs(eInventoryRequirementMode::IN_HAND_OR_INVENTORY));
    Make<OrvInteraccionActivar>("BothToggles", 1.0f,
                                [](auto& a) { a.toggleOnAtStart = a.toggleOffAtStart = true; });
    Make<OrvInteraccionActivar>("OnceWithOff", 1.0f, [](auto& a) { a.DeactivationEvent.AddListener([] {}); });
    Make<OrvInteraccionActivar>("ToggleWithoutOff", 1.0f, [](auto& a) { a.eventFireType = Fire::TOGGLE; });
    Frame();
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "QelInteractableActivateScript:: Object 'HandTwo' is configured to require more than one "
        "'KeyLv1' but also that the 'KeyLv1's are in player's hand. Player can only activate "
        "with one object in hand at a time. This activation will not work correctly."));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "QelInteractableActivateScript:: Object 'EitherTwo' is configured to require more than "
                     "one 'KeyLv1' but also that the 'KeyLv1's are in either in player's hand or in "
                     "inventory. Player can only activate with one object in hand at a time. This activation "
                     "will may work as expected."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractableActivateScript:: Object 'BothToggles' has both Toggle "
                             "On At Start and Toggle Off At Start set to true."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Object 'OnceWithOff' is of fire type 'ONCE', but has a "
                             "DeactivationEvent specified. This event will not fire unless you "
                             "use TOGGLE type."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Object 'ToggleWithoutOff' is of fire type 'TOGGLE', but has no "
                             "DeactivationEvent specified. Consider using a different type."));
}

TEST_F(InteractablesTest, PickupAndPutBackEventsFollowTheirRepeatModes) {
    struct Row {
        GenericEvent::eRepeatMode mode;
        int expected;
    };
    // Each row plays the same sequence on a new vase. Two rounds of taking and putting back give
    // one event of each kind with ONETIME and two of each with REPEAT.
    for (const Row row :
         {Row{GenericEvent::eRepeatMode::ONETIME, 1}, Row{GenericEvent::eRepeatMode::REPEAT, 2}}) {
        auto* vase = Make<InteractablePickupScript>(
            "Vase", -3.0f, [&](auto& p) { p.pickupRepeatMode = p.putbackRepeatMode = row.mode; });
        int pickups = 0, putbacks = 0, drops = 0;
        vase->OnPickupEvent.AddListener([&] { ++pickups; });
        vase->OnPutBackEvent.AddListener([&] { ++putbacks; });
        vase->OnDropEvent.AddListener([&] { ++drops; });
        for (int i = 0; i < 2; ++i) {
            vase->doPickupPutdown(false);  // taken
            vase->doPickupPutdown(true);   // put back
        }
        EXPECT_EQ(pickups, row.expected);
        EXPECT_EQ(putbacks, row.expected);
        vase->doPickupPutdown(false);  // taken again
        // The third taking can raise the count past row.expected under REPEAT, so the count is
        // noted here for the comparison after the release.
        const int taken = pickups;
        vase->doPickupPutdown(false);  // released by a throw: neither event
        EXPECT_FALSE(vase->pickedUp);
        EXPECT_EQ(pickups, taken);
        EXPECT_EQ(putbacks, row.expected);
        EXPECT_EQ(drops, 0) << "the drop event comes from drop()";
        // drop() is bound neither by the repeat modes nor by the object being held: pickedUp is
        // already false, and both calls still fire the event.
        vase->drop();
        vase->drop();
        EXPECT_EQ(drops, 2);
        EXPECT_TRUE(vase->GetComponent<Rigidbody>()->useGravity);
        Destroy(vase->gameObject());
    }
}

// A landing counts once playImpactSounds has turned true, which happens by itself some time after
// the start. Before that a hit neither sounds nor freezes the body; afterwards it does both for a
// pickup marked esKinematic.
TEST_F(InteractablesTest, ImpactsAreSilentAtFirstThenSoundAndFreezeAKinematicAtRestPickup) {
    auto* can = Make<InteractablePickupScript>("Can", 0.0f, [](auto& p) {
        p.impactSounds = "golpe";
        p.esKinematic = true;
    });
    auto* body = can->GetComponent<Rigidbody>();
    // The can is a 0.2 m box whose centre rests at 0.1, so it falls 0.3 m. At about 9.8 m/s² that
    // takes 0.25 s, or 15 of the 30 frames at 60 a second. The later fall of 0.7 m takes about 23
    // frames and fits in its 40.
    can->transform()->SetPosition({2, 0.4f, 2});
    body->isKinematic = false;
    Frames(30);  // lands within the first second
    EXPECT_EQ(record->Count(Kind::Play, "golpe"), 0);
    EXPECT_FALSE(body->isKinematic);
    Frames(40);
    EXPECT_TRUE(can->playImpactSounds);
    can->transform()->SetPosition({2, 0.8f, 2});
    Frames(40);
    EXPECT_EQ(record->Count(Kind::Play, "golpe"), 1);
    EXPECT_TRUE(body->isKinematic) << "it freezes where it landed";
}

// Landing on the player is not landing: the pickup slides off him and freezes on
// the floor, not on his head.
TEST_F(InteractablesTest, APickupThatFreezesWhereItLandsDoesNotFreezeOnThePlayer) {
    auto* can = Make<InteractablePickupScript>("Can", 0.0f, [](auto& p) {
        p.esKinematic = true;
        // Set by hand so that the very first contact counts, without waiting out the quiet time at
        // the start.
        p.playImpactSounds = true;
    });
    auto* body = can->GetComponent<Rigidbody>();
    const Vec3 head = player->transform()->position() + Vec3(0, 0.9f, 0);
    can->transform()->SetPosition(head + Vec3(0.25f, 0.3f, 0));
    body->isKinematic = false;
    Frames(120);
    EXPECT_TRUE(body->isKinematic);
    // On the floor the centre of the 0.2 m box lies at 0.1, so the limit allows a tilted landing
    // and still rules out his head.
    EXPECT_LT(can->transform()->position().y, 0.2f) << "frozen on the floor beside him";
}

// The spot a pickup makes at its start: the same shape as a trigger, the pickup's
// local scale as its world scale, and its name key and reach.
TEST_F(InteractablesTest, GeneratedPutBackSpotsCopyTheShape) {
    GameObject* shelf = GameObject::Create("Shelf");
    // The parent's scale tells the two scales apart: with a local scale of 2 the pickup measures 6
    // in the world, and a spot that copied the world scale would fail the check for 2 below.
    shelf->transform()->SetLocalScale(Vec3(3.0f));
    // Thing() would add a box collider, but each case needs its own shape or none. The object
    // sleeps until the shape is on it, because the spot is built from the collider as the pickup
    // wakes; it is looked up straight after, with no frame run.
    auto make = [&](const char* name, auto addShape) {
        GameObject* go = GameObject::Create(name, shelf->transform());
        go->SetActive(false);
        go->transform()->SetLocalScale({2, 2, 2});
        addShape(go);
        Wake<InteractablePickupScript>(go, [](auto& p) {
            p.autoGeneratePutBackObject = true;
            p.interactionDistance = 1.25f;
        });
        GameObject* spot = GameObject::Find(std::string(name) + "PutBackObject");
        EXPECT_TRUE(spot) << name;
        return spot;
    };
    GameObject* box = make("Box", [](GameObject* g) {
        auto* c = g->AddComponent<BoxCollider>();
        c->size = {1, 2, 3};
        c->center = {0, 1, 0};
    });
    auto* boxShape = box->GetComponent<BoxCollider>();
    EXPECT_EQ(boxShape->size, Vec3(1, 2, 3));
    EXPECT_EQ(boxShape->center, Vec3(0, 1, 0));
    EXPECT_TRUE(boxShape->isTrigger);
    EXPECT_EQ(box->transform()->parent(), nullptr);
    EXPECT_EQ(box->transform()->lossyScale(), Vec3(2, 2, 2));
    EXPECT_EQ(box->layer(), LayerMask::NameToLayer("PutBackObjects"));
    auto* dejar = box->GetComponent<DejarObjeto>();
    EXPECT_EQ(dejar->objectNameToMatch, "Box");
    EXPECT_EQ(dejar->getInteractionDistance(), 1.25f);

    GameObject* ball = make("Ball", [](GameObject* g) { g->AddComponent<SphereCollider>()->radius = 0.3f; });
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->radius, 0.3f);
    GameObject* pill = make("Pill", [](GameObject* g) {
        auto* c = g->AddComponent<CapsuleCollider>();
        c->height = 1.5f;
        c->direction = 2;
    });
    EXPECT_EQ(pill->GetComponent<CapsuleCollider>()->height, 1.5f);
    EXPECT_EQ(pill->GetComponent<CapsuleCollider>()->direction, 2);

    // Without a collider there is no shape to copy: the warning is logged, but the spot and its
    // DejarObjeto are still created.
    GameObject* ghost = make("Ghost", [](GameObject*) {});
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractablePickupScript:: Game Object 'Ghost' is attempting to "
                             "auto-generate a Put Back object for an unhandled Collider Type."));
    EXPECT_TRUE(ghost->GetComponent<DejarObjeto>());
}

// Everything checked here happens as the dock wakes, with no frame run. The missing points are
// logged without stopping the rest of the set-up: an audio source is added, and the box from
// Thing() is collected in myColliders.
TEST_F(InteractablesTest, ADockWithoutItsPointsIsReportedAndGetsASilentAudioSource) {
    auto* bench = Make<InteractableDockScript>("Bench", 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractableDockScript:: Object 'Bench' does not have a dock "
                             "transform or focus transform defined. Docking here will not work!"));
    ASSERT_TRUE(bench->dockAudio);
    EXPECT_FALSE(bench->dockAudio->playOnAwake);
    EXPECT_FALSE(bench->dockAudio->loop);
    EXPECT_EQ(bench->myColliders.size(), 1u);
    EXPECT_EQ(bench->interactionType, eInteractionType::DOCK);
}

TEST_F(InteractablesTest, ItemsReportWhatTheyLack) {
    // Created awake, so adding the component runs its check at once and the missing body is
    // reported before any frame.
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<InteractableInventoryItemScript>();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "QelInteractableInventoryItemScript:: Object 'Bare' has no Rigidbody "
                             "attached. Inventory items must have a Rigidbody!"));
    Make<InteractableInventoryItemScript>("Pill", -3.0f, [](auto& i) { i.canBeConsumed = true; });
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "QelInteractableInventoryItemScript:: Object 'Pill' has no "
                             "QelInventoryConsumer attached, but is marked as consumable! Consuming "
                             "this item will cause errors."));
}

TEST_F(InteractablesTest, LabelsAndItemTextsAreTranslated) {
    // Set before the sign is made because its label is stored translated: after the first frame
    // interactionString itself holds the Spanish text. Item texts keep their term and are
    // translated when read, so the later switch to English shows without another frame.
    Localization::SetLanguage("es");
    auto* sign = Make<InteractableStaticScript>("Sign", 1.0f, [](auto& s) {
        s.interactionString = "Close";
        s.interactionType = eInteractionType::PICKUP;  // the kind is the component's own
    });
    auto* key = Item("Key", -3.0f, eInventoryItems::KeyRed);
    key->itemName = "Open";
    key->itemDescription = "Put back";
    Frame();
    EXPECT_EQ(sign->interactionType, eInteractionType::STATIC);
    EXPECT_EQ(sign->interactionString, "Cerrar");
    EXPECT_EQ(key->ItemName(), "Abrir");
    EXPECT_EQ(key->ItemDescription(), "Devolver");
    Localization::SetLanguage("en");
    EXPECT_EQ(key->ItemName(), "Open") << "read anew every time";
    key->itemName = "no such term";
    EXPECT_EQ(key->ItemName(), "no such term");
}

// The two calls are a pair: activateJournal() switches the collider off, and deactivateJournal()
// switches it on again, marks the page as read and changes the label to postReadInteractionString.
TEST_F(InteractablesTest, AJournalPageTurnsItsColliderOffWhileRead) {
    auto* page = Make<OrvteractableJournalScript>("Page", 1.0f, [](auto& j) {
        j.interactionType = eInteractionType::ACTIVATE;
        j.postReadInteractionString = "Open";
    });
    EXPECT_EQ(page->interactionType, eInteractionType::ACTIVATE) << "keeps the kind of the scene";
    EXPECT_FALSE(page->interactionsAllowedWhenHoldingObject());
    page->activateJournal();
    EXPECT_FALSE(page->GetComponent<BoxCollider>()->enabled());
    // In Spanish the term "Open" would come out as "Abrir", so finding "Open" afterwards proves
    // that the text was not translated.
    Localization::SetLanguage("es");
    page->deactivateJournal();
    EXPECT_TRUE(page->hasBeenRead);
    EXPECT_EQ(page->interactionString, "Open") << "shown untranslated";
    EXPECT_TRUE(page->GetComponent<BoxCollider>()->enabled());
    Localization::SetLanguage("en");
}

// The event counts as set when there is something to call, not when its list has entries: two
// empty ones still leave isSet() false.
TEST(GenericEventTest, IsSetByABoundCallOrAListenerButNotByEmptyEntries) {
    GenericEvent e;
    EXPECT_FALSE(e.isSet());
    e.calls.resize(2);  // entries left empty in the scene
    EXPECT_FALSE(e.isSet());
    e.AddListener([] {});
    EXPECT_TRUE(e.isSet());
}

}  // namespace
