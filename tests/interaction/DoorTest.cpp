// Room doors as the levels place them (the "RoomDoor" template) opened by the player
// through the interaction manager: swing length and loudness by crouching, the side
// they swing to, a second press while opening, the automatic close; the wardrobe
// door's fixed swing; and an open leaf carving the entities' paths.
#include "InteractionWorld.h"
#include "audio_fx/SoundManager.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/Puerta.h"
#include "interaction/PuertaArmario.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "player/ControlPlayer.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace orvane;
using Kind = AudioEvent::Kind;

namespace {

// The eye looks down +z from (0, 1.6, 0) and the player stands at z = -2; a door
// placed 1 m ahead with its leaf centred on the view.
class DoorTest : public velmoor_test::InteractionWorld {
protected:
    DoorTest() { GameObject::Create("Sounds")->AddComponent<SoundManager>(); }

    // yaw 0 faces the door's forward (+z) away from the player, so he is behind it;
    // yaw 180 turns it towards him. The hinge sits so the leaf spans x = -0.45..0.45.
    Puerta* Door(float yaw, const std::function<void(Puerta&)>& configure = {}) {
        // The leaf runs 0.9 m along the door's right from the hinge. At yaw 0 that goes from -0.45
        // to 0.45; at yaw 180 right points to -x, so it goes from 0.45 to -0.45. Any yaw other
        // than exactly 0 takes the second hinge.
        const Vec3 hinge = yaw == 0.0f ? Vec3(-0.45f, 0, 1) : Vec3(0.45f, 0, 1);
        GameObject* root = TemplateRef{"RoomDoor"}.Instantiate(hinge, Rotation::Euler({0, yaw, 0}));
        Puerta* door = root->transform()->Find("Leaf")->gameObject()->GetComponent<Puerta>();
        // Runs before the door's first frame, so settings such as closeAgain are in place when the
        // door starts.
        if (configure) configure(*door);
        Frame();  // its first frame
        record->Clear();
        return door;
    }
    // Aims at the middle of the leaf, wherever it stands, and presses interact.
    void PressOn(const Puerta& door) {
        // The door's position is its hinge, so half the 0.9 m width along right gives the middle.
        // Right turns with the leaf, which makes the same sum work for an open door.
        Aim(door.transform()->position() + door.transform()->right() * 0.45f + Vec3(0, 1.0f, 0));
        Press("Interact");
    }
    // Target angle minus shut angle, in signed degrees about y. It can be read straight after the
    // press, before the leaf has moved.
    float Swing(const Puerta& door) const { return door.openRotation.y - door.defaultAngles.y; }
    std::vector<AudioEvent> PlaysOf(const char* group) const {
        std::vector<AudioEvent> plays;
        for (const AudioEvent& e : record->Events(Kind::Play))
            if (e.group == group) plays.push_back(e);
        return plays;
    }
    // Runs frames until `done`, at most `limit` seconds; the seconds it took.
    float SecondsUntil(const std::function<bool()>& done, float limit) {
        // The condition is tested before each frame, so the result is 0 if it already holds. On a
        // timeout the result is about the limit and nothing fails here; callers must check the
        // time or the door's state themselves.
        float t = 0.0f;
        while (!done() && t < limit) {
            Frame();
            t += 1.0f / 60.0f;
        }
        return t;
    }
};

struct CrouchRow {
    const char* name;
    bool crouching;
    float seconds;  // of the swing
    float volume;   // of the opening and the closing sound
};

class SwingByCrouch : public DoorTest, public ::testing::WithParamInterface<CrouchRow> {};

TEST_P(SwingByCrouch, SetsTheSwingLengthAndLoudness) {
    const CrouchRow& row = GetParam();
    Puerta* door = Door(0.0f);
    // Set before the press, because the door takes its swing length and loudness from the crouch
    // at that moment.
    control->isCrouching = row.crouching;
    PressOn(*door);
    ASSERT_TRUE(door->isActive) << "the activatable's event opened the door";
    EXPECT_FLOAT_EQ(door->duration, row.seconds);
    auto opening = PlaysOf("doorOpen");
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_FLOAT_EQ(opening[0].volume, row.volume);
    // The sound comes from the hinge, not from the middle of the leaf.
    EXPECT_EQ(opening[0].position, door->transform()->position());

    EXPECT_FALSE(door->MiBox->enabled()) << "no collider while it moves";
    EXPECT_FALSE(door->obs->enabled());
    // isClosed turns false at the end of the opening swing, not at its start, so this wait
    // measures the whole swing. Frames already run inside PressOn() are not counted; the tolerance
    // of 0.05 s, three frames, takes them up.
    const float took = SecondsUntil([&] { return !door->isClosed; }, 5.0f);
    EXPECT_NEAR(took, row.seconds, 0.05f);
    EXPECT_TRUE(door->MiBox->enabled());
    EXPECT_TRUE(door->obs->enabled());
    EXPECT_TRUE(door->obs->carving);
    EXPECT_EQ(door->msgDoor->interactionString, "Close");
    // Shut, the leaf's right pointed along +x; now it points along +z, while the player stands at
    // z = -2.
    EXPECT_LT(Vec::Distance(door->transform()->right(), {0, 0, 1}), 1e-3f) << "fully open, away from him";

    // This press aims at the open leaf, so it depends on the collider having come back at the end
    // of the swing.
    PressOn(*door);
    SecondsUntil([&] { return door->isClosed; }, 5.0f);
    const auto closing = PlaysOf("doorClose");
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_FLOAT_EQ(closing[0].volume, row.volume);
    // The obstacle goes off with the closing, so a shut door does not carve the paths.
    EXPECT_FALSE(door->obs->enabled());
    EXPECT_FALSE(door->obs->carving);
    EXPECT_FALSE(door->isActive);
    EXPECT_EQ(door->msgDoor->interactionString, "Open");
    EXPECT_LT(Vec::Distance(door->transform()->right(), {1, 0, 0}), 1e-3f) << "shut as it was";
}

INSTANTIATE_TEST_SUITE_P(Table, SwingByCrouch,
                         ::testing::Values(CrouchRow{"Standing", false, 0.5f, 2.0f},
                                           CrouchRow{"Crouched", true, 2.5f, 0.4f}),
                         [](const auto& row) { return std::string(row.param.name); });

struct SideRow {
    const char* name;
    float doorYaw;
    // The answer expected from WhoIsBehindDoor(): true when the player is on the side the door's
    // forward points away from.
    bool behind;
    // Signed degrees about y, relative to the shut angle.
    float swing;
};

class SwingBySide : public DoorTest, public ::testing::WithParamInterface<SideRow> {};

// Both rows end with the leaf along +z. From yaw 0 a swing of -90 gives -90; from yaw 180 a swing
// of +90 gives 270, which is the same direction. The sign of the swing must therefore follow the
// player's side, or one of the doors would open into him.
TEST_P(SwingBySide, AwayFromThePlayer) {
    const SideRow& row = GetParam();
    Puerta* door = Door(row.doorYaw);
    EXPECT_EQ(door->WhoIsBehindDoor(player->transform()), row.behind);
    PressOn(*door);
    EXPECT_FLOAT_EQ(Swing(*door), row.swing);
    SecondsUntil([&] { return !door->isClosed; }, 1.0f);
    EXPECT_GT(Vec::Dot(door->transform()->right(), {0, 0, 1}), 0.999f) << "the leaf points away from him";
}

INSTANTIATE_TEST_SUITE_P(Table, SwingBySide,
                         ::testing::Values(SideRow{"Behind", 0.0f, true, -90.0f},
                                           SideRow{"InFront", 180.0f, false, 90.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DoorTest, PressingAgainWhileOpeningReplaysTheSoundAndRewritesTheLength) {
    Puerta* door = Door(0.0f);
    PressOn(*door);
    ASSERT_FLOAT_EQ(door->duration, 0.5f);
    // The collider is off while the door moves, so the second press reaches the
    // door the way its activatable's event does.
    control->isCrouching = true;
    // No frame runs between the first press and this call, so the swing has hardly begun when its
    // length changes from 0.5 to 2.5 s.
    door->DoorPlayer();
    const auto opening = PlaysOf("doorOpen");
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_FLOAT_EQ(opening[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(door->duration, 2.5f) << "the running swing now takes the crouched length";
    // The target is still one quarter turn; adding the angle again would have given -180.
    EXPECT_FLOAT_EQ(Swing(*door), -90.0f) << "no second swing on top";

    // Counting starts after the first press has run its frames, and the added 2/60 s make up for
    // them.
    const float took = SecondsUntil([&] { return !door->isClosed; }, 5.0f) + 2.0f / 60.0f;
    EXPECT_NEAR(took, 2.5f, 0.05f);
    EXPECT_LT(Vec::Distance(door->transform()->right(), {0, 0, 1}), 1e-3f);
}

TEST_F(DoorTest, ClosingByHandDuringTheAutomaticWaitLeavesTheLateCloseOnlyItsSound) {
    Puerta* door = Door(0.0f, [](Puerta& d) {
        d.closeAgain = true;
        d.waitInterval = 2.0f;
    });
    PressOn(*door);
    SecondsUntil([&] { return !door->isClosed; }, 1.0f);
    // Of the 2 s wait, this uses 0.5 s and the closing swing by hand about another 0.5 s, so the
    // wait is still running when the door is shut.
    engine->RunSeconds(0.5);
    PressOn(*door);
    SecondsUntil([&] { return door->isClosed; }, 1.0f);
    EXPECT_EQ(PlaysOf("doorClose").size(), 1u);
    // Kept to show that the late close leaves the leaf where it was.
    const Quat shut = door->transform()->rotation();

    // About 1.0 s of the wait had passed, so 1.2 s more reaches roughly 2.2 s, beyond its 2 s.
    engine->RunSeconds(1.2);  // past the end of the wait
    EXPECT_EQ(PlaysOf("doorClose").size(), 2u) << "the late close replays its sound";
    EXPECT_TRUE(door->isClosed);
    EXPECT_FALSE(door->isActive);
    EXPECT_FALSE(door->obs->enabled());
    EXPECT_EQ(door->msgDoor->interactionString, "Open");
    EXPECT_LT(Vec::Distance(door->transform()->rotation() * Vec3(1, 0, 0), shut * Vec3(1, 0, 0)), 1e-5f)
        << "and swings nothing";
}

TEST_F(DoorTest, LeftOpenItClosesByItselfAfterTheWait) {
    Puerta* door = Door(0.0f, [](Puerta& d) {
        d.closeAgain = true;
        d.waitInterval = 1.0f;
    });
    PressOn(*door);
    SecondsUntil([&] { return !door->isClosed; }, 1.0f);
    // Timed from the moment the door is fully open: 1.0 s of waiting plus the 0.5 s standing swing
    // gives 1.5 s.
    const float shutAfter = SecondsUntil([&] { return door->isClosed; }, 3.0f);
    EXPECT_NEAR(shutAfter, 1.5f, 0.05f) << "the wait, then a swing back";
    EXPECT_EQ(PlaysOf("doorClose").size(), 1u);
}

TEST_F(DoorTest, TheScriptedOpeningSwingsSilentlyAndResetDoorPutsItBack) {
    // A length of 1 s differs from both player lengths, 0.5 and 2.5 s, so the timing below shows
    // that the scripted opening does not replace it.
    Puerta* door = Door(0.0f, [](Puerta& d) { d.duration = 1.0f; });
    const Quat initial = door->transform()->localRotation();
    door->InteractCine();
    // The scripted opening turns 60 degrees, not the player's 90.
    EXPECT_FLOAT_EQ(Swing(*door), -60.0f);
    EXPECT_NEAR(SecondsUntil([&] { return !door->isClosed; }, 3.0f), 1.0f, 0.05f)
        << "over the door's own length";
    EXPECT_EQ(record->Count(Kind::Play, "doorOpen"), 0);
    EXPECT_TRUE(door->obs->carving);
    EXPECT_EQ(door->msgDoor->interactionString, "Close");
    // Unlike a press by the player, a second call does not close the door; it keeps the same
    // target.
    door->InteractCine();
    EXPECT_FLOAT_EQ(Swing(*door), -60.0f) << "an open door is left alone";
    door->ResetDoor();
    // The absolute value is needed because a quaternion and its negative are the same rotation. No
    // frame runs after ResetDoor(), so the leaf must be back at once.
    EXPECT_GT(std::abs(Rotation::Dot(door->transform()->localRotation(), initial)), 0.9999f);
}

TEST_F(DoorTest, AWardrobeDoorSwingsItsOwnAngleAboutItsHingeOnEveryPress) {
    GameObject* wardrobe = TemplateRef{"Wardrobe"}.Instantiate({0, 0, 1.0f}, Rotation::Euler({0, 180, 0}));
    PuertaArmario* left =
        wardrobe->transform()->Find("LeftDoor")->gameObject()->GetComponent<PuertaArmario>();
    Frame();
    // Read after the first frame, by which time the door hangs under a pivot placed at its hinge.
    // Turning the pivot swings the leaf and leaves the door's position unchanged, which is checked
    // again after the swing.
    const Vec3 hinge = left->transform()->position();
    ASSERT_NE(left->doorPivot.get(), nullptr);
    EXPECT_EQ(left->transform()->parent(), left->doorPivot.get());
    EXPECT_EQ(left->doorPivot->position(), hinge);

    // The wardrobe is turned by 180 degrees, so the shut direction is stored rather than assumed
    // to be +x; both the aim and the expected open direction start from it.
    const Vec3 shutRight = left->transform()->right();
    Aim(left->transform()->position() + shutRight * 0.28f + Vec3(0, 0.95f, 0));
    Press("Interact");
    ASSERT_TRUE(left->isActive);
    EXPECT_NEAR(SecondsUntil([&] { return !left->isClosed; }, 3.0f), left->duration, 0.05f);
    EXPECT_LT(Vec::Distance(left->transform()->right(), Rotation::Euler({0, -100, 0}) * shutRight), 1e-4f)
        << "-100 degrees about the hinge";
    EXPECT_LT(Vec::Distance(left->transform()->position(), hinge), 1e-4f);
    EXPECT_TRUE(left->obs->carving);
    EXPECT_EQ(left->msgDoor->interactionString, "Close");
    // The same method closes the door when it is open, again over the door's own duration.
    left->Interact();
    EXPECT_NEAR(SecondsUntil([&] { return left->isClosed; }, 3.0f), left->duration, 0.05f);
    EXPECT_FALSE(left->obs->enabled());
    EXPECT_EQ(left->msgDoor->interactionString, "Open");
}

// A 10 x 10 m floor with a door standing in the open, its hinge at the origin and
// its closed leaf along +x: a walk across z = 0.45 passes where the open leaf stands.
class DoorNavigationTest : public velmoor_test::EngineTest {
protected:
    DoorNavigationTest() {
        UseTempContent();
        // Physics and navigation are added before the scene loads, since the scene brings the
        // floor's collider and the navigation settings.
        engine->AddSystem(std::make_unique<PhysicsSystem>());
        engine->AddSystem(std::make_unique<NavigationSystem>());
        // The box is 1 m high and centred at y = -0.5, so its top, the walking surface, lies at y
        // = 0.
        const Json floor = {{"name", "Floor"},
                            {"static", true},
                            {"position", {0, -0.5, 0}},
                            {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {10, 1, 10}}}}}}}};
        // A centre of 0.45 with a width of 0.9 puts the leaf at x = 0 to 0.9, and 1.025 with 2.05
        // puts it at y = 0 to 2.05. The obstacle starts disabled, as it must be for a shut door.
        const Json doorObject = {{"name", "Door"},
                                 {"components",
                                  {{{"type", "BoxCollider"},
                                    {"fields", {{"center", {0.45, 1.025, 0}}, {"size", {0.9, 2.05, 0.06}}}}},
                                   {{"type", "NavMeshObstacle"},
                                    {"enabled", false},
                                    {"fields", {{"center", {0.45, 1.025, 0}}, {"size", {0.9, 2.05, 0.1}}}}},
                                   {{"type", "Puerta"}, {"fields", {{"duration", 0.5}}}}}}};
        const Json settings = {
            {"navigation", {{"cellSize", 0.1}, {"agents", {{{"id", 0}, {"radius", 0.3}, {"height", 1.8}}}}}}};
        content->Write(
            "scenes/Doorway.json",
            Json{{"name", "Doorway"}, {"settings", settings}, {"objects", {floor, doorObject}}}.dump());
        EXPECT_EQ(SceneManager::LoadSceneNow("Doorway"), "");
        Frames(1);
        door = GameObject::Find("Door")->GetComponent<Puerta>();
        entity = GameObject::Create("Entity")->transform();
        // Opened from this side, the leaf stands at x = 0 and covers z = 0 to 0.9, right across
        // the walk at z = 0.45.
        entity->SetPosition({0.45f, 0, -2});  // behind the door: it swings towards +z
    }
    // Adds up the distances between the path's corners. A straight walk from x = -1.5 to 1.5 gives
    // 3.0, and anything longer is a detour.
    float PathLength() {
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath({-1.5f, 0, 0.45f}, {1.5f, 0, 0.45f}, NavMesh::kAllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        float length = 0.0f;
        for (size_t i = 1; i < path.corners.size(); ++i)
            length += Vec::Distance(path.corners[i - 1], path.corners[i]);
        return length;
    }

    Puerta* door = nullptr;
    Transform* entity = nullptr;
};

TEST_F(DoorNavigationTest, AnOpenLeafTurnsTheWalkAsideAndAShutOneNoLonger) {
    EXPECT_NEAR(PathLength(), 3.0f, 0.05f) << "a shut door carves nothing: straight across";
    door->DoorEnemy(entity);
    // The swing lasts 0.5 s, so at 0.4 s the leaf is still moving and its obstacle still off; the
    // next 0.2 s pass the end of the swing and the carving starts.
    engine->RunSeconds(0.4);
    EXPECT_NEAR(PathLength(), 3.0f, 0.05f) << "nor does one still swinging";
    engine->RunSeconds(0.2);
    ASSERT_FALSE(door->isClosed);
    EXPECT_GT(PathLength(), 3.5f) << "round the open leaf";
    // The same call closes an open door, so the entity uses one method both ways; 0.6 s is enough
    // for the swing back.
    door->DoorEnemy(entity);
    engine->RunSeconds(0.6);
    ASSERT_TRUE(door->isClosed);
    EXPECT_NEAR(PathLength(), 3.0f, 0.05f);
}

}  // namespace
