// The ending scene's final text: its pages, the next button and the ending video.
#include "game_flow/GestorGhost.h"
#include "game_flow/StoredKeys.h"
#include "platform/cinema/VideoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SystemRegistry.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>

using namespace platform;

namespace {

// Builds the final text's screen by hand and moves it on by calling `PasosFinal` directly, without
// pressing the next button.
class GestorGhostTest : public velmoor_test::EngineTest {
protected:
    GestorGhostTest() {
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
    }
    // The final text's screen; with a video when `withVideo`. Its first frame runs.
    void Build(int difficulty, bool withVideo) {
        // Stored before the screen wakes, because the difficulty is read as it starts and ends up
        // in `facil`.
        StoredKeys::Dificil.Write(difficulty);
        GameObject* screen = GameObject::Create("FinalText");
        // Kept inactive while the parts are attached, so `GestorGhost` does not start before its
        // fields are set; activating the screen below starts it.
        screen->SetActive(false);
        ghost = screen->AddComponent<GestorGhost>();
        ghost->msgCentro = GameObject::Create("Message", screen->transform())->AddComponent<Text>();
        ghost->imgFondo = GameObject::Create("Background", screen->transform())->AddComponent<Image>();
        ghost->imgFondo->gameObject()->SetActive(false);
        ghost->btnMenu = GameObject::Create("Menu", screen->transform());
        ghost->bbtnNext = GameObject::Create("Next", screen->transform())->AddComponent<Button>();
        ghost->btnNext = ghost->bbtnNext->gameObject();
        // Starts hidden, so a later `nextShown` means that the ghost turned it on.
        ghost->btnNext->SetActive(false);
        if (withVideo) {
            ghost->video = GameObject::Create("Video", screen->transform())->AddComponent<VideoPlayer>();
            ghost->video->url = "video/Splash";
        }
        screen->SetActive(true);
        Frames(1);
    }
    // Counts 60 frames to the second, rounded to the nearest: 7.9 s gives 474 frames and 0.2 s
    // gives 12.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    const std::string& message() const { return ghost->msgCentro->text; }
    bool nextShown() const { return ghost->btnNext->activeSelf(); }

    // Belongs to its game object; null until `Build` has run.
    GestorGhost* ghost = nullptr;
};

TEST_F(GestorGhostTest, ThePagesComeOneByOneEachShowingNextAfterEightSeconds) {
    Build(0, true);
    EXPECT_EQ(ghost->facil, 0);
    EXPECT_EQ(ghost->paso, 1);
    EXPECT_TRUE(log.Contains("Empezamos en paso 1"));
    EXPECT_EQ(message(), Localization::Translate("theveryend1"));
    EXPECT_FALSE(ghost->btnMenu->activeSelf());
    // Together with the next wait this brackets the eight seconds: hidden after 474 frames, shown
    // after 486.
    Seconds(7.9);
    EXPECT_FALSE(nextShown());
    Seconds(0.2);
    EXPECT_TRUE(nextShown());

    const char* pages[] = {"theveryend2", "noCutScene", "theveryend3"};  // no video on the easiest
    for (const char* term : pages) {
        // Moves on at once, without waiting for the page's eight seconds: steps 2, 3 and 4 in
        // turn.
        ghost->PasosFinal();
        EXPECT_EQ(message(), Localization::Translate(term));
    }
    // A video is attached, yet at difficulty 0 the third step showed the "noCutScene" page in its
    // place.
    EXPECT_FALSE(ghost->video->isPlaying());
    // Step 5 has no text; the background and the menu button come up instead.
    ghost->PasosFinal();
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(ghost->imgFondo->gameObject()->activeSelf());
    EXPECT_TRUE(ghost->btnMenu->activeSelf());
    Seconds(8.1);
    ASSERT_TRUE(nextShown());

    ghost->PasosFinal();  // past the last page: only the next button goes
    EXPECT_TRUE(log.Contains("Empezamos en paso 6"));
    EXPECT_FALSE(nextShown());
    EXPECT_TRUE(ghost->btnMenu->activeSelf());
    EXPECT_TRUE(ghost->imgFondo->gameObject()->activeSelf());
    Seconds(9);
    EXPECT_FALSE(nextShown()) << "no page waits to show it again";
}

TEST_F(GestorGhostTest, AboveTheEasiestTheThirdStepPlaysTheVideoAndNextComesBackAtItsEnd) {
    Build(2, true);
    ghost->PasosFinal();
    Seconds(1);
    ghost->PasosFinal();  // the second page's wait is dropped
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(nextShown());
    Seconds(1);
    ASSERT_TRUE(ghost->video->isPlaying());
    // Taken from the player, so the waits below follow the video's own length.
    const double length = ghost->video->length();
    // With the second already waited, this stops half a second short of the end; the next wait
    // goes half a second past it.
    Seconds(length - 1.5);
    EXPECT_FALSE(nextShown());
    EXPECT_FALSE(log.Contains("fin del video"));
    Seconds(1);
    EXPECT_TRUE(log.Contains("fin del video"));
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(ghost->bbtnNext->interactable);
    // Reaching the end leaves the video slowed to a tenth of its speed.
    EXPECT_FLOAT_EQ(ghost->video->playbackSpeed, 0.1f);
    ghost->PasosFinal();
    EXPECT_EQ(message(), Localization::Translate("theveryend3"));
}

// Uses the same difficulty as the video test, so the absent player alone brings up the page.
TEST_F(GestorGhostTest, WithoutAVideoTheThirdStepIsThePageInstead) {
    Build(2, false);
    ghost->PasosFinal();
    ghost->PasosFinal();
    EXPECT_EQ(message(), Localization::Translate("noCutScene"));
}

}  // namespace
