// Portals: the crossing rule on a bare floor (portals facing opposite ways keep the
// player's heading, facing the same way turn him half round, the near side leaves
// him be), and the test scene walked through and back as a player would, with its
// portal cameras and pictures.
#include "audio_fx/PortalTeleporter.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <memory>

using namespace platform;

namespace {

constexpr float kTolerance = 0.05f;

MATCHER_P(Near, expected, "") {
    return Vec::Distance(arg, expected) < kTolerance;
}

struct CrossingRow {
    const char* what;
    Vec3 exitEuler;  // the destination's rotation; the entry's up axis points west (-x)
    float feetX;     // where the player stands, east of the entry plane when positive
    bool crosses;
    float turn;  // degrees the heading turns
};

// The game's systems as the program runs them headless.
class HeadlessGame : public velmoor_test::EngineTest {
protected:
    HeadlessGame() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
    }
};

class PortalCrossing : public HeadlessGame, public ::testing::WithParamInterface<CrossingRow> {};

TEST_P(PortalCrossing, FollowsTheAngleBetweenThePortals) {
    const CrossingRow& row = GetParam();
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
    velmoor_test::PlayerRig::Options options;
    options.feet = {row.feetX, 0, 0};
    options.yaw = 90.0f;  // facing east, into the portal
    velmoor_test::PlayerRig rig(options);

    GameObject* exit = GameObject::Create("Exit");
    exit->transform()->SetPositionAndRotation({20, 1, 5}, Rotation::Euler(row.exitEuler));
    GameObject* entry = GameObject::Create("Entry");
    entry->transform()->SetPositionAndRotation({0, 1, 0}, Rotation::Euler(0, 0, 90));
    ASSERT_THAT(entry->transform()->up(), Near(Vec3(-1, 0, 0)));
    auto* box = entry->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2.3f, 0.6f, 1.3f};
    auto* crossing = entry->AddComponent<PortalTeleporter>();
    crossing->reciever = exit->transform();
    ASSERT_EQ(crossing->player.get(), rig.player->transform()) << "taken from the player marker";

    const Vec3 offset = rig.player->transform()->position() - entry->transform()->position();
    Frames(5);  // a physics step or two to find him in the volume
    Transform* body = rig.player->transform();
    if (!row.crosses) {
        EXPECT_LT(Vec::Distance(body->position(), entry->transform()->position() + offset), 0.1f);
        EXPECT_TRUE(crossing->playerIsOverlapping);
        return;
    }
    const Quat turn = Rotation::AngleAxis(row.turn, Vectors::up);
    EXPECT_THAT(body->position(), Near(exit->transform()->position() + turn * offset));
    EXPECT_FALSE(crossing->playerIsOverlapping);
    Frames(10);  // the view that steers him keeps the turn
    const Vec3 heading = turn * Vec3(1, 0, 0);
    EXPECT_THAT(body->forward(), Near(heading));
    EXPECT_THAT(rig.camera->transform()->forward(), Near(heading));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PortalCrossing,
    ::testing::Values(CrossingRow{"opposite ways keep the heading", {0, 0, -90}, 0.1f, true, 0.0f},
                      CrossingRow{"the same way turn him half round", {0, 0, 90}, 0.1f, true, 180.0f},
                      CrossingRow{"the near side leaves him be", {0, 0, -90}, -0.2f, false, 0.0f}),
    [](const auto& row) { return velmoor_test::RowName(row.param.what); });

// The test scene: two closed rooms, a free-standing portal in the middle of each,
// A at x = 6 facing west and B at x = 22 facing east.
class PortalsScene : public HeadlessGame {
protected:
    PortalsScene() {
        EXPECT_EQ(SceneManager::LoadSceneNow("Portals"), "");
        Frames(6 * 60);  // the start's 4.5 s of black
    }
    Transform* Player() const { return orvane::OrviPlayer::Instance()->transform(); }
    template <class Done>
    bool RunUntil(double seconds, Done done) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
        return done();
    }
};

TEST_F(PortalsScene, EachPortalShowsWhatIsBeyondTheOther) {
    const Transform* view = orvane::CamController::Instance()->transform();
    for (const char* name : {"PortalCameraA", "PortalCameraB"}) {
        SCOPED_TRACE(name);
        const Camera* camera = GameObject::Find(name)->GetComponent<Camera>();
        ASSERT_NE(camera->targetTexture.get(), nullptr);
        EXPECT_EQ(camera->targetTexture->width(), Screen::width());
        EXPECT_EQ(camera->targetTexture->height(), Screen::height());
        // The portals are alike and face opposite ways: the camera stands as far
        // from its portal as the player from the other, looking the same way.
        const float shift = name[12] == 'A' ? 16.0f : -16.0f;
        EXPECT_THAT(camera->transform()->position(), Near(view->position() + Vec3(shift, 0, 0)));
        EXPECT_THAT(camera->transform()->forward(), Near(view->forward()));
    }
    const auto picture = [](const char* portal) {
        return GameObject::Find(portal)
            ->transform()
            ->Find("Surface")
            ->gameObject()
            ->GetComponent<MeshRenderer>()
            ->sharedMaterial()
            ->mainTexture();
    };
    EXPECT_EQ(picture("PortalA"),
              GameObject::Find("PortalCameraA")->GetComponent<Camera>()->targetTexture.get());
    EXPECT_EQ(picture("PortalB"),
              GameObject::Find("PortalCameraB")->GetComponent<Camera>()->targetTexture.get());
}

TEST_F(PortalsScene, WalkingThroughCarriesThePlayerOverAndBackingOutBringsHimHome) {
    ASSERT_LT(Player()->position().x, 6.0f);
    engine->input().SetAxis("Vertical", 1.0f);
    ASSERT_TRUE(RunUntil(6, [&] { return Player()->position().x > 12.0f; }));
    EXPECT_GT(Player()->position().x, 22.0f) << "out of portal B, in front of it";
    EXPECT_LT(Player()->position().x, 22.6f);
    EXPECT_THAT(Player()->forward(), Near(Vec3(1, 0, 0))) << "still facing east";
    // On across the east room: walking up to the suits by its far wall, they are gone.
    const Renderer* suit = GameObject::Find("Suit1")->GetComponent<MeshRenderer>();
    EXPECT_TRUE(suit->enabled());
    EXPECT_TRUE(RunUntil(2, [&] { return !suit->enabled(); }));

    engine->input().SetAxis("Vertical", -1.0f);  // backing west, into B from its front
    ASSERT_TRUE(RunUntil(6, [&] { return Player()->position().x < 16.0f; }));
    EXPECT_LT(Player()->position().x, 6.0f) << "out of portal A, in front of it";
    EXPECT_GT(Player()->position().x, 5.4f);
    engine->input().SetAxis("Vertical", 0.0f);
    Frames(30);
    EXPECT_LT(Player()->position().x, 6.0f) << "standing in front of A does not send him back";
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
