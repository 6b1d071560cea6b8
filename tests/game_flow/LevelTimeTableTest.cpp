// The first minutes of a level other than the main area, from the loader's request
// to the death by madness of a player who never drinks again: each step at its
// second, marked by the level's own log lines where it writes one. In a small level
// with an enemy director, and in the game's first level as it is.
#include "LevelWorld.h"
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "game_flow/OrvCore.h"
#include "game_flow/PlayerStart.h"
#include "game_flow/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "scares/GlitchEffect.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

#include <chrono>
#include <cmath>
#include <thread>

using namespace platform;

namespace {

// The lines the level writes, with the seconds since it loaded.
class LevelLog : public LogSink {
public:
    explicit LevelLog(std::string level) : level_(std::move(level)) { Debug::AddSink(this); }
    ~LevelLog() override { Debug::RemoveSink(this); }
    void Write(const LogEntry& entry) override {
        const Scene* scene = SceneManager::GetActiveScene();
        if (scene && scene->name() == level_) lines_.push_back({Time::timeSinceLevelLoad(), entry.message});
    }
    // When the level first wrote `message`; NaN if it never did.
    float TimeOf(std::string_view message) const {
        for (const auto& [t, m] : lines_)
            if (m == message) return t;
        return std::nanf("");
    }

private:
    std::string level_;
    std::vector<std::pair<float, std::string>> lines_;
};

struct TimeTableRow {
    const char* scene;
    bool gameScene;  // the game's own scene, HUD and overlay; else the small level
};

class LevelTimeTable : public velmoor_test::LevelWorld, public ::testing::WithParamInterface<TimeTableRow> {
protected:
    static constexpr float kOneFrame = static_cast<float>(kFrame);

    LevelTimeTable() : LevelWorld(!GetParam().gameScene) {}

    // Asks the loader for the level, as an exit door does, and taps "next" once the
    // loading screen has started; t = 0 is the frame the level comes in.
    void LoadThroughTheLoader() {
        const std::string scene = GetParam().scene;
        if (!GetParam().gameScene) Write(velmoor_test::LevelScene{scene});
        loader->LoadMainMenu(scene);
        StepSeconds(2.1);
        loader->CargaActivado();
        ASSERT_TRUE(StepUntilLoaded(scene));
        casa = Object("LevelCore")->GetComponent<GestorCasa>();
        // The small level has an enemy director; the first level has none yet.
        if (GameObject* found = GameObject::Find("Director")) director = found->GetComponent<GestorIA>();
    }
    // Frames until the loader has switched to `scene`; the file is read on a worker
    // thread, so frames alone do not bound the wait.
    bool StepUntilLoaded(const std::string& scene) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (SceneManager::GetActiveScene()->name() != scene) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Steps to `t` seconds after the level loaded.
    void StepTo(double t) { StepSeconds(t - Time::timeSinceLevelLoad()); }
    float Sanity() const {
        return orvane::OrviPlayer::Instance()->GetComponent<orvane::Salud>()->imgSanity->fillAmount;
    }

    LevelLog level{GetParam().scene};
};

TEST_P(LevelTimeTable, FromTheLoadToTheDeathByMadness) {
    StoredKeys::milQty.Write(1);  // one milk carried into the level
    LoadThroughTheLoader();
    const orvane::PlayerStart* start = orvane::OrvCore::Instance()->puntoIni.get();
    const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    const orvane::CamController* cam = orvane::CamController::Instance();
    const GlitchEffect* glitch = cam->GetComponent<GlitchEffect>();
    const CanvasGroup* black = MenuHUD::Instance()->FadeBackBlack->canvasGroup;

    // t = 0: the exit door drawn, "whatplace", and the game controller's restart
    // has put the player at the start point with the look back on.
    EXPECT_EQ(level.TimeOf("comienza casa"), 0.0f);
    ASSERT_NE(casa->doorGoal.get(), nullptr);
    EXPECT_TRUE(casa->doorGoal->activeSelf());
    EXPECT_EQ(player->transform()->position(), start->transform()->position());
    EXPECT_EQ(Plays("whatplace"), 1);
    EXPECT_TRUE(cam->canLook);

    // t = 1: madness armed, and the milk carried drunk at once.
    StepTo(0.95);
    EXPECT_EQ(StoredKeys::milQty.ReadInt(), 1);
    StepTo(1.05);
    EXPECT_NEAR(level.TimeOf("Activa madnmess"), 1.0f, kOneFrame);
    EXPECT_EQ(StoredKeys::milQty.ReadInt(), 0);
    EXPECT_FLOAT_EQ(Sanity(), 1.0f);

    // t = 2: the overlay, still dark, is faded out.
    StepTo(1.95);
    EXPECT_GT(black->alpha, 0.1f);
    StepTo(2.05);
    EXPECT_NEAR(level.TimeOf("quitando negro"), 2.0f, kOneFrame);

    // t = 4.5: the enemies are armed and the controls come back.
    StepTo(4.45);
    // Where the level has an enemy director, it arms its entities now: "Nivel<level>".
    const std::string armed = "Nivel" + std::to_string(loader->nivel);
    if (director) {
        EXPECT_EQ(log.Count(armed), 0) << "the director arms the entities";
    }
    const Canvas* controls = orvane::OrvHud::Instance()->GetComponent<Canvas>();
    EXPECT_FALSE(controls->enabled());
    StepTo(4.55);
    if (director) {
        EXPECT_EQ(log.Count(armed), 1);
    }
    EXPECT_EQ(player->gameObject()->layer(), 10);
    EXPECT_TRUE(controls->enabled());
    EXPECT_TRUE(cam->enabled());
    EXPECT_TRUE(cam->canLook);

    // t = 6: the madness meter starts falling and the glitch comes on.
    StepTo(5.95);
    EXPECT_FALSE(glitch->enabled());
    StepTo(6.05);
    EXPECT_NEAR(level.TimeOf("Empieza locura madnmess"), 6.0f, kOneFrame);
    EXPECT_TRUE(glitch->enabled());
    EXPECT_LT(Sanity(), 1.0f);

    // t = 50: the guide-path button.
    StepTo(49.95);
    EXPECT_FALSE(casa->btnRevealPath->gameObject()->activeSelf());
    StepTo(50.05);
    EXPECT_TRUE(casa->btnRevealPath->gameObject()->activeSelf());

    // t = 56: the meter passes half and the glitch grows from there.
    StepTo(55.9);
    EXPECT_GT(Sanity(), 0.5f);
    EXPECT_EQ(glitch->intensity, 0.0f);
    StepTo(56.1);
    EXPECT_LT(Sanity(), 0.5f);
    EXPECT_GT(glitch->intensity, 0.0f);

    // t = 101: the meter reaches 0.05 and the player dies of madness.
    StepTo(100.9);
    EXPECT_FALSE(player->muriendo);
    StepTo(101.1);
    EXPECT_NEAR(level.TimeOf("Muriendo"), 101.0f, 0.05f);
    EXPECT_TRUE(player->muriendo);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTimeTable,
                         ::testing::Values(TimeTableRow{"Nivel2", false}, TimeTableRow{"Nivel1", true}),
                         [](const auto& row) { return std::string(row.param.scene); });

}  // namespace
