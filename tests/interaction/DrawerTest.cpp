// Drawers as the levels place them (the "Drawer" template): the player slides one
// out and back through the interaction manager, its label and sounds follow, and
// one that closes by itself ignores him until it is back in place.
#include "InteractionWorld.h"
#include "audio_fx/SoundManager.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/TomaCajon.h"
#include "platform/core/SceneFile.h"
#include "platform/physics/BoxCollider.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace orvane;
using Kind = AudioEvent::Kind;

namespace {

class DrawerTest : public velmoor_test::InteractionWorld {
protected:
    DrawerTest() { GameObject::Create("Sounds")->AddComponent<SoundManager>(); }

    // A chest 1.2 m ahead, its drawer facing the eye (turned towards -z).
    TomaCajon* Drawer(const std::function<void(TomaCajon&)>& configure = {}) {
        GameObject* chest = TemplateRef{"Drawer"}.Instantiate({0, 0, 1.2f}, Rotation::Euler({0, 180, 0}));
        drawer = chest->transform()->Find("Front")->gameObject()->GetComponent<TomaCajon>();
        if (configure) configure(*drawer);
        Frame();
        shut = drawer->transform()->position();
        record->Clear();
        return drawer;
    }
    void PressOnIt() {
        Aim(drawer->transform()->position());
        Press("Interact");
    }
    std::string Label() const { return drawer->GetComponent<OrvInteraccionActivar>()->interactionString; }
    float Out() const { return Vec::Distance(drawer->transform()->position(), shut); }

    TomaCajon* drawer = nullptr;
    Vec3 shut{0.0f};
};

TEST_F(DrawerTest, SlidesOutAndBackWithItsLabelAndSounds) {
    Drawer();
    EXPECT_EQ(Label(), "Open");
    PressOnIt();
    ASSERT_TRUE(drawer->ocupado);
    EXPECT_EQ(Label(), "Close");
    EXPECT_EQ(record->Count(Kind::Play, "drawerOpen"), 1);
    const auto plays = record->Events(Kind::Play);
    EXPECT_FALSE(plays.back().position.has_value()) << "not positioned";
    EXPECT_FALSE(drawer->miBox->enabled());

    engine->RunSeconds(0.3);
    EXPECT_NEAR(Out(), 0.15f, 0.03f) << "half way at half the slide";
    engine->RunSeconds(0.35);
    EXPECT_NEAR(Out(), 0.3f, 1e-4f);
    EXPECT_TRUE(drawer->abierto);
    EXPECT_FALSE(drawer->ocupado);
    EXPECT_TRUE(drawer->miBox->enabled());
    EXPECT_LT(drawer->transform()->position().z, shut.z) << "out towards the player";

    PressOnIt();
    EXPECT_EQ(Label(), "Open");
    EXPECT_EQ(record->Count(Kind::Play, "drawerClose"), 1);
    engine->RunSeconds(0.7);
    EXPECT_LT(Out(), 1e-4f);
    EXPECT_FALSE(drawer->abierto);
    EXPECT_FALSE(drawer->ocupado);
}

TEST_F(DrawerTest, AnAutomaticDrawerIgnoresEveryPressUntilItIsBackInPlace) {
    Drawer([](TomaCajon& d) {
        d.automatico = true;
        d.seconWait = 1.0f;
    });
    PressOnIt();
    // Slide out (0.6 s), wait (1 s), slide back (0.6 s): pressed all along.
    int frames = 0;
    while (drawer->ocupado && frames < 600) {
        drawer->AbreCajon();
        EXPECT_FALSE(drawer->miBox->enabled()) << "at frame " << frames;
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 2.2, 0.05);
    EXPECT_LT(Out(), 1e-4f);
    EXPECT_FALSE(drawer->abierto);
    EXPECT_TRUE(drawer->miBox->enabled());
    EXPECT_EQ(Label(), "Open");
    EXPECT_EQ(record->Count(Kind::Play, "drawerOpen"), 1);
    EXPECT_EQ(record->Count(Kind::Play, "drawerClose"), 1);

    PressOnIt();
    EXPECT_TRUE(drawer->ocupado) << "back in place, it answers again";
}

}  // namespace
