// Each entity's template wakes whole: its figure's bones handed to the head look,
// the brain's sight and waist and on-screen poll, and the scare (its stare, its rag
// doll, and the camera mount riding on the head); its machine and its kind of scare
// set. A figure without the bones asked for says so.
#include "ai/EntityBones.h"
#include "ai/LookAt.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "platform/anim/Figure.h"
#include "platform/app/Runner.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "scares/JumpScare.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>

using namespace platform;

namespace {

// Instantiates the three entity templates from the loaded project and checks that the parts which
// share a skeleton point at the same bones. The Figure is the reference: its Head, Hips, bodies
// and joints are looked up once and compared with what the head look, the brain and the jump scare
// hold. A separate test assembles an entity by hand with a bone name its rig lacks, and expects a
// logged message and an unset head.
struct KindRow {
    const char* name;
    int32_t scare;
};

class EntityTemplates : public velmoor_test::EngineTest, public ::testing::WithParamInterface<KindRow> {
protected:
    EntityTemplates() { Runner::LoadProject(); }  // the layer names
};

TEST_P(EntityTemplates, WakeWithTheirBonesHandedOut) {
    const KindRow& row = GetParam();
    GameObject* entity = TemplateRef{row.name}.Instantiate();
    ASSERT_NE(entity, nullptr);
    const Figure* figure = entity->GetComponent<Figure>();
    // Later checks compare against this pointer, so they prove the very same transform is shared,
    // not just one of equal name.
    Transform* head = figure->Bone("Head");
    ASSERT_NE(head, nullptr);

    EXPECT_EQ(entity->GetComponent<LookAt>()->head.get(), head);
    const StateController* brain = entity->GetComponent<StateController>();
    EXPECT_EQ(brain->eyes.get(), head);
    EXPECT_EQ(brain->cintura.get(), figure->Bone("Hips"));
    EXPECT_NE(brain->RendererPolledForVisibilty.get(), nullptr);
    EXPECT_EQ(brain->initialState.get(), brain->StPatrol.get());
    // The machine's state slots, remainState included, have to be filled; an empty one fails here
    // before play ever reaches it.
    for (const Ref<State>& slot : {brain->StPatrol, brain->StChase, brain->StInvest, brain->StPose,
                                   brain->StCinema, brain->remainState})
        EXPECT_NE(slot.get(), nullptr);
    EXPECT_NE(brain->mLookDeci.get(), nullptr);

    const JumpScare* scare = entity->GetComponent<JumpScare>();
    EXPECT_EQ(scare->SmilerType, row.scare);
    EXPECT_EQ(scare->eyes.get(), head);
    EXPECT_EQ(scare->ragdollJoints.size(), figure->bodies().size());
    // Needed beside the size comparison, which would also hold for a figure with no bodies, 0
    // against 0.
    EXPECT_FALSE(scare->ragdollJoints.empty());
    EXPECT_EQ(scare->children.size(), figure->joints().size());
    ASSERT_NE(scare->boneCamera.get(), nullptr);
    EXPECT_EQ(scare->boneCamera->parent(), head) << "the camera mount rides on the head";
    // Measured in the head's own space, so the entity's placement and facing don't matter: a mount
    // at local z 0.4 passes, one at -0.4 behind the head fails.
    EXPECT_GT(head->InverseTransformPoint(scare->boneCamera->position()).z, 0.3f) << "in front of the face";
    // mCamParty is checked for the PartyGoer row alone; the other kinds may leave it empty.
    if (row.scare == JumpScare::kPartyGoer) {
        ASSERT_NE(scare->mCamParty.get(), nullptr);
        EXPECT_FALSE(scare->mCamParty->enabled()) << "its own camera waits for the scare";
    }
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

INSTANTIATE_TEST_SUITE_P(Kinds, EntityTemplates,
                         ::testing::Values(KindRow{"Smiler", JumpScare::kGenericAttack},
                                           KindRow{"Faceling", JumpScare::kFaceling},
                                           KindRow{"PartyGoer", JumpScare::kPartyGoer}),
                         [](const auto& row) { return std::string(row.param.name); });

using EntityBonesTest = velmoor_test::EngineTest;

TEST_F(EntityBonesTest, AFigureWithoutTheBoneAskedForIsReported) {
    GameObject* entity = GameObject::Create("Entity");
    // Kept inactive while being assembled, so the rig and the bone name are in place when
    // SetActive(true) wakes the components.
    entity->SetActive(false);
    entity->AddComponent<Figure>()->rig = AssetDatabase::Load<Rig>("anim/entities/Smiler/Smiler");
    // Only the head's name is changed; the message still lists both bones asked for, 'Skull' and
    // 'Hips'.
    entity->AddComponent<EntityBones>()->head = "Skull";
    LookAt* look = entity->AddComponent<LookAt>();
    entity->SetActive(true);
    EXPECT_TRUE(
        log.Contains("EntityBones:: 'Entity' needs a Figure before it with the bones 'Skull' and 'Hips'."));
    // The failed lookup leaves the head look without a target instead of falling back to another
    // bone.
    EXPECT_EQ(look->head.get(), nullptr);
}

}  // namespace
