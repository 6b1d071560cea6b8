// An entity's kill and the window scare through the frame loop, in a small level
// with the game controller, its overlay and the player's camera rig: each kind's
// timed steps (where the camera goes, the black overlay, the continue window, the
// camera given back), the camera's slide onto the bone, and the rag doll's switch
// between animation and physics putting the joints back on their anchors, and the
// references an entity's scare gathers.
#include "ai/StateController.h"
#include "game_flow/GameGestor.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/anim/Figure.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "scares/CtrlJumpscare.h"
#include "scares/JumpScare.h"
#include "scares/JumpScareVentana.h"
#include "support/ScareWorld.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>

using namespace platform;
using orvane::CamController;
using orvane::InteractionManagerScript;

namespace {

constexpr double kFrame = velmoor_test::ScareWorld::kFrame;
// Each wait of a sequence ends on the first frame at or past its time, so a step
// may come a frame late for every wait before it.
constexpr double kBefore = 2 * kFrame, kAfter = 5 * kFrame;

class JumpScareTest : public velmoor_test::ScareWorld {
protected:
    // An entity two metres ahead of the player, facing him, with its eyes, the bone
    // its attack carries the camera on (scaled, as a rig's bone may be), a camera of
    // its own (off) and its brain.
    JumpScare* Entity(int32_t kind) {
        GameObject* entity = GameObject::Create("Entity");
        entity->SetActive(false);
        entity->transform()->SetPositionAndRotation({0, 0, 2}, Rotation::Euler(0, 180, 0));
        auto* eyes = GameObject::Create("Eyes", entity->transform())->transform();
        eyes->SetLocalPosition({0, 1.7f, 0});
        auto* bone = GameObject::Create("Bone", entity->transform())->transform();
        bone->SetLocalPosition({0, 1.5f, 0.4f});
        bone->SetLocalScale(Vec3{2.0f});
        auto* partyCam = GameObject::Create("PartyCam", entity->transform())->AddComponent<Camera>();
        partyCam->SetEnabled(false);
        brain = entity->AddComponent<StateController>();
        auto* scare = entity->AddComponent<JumpScare>();
        scare->SmilerType = kind;
        scare->eyes = eyes;
        scare->boneCamera = bone;
        scare->mCamParty = partyCam;
        entity->SetActive(true);
        return scare;
    }
    Transform* camera() const { return rig->cam->transform(); }
    StateController* brain = nullptr;
};

struct KindRow {
    const char* name;
    int32_t kind;
    const char* stareLine;
    double parentedAt;  // when the camera goes onto the bone; negative: never
    double blackAt;
    double deathAt;
};

class EachKind : public JumpScareTest, public ::testing::WithParamInterface<KindRow> {};

TEST_P(EachKind, RunsItsStepsOnTimeAndGivesTheCameraBackBehindTheContinue) {
    const KindRow& row = GetParam();
    JumpScare* scare = Entity(row.kind);
    CamController* cam = rig->cam;
    auto* salud = rig->player->GetComponent<orvane::Salud>();
    scare->Jumpscare1();

    // Control taken away, the view turned on the entity's eyes.
    EXPECT_TRUE(Suspended());
    EXPECT_EQ(rig->player->layer(), InteractionManagerScript::kPlayerHiddenLayer);
    EXPECT_FALSE(cam->canLook);
    EXPECT_TRUE(cam->jumpscare);
    EXPECT_EQ(cam->target.get(), scare->eyes.get());
    EXPECT_LT(LineIndex("paso 2 JC"), LineIndex(row.stareLine));
    EXPECT_LT(LineIndex(row.stareLine), LineIndex("paso 1 JC"));
    EXPECT_EQ(scare->mCamParty->enabled(), row.kind == JumpScare::kPartyGoer);

    auto runTo = [&, now = 0.0](double t) mutable {
        Run(t - now);
        now = t;
    };
    if (row.parentedAt >= 0) {
        runTo(row.parentedAt - kBefore);
        EXPECT_EQ(camera()->parent() == scare->boneCamera.get(), row.parentedAt == 0);
        runTo(row.parentedAt + kAfter);
        EXPECT_EQ(camera()->parent(), scare->boneCamera.get());
    }
    runTo(row.blackAt - kBefore);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
    EXPECT_FALSE(DeathDeclared());
    runTo(row.blackAt + kAfter);
    EXPECT_GT(OverlayAlpha(), 0.0f);

    runTo(row.deathAt - kBefore);
    EXPECT_FALSE(DeathDeclared());
    runTo(row.deathAt + kAfter);
    EXPECT_TRUE(DeathDeclared());
    EXPECT_EQ(camera()->parent() == scare->boneCamera.get(), row.parentedAt >= 0);
    EXPECT_EQ(scare->mCamParty->enabled(), row.kind == JumpScare::kPartyGoer);
    EXPECT_FALSE(brain->aiActive);

    runTo(row.deathAt + 1.8 - kBefore);
    EXPECT_TRUE(cam->jumpscare);
    runTo(row.deathAt + 1.8 + kAfter);
    EXPECT_EQ(camera()->parent(), nullptr);
    EXPECT_EQ(camera()->localScale(), Vec3(1.0f));
    EXPECT_TRUE(cam->canLook);
    EXPECT_FALSE(cam->jumpscare);
    EXPECT_FALSE(scare->mCamParty->enabled());
    EXPECT_TRUE(brain->aiActive);
    // An entity's kill is not the player's own death: none counted, not dying.
    EXPECT_EQ(salud->vidas, 0);
    EXPECT_FALSE(orvane::OrviPlayer::Instance()->muriendo);
    EXPECT_EQ(log.Count("Ofrece revive"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    JumpScare, EachKind,
    ::testing::Values(KindRow{"GenericAttack", JumpScare::kGenericAttack, "paso 3 JC", 0.0, 1.0, 2.0},
                      KindRow{"Faceling", JumpScare::kFaceling, "paso 3 JC Faceling", 0.641, 1.442, 2.442},
                      KindRow{"PartyGoer", JumpScare::kPartyGoer, "paso 3 JC", -1.0, 1.0, 2.0}),
    [](const ::testing::TestParamInfo<KindRow>& row) { return std::string(row.param.name); });

TEST_F(JumpScareTest, TheCameraSlidesOntoTheBoneWithinTheSlideTime) {
    JumpScare* scare = Entity(JumpScare::kGenericAttack);
    scare->Jumpscare1();
    const float start = Vec::Magnitude(camera()->localPosition());
    ASSERT_GT(start, 0.5f);
    Run(0.25);
    const float halfway = Vec::Magnitude(camera()->localPosition());
    EXPECT_GT(halfway, 0.0f);
    // Each frame closes part of what is left, so it is well past half way by now.
    EXPECT_LT(halfway, 0.5f * start);
    Run(0.01 + 0.25 + 2 * kFrame);
    EXPECT_EQ(scare->elapsedTime, 0.0f);  // ready for the next slide
    // The shake from 0.4 s jitters it about the bone, and leaves it there at 0.65 s.
    EXPECT_NE(camera()->localPosition(), Vec3(0.0f));
    EXPECT_LE(Vec::Magnitude(camera()->localPosition()), 0.1f + 1e-4f);
    Run(0.15);
    EXPECT_EQ(camera()->localPosition(), Vec3(0.0f));
}

TEST_F(JumpScareTest, SetKinematicPutsTheJointsBackOnTheirAnchorsAndSwitchesTheBodies) {
    GameObject* doll = GameObject::Create("Doll");
    doll->SetActive(false);
    doll->transform()->SetPosition({0, 0, 3});
    auto* figure = doll->AddComponent<Figure>();
    figure->rig = static_cast<Rig*>(AssetDatabase::Load("anim/humanoid/Humanoid"));
    doll->SetActive(true);
    ASSERT_FALSE(figure->joints().empty());

    GameObject* entity = GameObject::Create("Entity");
    entity->SetActive(false);
    auto* scare = entity->AddComponent<JumpScare>();
    for (const Ref<Joint>& joint : figure->joints()) scare->children.push_back(joint);
    for (const Ref<Rigidbody>& body : figure->bodies()) scare->ragdollJoints.push_back({body});
    entity->SetActive(true);
    Frames(2, kFrame);  // the joints are tied, their connected anchors worked out

    // What was recorded when enabled is what the joints were tied with.
    ASSERT_EQ(scare->_anchor.size(), scare->children.size());
    for (size_t i = 0; i < scare->children.size(); ++i) {
        EXPECT_EQ(scare->_anchor[i], scare->children[i]->anchor);
        EXPECT_LT(Vec::Distance(scare->_connectedAnchor[i], scare->children[i]->connectedAnchor), 1e-4f) << i;
    }

    const float standing = figure->bones().front()->position().y;
    scare->SetKinematic(false);
    for (const RagDollElement& bone : scare->ragdollJoints) EXPECT_FALSE(bone.rb->isKinematic);
    Frames(90, kFrame);
    EXPECT_LT(figure->bones().front()->position().y, standing - 0.3f);  // fallen

    for (const Ref<Joint>& joint : scare->children) {
        joint->anchor += Vec3(0.2f);
        joint->connectedAnchor -= Vec3(0.2f);
    }
    scare->SetKinematic(true);
    for (size_t i = 0; i < scare->children.size(); ++i) {
        EXPECT_EQ(scare->children[i]->anchor, scare->_anchor[i]);
        EXPECT_EQ(scare->children[i]->connectedAnchor, scare->_connectedAnchor[i]);
    }
    for (const RagDollElement& bone : scare->ragdollJoints) EXPECT_TRUE(bone.rb->isKinematic);
}

TEST_F(JumpScareTest, TheWindowScareIsThePlayersOwnDeathAndDropsTheCameraAtItsEnd) {
    GameObject* window = GameObject::Create("Window");
    auto* scare = window->AddComponent<JumpScareVentana>();
    CamController* cam = rig->cam;
    auto* salud = rig->player->GetComponent<orvane::Salud>();
    scare->JumpVentana();
    EXPECT_TRUE(Logged("Jumpscare!"));
    EXPECT_TRUE(Suspended());
    EXPECT_TRUE(orvane::OrviPlayer::Instance()->muriendo);
    EXPECT_TRUE(cam->jumpscare);
    EXPECT_FALSE(cam->canLook);

    Run(0.65 - kBefore);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
    Run(kBefore + kAfter);
    EXPECT_GT(OverlayAlpha(), 0.0f);
    Run(0.45 - kAfter - kBefore);
    EXPECT_FALSE(DeathDeclared());
    Run(kBefore + kAfter);
    EXPECT_TRUE(DeathDeclared());
    EXPECT_EQ(salud->vidas, 1);  // counted through the common death entry

    scare->FinJumpScare();
    EXPECT_FALSE(cam->jumpscare);
    EXPECT_FALSE(cam->ragDoll->isKinematic);  // the camera falls to the floor
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "dying"), 1);
}

TEST_F(JumpScareTest, TheScareReferencesAreGatheredOnTheFirstFrame) {
    GameObject* entity = GameObject::Create("Entity");
    auto* brainHere = entity->AddComponent<StateController>();
    auto* refs = entity->AddComponent<CtrlJumpscare>();
    Frames(1, kFrame);
    EXPECT_EQ(refs->mCtroler.get(), brainHere);
    EXPECT_EQ(refs->gameCamera.get(), rig->cam);
    EXPECT_EQ(refs->player.get(), rig->player);
    EXPECT_EQ(refs->mCtrl.get(), rig->control);
}

}  // namespace
