// The level's cutscene pieces around the game controller: the forced-look starts,
// the cinema bars and the numbered story lines.
#include "LetterBoxBars.h"
#include "ai/ForceLookMe.h"
#include "ai/GestorIA.h"
#include "game_flow/BandasCine.h"
#include "game_flow/GameGestor.h"
#include "game_flow/GestorCutScn.h"
#include "game_flow/GestorEffect.h"
#include "game_flow/GestorEndScen.h"
#include "game_flow/GestorFrases.h"
#include "game_flow/GestorTrigger.h"
#include "game_flow/MenuHUD.h"
#include "input/TouchActions.h"
#include "interaction/OrvEventTrigger.h"
#include "platform/core/Events.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/render/Light.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scares/GlitchEffect.h"
#include "support/TestSupport.h"
#include "ui/OrvHud.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A headless engine with just the overlay and the game controller. Each test adds the piece it
// drives, so a missing director or level core is part of what is tested.
class CutsceneTest : public velmoor_test::EngineTest {
protected:
    CutsceneTest() {
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        TemplateRef{"MenuHud"}.Instantiate();
        menu = MenuHUD::Instance();
        game = GameObject::Create("GameController")->AddComponent<GameGestor>();
        // The overlay exists by now, so the controller can pick it up here; the hint checks below
        // read the line through that same overlay.
        game->CogeReferences();
        Frames(2);
    }
    // Calls an operation by its registered name, as trigger zones and track events do.
    static void Call(Object* target, const char* operation, Value arg = {}) {
        // Going by name means that an operation left out of the registration fails here, where a
        // direct method call would still compile and pass.
        EventCall{Ref<Object>(target), operation, arg}.Invoke();
    }
    const std::string& hintLine() const { return menu->pistas->text; }

    MenuHUD* menu = nullptr;
    GameGestor* game = nullptr;
};

// ---- Forced-look starts ----

struct LookRow {
    const char* operation;
    int director;  // -1: none in the level; else its mePuedoEsconde
    bool playedBefore;
    // This is both the expected gazeCounter and the row's verdict: a row with 0 expects a refusal,
    // and its lerp and delay are then not compared.
    float gaze;  // 0: no look starts
    float lerp;
    float delay;
    // Set for the two operations that log their guard values, on a start and on a refusal alike.
    bool guardLogged;
};

class ForcedLook : public CutsceneTest, public ::testing::WithParamInterface<LookRow> {};

TEST_P(ForcedLook, StartsUnderItsGuardWithItsParameters) {
    const LookRow& row = GetParam();
    // With -1 no director is made at all, which the guarded operations must treat like one that
    // forbids the start: both give a refusal and a logged False.
    if (row.director >= 0)
        GameObject::Create("Director")->AddComponent<GestorIA>()->mePuedoEsconde = row.director == 1;
    auto* cutscenes = GameObject::Create("Cutscenes")->AddComponent<GestorCutScn>();
    cutscenes->cutsceneHasPlayed = row.playedBefore;
    auto* target = GameObject::Create("Target")->AddComponent<ForceLookMe>();
    // The look starts out disabled, so finding it enabled after the call can only come from the
    // start under test.
    target->SetEnabled(false);
    game->SacaTextoLimpio("a hint");

    Call(cutscenes, row.operation, Value(Ref<Object>(target->gameObject())));
    const bool starts = row.gaze > 0.0f;
    EXPECT_EQ(target->enabled(), starts);
    // A refused start must leave the flag as it was: true stays true when the cutscene had played,
    // and false stays false when the director refused.
    EXPECT_EQ(cutscenes->cutsceneHasPlayed, starts || row.playedBefore);
    EXPECT_EQ(hintLine().empty(), starts) << "a start clears the hint line";
    if (starts) {
        EXPECT_FLOAT_EQ(target->gazeCounter, row.gaze);
        EXPECT_FLOAT_EQ(target->focusLerpFactor, row.lerp);
        EXPECT_FLOAT_EQ(target->delayCounter, row.delay);
    }
    // Only a CutSceneFast that really started turns miroDireccion off. The same operation refused
    // leaves it on, and so do the other three in either case.
    EXPECT_EQ(game->miroDireccion, !(starts && std::string(row.operation) == "CutSceneFast"));
    if (row.guardLogged) {
        // The line carries the flags as they stood before the start. The first CutSceneFast row
        // expects "no se mueveTruepuedo hide True"; the CutSceneBreve that starts expects False
        // first, although the flag is true by the time it is checked.
        const std::string guard = std::string("no se mueve") + (row.playedBefore ? "True" : "False") +
                                  "puedo hide " + (row.director == 1 ? "True" : "False");
        EXPECT_TRUE(log.Contains(guard)) << guard;
    }
}

// The rows tell the guards apart. startMyCutscene and CutsceneRuidoso start without a director but
// not twice; CutSceneFast needs a director that allows it and ignores the played flag;
// CutSceneBreve needs both. The index in the name keeps the repeated operations unique.
INSTANTIATE_TEST_SUITE_P(
    Table, ForcedLook,
    ::testing::Values(LookRow{"startMyCutscene", -1, false, 2, 5, 0.25f, false},
                      LookRow{"startMyCutscene", -1, true, 0, 0, 0, false},
                      LookRow{"CutsceneRuidoso", -1, false, 6, 5, 0.25f, false},
                      LookRow{"CutsceneRuidoso", 1, true, 0, 0, 0, false},
                      LookRow{"CutSceneFast", 1, true, 1, 10, 0.05f, true},  // repeats
                      LookRow{"CutSceneFast", 0, false, 0, 0, 0, true},      // an entity sees him
                      LookRow{"CutSceneFast", -1, false, 0, 0, 0, true},
                      LookRow{"CutSceneBreve", 1, false, 2, 5, 0.25f, true},
                      LookRow{"CutSceneBreve", 1, true, 0, 0, 0, true},
                      LookRow{"CutSceneBreve", 0, false, 0, 0, 0, true}),
    [](const auto& row) { return std::string(row.param.operation) + "_" + std::to_string(row.index); });

// Once per stretch of play: the end of a cutscene lets the same start run again.
TEST_F(CutsceneTest, ALookPlaysAgainOnlyAfterTheCutsceneEnds) {
    auto* cutscenes = GameObject::Create("Cutscenes")->AddComponent<GestorCutScn>();
    // FinCutScene reaches the played flag through this reference. Without it the last start of
    // this test would be refused like the second.
    game->cutScMapa = cutscenes;
    auto* target = GameObject::Create("Target")->AddComponent<ForceLookMe>();
    cutscenes->startMyCutscene(target->gameObject());
    ASSERT_FLOAT_EQ(target->gazeCounter, 2.0f);
    // Zeroed by hand so that the second start shows: had it been accepted, the counter would be
    // back at 2.
    target->gazeCounter = 0.0f;  // the look is over
    cutscenes->startMyCutscene(target->gameObject());
    EXPECT_FLOAT_EQ(target->gazeCounter, 0.0f) << "played already";
    game->FinCutScene();
    cutscenes->startMyCutscene(target->gameObject());
    EXPECT_FLOAT_EQ(target->gazeCounter, 2.0f);
}

// ---- Cinema bars ----

class LetterBoxTest : public CutsceneTest {
protected:
    // The base fixture is built before this member, so the bars are created in a running engine.
    // They then get one frame before a test moves them.
    LetterBoxTest() : bars(MakeLetterBoxBars()) { Frames(1); }
    float top() const { return bars->topBox->anchoredPosition.y; }
    float bottom() const { return bars->bottomBox->anchoredPosition.y; }
    bool barsShown() const {
        return bars->topBox->gameObject()->activeSelf() && bars->bottomBox->gameObject()->activeSelf();
    }
    BandasCine* bars;
};

TEST_F(LetterBoxTest, TheBarsSlideInAndOutAtTheirStepAndSnapToTheirEnds) {
    // The step is the whole way between the hidden and the viewed place, 100 to -25, which is 125
    // units. At that many units a second a slide takes one second, or 60 frames.
    EXPECT_EQ(bars->viewedPositionTop, Vec3(0, -25, 0));
    EXPECT_EQ(bars->viewedPositionBottom, Vec3(0, 25, 0));
    EXPECT_EQ(bars->transitionStepSize, Vec3(0, 125, 0));

    Call(bars, "moveInLetterBox");
    Frames(30);  // half a second
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::MOVING_IN);
    // Half a second covers 125 * 0.5 = 62.5 units, so the top bar is at 37.5 and the bottom one
    // mirrors it at -37.5.
    EXPECT_NEAR(top(), 100.0f - 62.5f, 0.01f);
    EXPECT_NEAR(bottom(), -100.0f + 62.5f, 0.01f);
    EXPECT_TRUE(bars->myCanvas->enabled());
    EXPECT_TRUE(barsShown());
    // 61 frames in all, one past the full second. By then the bars must have been set to their
    // exact ends, which is why the next checks use no tolerance.
    Frames(31);
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::IN);
    EXPECT_FLOAT_EQ(top(), -25.0f);
    EXPECT_FLOAT_EQ(bottom(), 25.0f);

    Call(bars, "moveOutLetterBox");
    Frames(30);
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::MOVING_OUT);
    EXPECT_NEAR(top(), -25.0f + 62.5f, 0.01f);
    Frames(31);
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::OUT);
    EXPECT_FLOAT_EQ(top(), 100.0f);
    EXPECT_FLOAT_EQ(bottom(), -100.0f);
    // The canvas and both bars are switched off only when the slide out is over; during the slide
    // they have to stay visible.
    EXPECT_FALSE(bars->myCanvas->enabled());
    EXPECT_FALSE(barsShown());
}

// A move request starts that move over from its own start whatever the bars do.
TEST_F(LetterBoxTest, AMoveStartsOverFromItsStartPosition) {
    // The bars were hidden at 100, yet the request puts them at -25 at once, before any frame has
    // run, and shows them for the slide away.
    bars->moveOutLetterBox();  // while out: from the viewed positions, away again
    EXPECT_FLOAT_EQ(top(), -25.0f);
    EXPECT_FLOAT_EQ(bottom(), 25.0f);
    EXPECT_TRUE(barsShown());
    Frames(61);
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::OUT);
    EXPECT_FLOAT_EQ(top(), 100.0f);

    bars->moveInLetterBox();
    Frames(30);
    bars->moveInLetterBox();  // halfway in: back to the edges
    EXPECT_FLOAT_EQ(top(), 100.0f);
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::MOVING_IN);
    // The cancel comes right after the restart, with the bar still at 100. Ten frames of a slide
    // that went on would have taken it about 20.8 units down, so an unchanged 100 shows that it
    // stopped.
    bars->cancelLetterBox();
    Frames(10);
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::OUT);
    EXPECT_FLOAT_EQ(top(), 100.0f) << "cancelled bars stay where they were";
    EXPECT_FALSE(barsShown());
}

// A plain test, as the registry is read without an engine. ElementsAre compares the order too, so
// moving a field in the registration fails here even when no name changes.
TEST(BandasCineRegistration, ScenesSetItsFieldsInOrderAndCallItsMoves) {
    const TypeInfo* type = TypeRegistry::Instance().Find("BandasCine");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> fields, operations;
    for (const FieldInfo& f : type->fields) fields.push_back(f.name);
    for (const OperationInfo& o : type->operations) operations.push_back(o.name);
    EXPECT_THAT(fields, ::testing::ElementsAre("currentLetterBoxState", "myCanvas", "topBox", "bottomBox",
                                               "homePositionTop", "homePositionBottom", "viewedPositionTop",
                                               "viewedPositionBottom", "transitionTimeInSeconds",
                                               "transitionStepSize", "movementAmountInCanvasUnits"));
    EXPECT_THAT(operations, ::testing::ElementsAre("moveInLetterBox", "moveOutLetterBox", "cancelLetterBox"));
}

TEST_F(CutsceneTest, BarsWithoutTheirPartsSayWhichObjectAndDoNothing) {
    GameObject* root = GameObject::Create("Bars");
    root->AddComponent<Canvas>();
    auto* bars = root->AddComponent<BandasCine>();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "DemoLetterbox:: Could not find one of the letterbox canvas elements on object "
                             "'Bars'. Letterbox effect will not work as expected."));
    // The error above is logged as the component is added. Clearing it lets the last check show
    // that a move request adds no error of its own.
    log.Clear();
    bars->moveInLetterBox();
    // Longer than the 61 frames a full slide takes, so a move that had started would show.
    Frames(70);
    EXPECT_EQ(bars->currentLetterBoxState, eLetterBoxState::OUT);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// ---- Story lines ----

TEST_F(CutsceneTest, StoryLinesCountOnAndShowTheirTranslation) {
    auto* lines = GameObject::Create("Lines")->AddComponent<GestorFrases>();
    lines->fraseSumada = "Story";
    // Each call counts one on, whichever of the two operations it is, so the third call shows the
    // key made of the category, "Story" and 3.
    Call(lines, "TMLFraseBaja");
    Call(lines, "TMLFraseBaja");
    Call(lines, "TMLFrase");
    EXPECT_EQ(lines->fraseEnd1, 3);
    // Asserted first, because a key missing from the table could make both sides of the next
    // comparison equal without any translation shown.
    ASSERT_TRUE(Localization::HasTranslation("Cutscene/Story3"));
    EXPECT_EQ(hintLine(), Localization::Translate("Cutscene/Story3"));

    Call(lines, "ResetFrase");
    // PreparaString counts on by itself: the reset makes the next key Story1, and the call after
    // it gives Story2 even though the category has changed. A call made just to look at the key
    // would use up a number.
    EXPECT_EQ(lines->PreparaString(), "Cutscene/Story1");
    lines->category = "Intro/";
    EXPECT_EQ(lines->PreparaString(), "Intro/Story2");

    // This operation takes a whole key and puts no category before it, although "Intro/" is still
    // set.
    Call(lines, "SacaFraseString", Value(std::string("lv1intro2")));
    EXPECT_EQ(hintLine(), Localization::Translate("lv1intro2"));
    menu->botonSkip->gameObject()->SetActive(false);
    Call(lines, "AddSkip");
    EXPECT_TRUE(menu->botonSkip->gameObject()->activeSelf());
}

// ---- Trigger zones, switches and the ending scene's start ----

TEST_F(CutsceneTest, AZoneKeepsItsCutsceneTriggerArmedOnlyWhileThePlayerIsIn) {
    auto* trigger = GameObject::Create("Cine")->AddComponent<OrvEventTrigger>();
    auto* zone = GameObject::Create("Zone")->AddComponent<GestorTrigger>();
    zone->activaCine = trigger;
    Call(zone, "estaDentro", Value(true));
    EXPECT_TRUE(zone->estuvoDentro);
    EXPECT_TRUE(trigger->armed);
    // The check uses up the arming while the player is inside, and leaving does the same below.
    // After he has left, the check must not touch a trigger that something else armed.
    zone->CheckSiEntro();
    EXPECT_FALSE(trigger->armed) << "checked while inside";
    zone->estaDentro(true);
    zone->estaDentro(false);
    EXPECT_FALSE(trigger->armed);
    trigger->armTheTrigger();
    zone->CheckSiEntro();
    EXPECT_TRUE(trigger->armed) << "the player is out: the check leaves it";
}

TEST_F(CutsceneTest, TheHudsLightAndSanityButtonsSwitchTheLampAndTheGlitchFrom3SecondsOn) {
    TemplateRef{"InGameHud"}.Instantiate();
    const TouchActions* touch = orvane::OrvHud::Instance()->GetComponent<TouchActions>();
    // Both buttons are clicked without further checks below, so the test has to stop here if the
    // template lacks one.
    ASSERT_TRUE(touch->bntLights && touch->bntSanity);
    auto* effects = GameObject::Create("Effects")->AddComponent<GestorEffect>();
    effects->lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    effects->mGlitchs = GameObject::Create("Eyes")->AddComponent<GlitchEffect>();
    effects->mGlitchs->SetEnabled(false);
    // 170 frames are about 2.83 s of the component's life, just short of the 3 s at which it takes
    // the buttons. The 20 frames further down bring it to about 3.17 s.
    Frames(170);
    touch->bntLights->onClick.Invoke();
    EXPECT_TRUE(effects->luzLampara) << "not wired before 3 s";
    Frames(20);
    EXPECT_EQ(effects->bntLight.get(), touch->bntLights.get());
    touch->bntLights->onClick.Invoke();
    EXPECT_FALSE(effects->luzLampara);
    EXPECT_FALSE(effects->lamp->enabled());
    touch->bntSanity->onClick.Invoke();
    EXPECT_TRUE(effects->effecSanity);
    EXPECT_TRUE(effects->mGlitchs->enabled());
    // The operations toggle as the buttons do: the lamp was off and comes on, the glitch was on
    // and goes off.
    Call(effects, "QuitaLuz");
    Call(effects, "QuitaSanity");
    EXPECT_TRUE(effects->lamp->enabled());
    EXPECT_FALSE(effects->mGlitchs->enabled());
    // The button lives on in the HUD while its listener goes. The frame lets the destruction take
    // effect before the last click.
    Destroy(effects->gameObject());
    Frames(1);
    touch->bntLights->onClick.Invoke();  // outlived by its button: nothing happens
}

TEST_F(CutsceneTest, TheEndingSceneStartsPlayAtOnceWithItsHint) {
    // The arming that the log counts below needs a director in the level.
    GameObject::Create("Director")->AddComponent<GestorIA>();
    auto* ending = GameObject::Create("Ending")->AddComponent<GestorEndScen>();
    ending->InicioCasa();
    EXPECT_EQ(hintLine(), Localization::Translate("lv1intro2"));
    // The restart arms the entities (naming the level) once its black is over.
    Frames(264);
    // 264 frames are 4.4 s and the 12 that follow make 4.6 s, so the two counts stand on either
    // side of the 4.5 s of black. Exactly one line also rules out a second arming.
    EXPECT_EQ(log.Count("Nivel0"), 0);
    Frames(12);
    EXPECT_EQ(log.Count("Nivel0"), 1);
}

}  // namespace
