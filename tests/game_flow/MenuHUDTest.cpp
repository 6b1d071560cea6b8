// The overlay as the levels make it, from its template: how it starts, one per
// level, the counter panel, and what its buttons do.
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"
#include "ui/UIEffects.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class MenuHUDTest : public velmoor_test::EngineTest {
protected:
    // The language is set before the overlay is made, so that its labels start from English
    // whatever an earlier test had chosen. One frame is then run to let the new components start.
    MenuHUDTest() {
        Localization::Reload();
        Localization::SetLanguage("en");
        overlay = TemplateRef{"MenuHud"}.Instantiate();
        menu = MenuHUD::Instance();
        Frames(1);
    }
    ~MenuHUDTest() override { Localization::Reload(); }

    // Rounds instead of truncating, because dividing by 1/60 can land just below a whole number
    // and would then lose a frame: 3.9 s must give 234 frames, not 233.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    float counterAlpha() const { return menu->contador->canvasGroup->alpha; }
    // Gives null for a path the template lacks. The tests press the result without checking it, so
    // a button renamed or moved in the template needs its path changed here too.
    Button* ButtonAt(const char* path) const {
        Transform* t = overlay->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Button>() : nullptr;
    }
    std::string LabelOf(const char* path) const {
        Transform* t = overlay->transform()->Find(std::string(path) + "/Label");
        return t ? t->gameObject()->GetComponent<Text>()->text : "(no label)";
    }

    GameObject* overlay = nullptr;
    MenuHUD* menu = nullptr;
};

TEST_F(MenuHUDTest, StartsBlackWithItsWindowsAndHintHidden) {
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gameObject(), overlay);
    EXPECT_TRUE(menu->initialized);
    EXPECT_EQ(menu->GetComponent<Canvas>()->sortingOrder, 10);
    EXPECT_FLOAT_EQ(menu->FadeBackBlack->canvasGroup->alpha, 1.0f) << "a level opens on black";
    EXPECT_FLOAT_EQ(counterAlpha(), 0.0f);
    // The template may hold these objects active or not; what counts is that they are hidden once
    // the overlay has started.
    for (GameObject* hidden : {menu->wdContinue.get(), menu->wdGameOver.get(),
                               menu->pistasFondo->gameObject(), menu->botonSkip->gameObject()})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    EXPECT_EQ(menu->pistas->text, "");
    EXPECT_TRUE(menu->botonAMenu->gameObject()->activeSelf()) << "the game-over window always has a way out";
    EXPECT_EQ(menu->msgFinal->transform()->parent(), menu->wdGameOver->transform());
    EXPECT_EQ(menu->FadeBackBlack->mFade->gameObject(), menu->FadeBackBlack->gameObject());
}

TEST_F(MenuHUDTest, ASecondOverlayRemovesItselfWithAWarning) {
    Ref<GameObject> second = TemplateRef{"MenuHud"}.Instantiate();
    // The warning is logged during the instantiation itself, whereas the object is removed only by
    // the end of the next frame, which is why a frame is run before the reference is checked.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, " deleting second one (called 'MenuHud')."));
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(MenuHUD::Instance(), menu);
    // The flag is cleared by hand to show that the surviving overlay can be set up again after the
    // second one has gone.
    menu->initialized = false;
    menu->Inicializa();
    EXPECT_TRUE(menu->initialized);
}

// The labels read in the player's language as their windows open.
TEST_F(MenuHUDTest, ItsLabelsAreInThePlayersLanguage) {
    menu->botonSkip->gameObject()->SetActive(true);
    menu->wdContinue->SetActive(true);
    EXPECT_EQ(LabelOf("SkipButton"), Localization::Translate("btnSkip"));
    EXPECT_EQ(LabelOf("ContinueWindow/YesButton"), Localization::Translate("continueYes"));
    // Switching the language is not expected to change a label already on screen. The continue
    // window is therefore closed and opened again, since a label takes its text as its window
    // opens; the game-over window opens here for the first time and needs no such step.
    ASSERT_TRUE(Localization::SetLanguage("es"));
    menu->wdContinue->SetActive(false);
    menu->wdContinue->SetActive(true);
    menu->wdGameOver->SetActive(true);
    // Literal Spanish words, because a comparison with Translate would also pass if both sides
    // fell back to the bare term.
    EXPECT_EQ(LabelOf("ContinueWindow/YesButton"), "Continuar");
    EXPECT_EQ(LabelOf("ContinueWindow/NoButton"), "Rendirse");
    EXPECT_EQ(LabelOf("GameOverWindow/MenuButton"), "Menú principal");
}

TEST_F(MenuHUDTest, TheCounterShowsAndRestalosTakesItAway4sLater) {
    menu->Damelos();
    Run(0.5);
    EXPECT_FLOAT_EQ(counterAlpha(), 1.0f);
    menu->Restalos();
    // 234 frames end just before the 4 s are over, with the counter still fully visible. The next
    // 42 bring it to 4.6 s, which covers the rest of the delay and the fade.
    Run(3.9);
    EXPECT_FLOAT_EQ(counterAlpha(), 1.0f);
    Run(0.7);
    EXPECT_FLOAT_EQ(counterAlpha(), 0.0f);
}

TEST_F(MenuHUDTest, TheButtonsAnswerTheContinueAndLeaveForTheMenu) {
    // The overlay stands alone in this test, so a game controller is made and told to gather its
    // references before the buttons that answer the continue are pressed.
    GameObject::Create("GameController")->AddComponent<GameGestor>()->CogeReferences();
    menu->wdContinue->SetActive(true);
    menu->wdGameOver->SetActive(true);
    ButtonAt("ContinueWindow/YesButton")->Press();
    EXPECT_TRUE(log.Contains("Si que continua"));
    ButtonAt("ContinueWindow/NoButton")->Press();  // the level loader takes it from here
    // Stops the clock as a pause would, so that the value of 1 checked after the press must have
    // been put back by the button.
    Time::SetTimeScale(0.0f);
    ButtonAt("GameOverWindow/MenuButton")->Press();
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the menu never opens paused";
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
