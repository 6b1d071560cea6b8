// The pause menu of the first level, played headless as a player would: Escape
// opens it and stops the game, its resume button gives the walk back; its settings
// tab switches the music, the crouch button's side and the light beams in the
// running level and stores each change; the next scene's menu gives way to it.
#include "audio_fx/DisableBeam.h"
#include "game_flow/GameGestor.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "input/TouchActions.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Time.h"
#include "platform/input/InputDevices.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"
#include "platform/services/Localization.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "support/TestSupport.h"
#include "ui/DefaultHUD.h"
#include "ui/MenuToggle.h"
#include "ui/OrviGameMenu.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;
using orvane::OrviGameMenu;

namespace {

class InGameMenuTest : public velmoor_test::EngineTest {
protected:
    InGameMenuTest() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
    }

    // The first level, past its 4.5 s of black, with the player in control.
    void PlayFirstLevel() {
        ASSERT_EQ(SceneManager::LoadSceneNow("Nivel1"), "");
        Frames(6 * 60);
        menu = orvane::OrvMenu::Instance() ? orvane::OrvMenu::Instance()->As<OrviGameMenu>() : nullptr;
        ASSERT_NE(menu, nullptr);
        manager = orvane::InteractionManagerScript::Instance();
        ASSERT_NE(manager, nullptr);
        record = Audio::Current()->recording();
    }

    // A key as the keyboard gives it, through the bindings.
    void Key(KeyCode key) {
        InputDevices* devices = engine->GetSystem<InputDevices>();
        devices->PressKey(key, true);
        Frames(1);
        devices->PressKey(key, false);
        Frames(1);
    }
    // The middle of the object's rectangle on the screen, laid out as the UI lays it
    // out before it hit-tests (parents first).
    static Vec2 Middle(GameObject* target) {
        std::vector<RectTransform*> chain;
        for (RectTransform* r = target->GetComponent<RectTransform>(); r; r = r->parentRect())
            chain.push_back(r);
        for (auto r = chain.rbegin(); r != chain.rend(); ++r) (*r)->Sync();
        Vec3 corners[4];
        chain.front()->GetWorldCorners(corners);
        return Vec2((corners[0] + corners[2]) * 0.5f);
    }
    // A mouse click on the object, a frame for each of the pointer's move, press
    // and release.
    void ClickOn(const char* name) {
        GameObject* target = GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        ClickOn(target);
    }
    void ClickOn(GameObject* target) {
        const Vec2 middle = Middle(target);
        for (const PointerEvent::Kind kind :
             {PointerEvent::Kind::Move, PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
            EventSystem::current()->ProcessPointerEvent({kind, -1, middle, {}});
            Frames(1);
        }
    }
    void OpenSettings() {
        Key(KeyCode::Escape);
        ClickOn("SettingsButton");
    }
    // The pause menu's own panel: the main area's main menu has a "MenuCanvas" too.
    bool PanelShown() const { return menu && menu->menuCanvas && menu->menuCanvas->activeInHierarchy(); }

    OrviGameMenu* menu = nullptr;
    orvane::InteractionManagerScript* manager = nullptr;
    RecordingAudioBackend* record = nullptr;
};

TEST_F(InGameMenuTest, EscapeOpensTheMenuAndResumeGivesTheWalkBack) {
    PlayFirstLevel();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(log.Contains("There is no Menu present"));
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();

    Key(KeyCode::Escape);
    EXPECT_TRUE(menu->menuActive);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(manager->currentInteractionState, orvane::eInteractionState::IN_MENU);

    ClickOn("ResumeButton");
    EXPECT_FALSE(menu->menuActive);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->currentInteractionState, orvane::eInteractionState::FREE);

    Transform* body = orvane::OrviPlayer::Instance()->transform();
    const Vec3 before = body->position();
    engine->input().SetAxis("Vertical", 1.0f);
    Frames(60);
    engine->input().SetAxis("Vertical", 0.0f);
    EXPECT_GT(glm::length(body->position() - before), 1.0f) << "the player walks again";

    // The touch HUD's menu button opens it too, and Escape closes it again.
    ClickOn(orvane::OrvHud::Instance()->GetComponent<TouchActions>()->btnMenu.get());
    EXPECT_TRUE(menu->menuActive);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Key(KeyCode::Escape);
    EXPECT_FALSE(menu->menuActive);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->currentInteractionState, orvane::eInteractionState::FREE);
}

TEST_F(InGameMenuTest, MainMenuAndExitBothCloseTheMenuAndGoBackToTheMainArea) {
    GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
    PlayFirstLevel();
    for (const char* button : {"MainMenuButton", "ExitButton"}) {
        SCOPED_TRACE(button);
        Key(KeyCode::Escape);
        ASSERT_TRUE(menu->menuActive);
        ClickOn(button);
        Frames(2);
        EXPECT_EQ(engine->activeScene().name(), "Nivel0");
        EXPECT_FALSE(menu->menuActive);
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        ASSERT_EQ(SceneManager::LoadSceneNow("Nivel1"), "");
        Frames(6 * 60);
    }
}

TEST_F(InGameMenuTest, MusicOffMutesThePlaylistsAndOnRestartsThePlaylistAfterASecondsFade) {
    StoredKeys::Musica.Write(1);
    PlayFirstLevel();
    OpenSettings();
    record->Clear();

    ASSERT_TRUE(menu->musicToggle->toggledOn) << "shown on, as stored";
    EXPECT_EQ(menu->musicToggle->myIcon->sprite.get(), menu->musicToggle->toggleOnImage.get());
    ClickOn("MusicToggle");
    EXPECT_EQ(StoredKeys::Musica.ReadInt(), 0);
    EXPECT_TRUE(Audio::playlistsMuted());
    EXPECT_TRUE(log.Contains("MUSICA OFF"));
    Frames(70);
    EXPECT_EQ(Audio::playlistVolume(), 0.0f);

    record->Clear();
    ClickOn("MusicToggle");
    EXPECT_EQ(StoredKeys::Musica.ReadInt(), 1);
    EXPECT_FALSE(Audio::playlistsMuted());
    EXPECT_EQ(record->Count(AudioEvent::Kind::StartPlaylist, "Playlist"), 1);
    EXPECT_LT(Audio::playlistVolume(), 0.5f) << "still fading in";
    Frames(62);
    EXPECT_EQ(Audio::playlistVolume(), 1.0f);
    EXPECT_EQ(Audio::currentPlaylist(), "Playlist");
}

// The main menu's settings page may change the settings while the kept pause menu
// is closed; opening it shows them as stored.
TEST_F(InGameMenuTest, OpeningTheMenuShowsTheSettingsAsStoredNow) {
    PlayFirstLevel();
    StoredKeys::Musica.Write(0);
    StoredKeys::looksensitivity.Write(7.0f);
    OpenSettings();
    EXPECT_FALSE(menu->musicToggle->toggledOn);
    EXPECT_EQ(menu->imgMusicOn->color, Color::red());
    EXPECT_TRUE(menu->effectsToggle->toggledOn);
    EXPECT_EQ(menu->LookSensitivity->GetValue(), 7.0f);
    ClickOn("MusicToggle");
    EXPECT_EQ(StoredKeys::Musica.ReadInt(), 1) << "one click turns it on";
}

TEST_F(InGameMenuTest, WithTheCrouchButtonStoredLeftTheFirstPressMovesItRightAndStoresIt) {
    StoredKeys::LeftCrouch.Write(1);
    PlayFirstLevel();
    auto* hud = orvane::OrvHud::Instance() ? orvane::OrvHud::Instance()->As<orvane::DefaultHUD>() : nullptr;
    ASSERT_NE(hud, nullptr);
    RectTransform* crouch = hud->BotonSentar.get();
    ASSERT_NE(crouch, nullptr);
    EXPECT_EQ(crouch->anchorMin.x, 0.0f) << "on the left from the first frame";
    OpenSettings();
    EXPECT_EQ(menu->leftBtn->text, Localization::Translate("btnleft"));

    ClickOn("CrouchSideButton");
    EXPECT_EQ(crouch->anchorMin.x, 1.0f);
    EXPECT_EQ(StoredKeys::LeftCrouch.ReadInt(), 0);
    EXPECT_EQ(menu->leftBtn->text, Localization::Translate("btnrigh"));
    ClickOn("CrouchSideButton");
    EXPECT_EQ(crouch->anchorMin.x, 0.0f);
    EXPECT_EQ(StoredKeys::LeftCrouch.ReadInt(), 1);
}

TEST_F(InGameMenuTest, TheSensitivityGoesToTheCameraAndIsOnDiskAtOnce) {
    PlayFirstLevel();
    menu->LookSensitivity->SetValue(3.0f);  // as a drag of the slider does
    EXPECT_EQ(orvane::CamController::Instance()->sensivityValue, 3.0f);
    EXPECT_FALSE(PlayerPrefs::dirty()) << "written before the frame ends";
    PlayerPrefs::Reload();
    EXPECT_EQ(StoredKeys::looksensitivity.ReadFloat(), 3.0f);
    EXPECT_EQ(manager->startingMouseSensitivity, Vec2(3.0f)) << "the manager took the new value";
}

TEST_F(InGameMenuTest, QualitySwitchesTheLevelsLightBeamsAndTheQualityLevel) {
    StoredKeys::HQuality.Write(1);
    PlayFirstLevel();
    auto* beams = GameObject::Create("Beams")->AddComponent<DisableBeam>();
    auto* shaft = GameObject::Create("Shaft")->AddComponent<MeshRenderer>();
    beams->luces.emplace_back(shaft);
    GameGestor::Instance()->mBeam = beams;
    menu->ChangeHQ();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kLowest);
    EXPECT_FALSE(shaft->enabled());
    menu->ChangeHQ();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kHighest);
    EXPECT_TRUE(shaft->enabled());
    EXPECT_EQ(StoredKeys::HQuality.ReadInt(), 1);
}

// The menu kept from the first level is the one the next level uses, and it puts
// that level's crouch button on the stored side too.
TEST_F(InGameMenuTest, TheNextLevelsMenuGivesWayToTheKeptOneWhichPlacesItsCrouchButton) {
    StoredKeys::LeftCrouch.Write(1);
    PlayFirstLevel();
    const Ref<orvane::OrvHud> firstHud = orvane::OrvHud::Instance();
    ASSERT_EQ(SceneManager::LoadSceneNow("Nivel0"), "");
    Frames(2);
    EXPECT_EQ(orvane::OrvMenu::Instance(), menu);
    EXPECT_EQ(log.Count(":: Duplicate instance of QelMenu called 'MenuPausa', deleting."), 1);
    int menus = 0;
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        for (const auto& object : scene->objects())
            menus += object->GetComponent<orvane::OrvMenu>() != nullptr;
    EXPECT_EQ(menus, 1);

    auto* hud = orvane::OrvHud::Instance() ? orvane::OrvHud::Instance()->As<orvane::DefaultHUD>() : nullptr;
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(firstHud) << "the level brought its own HUD";
    EXPECT_EQ(hud->BotonSentar->anchorMin.x, 0.0f);
}

}  // namespace
