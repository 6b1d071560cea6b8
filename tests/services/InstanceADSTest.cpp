// The rewards service through the frame loop: every reward kind granted within the
// call, the ads SDK started through its privacy dialog and its events handled as
// the game wants (pause while an ad is open, resume and load again after), an
// interstitial request that does nothing, and one service for the whole run.
#include "game_flow/GameGestor.h"
#include "game_flow/GestorMapa.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/ServiceSystems.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "services/InstanceADS.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>

using namespace platform;

namespace {

// A level controller that counts the guide paths it is asked to draw.
class PathCountingLevel : public GestorMapa {
public:
    int pathsDrawn = 0;
    void VideoVistoPAth() override { ++pathsDrawn; }
};

}  // namespace

VELMOOR_COMPONENT(PathCountingLevel, GestorMapa) {}

namespace {

// The log lines of kinds 1 to 6, in their order.
constexpr const char* kGrantLines[] = {"Recarga Linterna", "Video por continuar", "Path reveal",
                                       "Doble Linterna",   "Speed x 25%",         "continuamos es un video"};

// The player and his camera as a level builds them, and the service beside them.
class InstanceADSTest : public velmoor_test::EngineTest {
protected:
    InstanceADSTest() {
        InstallServiceSystems(*engine);
        rig = std::make_unique<velmoor_test::PlayerRig>(velmoor_test::PlayerRig::Options{});
        cam = rig->cam;
        control = rig->control;
    }
    // The service; `testGame` keeps the ads SDK from starting.
    InstanceADS* Service(bool testGame) {
        GameObject* object = GameObject::Create("Ads");
        InstanceADS* service = object->AddComponent<InstanceADS>();
        service->testGame = testGame;
        Frames(1);
        return service;
    }
    // The level's game controller with the two power-up offer rows.
    GameGestor* GameController() {
        GameObject* object = GameObject::Create("GameGestor");
        GameGestor* game = object->AddComponent<GameGestor>();
        game->icon1 = object->AddComponent<Image>();
        game->check1 = GameObject::Create("Check1")->AddComponent<Image>();
        game->btnpower1 = object->AddComponent<Button>();
        game->icon2 = GameObject::Create("Icon2")->AddComponent<Image>();
        game->check2 = GameObject::Create("Check2")->AddComponent<Image>();
        game->btnpower2 = GameObject::Create("Power2")->AddComponent<Button>();
        game->check1->SetEnabled(false);
        game->check2->SetEnabled(false);
        return game;
    }

    std::unique_ptr<velmoor_test::PlayerRig> rig;
    orvane::CamController* cam = nullptr;
    orvane::ControlPlayer* control = nullptr;
};

struct KindRow {
    int kind;
    const char* line;  // "" when nothing is logged
    bool battery;      // the flashlight battery full again
    float waitTime;    // seconds a full battery lasts
    int speedrun;
};

TEST_F(InstanceADSTest, EachRewardKindIsGrantedWithinTheCall) {
    const KindRow rows[] = {
        {0, "", false, 60.0f, 4},
        {InstanceADS::kRewardBattery, "Recarga Linterna", true, 60.0f, 4},
        {InstanceADS::kRewardContinue, "Video por continuar", false, 60.0f, 4},
        {InstanceADS::kRewardGuidePath, "Path reveal", false, 60.0f, 4},
        {InstanceADS::kRewardDoubleFlashlight, "Doble Linterna", false, 120.0f, 4},
        {InstanceADS::kRewardFasterRun, "Speed x 25%", false, 60.0f, 5},
        {InstanceADS::kRewardNone, "continuamos es un video", false, 60.0f, 4},
        {7, "", false, 60.0f, 4},
        {-1, "", false, 60.0f, 4},
    };
    InstanceADS* service = Service(true);
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.kind);
        cam->CogeFlashLight();
        cam->NoBateria();
        cam->waitTime = orvane::CamController::kDefaultWaitTime;
        control->speedrun = 4;
        log.Clear();

        service->PideVideoRew(row.kind);
        EXPECT_EQ(service->tipoVideo, row.kind);
        EXPECT_EQ(cam->tengoBateria, row.battery);
        EXPECT_FLOAT_EQ(cam->waitTime, row.waitTime);
        EXPECT_EQ(control->speedrun, row.speedrun);
        for (const char* line : kGrantLines)
            EXPECT_EQ(log.Contains(line), line == std::string(row.line)) << line;
    }
}

TEST_F(InstanceADSTest, WithTheGameControllerTheGrantsTickTheOffersAndResumeTime) {
    InstanceADS* service = Service(true);
    GameGestor* game = GameController();
    auto* level = GameObject::Create("Level")->AddComponent<PathCountingLevel>();
    game->mGesCasa = level;

    for (int kind = 0; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        Time::SetTimeScale(0.0f);  // asked from a paused screen
        service->PideVideoRew(kind);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(level->pathsDrawn, kind >= InstanceADS::kRewardGuidePath ? 1 : 0);
        const bool row1 = kind >= InstanceADS::kRewardDoubleFlashlight;
        const bool row2 = kind >= InstanceADS::kRewardFasterRun;
        EXPECT_EQ(game->icon1->enabled(), !row1);
        EXPECT_EQ(game->check1->enabled(), row1);
        EXPECT_EQ(game->btnpower1->enabled(), !row1);
        EXPECT_EQ(game->icon2->enabled(), !row2);
        EXPECT_EQ(game->check2->enabled(), row2);
        EXPECT_EQ(game->btnpower2->enabled(), !row2);
    }
}

TEST_F(InstanceADSTest, WithoutTheGameControllerTheLevelGrantsAreSkippedQuietly) {
    InstanceADS* service = Service(true);
    auto* level = GameObject::Create("Level")->AddComponent<PathCountingLevel>();
    Time::SetTimeScale(0.0f);
    for (int kind : {InstanceADS::kRewardContinue, InstanceADS::kRewardGuidePath})
        service->PideVideoRew(kind);
    EXPECT_EQ(level->pathsDrawn, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);  // nobody to resume the game
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(InstanceADSTest, TheAdsSdkStartsWithItsPrivacyDialogAndLoadsOneAdOfEachFormat) {
    Service(false);
    EXPECT_TRUE(log.Contains("AdsSdk:: initialising, privacy dialog on"));
    Frames(2);
    EXPECT_TRUE(AdsSdk::IsInitialized());
    EXPECT_TRUE(AdsSdk::IsReady(AdFormat::Interstitial));
    EXPECT_TRUE(AdsSdk::IsReady(AdFormat::Rewarded));
}

TEST_F(InstanceADSTest, InATestGameTheAdsSdkIsNotStarted) {
    Service(true);
    Frames(2);
    EXPECT_FALSE(AdsSdk::IsInitialized());
    EXPECT_THAT(log.Messages(), ::testing::Not(::testing::Contains(::testing::StartsWith("AdsSdk::"))));
}

TEST_F(InstanceADSTest, AnSdkThatFailsToStartLeavesNoAdsAndEveryRewardStillGranted) {
    AdsSdk::FailNextInitialization("no network");
    InstanceADS* service = Service(false);
    Frames(2);
    EXPECT_FALSE(AdsSdk::IsReady(AdFormat::Interstitial));
    EXPECT_FALSE(AdsSdk::IsReady(AdFormat::Rewarded));
    cam->CogeFlashLight();
    cam->NoBateria();
    service->PideVideoRew(InstanceADS::kRewardBattery);
    EXPECT_TRUE(cam->tengoBateria);
}

// What each SDK event does: whether a new ad of its format is loaded, and the game's
// time scale after it (nullopt: left as it was).
struct HandlerRow {
    const char* name;
    AdFormat format;
    AdEvent event;
    bool loadsAgain;
    std::optional<float> timeScale;
};

const HandlerRow kHandlerRows[] = {
    {"interstitial load failed", AdFormat::Interstitial, AdEvent::LoadFailed, true, 1.0f},
    {"interstitial opened", AdFormat::Interstitial, AdEvent::Opened, false, 0.0f},
    {"interstitial open failed", AdFormat::Interstitial, AdEvent::OpenFailed, true, 1.0f},
    {"interstitial closed", AdFormat::Interstitial, AdEvent::Closed, true, 1.0f},
    {"rewarded load failed", AdFormat::Rewarded, AdEvent::LoadFailed, false, std::nullopt},
    {"rewarded opened", AdFormat::Rewarded, AdEvent::Opened, false, 0.0f},
    {"rewarded open failed", AdFormat::Rewarded, AdEvent::OpenFailed, true, 1.0f},
    {"rewarded closed", AdFormat::Rewarded, AdEvent::Closed, true, 1.0f},
    {"rewarded reward earned", AdFormat::Rewarded, AdEvent::RewardEarned, false, 1.0f},
};

class SdkHandlers : public InstanceADSTest {
protected:
    SdkHandlers() {
        service = Service(false);
        Frames(2);  // started, both ads loaded
    }
    // Reports `row`'s event on an ad used up by an opening, as the SDK would.
    void Report(const HandlerRow& row) {
        AdsSdk::Simulate(row.format, AdEvent::Opened);
        Frames(1);
        ASSERT_FALSE(AdsSdk::IsReady(row.format));
        Time::SetTimeScale(0.5f);
        AdsSdk::Simulate(row.format, row.event, "no fill");
        Frames(2);  // the event, then the answer to a new load
    }
    InstanceADS* service = nullptr;
};

TEST_F(SdkHandlers, LoadAgainAfterAFailedInterstitialLoadAndAfterEveryAdThatWasOpened) {
    for (const HandlerRow& row : kHandlerRows) {
        SCOPED_TRACE(row.name);
        Report(row);
        EXPECT_EQ(AdsSdk::IsReady(row.format), row.loadsAgain);
    }
}

TEST_F(SdkHandlers, AnOpenAdPausesTheGameAndTheOthersResumeIt) {
    GameController();
    for (const HandlerRow& row : kHandlerRows) {
        SCOPED_TRACE(row.name);
        Report(row);
        EXPECT_FLOAT_EQ(Time::timeScale(), row.timeScale.value_or(0.5f));
    }
}

TEST_F(SdkHandlers, ARewardedAdsRewardIsTheGrantOfTheKindAskedForLast) {
    service->tipoVideo = InstanceADS::kRewardDoubleFlashlight;
    AdsSdk::Simulate(AdFormat::Rewarded, AdEvent::RewardEarned);
    Frames(1);
    EXPECT_FLOAT_EQ(cam->waitTime, 120.0f);
    EXPECT_TRUE(log.Contains("Doble Linterna"));
}

TEST_F(SdkHandlers, AnInterstitialRequestShowsNothingAndLeavesTheGameRunning) {
    const size_t lines = log.Messages().size();
    service->PideVideoInter(0);
    Frames(3);
    EXPECT_EQ(log.Messages().size(), lines);               // no show, no event
    EXPECT_TRUE(AdsSdk::IsReady(AdFormat::Interstitial));  // the loaded ad is still unused
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(InstanceADSTest, OneServiceForTheWholeRunKeptAcrossSceneLoads) {
    InstanceADS* first = Service(true);
    EXPECT_EQ(InstanceADS::Instance(), first);
    EXPECT_EQ(first->gameObject()->scene(), &engine->persistentScene());
    Ref<GameObject> second = GameObject::Create("Ads");
    second->AddComponent<InstanceADS>()->testGame = true;
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(InstanceADS::Instance(), first);
    Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(InstanceADS::Instance(), nullptr);
}

}  // namespace
