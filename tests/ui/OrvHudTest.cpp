// The HUD root is one per scene.
#include "platform/core/GameObject.h"
#include "support/TestSupport.h"
#include "ui/DefaultHUD.h"

using namespace platform;

namespace {

class OrvHudTest : public velmoor_test::EngineTest {};

TEST_F(OrvHudTest, ASecondHudRemovesItself) {
    GameObject::Create("HUD")->AddComponent<orvane::DefaultHUD>();
    // Read before the second HUD exists, so the last check can tell that the newcomer did not take
    // the instance over.
    orvane::OrvHud* first = orvane::OrvHud::Instance();
    Ref<GameObject> second = GameObject::Create("HUD2");
    second->AddComponent<orvane::DefaultHUD>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, " deleting second one (called 'HUD2')."));
    // The warning comes at once; the Ref reads false after this frame.
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(orvane::OrvHud::Instance(), first);
}

}  // namespace
