// Figures built from a rig file: their bones, pieces and rag-doll parts, copies of
// built figures, and the rag doll falling when let go and holding the pose when not.
#include "AnimFixture.h"
#include "platform/anim/Figure.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

// Hips and spine in cloth; a neck with no shapes; a head of skin with glowing eyes
// and a party hat. Bodies on the hips, spine and head; the head hinges on the spine.
constexpr const char* kRig = R"({"type": "Rig",
  "materials": {"cloth": {"color": [0.2, 0.2, 0.3]}, "skin": {"color": [0.9, 0.8, 0.7]},
                "eyes": {"color": [1, 0.9, 0.2], "emission": [1, 0.8, 0.1], "unlit": true}},
  "bones": [{"name": "Hips", "position": [0, 1, 0],
             "segments": [{"shape": "box", "size": [0.3, 0.2, 0.2], "material": "cloth"}],
             "body": {"mass": 10},
             "children": [{"name": "Spine", "position": [0, 0.15, 0],
                           "segments": [{"shape": "capsule", "radius": 0.1, "height": 0.4, "position": [0, 0.2, 0], "material": "cloth"}],
                           "body": {"mass": 8, "joint": {"twist": [-10, 10], "swing": [10, 10]}},
                           "children": [{"name": "Neck", "position": [0, 0.45, 0],
                                         "children": [{"name": "Head", "position": [0, 0.05, 0],
                                                       "segments": [{"shape": "sphere", "radius": 0.1, "position": [0, 0.1, 0], "material": "skin"},
                                                                    {"shape": "cone", "radius": 0.06, "height": 0.15, "position": [0, 0.25, 0], "material": "cloth"},
                                                                    {"shape": "sphere", "radius": 0.02, "position": [-0.04, 0.12, 0.09], "material": "eyes"},
                                                                    {"shape": "sphere", "radius": 0.02, "position": [0.04, 0.12, 0.09], "material": "eyes"}],
                                                       "body": {"mass": 4, "joint": {"type": "hinge", "axis": [1, 0, 0], "limits": [-20, 20]}}}]}]}]}]})";

class FigureTest : public velmoor_test::AnimTest {
protected:
    FigureTest() { File("Doll", kRig); }

    // Made asleep and woken with its rig set, as a scene file does.
    Figure* Build() {
        // The object is created inactive because AddComponent on an active one would wake the
        // Figure before its rig is set. The layer also goes on before waking, since the bones and
        // pieces are expected to take layer 13 from this object as they are built.
        GameObject* go = GameObject::Create("Doll");
        go->SetActive(false);
        go->SetLayer(13);
        auto* figure = go->AddComponent<Figure>();
        figure->rig = static_cast<Rig*>(AssetDatabase::Load("anim/Doll"));
        go->SetActive(true);
        return figure;
    }
};

TEST_F(FigureTest, BuildsItsBonesAndOnePiecePerBoneAndMaterialOnItsLayer) {
    Figure* f = Build();
    Transform* head = f->Bone("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head, f->transform()->Find("Hips/Spine/Neck/Head"));
    // The offsets down the chain add up: 1 for the hips, 0.15 for the spine, 0.45 for the neck and
    // 0.05 for the head make 1.65.
    EXPECT_NEAR(head->position().y, 1.65f, 1e-5f);
    std::vector<std::string> pieces;
    for (Transform* child : head->children()) pieces.push_back(child->gameObject()->name());
    // Pieces stand in the order in which the head's segments first use each material: the skin
    // sphere, the cloth cone, then the eyes. The head has no child bones, so its children are its
    // pieces alone.
    EXPECT_THAT(pieces, ::testing::ElementsAre("skin", "cloth", "eyes"));
    auto* eyes = head->Find("eyes")->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->sharedMaterial()->GetColor("_EmissionColor"), Color(1, 0.8f, 0.1f));
    // Two equal spheres merged into one mesh give twice the vertices of one, hence an even count.
    EXPECT_EQ(eyes->mesh()->vertices.size() % 2, 0u);  // both eyes in one mesh
    for (const Ref<Transform>& bone : f->bones()) EXPECT_EQ(bone->gameObject()->layer(), 13);
    EXPECT_EQ(head->Find("eyes")->gameObject()->layer(), 13);

    // Hips, spine and head have a body in the rig and the neck has none. Only the spine and head
    // bodies name a joint, which leaves two joints for three bodies. Until the rag doll is let go,
    // the bodies are kinematic and follow the bones.
    ASSERT_EQ(f->bodies().size(), 3u);
    for (const Ref<Rigidbody>& body : f->bodies()) EXPECT_TRUE(body->isKinematic);
    ASSERT_EQ(f->joints().size(), 2u);
    // The head has no body between it and the spine's, so it hangs from the spine.
    auto* hinge = head->gameObject()->GetComponent<HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody.get(), f->Bone("Spine")->gameObject()->GetComponent<Rigidbody>());
    EXPECT_TRUE(hinge->useLimits);
}

TEST_F(FigureTest, ACopyOfABuiltFigureUsesTheBonesItBrought) {
    Figure* original = Build();
    // The original is already built, so its bones are copied along with it. A single child under
    // the copy shows that no second set of hips was built beside the copied one, and IsChildOf
    // shows that the copy's lookups lead to its own bones and not to the original's.
    GameObject* copy = Instantiate(*original->gameObject());
    ASSERT_NE(copy, nullptr) << log.Messages(LogLevel::Error).front();
    Step();
    EXPECT_EQ(copy->transform()->childCount(), 1);
    Figure* f = copy->GetComponent<Figure>();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Bone("Head"), nullptr);
    EXPECT_TRUE(f->Bone("Head")->IsChildOf(copy->transform()));
    EXPECT_EQ(f->bodies().size(), 3u);
}

TEST_F(FigureTest, WithoutARigItSaysSo) {
    // This object is active when the component is added, so the figure wakes at once with no rig
    // and the warning is there without running a frame.
    GameObject::Create("Empty")->AddComponent<Figure>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Figure:: 'Empty' has no rig to build."));
}

class RagdollTest : public FigureTest {
protected:
    RagdollTest() {
        engine->AddSystem(std::make_unique<PhysicsSystem>());
        GameObject* floor = GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, which puts the top of the floor at y = 0. The
        // height limits in the rag-doll test rely on that.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
        // The pose: the spine bent 30 degrees forward.
        File("Bend", R"({"type": "AnimationClip", "length": 1, "loop": true, "interpolation": "step",
            "tracks": {"Spine": {"rotation": [[0, [30, 0, 0]]]}}})");
        // The controller's single state plays a clip with one key at time 0, so the spine's angle
        // is the same whenever a test samples it.
        File("Pose", R"({"type": "AnimatorController", "states": [{"name": "Bent", "clip": "anim/Bend"}]})");
    }
    // The Animator joins a figure that is already awake and built, so the Spine bone named by the
    // clip's track exists by then.
    Figure* Posed() {
        Figure* f = Build();
        f->gameObject()->AddComponent<Animator>()->controller =
            static_cast<AnimatorController*>(AssetDatabase::Load("anim/Pose"));
        return f;
    }
    void Seconds(double s) { engine->RunSeconds(s, 1.0 / 60.0); }
    // The rig gives the spine a position but no rotation, so its rest pose is the identity and
    // this angle is the whole bend: 0 at rest, 30 in the pose. The angle has no sign, so a bend
    // backward by 30 would read the same.
    static float Bend(const Figure& f) {
        return Rotation::Angle(f.Bone("Spine")->localRotation(), Rotation::identity());
    }
};

TEST_F(RagdollTest, OffItHoldsTheAnimatedPose) {
    Figure* f = Posed();
    // A free fall from 1 m takes about half a second under ordinary gravity, so hips still at
    // exactly 1 after two seconds show that the bodies are not falling.
    Seconds(2.0);
    EXPECT_FLOAT_EQ(f->Bone("Hips")->position().y, 1.0f);
    EXPECT_NEAR(Bend(*f), 30.0f, 1e-3f);
    EXPECT_FALSE(f->ragdollActive());
}

TEST_F(RagdollTest, OnItFallsInOnePieceAndOffAgainItTakesThePoseBack) {
    Figure* f = Posed();
    Seconds(0.5);
    // Measured while the pose still holds, as the length that the spine's joint must keep through
    // the fall. It is the spine's offset in the rig, 0.15.
    const float spineFromHips = Vec::Distance(f->Bone("Hips")->position(), f->Bone("Spine")->position());
    f->SetRagdoll(true);
    Seconds(2.0);
    EXPECT_TRUE(f->ragdollActive());
    for (const Ref<Rigidbody>& body : f->bodies()) EXPECT_FALSE(body->isKinematic);
    EXPECT_LT(f->Bone("Hips")->position().y, 0.4f);  // down on the floor
    EXPECT_GT(f->Bone("Hips")->position().y, 0.0f);  // and not through it
    EXPECT_NEAR(Vec::Distance(f->Bone("Hips")->position(), f->Bone("Spine")->position()), spineFromHips,
                0.02f);
    EXPECT_GT(std::abs(Bend(*f) - 30.0f), 1.0f);  // physics has the spine now, not the clip

    f->SetRagdoll(false);
    // The clip has a track for the spine only, so the hips' return to a height of 1 can't come
    // from the animation. The figure itself has to put back the bones that no track moves.
    Seconds(0.1);
    for (const Ref<Rigidbody>& body : f->bodies()) EXPECT_TRUE(body->isKinematic);
    EXPECT_NEAR(f->Bone("Hips")->position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(Bend(*f), 30.0f, 1e-3f);
}

}  // namespace
