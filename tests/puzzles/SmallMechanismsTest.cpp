// The small level pieces: a loose object kicked sideways when switched on that
// knocks audibly while it moves freely, a button that clicks, and an object with
// two sizes.
#include "audio_fx/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "puzzles/AddForce.h"
#include "puzzles/CambiaSize.h"
#include "puzzles/SimpleClick.h"
#include "support/ScareWorld.h"

#include <gmock/gmock.h>

using namespace platform;
using velmoor_test::ScareWorld;

namespace {

// Sets up each piece in code, lets the world run, and judges it by what the recording audio
// backend, the physics body or the transform then shows. The cases share only the sound count
// helper, which adds up everything since the record was last cleared.
class SmallMechanisms : public ScareWorld {
protected:
    int Plays(const char* group) const { return record->Count(AudioEvent::Kind::Play, group); }
};

TEST_F(SmallMechanisms, AKickedObjectFliesAlongItsRightAxisAndKnocksOnlyWhileItMovesFreely) {
    struct Row {
        const char* what;
        bool kinematic;
        int knocks;
    };
    for (const Row& row : {Row{"a free body", false, 1}, Row{"a kinematic body hit by a ball", true, 0}}) {
        SCOPED_TRACE(row.what);
        // Each row counts its own knocks, so sounds from the row before must go first.
        record->Clear();
        GameObject* box = GameObject::Create("Box");
        // Kept off until its fields are filled in: the kick comes with switching on, and by then
        // needs its body and strength.
        box->SetActive(false);
        box->transform()->SetPosition({10.0f, 0.6f, 10.0f});
        box->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});  // its right axis is world -z
        box->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
        Rigidbody* body = box->AddComponent<Rigidbody>();
        body->mass = 2.0f;
        body->isKinematic = row.kinematic;
        AddForce* kicked = box->AddComponent<AddForce>();
        kicked->mBody = body;
        kicked->empuje = 4.0f;
        kicked->impactSounds = "impact";
        box->SetActive(true);
        Run(0.05);
        if (!row.kinematic) {
            // The kick is an impulse: 4 / 2 = 2 m/s, along world -z after the quarter turn. It is
            // read after 0.05 s.
            EXPECT_NEAR(body->velocity().z, -2.0f, 0.05f) << "4 N s on 2 kg";
            EXPECT_NEAR(body->velocity().x, 0.0f, 0.05f);
        } else {
            // A kinematic body takes no push, so a ball is dropped on it for a real contact. The
            // gap is 1.4 - 0.8 = 0.6 m, well within the second run below.
            GameObject* ball = GameObject::Create("Ball");
            ball->transform()->SetPosition({10.0f, 1.5f, 10.0f});
            ball->AddComponent<SphereCollider>()->radius = 0.1f;
            ball->AddComponent<Rigidbody>();
        }
        Run(1.0);
        EXPECT_EQ(Plays("impact"), row.knocks);
        Destroy(box);
        Run(0.1);
    }
}

TEST_F(SmallMechanisms, AClickButtonPlaysItsSoundOncePerPressAndAnEmptyOneNothing) {
    GameObject* object = GameObject::Create("ClickButton");
    Button* button = object->AddComponent<Button>();
    SimpleClick* click = object->AddComponent<SimpleClick>();
    click->mouseDownSound = "menuClick";
    Run(0.05);
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(Plays("menuClick"), 2);
    click->mouseDownSound.clear();
    button->onClick.Invoke();
    // Counts every played sound whatever its name, so a total still at 2 shows the third press was
    // silent.
    EXPECT_EQ(record->Events(AudioEvent::Kind::Play).size(), 2u);
}

TEST_F(SmallMechanisms, AnObjectTakesEitherOfItsTwoSizesOnAllAxes) {
    CambiaSize* sized = GameObject::Create("Sized")->AddComponent<CambiaSize>();
    sized->normalScale = 1.5f;
    sized->reduceScale = 0.25f;
    sized->ReduceScale();
    EXPECT_EQ(sized->transform()->localScale(), Vec3(0.25f));
    sized->NormalScale();
    // Sizes are set, not multiplied: 1.5 after 0.25, not 0.375.
    EXPECT_EQ(sized->transform()->localScale(), Vec3(1.5f));
    EXPECT_TRUE(Logged("escala normal es "));
}

}  // namespace
