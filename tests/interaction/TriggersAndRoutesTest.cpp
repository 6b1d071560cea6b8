// Event triggers (arming, firing on entry and exit, chains) and tween routes.
#include "InteractionWorld.h"
#include "interaction/BasicRutas.h"
#include "interaction/OrvEventTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/TweenPath.h"
#include "player/ControlPlayer.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace orvane;

namespace {

// Checks two scripted pieces of the interaction world: volumes that fire events when a body
// enters, and rides that carry an object along a named path. The trigger tests jump a tagged
// visitor in and out of volumes, and every event adds a line to one shared list, so comparing that
// list checks both what fired and in which order. The route tests start a cart on a short path,
// advance time in fixed steps and watch the busy flag, the player's interaction state and whether
// the cart is still active.
class TriggerTest : public velmoor_test::InteractionWorld {
protected:
    TriggerTest() {
        visitor = GameObject::Create("Visitor");
        visitor->SetTag("Player");
        visitor->transform()->SetPosition(kOutside);
        visitor->AddComponent<BoxCollider>()->size = Vec3(0.4f);
        // Kinematic, so that gravity and contacts leave the visitor exactly where Visit puts it.
        visitor->AddComponent<Rigidbody>()->isKinematic = true;
    }
    // A trigger volume of 2 m at `x` on the line the visitor walks.
    OrvEventTrigger* Trigger(const std::string& name, float x,
                             const std::function<void(OrvEventTrigger&)>& setUp = {}) {
        GameObject* go = GameObject::Create(name);
        // Kept inactive until the listeners and setUp's settings are in place; otherwise the
        // trigger could start, and arm itself, before anything was listening.
        go->SetActive(false);
        go->transform()->SetPosition({x, 5, 0});
        auto* t = go->AddComponent<OrvEventTrigger>();
        t->ActivationEvent.AddListener([this, name] { fired.push_back(name); });
        t->ExitEvent.AddListener([this, name] { fired.push_back(name + " exit"); });
        t->ArmEvent.AddListener([this, name] { fired.push_back(name + " armed"); });
        if (setUp) setUp(*t);
        go->SetActive(true);
        // No collider was added above, so the trigger supplies this one itself and it is sized
        // after activation. At 2 m, volumes at x = 0, 4 and 8 span -1 to 1, 3 to 5 and 7 to 9 and
        // never overlap.
        t->myCollider->size = Vec3(2.0f);
        return t;
    }
    // The visitor jumps instead of walking, so a visit to x = 8 does not touch the volumes at 0
    // and 4. The steps after each jump let physics report the entry and then the exit.
    void Visit(float x) {
        visitor->transform()->SetPosition({x, 5, 0});
        Frames(3, 0.02);
        visitor->transform()->SetPosition(kOutside);
        Frames(3, 0.02);
    }

    static constexpr Vec3 kOutside{-20, 5, 0};
    GameObject* visitor = nullptr;
    // Activation adds the bare name; leaving and arming add the name with " exit" or " armed".
    std::vector<std::string> fired;
};

// The trigger disarms as it fires, so it is already unarmed when the visitor leaves and no exit is
// logged. The second visit adds nothing either. Arming it again by hand allows exactly one more
// firing.
TEST_F(TriggerTest, ASelfDisarmingTriggerFiresOnceAndNeverItsExitForThatBody) {
    auto* t = Trigger("Door", 0, [](auto& trigger) { trigger.armOnStart = true; });
    Frame();
    Visit(0);
    Visit(0);
    EXPECT_THAT(fired, ::testing::ElementsAre("Door armed", "Door"));
    EXPECT_TRUE(t->tripped);
    EXPECT_FALSE(t->armed);
    t->armTheTrigger();
    Visit(0);
    EXPECT_THAT(fired, ::testing::ElementsAre("Door armed", "Door", "Door armed", "Door"));
    t->resetTrigger();
    EXPECT_FALSE(t->tripped);
}

// The trigger stays armed, so two visits give two pairs of entry and exit after a single arming.
TEST_F(TriggerTest, WithoutSelfDisarmingItFiresOnEveryEntryAndExit) {
    Trigger("Hall", 0, [](auto& t) {
        t.armOnStart = true;
        t.disarmOnActivation = false;
    });
    Frame();
    Visit(0);
    Visit(0);
    EXPECT_THAT(fired, ::testing::ElementsAre("Hall armed", "Hall", "Hall exit", "Hall", "Hall exit"));
}

TEST_F(TriggerTest, UnarmedOrForAnotherTagItDoesNothing) {
    Trigger("Quiet", 0);
    Trigger("Picky", 4, [](auto& t) {
        t.armOnStart = true;
        t.targetTag = "Enemy";
    });
    Frame();
    Visit(0);
    Visit(4);
    EXPECT_THAT(fired, ::testing::ElementsAre("Picky armed"));
}

// The first visit to Second comes too early and logs nothing. First then arms Second and disarms
// Third, so the visit to 8 is silent and the last visit to 4 fires.
TEST_F(TriggerTest, TriggersArmAndDisarmEachOtherInChains) {
    auto* second = Trigger("Second", 4);
    auto* third = Trigger("Third", 8, [](auto& t) { t.armOnStart = true; });
    auto* first = Trigger("First", 0, [&](auto& t) {
        t.armOnStart = true;
        // The null entry checks that an empty slot in the list is passed over and the one after it
        // is still armed.
        t.triggersToArmOnActivation = {nullptr, second};
        t.triggersToDisarmOnActivation = {third};
    });
    Frame();
    Visit(4);
    Visit(0);
    Visit(8);
    Visit(4);
    EXPECT_THAT(fired,
                ::testing::ElementsAre("Third armed", "First armed", "Second armed", "First", "Second"));
    EXPECT_FALSE(first->armed);
    EXPECT_FALSE(third->armed);
}

// The list is worked through before the trigger's own event, which gives the second "Loop armed"
// ahead of "Loop". Disarming itself comes last and wins, so the trigger cannot keep itself alive.
TEST_F(TriggerTest, ATriggerInItsOwnArmListIsReArmedThenDisarmed) {
    auto* loop = Trigger("Loop", 0, [](auto& t) { t.armOnStart = true; });
    loop->triggersToArmOnActivation = {loop};
    Frame();
    Visit(0);
    EXPECT_THAT(fired, ::testing::ElementsAre("Loop armed", "Loop armed", "Loop"));
    EXPECT_FALSE(loop->armed);
}

// A collider already on the object is adopted and switched to a trigger as soon as the component
// is added, with no frame needed.
TEST_F(TriggerTest, ItMakesItsOwnVolumeATrigger) {
    GameObject* go = GameObject::Create("Made");
    go->AddComponent<BoxCollider>();
    auto* t = go->AddComponent<OrvEventTrigger>();
    EXPECT_EQ(t->myCollider, go->GetComponent<BoxCollider>());
    EXPECT_TRUE(t->myCollider->isTrigger);
}

class RouteTest : public velmoor_test::InteractionWorld {
protected:
    RouteTest() {
        auto* path = GameObject::Create("Tube")->AddComponent<TweenPath>();
        path->pathName = "Tube";
        path->nodes = {{0, 10, 0}, {10, 10, 0}};
        cart = GameObject::Create("Cart");
        cart->transform()->SetPosition({0, 10, 0});
        ride = cart->AddComponent<BasicRutas>();
        ride->nodo = "Tube";
        ride->tiempo = 2.0f;
    }
    // Time moves in quarter-second steps, so the tests check the end of a ride one step late: 2.25
    // s for a ride of 2 s.
    void Seconds(double s) { engine->RunSeconds(s, 0.25); }
    GameObject* cart = nullptr;
    BasicRutas* ride = nullptr;
};

TEST_F(RouteTest, ARideSuspendsThePlayerAndPutsTheCartAwayAtTheEnd) {
    ride->Disparando("Tube");
    EXPECT_TRUE(ride->ocupado);
    EXPECT_EQ(manager->currentInteractionState, eInteractionState::SUSPENDED);
    EXPECT_EQ(Plays("tubos"), 1);
    ride->Disparando("Tube");  // ignored while it runs
    EXPECT_EQ(Plays("tubos"), 1);
    Seconds(1.0);
    EXPECT_TRUE(cart->activeSelf());
    Seconds(1.25);
    EXPECT_FALSE(cart->activeSelf());
    EXPECT_FALSE(ride->ocupado);
    EXPECT_EQ(manager->currentInteractionState, eInteractionState::SUSPENDED)
        << "the scene ends the suspension";
}

// An unknown path must undo all that starting a ride did: the busy flag, the suspension and the
// frozen player. The good ride at the end shows that nothing is left blocking.
TEST_F(RouteTest, ARideWithNoPathGivesControlBackAndIsFreeAgain) {
    ride->Disparando("NoSuchTube");
    EXPECT_THAT(log.Messages(LogLevel::Warning), ::testing::Contains(::testing::HasSubstr("'NoSuchTube'")));
    EXPECT_FALSE(ride->ocupado);
    EXPECT_EQ(manager->currentInteractionState, eInteractionState::FREE);
    EXPECT_FALSE(control->playerFrozen);
    EXPECT_TRUE(control->movementEnabled);
    ride->Disparando("Tube");  // a good ride starts
    EXPECT_TRUE(ride->ocupado);
}

// The restart comes at 7 s. Ten seconds later 17 s have passed in all, so a ride that had not
// restarted would be over; the new one ends only after 14 s of its own.
TEST_F(RouteTest, DoRutaClearsTheBusyFlagSoASecondOneStartsAgain) {
    ride->Disparando("Tube");
    ride->DoRuta();
    EXPECT_FALSE(ride->ocupado);
    Seconds(7.0);
    ride->DoRuta();  // the 14 s ride starts over
    Seconds(10.0);
    EXPECT_TRUE(cart->activeSelf());
    Seconds(4.25);
    EXPECT_FALSE(cart->activeSelf());
}

// Only moving time counts: 0.5 s before the pause and 1.75 s after it make 2.25 s, just past the 2
// s ride, while the 5 s between add nothing.
TEST_F(RouteTest, ARideCanBePausedAndResumed) {
    ride->Disparando("Tube");
    Seconds(0.5);
    ride->enPausa();
    const Vec3 at = cart->transform()->position();
    Seconds(5.0);
    EXPECT_EQ(cart->transform()->position(), at);
    ride->onSigue();
    Seconds(1.75);
    EXPECT_FALSE(cart->activeSelf());
    // The ride is already over, so the flag is raised by hand to give Cancelame something to
    // clear.
    ride->ocupado = true;
    ride->Cancelame();
    EXPECT_FALSE(ride->ocupado);
}

}  // namespace
