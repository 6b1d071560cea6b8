// Aiming and throwing: the flight preview spans the flight as a body pushed for one
// physics step would fly it, and a drag from the object previews and then throws
// one stone along the previewed path, once in the object's life.
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "puzzles/DragAndShoot.h"
#include "puzzles/DrawTrajectory.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <vector>

using namespace platform;

namespace {

// Sets up one line object that carries both the renderer and the preview component. The drag test
// never hands it to the thrower, so a preview appearing there also shows that the thrower reaches
// it by itself. Flight works out the expected points independently, and ExpectLine compares them
// with what was drawn.
class Throwing : public velmoor_test::EngineTest {
protected:
    Throwing() {
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        GameObject* lineObject = GameObject::Create("Trajectory");
        line = lineObject->AddComponent<LineRenderer>();
        trajectory = lineObject->AddComponent<DrawTrajectory>();
    }

    // The points the preview must show for `force` on a body of `mass` from `start`.
    static std::vector<Vec3> Flight(const Vec3& force, float mass, const Vec3& start) {
        // A force acting for one physics step changes the speed by force / mass * step. With a
        // step of 0.02 s, 200 N on a mass of 2 gives 2 units per second.
        const Vec3 v = force / mass * Time::fixedDeltaTime();
        const float g = Physics::gravity().y;
        // Time until the body is back at its starting height. Gravity's y is negative, hence the
        // minus sign. With an upward speed of 2 and gravity -9.81 this is about 0.41 s; with no
        // upward speed it is 0.
        const float flightTime = 2.0f * v.y / -g;
        std::vector<Vec3> points;
        for (int i = 0; i < 20; ++i) {
            // i stops at 19, so the first point is the start itself and the landing point is left
            // out.
            const float t = flightTime * static_cast<float>(i) / 20.0f;
            points.push_back(start + v * t + Vec3(0.0f, 0.5f * g * t * t, 0.0f));
        }
        return points;
    }
    void ExpectLine(const std::vector<Vec3>& expected) const {
        // The counts must agree before the loop, because it indexes expected by the line's own
        // count. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(line->positionCount(), static_cast<int>(expected.size()));
        for (int i = 0; i < line->positionCount(); ++i) {
            EXPECT_NEAR(line->GetPosition(i).x, expected[static_cast<size_t>(i)].x, 1e-4f) << i;
            EXPECT_NEAR(line->GetPosition(i).y, expected[static_cast<size_t>(i)].y, 1e-4f) << i;
            EXPECT_NEAR(line->GetPosition(i).z, expected[static_cast<size_t>(i)].z, 1e-4f) << i;
        }
    }

    LineRenderer* line = nullptr;
    DrawTrajectory* trajectory = nullptr;
};

TEST_F(Throwing, ThePreviewSpansNineteenTwentiethsOfTheFlightAndAFlatPushStaysAtTheStart) {
    GameObject* bodyObject = GameObject::Create("Body");
    Rigidbody* body = bodyObject->AddComponent<Rigidbody>();
    body->mass = 2.0f;
    const Vec3 start{1.0f, 1.5f, -2.0f};
    struct Row {
        const char* what;
        Vec3 force;
    };
    // The rows share one line, so each update must fully replace the points of the one before. In
    // the last row the push is sideways only: the flight time is 0, and all 20 points fall on the
    // start despite the sideways speed.
    for (const Row& row : {Row{"a 100-pixel upward drag at 2 N per pixel", {0.0f, 200.0f, 200.0f}},
                           Row{"up and to the right", {150.0f, 300.0f, 300.0f}},
                           Row{"a flat drag: no flight time", {200.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(row.what);
        trajectory->UpdateTrajectory(row.force, *body, start);
        const std::vector<Vec3> expected = Flight(row.force, body->mass, start);
        ExpectLine(expected);
        EXPECT_EQ(line->GetPosition(0), start);
        if (row.force.y == 0.0f) {
            for (int i = 0; i < line->positionCount(); ++i) EXPECT_EQ(line->GetPosition(i), start) << i;
        }
    }
    // The last point is 19/20 of the way: just above the starting height, short of it.
    trajectory->UpdateTrajectory({0.0f, 200.0f, 200.0f}, *body, start);
    // The force has equal y and z parts, so this one speed serves for both the climb and the
    // distance forward.
    const float v = 200.0f / body->mass * Time::fixedDeltaTime();
    const float flightTime = 2.0f * v / -Physics::gravity().y;
    EXPECT_NEAR(line->GetPosition(19).z, start.z + v * flightTime * 19.0f / 20.0f, 1e-4f);
    // At 19/20 of the flight the height is 4 * 0.95 * 0.05 = 0.19 of the peak, so it is still
    // clearly above the start.
    EXPECT_GT(line->GetPosition(19).y, start.y);

    trajectory->HideLine();
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(Throwing, ADragFromTheObjectPreviewsThenThrowsOneStoneAlongThePreviewOnce) {
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.0f, 1.0f, -3.0f});
    eye->AddComponent<Camera>();
    GameObject* pile = GameObject::Create("StonePile");
    pile->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    // As a trigger the pile does not push away a stone that appears inside it. Being kinematic, it
    // does not fall, so the start of the flight stays where it was placed.
    pile->AddComponent<SphereCollider>()->isTrigger = true;
    pile->AddComponent<Rigidbody>()->isKinematic = true;
    DragAndShoot* thrower = pile->AddComponent<DragAndShoot>();
    thrower->piedras = TemplateRef{"Stone"};
    // The thrower picks up its own Rigidbody during this frame, and the check below stops the test
    // if it has not.
    Frames(1);
    ASSERT_EQ(thrower->rb.get(), pile->GetComponent<Rigidbody>());

    // The press point is projected from the pile's position, so the pointer lands on its collider
    // whatever the screen size.
    const Vec3 onScreen = Camera::main()->WorldToScreenPoint(pile->transform()->position());
    const Vec2 press{onScreen.x, onScreen.y};
    // Runs a frame after each event, so that press, move and release are handled one at a time.
    auto pointer = [&](PointerEvent::Kind kind, Vec2 at) {
        engine->input().PushPointerEvent({kind, -1, at, {}});
        Frames(1);
    };
    pointer(PointerEvent::Kind::Down, press);
    pointer(PointerEvent::Kind::Move, press + Vec2(0.0f, 100.0f));
    EXPECT_EQ(thrower->mousePressDownPos, Vec3(press, 0.0f));
    // The upward part of the drag counts twice, once as lift and once as push forward. A drag of
    // (0, 100) pixels with a multiplier of 2 gives (0, 200, 200).
    const Vec3 force = thrower->forceMultiplier * Vec3(0.0f, 100.0f, 100.0f);
    // The preview is expected for a mass of 1, while the throw below is worked out from the
    // stone's own mass.
    ExpectLine(Flight(force, 1.0f, pile->transform()->position()));

    pointer(PointerEvent::Kind::Up, press + Vec2(0.0f, 100.0f));
    EXPECT_EQ(line->positionCount(), 0) << "letting go hides the preview";
    EXPECT_TRUE(thrower->isShoot);
    EXPECT_EQ(thrower->mouseReleasePos, Vec3(press + Vec2(0.0f, 100.0f), 0.0f));
    GameObject* stone = GameObject::Find("Stone");
    ASSERT_NE(stone, nullptr);
    const Rigidbody* flying = stone->GetComponent<Rigidbody>();
    // Pushed for one physics step, it leaves at the speed the preview drew it with.
    const Vec3 v = force / flying->mass * Time::fixedDeltaTime();
    Frames(1);
    EXPECT_NEAR(flying->velocity().z, v.z, 0.05f);
    // The margin is wider than for z because gravity may already have slowed the climb during the
    // frame.
    EXPECT_NEAR(flying->velocity().y, v.y, 0.3f);
    EXPECT_NEAR(flying->velocity().x, 0.0f, 1e-3f);

    // Another drag: no preview, no second stone.
    pointer(PointerEvent::Kind::Down, press);
    pointer(PointerEvent::Kind::Move, press + Vec2(40.0f, 120.0f));
    EXPECT_EQ(line->positionCount(), 0);
    pointer(PointerEvent::Kind::Up, press + Vec2(40.0f, 120.0f));
    int stones = 0;
    // Counts the root objects by name, because Find returns one object and could not reveal a
    // second stone.
    for (const GameObject* root : engine->activeScene().GetRootGameObjects())
        if (root->name() == "Stone") ++stones;
    EXPECT_EQ(stones, 1);
}

}  // namespace
