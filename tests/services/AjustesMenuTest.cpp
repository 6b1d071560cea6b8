// The main menu's settings page and language page through the frame loop: the
// first-run defaults with their green labels, stored choices read back on a later
// start, the frame rate its quality flag picks at creation, the extra buttons
// (chapter start through the loader, rewards, sounds, web links), and a language
// change that shows at once on the labels on screen.
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/Localization.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Localize.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/AjustesMenu.h"
#include "services/InstanceADS.h"
#include "services/selectLanguage.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

using namespace platform;
using Kind = platform::AudioEvent::Kind;

namespace {

// Builds a settings page and a language page from bare components and checks that a choice made on
// them reaches the stored keys, the audio volume, the quality level and the labels on screen. Each
// page is assembled while inactive and then switched on, and a frame is run before the tests call
// the methods its buttons stand for. The store, the language, the quality level and the frame-rate
// target are reached through static calls and outlive a page, so tests set them wherever an old
// value could hide a failure. The chapter test goes further, through a loader and temporary scene
// files to a real scene change.
class AjustesMenuTest : public velmoor_test::EngineTest {
protected:
    AjustesMenuTest() {
        // The language is held statically, so it is loaded afresh here and again in the
        // destructor; a change made by one test does not reach the next.
        Localization::Reload();
        RunOptions headless;
        headless.headless = true;
        // The pointer is borrowed from the audio system added to the engine, and the tests read
        // the played sounds through it.
        record = engine->AddSystem(Audio::ForRun(headless))->recording();
    }
    ~AjustesMenuTest() override { Localization::Reload(); }

    // The page as the main menu carries it: the slider and the three labels.
    AjustesMenu* Page(int32_t quality = 1) {
        GameObject* object = GameObject::Create("MainMenu");
        object->SetActive(false);  // the scene sets the fields before the page wakes
        AjustesMenu* page = object->AddComponent<AjustesMenu>();
        // The flag as the page has it when it wakes. It picks the frame rate; the stored choice
        // replaces it afterwards.
        page->quality = quality;
        Slider* slider = GameObject::Create("Sensitivity", object->transform())->AddComponent<Slider>();
        // The range holds both sensitivities the tests expect, the default 5 and the chosen 8.
        slider->minValue = 1;
        slider->maxValue = 10;
        page->LookSensitivity = slider;
        page->imgMusicOn = GameObject::Create("Music", object->transform())->AddComponent<Text>();
        page->imgEffectsOn = GameObject::Create("Effects", object->transform())->AddComponent<Text>();
        page->highQuality = GameObject::Create("Quality", object->transform())->AddComponent<Text>();
        // The slider and labels are children, so they become active together with the page, with
        // its fields already pointing to them.
        object->SetActive(true);
        return page;
    }
    // Green for on, red for off, music, effects and quality in that order.
    static void ExpectLabels(const AjustesMenu& page, bool music, bool effects, bool quality) {
        const auto shade = [](bool on) { return on ? Color::green() : Color::red(); };
        EXPECT_EQ(page.imgMusicOn->color, shade(music)) << "music";
        EXPECT_EQ(page.imgEffectsOn->color, shade(effects)) << "effects";
        EXPECT_EQ(page.highQuality->color, shade(quality)) << "quality";
    }

    RecordingAudioBackend* record = nullptr;
};

TEST_F(AjustesMenuTest, TheFirstStartStoresTheDefaultsAndShowsEverySwitchOn) {
    // The missing nvPlayed key is what makes this a first start. With the key present the defaults
    // would not be written, and the checks below would prove nothing.
    ASSERT_FALSE(StoredKeys::nvPlayed.Exists());
    AjustesMenu* page = Page();
    Frames(1);

    EXPECT_EQ(AjustesMenu::Instance(), page);
    EXPECT_EQ(StoredKeys::Musica.ReadInt(), 1);
    EXPECT_EQ(StoredKeys::FXSound.ReadInt(), 1);
    EXPECT_EQ(StoredKeys::HQuality.ReadInt(), 1);
    EXPECT_EQ(StoredKeys::nvPlayed.ReadInt(), 1);
    EXPECT_FLOAT_EQ(StoredKeys::looksensitivity.ReadFloat(), 5.0f);
    EXPECT_FLOAT_EQ(page->LookSensitivity->GetValue(), 5.0f);
    EXPECT_EQ(page->musicOn, 1);
    EXPECT_EQ(page->effecOn, 1);
    EXPECT_EQ(page->quality, 1);
    ExpectLabels(*page, true, true, true);
    EXPECT_FLOAT_EQ(Audio::effectsVolume(), 1.0f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kHighest);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// Makes choices on one page, then stands in for a restart with a saved and reloaded store and a
// second page, which must show the same choices.
TEST_F(AjustesMenuTest, ChoicesAreStoredAtOnceAndReadBackOnALaterStart) {
    AjustesMenu* page = Page();
    Frames(1);
    // Each Change call flips its switch, so from the defaults music and quality go from 1 to 0
    // while effects stay at 1.
    page->ChangeMusic();
    page->ChangeHQ();
    page->LookSensitivity->SetValue(8.0f);
    // Called by hand because Page connects no slider event to the page; moving the slider alone
    // would store nothing here.
    page->OnChangedLookSensitivity();
    {
        SCOPED_TRACE("after the changes");
        ExpectLabels(*page, false, true, false);
    }
    // Switching the music off must leave the effects volume alone.
    EXPECT_FLOAT_EQ(Audio::effectsVolume(), 1.0f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kLowest);

    // The next run of the game: the store read again from its file, a new page.
    PlayerPrefs::Save();
    // The old page has to be gone first, since a new one destroys itself while another exists.
    Destroy(page->gameObject());
    Frames(1);
    PlayerPrefs::Reload();
    // Put back to the highest level, so that the lowest found below can only come from the stored
    // choice.
    QualitySettings::SetQualityLevel(QualitySettings::kHighest);
    page = Page();
    Frames(1);

    EXPECT_EQ(page->musicOn, 0);
    EXPECT_EQ(page->effecOn, 1);
    // Page sets the flag to 1 before waking, so a 0 here was read from the store.
    EXPECT_EQ(page->quality, 0);
    EXPECT_FLOAT_EQ(page->LookSensitivity->GetValue(), 8.0f);
    {
        SCOPED_TRACE("on the later start");
        ExpectLabels(*page, false, true, false);
    }
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kLowest);
    EXPECT_EQ(StoredKeys::Musica.ReadInt(), 0) << "the first-run defaults are written once";

    // Flips the value read back from the store, from 1 to 0, and with it the volume from 1 to 0.
    page->ChangeEffect();
    EXPECT_EQ(StoredKeys::FXSound.ReadInt(), 0);
    EXPECT_FLOAT_EQ(Audio::effectsVolume(), 0.0f);
    ExpectLabels(*page, false, false, false);
}

// Flag and stored value are opposite in both rows, so the two sources give different answers: flag
// 0 with 1 stored must give 30, flag 1 with 0 stored must give 60.
TEST_F(AjustesMenuTest, TheFrameRateComesFromTheQualityFlagAtCreationNotFromTheStore) {
    // Marks the game as already played; otherwise the first-run defaults would overwrite the
    // HQuality value written in the loop.
    StoredKeys::nvPlayed.Write(1);
    for (const auto& [flag, stored, fps] : {std::tuple{0, 1, 30}, std::tuple{1, 0, 60}}) {
        SCOPED_TRACE(flag);
        StoredKeys::HQuality.Write(stored);
        // Clears the rate left by the previous pass, so it cannot satisfy the check.
        Application::SetTargetFrameRate(-1);
        AjustesMenu* page = Page(flag);
        // Checked before any frame runs, so the rate must be set while the page wakes.
        EXPECT_EQ(Application::targetFrameRate(), fps);
        Frames(1);
        // By now the page has taken the stored quality, yet the rate must not follow it.
        EXPECT_EQ(page->quality, stored);
        EXPECT_EQ(Application::targetFrameRate(), fps);
        // Without this the next pass's page would find this one alive and destroy itself.
        Destroy(page->gameObject());
        Frames(1);
    }
}

TEST_F(AjustesMenuTest, ASecondPageDestroysItself) {
    AjustesMenu* first = Page();
    Frames(1);
    // A Ref turns empty once its object is destroyed, which a raw pointer would not show. It is
    // taken before the frame in which the page goes away.
    const Ref<GameObject> second = Page()->gameObject();
    Frames(1);
    EXPECT_EQ(AjustesMenu::Instance(), first);
    EXPECT_FALSE(second);
}

TEST_F(AjustesMenuTest, TheChapterVideoButtonsRefillTheBatteryForChaptersTwoAndThree) {
    InstanceADS* ads = GameObject::Create("Ads")->AddComponent<InstanceADS>();
    ads->testGame = true;
    AjustesMenu* page = Page();
    Frames(1);
    for (const auto& [chapter, refill] : {std::pair{1, false}, {2, true}, {3, true}, {4, false}}) {
        SCOPED_TRACE(chapter);
        log.Clear();
        // A value no reward uses here, so a request for reward 0 can be told from no request at
        // all.
        ads->tipoVideo = -1;
        page->VideoChapter(chapter);
        EXPECT_TRUE(log.Contains("pidiendo video " + std::to_string(chapter)));
        EXPECT_EQ(log.Contains("Recarga Linterna"), refill);
        EXPECT_EQ(ads->tipoVideo, refill ? InstanceADS::kRewardBattery : -1);
    }

    page->ShowReward();
    EXPECT_EQ(ads->tipoVideo, 0) << "the reward button asks for no reward";
    // Emptied so that the check below covers only the three calls that follow, which must log
    // nothing.
    log.Clear();
    page->ShowGhost();
    page->QualiMode();
    page->FogMode();
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(AjustesMenuTest, ResetArenaPlaysThePuzzleChimeAtFullVolume) {
    AjustesMenu* page = Page();
    Frames(1);
    // Drops anything played while the page started, so the count below is that of ResetArena
    // alone.
    record->Clear();
    page->ResetArena();
    const auto plays = record->Events(Kind::Play);
    // Asserted because plays[0] is read next and would be out of range on an empty list.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].group, "PuzzOK");
    EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
}

TEST_F(AjustesMenuTest, WebLinksOpenOnlyWebAddresses) {
    AjustesMenu* page = Page();
    // Rateanos takes no address of its own and is expected to open this one.
    page->makerPage = "https://velmoor.example/studio";
    Frames(1);
    page->OpenMyUrl("https://velmoor.example/community");
    page->OpenMyUrl("file:///etc/passwd");
    page->Rateanos();
    EXPECT_TRUE(log.Contains("Application::OpenURL:: https://velmoor.example/community"));
    EXPECT_TRUE(log.Contains("Application::OpenURL:: https://velmoor.example/studio"));
    EXPECT_FALSE(log.Contains("Application::OpenURL:: file:///etc/passwd"));
}

TEST_F(AjustesMenuTest, ChapterZeroGoesToTheMainAreaThroughTheLoadingScreen) {
    UseTempContent();
    content->Write("scenes/Start.json", R"({"name": "Start", "objects": []})");
    // The object InNivel0 exists only in this scene, so finding it proves that the scene has
    // arrived.
    content->Write("scenes/Nivel0.json", R"({"name": "Nivel0", "objects": [{"name": "InNivel0"}]})");
    ASSERT_EQ(SceneManager::LoadSceneNow("Start"), "");
    LoadLevelScript* loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
    AjustesMenu* page = Page();
    Frames(1);

    page->LoadChapter(1);
    // Three seconds at 60 frames a second, longer than the loader's 2 s wait, so a load wrongly
    // requested for chapter 1 would have shown in the log.
    Frames(180);
    EXPECT_FALSE(log.Contains("Paso level 0 iniciado")) << "only chapter 0 loads";

    page->LoadChapter(0);
    EXPECT_EQ(loader->levelToLoad, "Nivel0");
    EXPECT_TRUE(log.Contains("casa LoadingNivel0"));
    Frames(150);  // the loader starts its load 2 s after the request
    ASSERT_TRUE(log.Contains("Paso level 0 iniciado"));
    loader->CargaActivado();  // the loading screen's "next"
    // Waits by the clock, at most 10 s, because the frames here are not paced in real time and
    // their number says little about how long a load takes. The 1 ms sleep leaves other threads
    // time to work, and the checks below report a scene that never came.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!GameObject::Find("InNivel0") && std::chrono::steady_clock::now() < limit) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NE(GameObject::Find("InNivel0"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Nivel0");
}

// The language page with a label of its own and a label elsewhere on screen.
class SelectLanguageTest : public velmoor_test::EngineTest {
protected:
    SelectLanguageTest() { Localization::Reload(); }
    ~SelectLanguageTest() override { Localization::Reload(); }

    // Creates a label whose Localize writes the text for the term into the Text on the same
    // object. Under an inactive parent it does not wake until the parent is shown.
    Text* Label(const char* name, const char* term, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetActive(false);  // as a scene sets the term before the label wakes
        Text* text = object->AddComponent<Text>();
        object->AddComponent<Localize>()->term = term;
        object->SetActive(true);
        return text;
    }
};

TEST_F(SelectLanguageTest, ChangingTheLanguageRewritesTheShownLabelsAtOnce) {
    // Fixes the starting language, so the English texts below do not depend on the machine's
    // settings.
    ASSERT_TRUE(Localization::SetLanguage("English"));
    GameObject* page = GameObject::Create("LanguagePage");
    GameObject* exit = GameObject::Create("Exit", page->transform());
    GameObject* english = GameObject::Create("English", page->transform());
    // Hidden beforehand, so that finding it active later proves that the page switched it on.
    english->SetActive(false);
    page->SetActive(false);
    selectLanguage* languages = page->AddComponent<selectLanguage>();
    languages->btnAndrIOS = {english};
    languages->bntEXit = exit;
    const Text* back = Label("Back", "mainBack", page->transform());
    const Text* newGame = Label("NewGame", "mainNewGame");
    GameObject* hidden = GameObject::Create("Hidden");
    // Its parent is still active at this point, so the label wakes in English and is hidden just
    // afterwards. The language then changes while it is off screen.
    const Text* later = Label("Later", "mainQuit", hidden->transform());
    hidden->SetActive(false);
    page->SetActive(true);
    Frames(1);
    EXPECT_FALSE(exit->activeSelf()) << "the exit button hides while the page shows";
    EXPECT_TRUE(english->activeSelf());
    EXPECT_EQ(back->text, "BACK");
    EXPECT_EQ(newGame->text, "NEW GAME");

    // No frame runs between the change and the checks, so the shown labels must be rewritten
    // within the call.
    languages->CambiaLng("Spanish");
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
    EXPECT_EQ(back->text, "VOLVER");
    EXPECT_EQ(newGame->text, "NUEVA PARTIDA");
    hidden->SetActive(true);
    EXPECT_EQ(later->text, "SALIR") << "a label shown later reads in the new language";

    // An unknown language must leave both the current language and the labels as they were.
    languages->CambiaLng("Klingon");
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
    EXPECT_EQ(back->text, "VOLVER");
    // The short code is accepted as well as the full name.
    languages->CambiaLng("en");
    EXPECT_EQ(newGame->text, "NEW GAME");
}

}  // namespace
