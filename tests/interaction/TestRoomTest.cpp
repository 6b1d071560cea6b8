// The test room's interaction corner, played headless: the red key opens the
// cabinet from the hand or the inventory, the vase goes back on its spot, the
// stacked fuses light the lamp, the sofa seats the player, the hall trigger arms
// the sofa's, and the HUD shows the reticle, label and hints.
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/OrvEventTrigger.h"
#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/render/Light.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "support/TestSupport.h"
#include "ui/DefaultHUD.h"
#include "ui/UIHint.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace platform;
using namespace orvane;

namespace {

// Loads the whole TestRoom scene without a display and plays it as a player would, through
// position, view angles and button presses. The constructor builds the engine and fetches the
// scene's singletons, which the tests then share. A typical test calls LookFrom until the
// interaction manager holds the wanted object as its current one, calls Press to act on it, and
// reads the outcome from the manager, the inventory, the HUD or the recorded audio. Aiming has to
// come before pressing, because a press acts on what is in view at that moment. The table of
// throws at the end runs on the same fixture.
class TestRoomInteraction : public velmoor_test::EngineTest {
protected:
    // The systems must be installed before the scene loads, and the scene must be loaded before
    // the Instance() calls, since the player, camera and managers come with it. LoadSceneNow
    // answers with an error text, so an empty string means success.
    TestRoomInteraction() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        Localization::SetLanguage("en");
        EXPECT_EQ(SceneManager::LoadSceneNow("TestRoom"), "");
        record = Audio::Current()->recording();
        player = OrviPlayer::Instance()->transform();
        cam = CamController::Instance();
        manager = InteractionManagerScript::Instance();
        inventory = InventoryManagerScript::Instance();
        Frames(30);
    }
    // Stands the player at (x, z) and turns the view onto `target`.
    void LookFrom(float x, float z, const Vec3& target) {
        // The body is moved at once, but the eye is read only after a few frames so that the
        // angles below start from where the eye has come to be.
        player->SetPosition({x, 1.0f, z});
        Frames(5);
        const Vec3 eye = cam->eyesPosition->position();
        const Vec3 d = target - eye;
        // Yaw is measured from +z towards +x: a target 1 m ahead and 1 m along +x gives atan2(1,
        // 1), or 45 degrees.
        cam->desiredX = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        // Pitch grows downwards, hence the minus on d.y: a target 1 m below the eye and 1 m away
        // on the floor plane gives +45 degrees.
        cam->desiredY = std::atan2(-d.y, std::hypot(d.x, d.z)) * Mathf::Rad2Deg;
        // These are desired angles, so the view is given time to reach them and the manager time
        // to notice what it now points at.
        Frames(30);
    }
    Vec3 At(const char* object) const { return GameObject::Find(object)->transform()->position(); }
    // One frame down and one frame up make a complete press, so two calls in a row count as two
    // presses and not as one long hold.
    void Press(const char* button) {
        engine->input().SetButton(button, true);
        Frames(1);
        engine->input().SetButton(button, false);
        Frames(1);
    }
    GameObject* Aimed() const { return manager->currentInteractableObject.get(); }
    // A failed ASSERT in a helper leaves only the helper; the calling test still runs on, so the
    // first failure reported is the one to read.
    void TakeTheKey() {
        LookFrom(1.2f, 2.2f, At("Key"));
        ASSERT_EQ(Aimed(), GameObject::Find("Key"));
        Press("Interact");
        ASSERT_EQ(manager->currentHeldObject, GameObject::Find("Key"));
    }
    void FaceTheCabinet() {
        LookFrom(-1.0f, -4.4f, At("Cabinet/Door"));
        ASSERT_EQ(Aimed(), GameObject::Find("Cabinet/Door"));
    }
    // An opened door is one that Find no longer returns. Other tests reach the same state directly
    // by deactivating it.
    bool DoorShut() const { return GameObject::Find("Cabinet/Door") != nullptr; }

    RecordingAudioBackend* record = nullptr;
    Transform* player = nullptr;
    CamController* cam = nullptr;
    InteractionManagerScript* manager = nullptr;
    InventoryManagerScript* inventory = nullptr;
};

TEST_F(TestRoomInteraction, LoadsWithEveryPartWired) {
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty())
        << ::testing::PrintToString(log.Messages(LogLevel::Error));
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->interactionObjectPickupLocation);
    EXPECT_TRUE(manager->interactionInventoryLocation);
    EXPECT_TRUE(dynamic_cast<DefaultHUD*>(OrvHud::Instance()));
    EXPECT_TRUE(GameObject::Find("HUD")->GetComponent<Canvas>()->enabled()) << "play has begun";
    EXPECT_TRUE(GameObject::Find("VasePutBackObject"));
}

// The same press is tried twice from the same place, so the key in the hand is the only difference
// between the refusal and the opening.
TEST_F(TestRoomInteraction, TheRedKeyOpensTheCabinetFromTheHand) {
    FaceTheCabinet();
    Press("Interact");
    EXPECT_TRUE(DoorShut());
    EXPECT_EQ(manager->GetHUDData()->lookedAtInteractionString, "Locked. It needs the red key.");
    TakeTheKey();
    FaceTheCabinet();
    Press("Interact");
    EXPECT_FALSE(DoorShut());
    EXPECT_EQ(manager->currentHeldObject, nullptr) << "the key is used up";
}

// The hand is emptied into the inventory first, so the cabinet has to find the key there. The
// count going from 1 to 0 shows that it was spent.
TEST_F(TestRoomInteraction, TheRedKeyOpensTheCabinetFromTheInventory) {
    TakeTheKey();
    Press("Put In Inventory");
    ASSERT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    FaceTheCabinet();
    Press("Interact");
    EXPECT_FALSE(DoorShut());
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 0);
}

TEST_F(TestRoomInteraction, TheVaseGoesBackOnItsSpot) {
    // Recorded before the vase is lifted, because At reads the live position and would later
    // follow the hand.
    const Vec3 spot = At("Vase");
    LookFrom(1.8f, 2.2f, spot);
    Press("Interact");
    ASSERT_EQ(manager->currentHeldObject, GameObject::Find("Vase"));
    // The view has not moved: with the vase in the hand, its empty spot is what the player now
    // looks at, and the HUD data needs a moment to say so.
    Frames(2);
    EXPECT_EQ(manager->GetHUDData()->lookedAtType, eInteractionType::PUT_BACK);
    EXPECT_EQ(manager->GetHUDData()->lookedAtPickupPutbackString, "Put back");
    Press("Interact");
    EXPECT_EQ(manager->currentHeldObject, nullptr);
    EXPECT_NEAR(Vec::Distance(At("Vase"), spot), 0.0f, 1e-3f);
}

TEST_F(TestRoomInteraction, TheFusesStackAndTwoOfThemLightTheLamp) {
    GameObject::Find("Cabinet/Door")->SetActive(false);  // opened already
    for (const char* name : {"Fuse", "Fuse (1)", "Fuse (2)"}) {
        LookFrom(-1.0f, -4.6f, At(name));
        ASSERT_EQ(Aimed(), GameObject::Find(name)) << name;
        // The fuse goes straight from the shelf to the inventory without passing through the hand,
        // which leaves the hand free for the next one.
        Press("Put In Inventory");
    }
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::Mecanismo), 3);
    // Quantity and entries differ: three fuses of one kind share a single inventory entry.
    EXPECT_EQ(inventory->getInventoryData().size(), 1u);
    LookFrom(4.8f, -1.0f, At("FuseBox"));
    ASSERT_EQ(Aimed(), GameObject::Find("FuseBox"));
    Press("Interact");
    EXPECT_TRUE(GameObject::Find("SofaLamp")->GetComponent<Light>()->enabled());
    // Three were collected and the fuse box takes two, so 3 - 2 = 1 is left.
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::Mecanismo), 1);
}

TEST_F(TestRoomInteraction, TheSofaSeatsThePlayerAndLetsHimUp) {
    LookFrom(3.6f, 1.5f, At("Sofa/Seat"));
    ASSERT_EQ(Aimed(), GameObject::Find("Sofa/Seat"));
    // Taken after LookFrom has settled, since this is the place he must return to when he stands
    // up.
    const Vec3 before = player->position();
    Press("Interact");
    // Docking moves the player over many frames; the checks below hold only once that movement is
    // over.
    Frames(120);
    EXPECT_FALSE(manager->dockingInProgress);
    EXPECT_NEAR(Vec::Distance(player->position(), At("Sofa/Seat/DockPoint")), 0.0f, 0.01f);
    auto* hud = dynamic_cast<DefaultHUD*>(OrvHud::Instance());
    EXPECT_EQ(hud->unDockHint->hintText->text, "Stand up");
    Press("Close");
    Frames(120);
    EXPECT_EQ(manager->currentDock, nullptr);
    // Back where he stood, standing again.
    EXPECT_NEAR(Vec::Distance(player->position(), before), 0.0f, 0.1f);
    EXPECT_FALSE(player->GetComponent<ControlPlayer>()->isSit());
}

// Entering the hall volume plays its clip and arms the sofa trigger, which until then would ignore
// the player. The order of the two moves therefore matters. Each clip must be played exactly once,
// even though the player stays in the volume for ten frames.
TEST_F(TestRoomInteraction, TheHallTriggerArmsTheSofaTrigger) {
    auto* sofaTrigger = GameObject::Find("TriggerSofa")->GetComponent<OrvEventTrigger>();
    EXPECT_FALSE(sofaTrigger->armed);
    player->SetPosition({0, 1.0f, 2.5f});
    Frames(10);
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "timeToExplore"), 1);
    EXPECT_TRUE(sofaTrigger->armed);
    player->SetPosition({4.2f, 1.0f, 1.5f});
    Frames(10);
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "whatplace"), 1);
}

TEST_F(TestRoomInteraction, TheHudShowsTheReticleLabelAndHints) {
    auto* hud = dynamic_cast<DefaultHUD*>(OrvHud::Instance());
    auto* reticle = GameObject::Find("HUD/Reticle")->GetComponent<Image>();
    auto* label = GameObject::Find("HUD/InteractionTextLabel")->GetComponent<Text>();
    // This must be checked before the first LookFrom, while the starting view rests on nothing
    // that can be used.
    EXPECT_EQ(reticle->sprite, hud->inactiveReticle);
    LookFrom(1.2f, 2.2f, At("Key"));
    EXPECT_EQ(reticle->sprite, hud->activeReticle);
    EXPECT_EQ(label->text, "Red key");
    EXPECT_NEAR(label->transform()->localScale().x, 1.2f, 0.01f);
    EXPECT_EQ(hud->interactHint->hintText->text, "Take");
    EXPECT_TRUE(hud->interactHint->hintText->enabled());
    Press("Interact");
    LookFrom(0.0f, 4.0f, Vec3(0.0f, 1.6f, 10.0f));  // the key in the hand, nothing ahead
    EXPECT_EQ(reticle->sprite, hud->inactiveReticle);
    EXPECT_EQ(hud->dropitemHint->hintText->text, "Throw");
    EXPECT_TRUE(hud->dropitemHint->hintText->enabled());
}

// Thrown and dropped things stay in the room, clear of the thrower, who stays where
// he stood: fast ones do not pass through the walls, and none rests on or pushes
// the body that threw it.
struct ThrowRow {
    // Also becomes the test's name suffix, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* object;
    Vec2 takeFrom;   // where the player stands to take it (x, z)
    Vec2 throwFrom;  // and to throw it
    Vec3 lookAt;     // what he looks at when he throws
    bool dropped;    // let fall at his feet (as when he dies) rather than thrown
    // An exclusive bound in metres: 4.0 leaves a throw at a wall free to land on furniture, while
    // 0.1 demands that a dropped key lies on the floor.
    float highest;   // the object ends no higher than this
};

class Throws : public TestRoomInteraction, public ::testing::WithParamInterface<ThrowRow> {};

TEST_P(Throws, StayInTheRoomClearOfTheThrower) {
    const ThrowRow& row = GetParam();
    GameObject::Find("Cabinet/Door")->SetActive(false);  // the fuses lie inside
    GameObject* thing = GameObject::Find(row.object);
    // The Vec2 holds floor coordinates, so its y is passed as the world's z.
    LookFrom(row.takeFrom.x, row.takeFrom.y, At(row.object));
    ASSERT_EQ(Aimed(), thing);
    Press("Interact");
    ASSERT_EQ(manager->currentHeldObject, thing);
    LookFrom(row.throwFrom.x, row.throwFrom.y, row.lookAt);
    // Measured after the move has settled, so any later shift can only come from letting go of the
    // object.
    const Vec3 stood = player->position();
    // A drop calls the manager directly, while a throw goes through the HUD button as a player's
    // would.
    if (row.dropped)
        manager->DropHeldObject();
    else
        GameObject::Find("HUD/Drop")->GetComponent<Button>()->Press();
    ASSERT_EQ(manager->currentHeldObject, nullptr);
    // Long enough for the object to fly, bounce and come to rest before it is measured.
    Frames(180);
    const Vec3 at = At(row.object);
    // The room lies within 6 m of the origin on both axes. An object that went through a wall ends
    // beyond that, and one that went through the floor ends below zero.
    EXPECT_LT(std::abs(at.x), 6.0f) << at.x;
    EXPECT_LT(std::abs(at.z), 6.0f) << at.z;
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LT(at.y, row.highest);
    // Height is left out, so an object lying on top of the thrower counts as on him too.
    EXPECT_GT(std::hypot(at.x - stood.x, at.z - stood.z), 0.35f) << "not on the thrower";
    EXPECT_LT(Vec::Distance(player->position(), stood), 0.01f) << "the thrower is not pushed";
}

// The wall rows stand close to the wall and aim at a point beyond it: from z = 4.4 towards z = 10,
// the key has at most 1.6 m to go before the limit of 6.
INSTANTIATE_TEST_SUITE_P(
    Table, Throws,
    ::testing::Values(
        ThrowRow{"KeyAtTheNorthWall", "Key", {1.2f, 2.2f}, {0.0f, 4.4f}, {0.0f, 1.65f, 10.0f}, false, 4.0f},
        ThrowRow{
            "FuseAtTheEastWall", "Fuse", {-1.0f, -4.6f}, {4.4f, 0.0f}, {10.0f, 1.65f, 0.0f}, false, 4.0f},
        ThrowRow{"VaseLookingDown", "Vase", {1.8f, 2.2f}, {0.0f, 3.0f}, {0.0f, 0.0f, 4.5f}, false, 0.3f},
        ThrowRow{"KeyDropped", "Key", {1.2f, 2.2f}, {0.0f, 3.0f}, {0.0f, 1.65f, 10.0f}, true, 0.1f}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
