// The small level effects through the frame loop: the frame counter, running and
// paused; the spin per frame, about the object's own axes or the world's; the
// light-beam switch; the suits and their eyes; the key's random place; and the
// fixed frame timing of a capture.
#include "audio_fx/Capturas.h"
#include "audio_fx/DisableBeam.h"
#include "audio_fx/Frames.h"
#include "audio_fx/PosicionRandom.h"
#include "audio_fx/Rotation.h"
#include "audio_fx/VisibleMesh.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <vector>

using namespace platform;

namespace {

class EffectsTest : public velmoor_test::EngineTest {
protected:
    template <class T>
    T* Make(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(EffectsTest, TheFrameCounterShowsTheRateEachIntervalAndNoughtWhilePaused) {
    auto* counter = Make<::Frames>("Counter");
    counter->misFPS = counter->gameObject()->AddComponent<Text>();
    // Each phase runs past an interval made of its own frames only.
    Frames(45);
    EXPECT_EQ(counter->misFPS->text, "Fps : 60.00");
    Frames(30, 1.0 / 30.0);
    EXPECT_EQ(counter->misFPS->text, "Fps : 30.00");
    Time::SetTimeScale(0.0f);
    Frames(70);
    EXPECT_EQ(counter->misFPS->text, "Fps : 0.00");
    Time::SetTimeScale(1.0f);
}

struct SpinRow {
    const char* what;
    double frameTime;
    bool worldPivote;
    Vec3 expectedForward;  // after one second, from an object lying on its side
};

class SpinTest : public EffectsTest, public ::testing::WithParamInterface<SpinRow> {};

TEST_P(SpinTest, TurnsAStepEveryFrame) {
    const SpinRow& row = GetParam();
    auto* spin = Make<::Rotation>("Fan");
    // Lying on its side: its own up is the world's west.
    spin->transform()->SetRotation(platform::Rotation::Euler(0, 0, 90));
    spin->yForceDirection = 0.5f;
    spin->speedMultiplier = 2.0f;
    spin->worldPivote = row.worldPivote;
    Frames(static_cast<int>(std::lround(1.0 / row.frameTime)), row.frameTime);
    EXPECT_LT(Vec::Distance(spin->transform()->forward(), row.expectedForward), 0.01f)
        << spin->transform()->forward().x << ", " << spin->transform()->forward().y << ", "
        << spin->transform()->forward().z;
}

// About the world's up, forward turns in the ground plane; about its own up (the
// world's west) it tips towards the ceiling or the floor.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpinTest,
    ::testing::Values(SpinRow{"own axes at 60 frames a second turn 60 degrees", 1.0 / 60.0, false,
                              platform::Rotation::AngleAxis(60, Vec3(-1, 0, 0)) * Vec3(0, 0, 1)},
                      SpinRow{"own axes at 30 frames a second turn 30 degrees", 1.0 / 30.0, false,
                              platform::Rotation::AngleAxis(30, Vec3(-1, 0, 0)) * Vec3(0, 0, 1)},
                      SpinRow{"world axes turn about the vertical", 1.0 / 60.0, true,
                              platform::Rotation::AngleAxis(60, Vectors::up) * Vec3(0, 0, 1)}),
    [](const auto& row) { return velmoor_test::RowName(row.param.what); });

TEST_F(EffectsTest, TheBeamSwitchTurnsEveryShaftAndItsDustOffAndOn) {
    auto* beams = Make<DisableBeam>("Beams");
    auto* shaft = Make<MeshRenderer>("Shaft");
    auto* gone = Make<MeshRenderer>("Gone");
    auto* dust = Make<ParticleEmitter>("Dust");
    beams->luces = {shaft, gone};
    beams->polvos = {dust};
    Destroy(gone->gameObject());
    Frames(1);
    beams->EstadoCosas(false);
    EXPECT_FALSE(shaft->enabled());
    EXPECT_FALSE(dust->enabled());
    beams->EstadoCosas(true);
    EXPECT_TRUE(shaft->enabled());
    EXPECT_TRUE(dust->enabled());
}

TEST_F(EffectsTest, TheSuitsGoAndComeBackWithTheirEyesAndTheEyesAloneStay) {
    auto* suits = Make<VisibleMesh>("Suits");
    auto* suit = Make<MeshRenderer>("Suit");
    auto* eyes = Make<MeshRenderer>("Eyes");
    suits->trajes = {suit};
    suits->ojos = eyes;
    suits->Quitalos();
    EXPECT_FALSE(suit->enabled() || eyes->enabled());
    suits->Activalos();
    EXPECT_TRUE(suit->enabled() && eyes->enabled());

    auto* eyesOnly = Make<VisibleMesh>("EyesOnly");
    eyesOnly->ojos = eyes;
    eyesOnly->Quitalos();
    EXPECT_TRUE(eyes->enabled()) << "without suits the eyes are left alone";
}

TEST_F(EffectsTest, TheKeyLiesAtOneOfItsPlacesEachChosenSometimes) {
    Random::InitState(3);
    std::vector<Transform*> places;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        GameObject* place = GameObject::Create("Place");
        place->transform()->SetPosition({x, 0.05f, 4.0f});
        places.push_back(place->transform());
    }
    std::vector<GameObject*> keys;
    for (int i = 0; i < 30; ++i) {
        auto* chooser = Make<PosicionRandom>("KeyPlaces");
        chooser->llave8 = GameObject::Create("Key");
        chooser->llave8->transform()->SetEulerAngles({0, 45, 0});
        chooser->posLlave8.assign(places.begin(), places.end());
        keys.push_back(chooser->llave8.get());
    }
    Frames(1);
    std::set<float> chosen;
    for (const GameObject* key : keys) {
        const Vec3 at = key->transform()->position();
        EXPECT_THAT(at.x, ::testing::AnyOf(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(at.z, 4.0f);
        EXPECT_NEAR(key->transform()->eulerAngles().y, 45.0f, 0.01f) << "its rotation kept";
        chosen.insert(at.x);
    }
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(EffectsTest, ACaptureAdvancesGameTimeAFixedStepPerFrameAndMakesItsFolder) {
    const velmoor_test::TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    Make<Capturas>("Capture");
    Frames(1);
    const float start = Time::time();
    Frames(25);  // 25 frames of a sixtieth of a second each, really
    EXPECT_NEAR(Time::time() - start, 1.0f, 1e-4f);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Capturas"));
    EXPECT_TRUE(log.Contains("Esto pasa en start"));
    Time::SetCaptureFramerate(0);
    std::filesystem::current_path(before);
}

}  // namespace
