// The push, the death trigger, the camera shot that waits for no entity to be after
// the player, and the direction trigger, through the frame loop in a small level
// with the game controller, its overlay, the player's camera rig and a level core
// whose start point stands away from the player.
#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "game_flow/OrvCore.h"
#include "game_flow/PlayerStart.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Canvas.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "scares/AvisaPosicion.h"
#include "scares/DirectionTrigger.h"
#include "scares/Empujon.h"
#include "scares/TrigerMuerto.h"
#include "support/ScareWorld.h"
#include "ui/UIEffects.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;
using orvane::CamController;

namespace {

// Builds a small level in code and drives its traps through the frame loop, checking what the
// player, the camera rig, the overlay and the recorded audio show at given moments. The fixtures
// stack: TrapsTest adds a level core with a start point to the shared scare world, and PushTest
// and ShotTest add the trap under test in their own constructors, after the inherited objects
// exist. A test calls a trap's entry method or moves a body into its volume, then runs frames and
// reads the state. The registration test needs no world and looks only at the type registry.
constexpr double kFrame = velmoor_test::ScareWorld::kFrame;
// Margins around an event's nominal time. An event due at 1.0 s must not have happened two frames
// before it and must have happened six frames after it; the wider margin leaves room for a step
// that lands a few frames late.
constexpr double kBefore = 2 * kFrame, kAfter = 6 * kFrame;
// About 8 units from the door at (2, 0, 3), so a player standing at the one cannot pass for having
// reached the other.
const Vec3 kStartPoint{6, 0, -4};

// Distance on the ground plane. Dropping y keeps a difference in height out of the result: (0, 1,
// 0) and (3, 9, 4) are 5 apart.
float Flat(const Vec3& a, const Vec3& b) {
    return Vec::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

class TrapsTest : public velmoor_test::ScareWorld {
protected:
    TrapsTest() {
        GameObject* core = GameObject::Create("LevelCore");
        // Inactive while its components are added, so that the core's fields are set before it
        // wakes.
        core->SetActive(false);
        auto* start = core->AddComponent<orvane::PlayerStart>();
        // The start component shares the core's object, so this moves the whole LevelCore object.
        start->transform()->SetPositionAndRotation(kStartPoint, Rotation::Euler(0, 90, 0));
        auto* levelCore = core->AddComponent<orvane::OrvCore>();
        levelCore->initialized = true;  // the level around it is already built
        levelCore->puntoIni = start;
        core->SetActive(true);
    }
    Transform* player() const { return orvane::OrviPlayer::Instance()->transform(); }
    bool ControlsShown() const { return game->CVControles->enabled(); }
    // The flag decides whether the camera shot may play: true lets it, false holds it back. Each
    // call creates another object, so a test that needs a different director, or none, has to
    // destroy the earlier one.
    GestorIA* Director(bool nobodyAfterThePlayer) {
        auto* director = GameObject::Create("Director")->AddComponent<GestorIA>();
        director->mePuedoEsconde = nobodyAfterThePlayer;
        return director;
    }
};

// --- The push ----------------------------------------------------------------

class PushTest : public TrapsTest {
protected:
    PushTest() {
        GameObject* trap = GameObject::Create("Push");
        trap->transform()->SetPosition({0, 1, 1.5f});
        push = trap->AddComponent<Empujon>();
        GameObject* crate = GameObject::Create("Crate", trap->transform());
        // A child of the trap at (0, 1, 1.5), so the crate stands at (0, 1, 2) in the world. The
        // throw is expected to detach it, which shows as a null parent.
        crate->transform()->SetLocalPosition({0, 0, 0.5f});
        crate->AddComponent<BoxCollider>()->size = Vec3{0.4f};
        push->m_Rigidbody = crate->AddComponent<Rigidbody>();
        // Kinematic holds the crate still until the push; the throw is expected to clear the flag.
        push->m_Rigidbody->isKinematic = true;
        door = GameObject::Create("DoorFront")->transform();
        // Turned by 45 degrees so that the slide has a facing to reach as well as a place.
        door->SetPositionAndRotation({2, 0, 3}, Rotation::Euler(0, 45, 0));
        push->posdoorFront = door;
    }
    Empujon* push = nullptr;
    Transform* door = nullptr;
};

// One push through its whole timeline, in seconds from QuitoControl: the throw at 1.0, the player
// at the door by 1.2, the camera loose by 1.4, the fall sound at 1.85, the overlay from 2.3, the
// lore line at 3.0, and the start point with control back at 3.45. Each block runs on from the one
// before, so they cannot be reordered.
TEST_F(PushTest, ThrowsTheBodySlidesThePlayerToTheDoorAndWakesHimAtTheStartWithControlBack) {
    CamController* cam = rig->cam;
    auto* salud = rig->player->GetComponent<orvane::Salud>();
    // World position before the push, kept to measure later how far the crate has travelled.
    const Vec3 crateAt = push->m_Rigidbody->transform()->position();
    push->QuitoControl();
    EXPECT_TRUE(Suspended());
    EXPECT_FALSE(cam->canLook);
    // Takes a time counted from the push and runs only what is left to reach it, keeping the time
    // reached in its own copy of now. Going from 1.0 - kBefore to 1.0 + kAfter thus runs eight
    // frames. Times must not go backwards, or the difference turns negative.
    auto runTo = [&, now = 0.0](double t) mutable {
        Run(t - now);
        now = t;
    };

    runTo(1.0 - kBefore);
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "push"), 0);
    EXPECT_TRUE(ControlsShown());
    runTo(1.0 + kAfter);  // the body is thrown
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "push"), 1);
    EXPECT_EQ(push->m_Rigidbody->transform()->parent(), nullptr);
    EXPECT_FALSE(push->m_Rigidbody->isKinematic);
    // The on-screen controls go with the throw, not with the loss of control: just before it they
    // were still shown although the player was already suspended.
    EXPECT_FALSE(ControlsShown());

    runTo(1.2 + kAfter);  // after a pause, the 0.1 s slide to the door
    EXPECT_LT(Flat(player()->position(), door->position()), 0.05f);
    // The turn ends on the slide's last step short of the door's facing, as the slide
    // only lands the position.
    EXPECT_LT(Rotation::Angle(player()->rotation(), door->rotation()), 5.0f);
    EXPECT_FALSE(cam->soloFollow);

    runTo(1.4 + kAfter);  // the camera falls 0.4 s after the throw
    EXPECT_FALSE(cam->ragDoll->isKinematic);
    runTo(1.85 - kBefore);
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "caida"), 0);
    runTo(1.85 + kAfter);
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "caida"), 1);
    runTo(2.3 - kBefore);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
    runTo(2.3 + kAfter);
    EXPECT_GT(OverlayAlpha(), 0.0f);
    // A cleared kinematic flag alone would not prove a throw; the distance shows that the body
    // really moved.
    EXPECT_GT(Vec::Distance(push->m_Rigidbody->transform()->position(), crateAt), 0.3f);

    runTo(3.0 - kBefore);
    EXPECT_EQ(HintShown(), "");
    runTo(3.0 + kAfter);  // the lore line 2 s after the throw
    EXPECT_NE(HintShown(), "");

    // Still suspended and away from the start just before 3.45, so the teleport and the return of
    // control both have to fall within the next eight frames.
    runTo(3.45 - kBefore);
    EXPECT_TRUE(Suspended());
    EXPECT_GT(Flat(player()->position(), kStartPoint), 1.0f);
    runTo(3.45 + kAfter);  // at the start point, control back
    EXPECT_FALSE(Suspended());
    EXPECT_LT(Flat(player()->position(), kStartPoint), 0.05f);
    EXPECT_TRUE(cam->canLook);
    EXPECT_TRUE(cam->ragDoll->isKinematic);
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(push->elapsedTime, 0.0f);  // ready to push again
    // The overlay needs its full fade-out time to clear; the extra 0.1 s lets it reach exactly
    // zero.
    Run(orvane::UIEffects::kFadeOutTime + 0.1);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
    // It costs no life and declares no death.
    EXPECT_EQ(salud->vidas, 0);
    EXPECT_FALSE(DeathDeclared());
}

// A null posdoorFront drops only the slide; the rest of the sequence keeps its times.
TEST_F(PushTest, WithoutADestinationThePlayerStaysAndStillGetsControlBackAtTheStart) {
    push->posdoorFront = nullptr;
    const Vec3 from = player()->position();
    push->QuitoControl();
    // The slide would have been over by about 1.2 s, so a player still in place at 1.5 s was not
    // moved by it.
    Run(1.5);
    EXPECT_LT(Flat(player()->position(), from), 0.05f);
    // Completes the 1.5 s already run to 3.45 s plus the margin, the same moment the full test
    // checks.
    Run(3.45 - 1.5 + kAfter);
    EXPECT_FALSE(Suspended());
    EXPECT_LT(Flat(player()->position(), kStartPoint), 0.05f);
}

// --- The death trigger --------------------------------------------------------

class DeathTriggerTest : public TrapsTest, public ::testing::WithParamInterface<bool> {};

// Runs on a living player and on one whose death MueroRestart has already begun. No frame runs
// after AutoActivation, so all its effects must be in place when the call returns.
TEST_P(DeathTriggerTest, CountsADeathAndOffersTheContinueAtOnce) {
    const bool alreadyDying = GetParam();
    auto* salud = rig->player->GetComponent<orvane::Salud>();
    if (alreadyDying) salud->MueroRestart();
    // Read after MueroRestart, so that whatever that call did to the count stays out of the
    // difference.
    const int before = salud->vidas;
    auto* trap = GameObject::Create("Death")->AddComponent<TrigerMuerto>();
    trap->AutoActivation();
    // The number goes up with a death, so vidas counts deaths here and not lives left.
    EXPECT_EQ(salud->vidas, before + 1);
    EXPECT_TRUE(orvane::OrviPlayer::Instance()->muriendo);
    EXPECT_FALSE(rig->cam->canLook);
    EXPECT_TRUE(Suspended());
    EXPECT_TRUE(game->enCinematica);
    EXPECT_TRUE(DeathDeclared());
    EXPECT_TRUE(menu->wdContinue->activeSelf());
}

// The lambda turns false and true into Alive and AlreadyDying, so a failing case is named by its
// meaning.
INSTANTIATE_TEST_SUITE_P(Traps, DeathTriggerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "AlreadyDying" : "Alive");
                         });

// --- The camera shot ----------------------------------------------------------

class ShotTest : public TrapsTest {
protected:
    ShotTest() {
        GameObject* object = GameObject::Create("Shot");
        // Kept inactive until the camera, the animation and the clip are set, so the components
        // wake with their fields filled.
        object->SetActive(false);
        shot = object->AddComponent<AvisaPosicion>();
        shot->mCamCtrl = rig->cam;
        auto* anim = object->AddComponent<Animation>();
        // With automatic play off, an animation found playing later was started by ActivaVideo.
        anim->playAutomatically = false;
        anim->clip = AssetDatabase::Load<AnimationClip>("anim/furniture/CabinetOpened");
        shot->mAnim = anim;
        shot->mmclAnim = anim->clip;
        object->SetActive(true);
        // One frame with the shot active before a test calls it.
        Frames(1, kFrame);
    }
    AvisaPosicion* shot = nullptr;
};

// The ending takes two calls: FinVideoHide returns control at once, while the overlay is expected
// at zero only after QuitaFade and the fade-out time.
TEST_F(ShotTest, PlaysWhileNobodyIsAfterThePlayerAndHandsControlBackAtItsEnd) {
    Director(true);
    shot->ActivaVideo();
    EXPECT_TRUE(Suspended());
    EXPECT_FALSE(ControlsShown());
    EXPECT_FALSE(rig->cam->canLook);
    EXPECT_TRUE(shot->mAnim->isPlaying());
    Run(orvane::UIEffects::kFadeOutTime);
    EXPECT_GT(OverlayAlpha(), 0.0f);

    shot->FinVideoHide();
    EXPECT_FALSE(Suspended());
    EXPECT_TRUE(ControlsShown());
    EXPECT_TRUE(rig->cam->canLook);
    shot->QuitaFade();
    Run(orvane::UIEffects::kFadeOutTime + 0.1);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
}

// Both reasons for not playing must leave control, camera and overlay untouched: a director whose
// flag is false, and no director at all.
TEST_F(ShotTest, WhileAnEntityIsAfterThePlayerOrWithoutADirectorNothingHappens) {
    for (bool withDirector : {true, false}) {
        SCOPED_TRACE(withDirector ? "seen" : "no director");
        GestorIA* director = withDirector ? Director(false) : nullptr;
        shot->ActivaVideo();
        EXPECT_FALSE(Suspended());
        EXPECT_TRUE(ControlsShown());
        EXPECT_TRUE(rig->cam->canLook);
        EXPECT_FALSE(shot->mAnim->isPlaying());
        EXPECT_EQ(OverlayAlpha(), 0.0f);
        if (director) {
            // The second pass needs a level without a director; the frame lets the destruction
            // take effect.
            Destroy(director->gameObject());
            Frames(1, kFrame);
        }
    }
}

struct VisitorRow {
    const char* name;
    bool puedoAvisar;
    int32_t layer;
    // Whether otherState should end up pointing to the visitor's StateController; otherwise it
    // must stay null.
    bool remembered;
};

class ShotVisitor : public ShotTest, public ::testing::WithParamInterface<VisitorRow> {};

// The visitor enters only after two frames outside, so the move counts as an entry. Every row
// carries a StateController, so the flag and the layer alone decide the result.
TEST_P(ShotVisitor, RemembersOnlyAnEntityInItsVolumeWhileAllowed) {
    const VisitorRow& row = GetParam();
    shot->puedoAvisar = row.puedoAvisar;
    shot->transform()->SetPosition({0, 5, 10});
    shot->gameObject()->AddComponent<BoxCollider>()->isTrigger = true;
    GameObject* visitor = GameObject::Create("Visitor");
    visitor->SetLayer(row.layer);
    visitor->transform()->SetPosition({0, 5, 20});
    visitor->AddComponent<SphereCollider>()->radius = 0.3f;
    // Kinematic, so the visitor stays where the test puts it instead of falling.
    visitor->AddComponent<Rigidbody>()->isKinematic = true;
    auto* brain = visitor->AddComponent<StateController>();
    Frames(2, kFrame);
    visitor->transform()->SetPosition({0, 5, 10});
    Run(0.1);
    EXPECT_EQ(shot->otherState.get(), row.remembered ? brain : nullptr);
}

// The first row meets both conditions; each of the others breaks just one, so a failure points to
// the condition that was ignored.
INSTANTIATE_TEST_SUITE_P(
    Traps, ShotVisitor,
    ::testing::Values(VisitorRow{"Entity", true, AvisaPosicion::kEntityLayer, true},
                      VisitorRow{"NotAllowed", false, AvisaPosicion::kEntityLayer, false},
                      VisitorRow{"NotAnEntity", true, 0, false}),
    [](const ::testing::TestParamInfo<VisitorRow>& row) { return std::string(row.param.name); });

// --- The direction trigger ----------------------------------------------------

TEST_F(TrapsTest, TheDirectionTriggerLogsFromWhereEachBodyEntersOnce) {
    GameObject* trigger = GameObject::Create("Direction");
    trigger->transform()->SetPosition({0, 5, 10});
    auto* volume = trigger->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    // Reaches 1 unit from the centre on each side, so the entry point at an offset of (0.6, 0,
    // 0.8) lies inside.
    volume->size = Vec3{2.0f};
    trigger->AddComponent<DirectionTrigger>();
    GameObject* visitor = GameObject::Create("Visitor");
    visitor->transform()->SetPosition({0, 5, 20});
    visitor->AddComponent<SphereCollider>()->radius = 0.3f;
    visitor->AddComponent<Rigidbody>()->isKinematic = true;
    Frames(2, kFrame);
    visitor->transform()->SetPosition({0.6f, 5, 10.8f});  // in, from ahead and to the right
    Run(0.2);
    // That offset has length 1, as 0.36 + 0.64 = 1, so the normalised direction has the same
    // numbers.
    EXPECT_EQ(log.Count("normali(0.60, 0.00, 0.80)"), 1);
    // At the centre the direction would be zero, so a second log for the same visit would show as
    // a line of zeros.
    visitor->transform()->SetPosition({0, 5, 10});  // still inside, dead centre
    Run(0.1);
    EXPECT_EQ(log.Count("normali(0.00, 0.00, 0.00)"), 0);
}

// --- Scene files --------------------------------------------------------------

struct TypeRow {
    const char* type;
    // Order counts, since the lists are compared as vectors. An empty list means the type must
    // register none.
    std::vector<std::string> fields;
    std::vector<std::string> operations;
};

// Adding, renaming or reordering a registered field or operation fails here until the row is
// changed with it.
TEST(TrapsRegistration, EachTypeHasItsFieldsInOrderAndItsOperations) {
    const std::vector<TypeRow> rows = {
        {"Empujon",
         {"m_Rigidbody", "power", "radio", "posdoorFront", "startpost", "startrotas", "elapsedTime",
          "waitTime"},
         {"QuitoControl", "SigueTodo", "FirstTeleport", "FraseLore"}},
        {"TrigerMuerto", {}, {"AutoActivation"}},
        {"AvisaPosicion",
         {"puedoAvisar", "otherState", "mCamCtrl", "mAnim", "mmclAnim"},
         {"ActivaVideo", "FinVideoHide", "QuitaFade", "Investiga"}},
        {"DirectionTrigger", {}, {}},
    };
    for (const TypeRow& row : rows) {
        SCOPED_TRACE(row.type);
        const TypeInfo* type = TypeRegistry::Instance().Find(row.type);
        // Asserted, not expected, because the lines below go through the pointer; a missing type
        // also ends the test before the remaining rows.
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->base(), nullptr);
        EXPECT_EQ(type->base()->name, "Behaviour");
        std::vector<std::string> fields, operations;
        for (const FieldInfo& f : type->fields) fields.push_back(f.name);
        for (const OperationInfo& o : type->operations) operations.push_back(o.name);
        EXPECT_EQ(fields, row.fields);
        EXPECT_EQ(operations, row.operations);
    }
}

}  // namespace
