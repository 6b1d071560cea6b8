// Dust motes through the frame loop: they drift inside their box, stand still while
// the game is paused, face each camera that draws them, fade in and out, and never
// take numbers from the game's seeded random source.
#include "RenderTestScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEmitter.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <vector>

using namespace platform;

namespace {

// Steps the engine's frames and reads an emitter back in two ways: as mote positions, and as the
// mesh it builds when asked directly for one camera. MakeDust gives the tests one emitter with its
// default settings, away from the origin, and Positions copies the motes out so that snapshots
// from different moments can be compared.
class ParticleEmitterTest : public velmoor_test::EngineTest {
protected:
    ParticleEmitter* MakeDust() {
        GameObject* go = GameObject::Create("Dust");
        go->transform()->SetPosition({3, 1.5f, -2});
        auto* dust = go->AddComponent<ParticleEmitter>();
        return dust;
    }
    std::vector<Vec3> Positions(const ParticleEmitter& dust) const {
        std::vector<Vec3> out;
        for (int i = 0; i < dust.particleCount(); ++i) out.push_back(dust.ParticlePosition(i));
        return out;
    }
};

TEST_F(ParticleEmitterTest, MotesDriftInsideTheirBoxAndHoldStillWhilePaused) {
    ParticleEmitter* dust = MakeDust();
    ASSERT_EQ(dust->particleCount(), dust->maxParticles);
    Bounds box;
    ASSERT_TRUE(dust->GetWorldBounds(box));
    const std::vector<Vec3> start = Positions(*dust);
    // The box was read once, before the first frame, and still holds because the emitter itself is
    // never moved. Twenty rounds of 60 frames check the motes at intervals, not just at the end.
    for (int second = 0; second < 20; ++second) {
        Frames(60);
        for (const Vec3& p : Positions(*dust)) EXPECT_TRUE(box.Contains(p));
    }
    // Motes that never moved would also pass the box check, so this proves they drifted.
    EXPECT_NE(Positions(*dust), start);
    Time::SetTimeScale(0.0f);
    const std::vector<Vec3> paused = Positions(*dust);
    Frames(60);
    EXPECT_EQ(Positions(*dust), paused);
    // The time scale is set through a static call, not on this emitter, so it is put back to
    // normal here.
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleEmitterTest, EachCameraSeesSquaresTurnedToItFadingOverTheirLives) {
    ParticleEmitter* dust = MakeDust();
    dust->color = Color(1, 0.9f, 0.8f, 0.5f);
    Frames(30);
    const Camera* camera = render_test::MakeCamera("Eye", Vec3(0, 1.6f, -8), Vec3(0, 20, 0));
    Mat4 model;
    const Mesh* mesh = dust->DrawnMesh(*camera, model);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(model, Mat4(1.0f));
    ASSERT_EQ(mesh->vertices.size(), 4u * static_cast<size_t>(dust->particleCount()));
    EXPECT_EQ(mesh->indices.size(), 6u * static_cast<size_t>(dust->particleCount()));
    float faintest = 1, brightest = 0;
    // Each mote is four vertices in a row, and i and i + 2 are opposite corners. Their distance is
    // therefore the square's diagonal, its side times sqrt(2).
    for (size_t i = 0; i < mesh->vertices.size(); i += 4) {
        const Vec3 across = mesh->vertices[i + 2] - mesh->vertices[i];
        EXPECT_NEAR(Vec::Dot(across, camera->transform()->forward()), 0.0f, 1e-4f) << "square to the view";
        EXPECT_NEAR(Vec::Magnitude(across), dust->particleSize * std::sqrt(2.0f), 1e-4f);
        faintest = std::min(faintest, mesh->colors[i].a);
        brightest = std::max(brightest, mesh->colors[i].a);
    }
    // The emitter's colour has alpha 0.5, which is the ceiling that fading scales down from.
    EXPECT_LE(brightest, 0.5f);
    EXPECT_GT(brightest, 0.4f) << "some mote near the middle of its life";
    EXPECT_LT(faintest, 0.1f) << "some mote being born or dying";
}

TEST_F(ParticleEmitterTest, TheGamesRandomSourceIsLeftAlone) {
    Random::InitState(11);
    const float expected = Random::value();
    Random::InitState(11);
    // Made after seeding, so a draw during creation or in the 120 frames would shift the next
    // value.
    MakeDust();
    Frames(120);
    EXPECT_EQ(Random::value(), expected);
}

}  // namespace
