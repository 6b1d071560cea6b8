// The Story scene played headless: the bars slide in, the view is pulled onto the
// crate while the numbered lines come up, and when the look is over the bars go and
// the look is the player's again.
#include "game_flow/BandasCine.h"
#include "game_flow/MenuHUD.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace platform;

namespace {

class StoryScene : public velmoor_test::EngineTest {
protected:
    StoryScene() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        EXPECT_EQ(SceneManager::LoadSceneNow("Story"), "");
        bars = GameObject::Find("LetterBox")->GetComponent<BandasCine>();
        cam = orvane::CamController::Instance();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // How far the camera's view is from the crate, in degrees.
    float DegreesOffCrate() const {
        const Transform* eye = cam->transform();
        const Vec3 toCrate =
            Vec::Normalized(GameObject::Find("Crate")->transform()->position() - eye->position());
        return std::acos(Mathf::Clamp(Vec::Dot(toCrate, eye->forward()), -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    BandasCine* bars = nullptr;
    orvane::CamController* cam = nullptr;
};

TEST_F(StoryScene, BarsFrameAForcedLookAndTheNumberedLines) {
    const float offAtStart = DegreesOffCrate();
    Seconds(2);
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::IN);
    EXPECT_FALSE(cam->canLook);
    Seconds(3.5);
    EXPECT_LT(DegreesOffCrate(), 5.0f) << "from " << offAtStart;
    EXPECT_EQ(MenuHUD::Instance()->pistas->text, Localization::Translate("Cutscene/Story3"));
    Seconds(2.5);  // the six-second look is over
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::OUT);
    EXPECT_TRUE(cam->canLook);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
