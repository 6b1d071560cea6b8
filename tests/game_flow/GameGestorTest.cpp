// The game controller in a small level: the player, his camera and interaction
// core from their templates, the touch HUD's canvas, the overlay template and the
// sound manager. Control taken away and given back, cinematics, the hint timer,
// flashes, death, the continue and its restart, the endings, pause and the
// power-up offer.
#include "LetterBoxBars.h"
#include "ai/GestorIA.h"
#include "audio_fx/DisableBeam.h"
#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/GestorCutScn.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/MenuHUD.h"
#include "game_flow/OrvCore.h"
#include "game_flow/PlayerStart.h"
#include "game_flow/StoredKeys.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/app/Runner.h"
#include "platform/core/Application.h"
#include "platform/core/Events.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "player/Salud.h"
#include "services/InstanceADS.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using orvane::eInteractionState;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A small level in play, built anew for each test. The objects it makes belong to the scene, and a
// test starts from the state that ExpectPlaying describes.
class GameGestorTest : public velmoor_test::EngineTest {
protected:
    GameGestorTest() {
        Runner::LoadProject();  // the layer names
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        // Written before the controller exists, because the controller reads it when it takes its
        // references and resets it to 0.
        StoredKeys::Dificil.Write(2);
        // Fog is on from the start so that a cinematic turning it off can be seen.
        RenderSettings::SetFog(true);

        // The level core's order: the touch HUD and the overlay before the interaction core.
        controls = TemplateRef{"InGameHud"}.Instantiate()->GetComponent<Canvas>();
        TemplateRef{"MenuHud"}.Instantiate();
        menu = MenuHUD::Instance();
        GameObject* floor = GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, which puts the ground at y = 0.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
        velmoor_test::PlayerRig::Options options;
        options.interaction = true;
        // The pickup camera is added before the rig wakes, so the components that switch it find
        // it already in place.
        options.beforeWaking = [](velmoor_test::PlayerRig& r) {
            GameObject* pickupView = GameObject::Create("PickupCamera", r.camera->transform());
            r.cam->camPickup = pickupView->AddComponent<Camera>();
        };
        rig = std::make_unique<velmoor_test::PlayerRig>(options);

        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        game = GameObject::Create("GameController")->AddComponent<GameGestor>();
        game->CogeReferences();
        Frames(2);
        // Without this step the tests would begin in the state before play. It gives them the
        // controls, the look and the pickup camera that the take-away tests then expect to lose.
        game->AfterInicio();  // in play, as a level's start leaves it
    }

    // Rounds instead of truncating: 0.2 s is 12 frames, and a quotient a hair below 12 would
    // otherwise be cut to 11 and shift the checks placed close to a time limit.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    orvane::InteractionManagerScript& manager() const { return *rig->manager; }
    float overlayAlpha() const { return menu->FadeBackBlack->canvasGroup->alpha; }
    bool shown(const GameObject* go) const { return go->activeSelf(); }
    // Times the enemy director armed the entities: each arming names the level (0 here, no loader).
    int Armed() const { return log.Count("Nivel0"); }
    bool skipShown() const { return menu->botonSkip->gameObject()->activeSelf(); }
    const std::string& hintLine() const { return menu->pistas->text; }
    bool hintShown() const { return menu->pistasFondo->gameObject()->activeSelf(); }
    bool pickupCameraOn() const { return rig->cam->camPickup->enabled(); }
    int playerLayer() const { return rig->player->layer(); }
    // Gives null when the path or its button is missing. The tests press the result unchecked, so
    // a renamed object in the overlay template stops them there.
    Button* OverlayButton(const char* path) const {
        Transform* t = menu->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Button>() : nullptr;
    }
    // Calls an operation by its registered name, as level content does.
    void Call(const char* operation, Value arg = {}) {
        EventCall{Ref<Object>(game), operation, arg}.Invoke();
    }

    // Play as it is before anything takes the controls away.
    void ExpectPlaying() const {
        EXPECT_EQ(manager().currentInteractionState, eInteractionState::FREE);
        EXPECT_TRUE(controls->enabled());
        EXPECT_TRUE(rig->cam->canLook);
        EXPECT_TRUE(pickupCameraOn());
        EXPECT_EQ(playerLayer(), orvane::InteractionManagerScript::kPlayerVisibleLayer);
        EXPECT_FALSE(game->enCinematica);
    }
    // Looks only at what every take-away has in common. The player's layer, the cinematic flag and
    // the held object differ from one to another and are checked where they matter.
    void ExpectSuspended() const {
        EXPECT_EQ(manager().currentInteractionState, eInteractionState::SUSPENDED);
        EXPECT_FALSE(controls->enabled());
        EXPECT_FALSE(pickupCameraOn());
    }
    // A HUD meter filled to `fill`.
    Image* MeterImage(float fill) const {
        Image* image = GameObject::Create("Meter", controls->transform())->AddComponent<Image>();
        image->fillAmount = fill;
        return image;
    }
    // A pickup in the player's hand.
    GameObject* HeldCup() {
        GameObject* cup = GameObject::Create("Cup");
        // Kept inactive while it is put together, so that the pickup script wakes with its
        // collider and body already there. Kinematic keeps it from falling.
        cup->SetActive(false);
        cup->AddComponent<BoxCollider>()->size = Vec3(0.2f);
        cup->AddComponent<Rigidbody>()->isKinematic = true;
        cup->AddComponent<orvane::InteractablePickupScript>();
        cup->SetActive(true);
        manager().moveObjectToPlayersHand(cup);
        return cup;
    }

    std::unique_ptr<velmoor_test::PlayerRig> rig;
    Canvas* controls = nullptr;
    MenuHUD* menu = nullptr;
    GameGestor* game = nullptr;
};

TEST_F(GameGestorTest, TakesTheLevelsObjectsAndThisLevelsDifficulty) {
    EXPECT_THAT(log.Messages(LogLevel::Error), ::testing::IsEmpty());
    EXPECT_EQ(game->myHUD.get(), orvane::OrvHud::Instance());
    EXPECT_EQ(game->CVControles.get(), controls);
    EXPECT_EQ(game->myMenu.get(), menu);
    EXPECT_EQ(game->CVMenu.get(), menu->GetComponent<Canvas>());
    EXPECT_EQ(game->mCamCtrl.get(), rig->cam);
    EXPECT_EQ(game->facil, 2);
    // The stored value is used up by the first reading: the controller keeps 2 for this level, and
    // a later level would read 0 unless something writes it again.
    EXPECT_EQ(StoredKeys::Dificil.ReadInt(), 0) << "the difficulty holds for one level";
    EXPECT_EQ(Application::targetFrameRate(), 60);

    // Taking the references again must also bring back an overlay that was switched off.
    game->CVMenu->SetEnabled(false);
    game->CogeReferences();
    EXPECT_TRUE(game->CVMenu->enabled());

    log.Clear();
    // The Ref turns false once its object is destroyed, which a raw pointer could not tell. The
    // newcomer removes its whole object and Instance() stays with the first.
    Ref<GameObject> second = GameObject::Create("GameController2");
    second->AddComponent<GameGestor>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameGestor::Instance(), game);
    EXPECT_THAT(log.entries(), ::testing::IsEmpty()) << "a second controller goes without a word";
}

// Every way of taking the controls away suspends the player and hides the touch
// controls; a death also hides the player from the entities and drops what he holds.
struct TakeAwayRow {
    const char* name;
    std::function<void(GameGestor&)> call;
    bool cinematic;  // enCinematica, fog off, hint cleared
    bool death;      // layer 0, held object dropped
};

class TakingControl : public GameGestorTest, public ::testing::WithParamInterface<TakeAwayRow> {};

TEST_P(TakingControl, SuspendsThePlayer) {
    const TakeAwayRow& row = GetParam();
    // Held before control is taken, as a hand already empty could not show that a death alone lets
    // go of the object.
    GameObject* cup = HeldCup();
    game->SacaTexto("lv1jump");
    row.call(*game);
    ExpectSuspended();
    EXPECT_EQ(game->enCinematica, row.cinematic || row.death);
    EXPECT_EQ(RenderSettings::fog(), !(row.cinematic || row.death));
    // Three of the four rows clear the hint, SecuenDead among them though both its flags are
    // false; only NoMiraNoMueve leaves it. The std::string makes this a comparison of text, not of
    // pointers.
    EXPECT_EQ(hintLine().empty(), row.name != std::string("NoMiraNoMueve"));
    EXPECT_EQ(playerLayer(), row.death ? 0 : 10);
    EXPECT_EQ(manager().currentHeldObject == nullptr, row.death);
    EXPECT_EQ(cup->transform()->parent() == nullptr, row.death) << "let go into the world";
}

INSTANTIATE_TEST_SUITE_P(
    Table, TakingControl,
    ::testing::Values(TakeAwayRow{"NoMiraNoMueve", [](GameGestor& g) { g.NoMiraNoMueve(); }, false, false},
                      TakeAwayRow{"SecuenDead", [](GameGestor& g) { g.SecuenDead(); }, false, false},
                      TakeAwayRow{"prevCinematica", [](GameGestor& g) { g.prevCinematica(); }, true, false},
                      TakeAwayRow{"MuertoQuitaControl", [](GameGestor& g) { g.MuertoQuitaControl(); }, false,
                                  true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GameGestorTest, HandingControlBackRestoresPlay) {
    // A death takes away the most, so each of the three ways back is tried from there. DaControl
    // is asked only for movement and look, AfterInicio for the full state of play, and
    // MenuBotonesRemove for the touch controls and the closed lore window.
    game->MuertoQuitaControl();
    // Set by hand, so that the look being on again is surely DaControl's doing.
    rig->cam->canLook = false;
    game->DaControl();
    EXPECT_EQ(manager().currentInteractionState, eInteractionState::FREE);
    EXPECT_TRUE(rig->cam->canLook);

    game->MuertoQuitaControl();
    menu->botonSkip->gameObject()->SetActive(true);
    game->secuRestart = true;
    game->AfterInicio();
    ExpectPlaying();
    EXPECT_FALSE(game->secuRestart);
    EXPECT_FALSE(skipShown());

    game->MuertoQuitaControl();
    menu->LoreWin = GameObject::Create("Lore");
    game->MenuBotonesRemove();
    EXPECT_FALSE(shown(menu->LoreWin.get()));
    EXPECT_TRUE(controls->enabled());
}

TEST_F(GameGestorTest, AfterAVideoShotTheOverlayClearsAndPlayResumes) {
    game->prevCinematica();
    game->HazFade();
    // Half a second lets the black come up before SigueVideo; the 0.6 s after it is time enough
    // for the overlay to clear completely.
    Run(0.5);
    game->SigueVideo();
    EXPECT_TRUE(log.Contains("continue camara "));
    Run(0.6);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f);
    EXPECT_EQ(manager().currentInteractionState, eInteractionState::FREE);
    EXPECT_TRUE(controls->enabled());
    EXPECT_TRUE(pickupCameraOn());
    EXPECT_FALSE(game->enCinematica);
}

// ---- Hints ----

TEST_F(GameGestorTest, EachHintStaysItsFullTimeFromItsOwnStart) {
    game->SacaTexto("lv1jump");
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(hintLine(), Localization::Translate("lv1jump"));
    // A hint lasts between 8.1 and 8.3 s. The first one's timer would run out a little over 4 s
    // into the second hint, so the second still being there after 8.1 s shows that the old timer
    // was dropped.
    Run(4.0);
    game->SacaTexto("lv1step3");
    EXPECT_EQ(hintLine(), Localization::Translate("lv1step3"));
    Run(8.1);
    EXPECT_EQ(hintLine(), Localization::Translate("lv1step3")) << "the first hint's timer is gone";
    Run(0.2);
    EXPECT_EQ(hintLine(), "");
    EXPECT_FALSE(hintShown());
}

TEST_F(GameGestorTest, ARawHintIsShownAsWrittenAndTheTimerWaitsWhilePaused) {
    game->SacaTextoLimpio("lv1jump");
    EXPECT_EQ(hintLine(), "lv1jump");
    game->PauseGame();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // More than twice a hint's time in frames, but with the time scale at 0 none of it counts.
    // After the resume the hint still needs its full time and is gone by 8.3 s.
    Run(20.0);
    EXPECT_EQ(hintLine(), "lv1jump");
    game->ResumeGame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Run(8.3);
    EXPECT_FALSE(hintShown());
}

// ---- Flashes and fades ----

struct FlashRow {
    const char* name;
    std::function<void(GameGestor&)> flash;
    Color color;
    // The highest overlay alpha expected: damage nearly covers the view at 0.85, healing only
    // tints it at 0.15.
    float peak;
};

class Flashes : public GameGestorTest, public ::testing::WithParamInterface<FlashRow> {};

TEST_P(Flashes, TintTheOverlayUpToTheirPeakAndBack) {
    const FlashRow& row = GetParam();
    row.flash(*game);
    // The tint is set at the call itself, before any frame has run.
    EXPECT_EQ(menu->FadeBackBlack->mFade->color, row.color);
    float highest = 0.0f;
    // Samples the alpha after every frame for half a second, since the peak lies somewhere inside
    // the flash. No sample need fall right on it, hence the tolerance of 0.08.
    for (int i = 0; i < 30; ++i) {
        Frames(1, kFrame);
        highest = std::max(highest, overlayAlpha());
    }
    EXPECT_NEAR(highest, row.peak, 0.08f);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f);
    EXPECT_EQ(menu->FadeBackBlack->mFade->color, Color::black()) << "ready to black the screen again";
}

INSTANTIATE_TEST_SUITE_P(Table, Flashes,
                         ::testing::Values(FlashRow{"RedForDamage", [](GameGestor& g) { g.FastRedFlash(); },
                                                    Color(1, 0, 0, 1), 0.85f},
                                           FlashRow{"GreenForHealing",
                                                    [](GameGestor& g) { g.FasGreenFlash(); },
                                                    Color(0, 1, 0, 1), 0.15f}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Cinematics ----

// A cutscene may start only while no entity has the player in sight.
struct CutsceneStartRow {
    const char* name;
    int director;  // -1: none in the level; else its mePuedoEsconde
    bool starts;
};

class CutsceneStart : public GameGestorTest, public ::testing::WithParamInterface<CutsceneStartRow> {};

TEST_P(CutsceneStart, WaitsForThePlayerToBeUnseen) {
    const CutsceneStartRow& row = GetParam();
    // No director and a director that says no are separate rows, and both must refuse the start:
    // without a director nothing vouches for the player being unseen.
    if (row.director >= 0)
        GameObject::Create("Director")->AddComponent<GestorIA>()->mePuedoEsconde = row.director == 1;
    BandasCine* bars = MakeLetterBoxBars();
    game->myLetterBoxCanvas = bars;
    game->IniciCutScn();
    // A refused start must change nothing, so the bars, the controls, the look and the player's
    // state are all compared in the refused rows too.
    EXPECT_EQ(bars->currentLetterBoxState == eLetterBoxState::MOVING_IN, row.starts);
    EXPECT_EQ(controls->enabled(), !row.starts);
    EXPECT_EQ(rig->cam->canLook, !row.starts);
    EXPECT_EQ(manager().currentInteractionState,
              row.starts ? eInteractionState::SUSPENDED : eInteractionState::FREE);
}

INSTANTIATE_TEST_SUITE_P(Table, CutsceneStart,
                         ::testing::Values(CutsceneStartRow{"NoDirector", -1, false},
                                           CutsceneStartRow{"PlayerInSight", 0, false},
                                           CutsceneStartRow{"PlayerUnseen", 1, true}),
                         [](const auto& row) { return std::string(row.param.name); });

struct CutsceneEndRow {
    const char* name;
    // Decides whether the end gives the player back at all. When false he stays suspended, and
    // even after 3 s no controls return.
    bool sigueCutScene;
    // With this set, movement and look come back at once but the touch controls follow only after
    // 3 s.
    bool porRuido;
    bool controlsAtOnce;
    bool controlsAfter3s;
};

class CutsceneEnd : public GameGestorTest, public ::testing::WithParamInterface<CutsceneEndRow> {};

TEST_P(CutsceneEnd, HandsControlBackAsTheLevelAsks) {
    const CutsceneEndRow& row = GetParam();
    // IniciCutScn refuses to start unless a director allows it, and there would then be no
    // cutscene to end.
    GameObject::Create("Director")->AddComponent<GestorIA>()->mePuedoEsconde = true;
    BandasCine* bars = MakeLetterBoxBars();
    auto* cutscenes = GameObject::Create("Cutscenes")->AddComponent<GestorCutScn>();
    cutscenes->cutsceneHasPlayed = true;
    game->myLetterBoxCanvas = bars;
    game->cutScMapa = cutscenes;
    game->sigueCutScene = row.sigueCutScene;
    game->porRuido = row.porRuido;
    game->IniciCutScn();
    // Turned away from where the look was before the cutscene. If the camera controller did not
    // take over this view, the first look would snap back to its old angles.
    rig->camera->transform()->SetRotation(Rotation::Euler(10, 70, 0));  // the shot's last view

    game->FinCutScene();
    EXPECT_FALSE(cutscenes->cutsceneHasPlayed);
    EXPECT_EQ(controls->enabled(), row.controlsAtOnce);
    // No frame runs between the start and the end of the cutscene, so bars that are not sent out
    // are still on their way in.
    EXPECT_EQ(bars->currentLetterBoxState,
              row.sigueCutScene ? eLetterBoxState::MOVING_OUT : eLetterBoxState::MOVING_IN);
    EXPECT_EQ(rig->cam->canLook, row.sigueCutScene);
    EXPECT_EQ(manager().currentInteractionState,
              row.sigueCutScene ? eInteractionState::FREE : eInteractionState::SUSPENDED);
    if (row.sigueCutScene) {
        // Yaw goes to desiredX and pitch to desiredY: Euler(10, 70, 0) gives 70 and 10.
        EXPECT_NEAR(rig->cam->desiredX, 70.0f, 0.01f) << "the look goes on from the shot's view";
        EXPECT_NEAR(rig->cam->desiredY, 10.0f, 0.01f);
    }
    // 2.9 s and then 3.1 s stand on either side of the delay, so controls given back too early
    // fail as well as controls that never come.
    Run(2.9);
    EXPECT_EQ(controls->enabled(), row.controlsAtOnce);
    Run(0.2);
    EXPECT_EQ(controls->enabled(), row.controlsAfter3s);
}

INSTANTIATE_TEST_SUITE_P(Table, CutsceneEnd,
                         ::testing::Values(CutsceneEndRow{"HandsBack", true, false, true, true},
                                           CutsceneEndRow{"AfterANoiseControlsLater", true, true, false,
                                                          true},
                                           CutsceneEndRow{"KeepsThePlayer", false, false, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GameGestorTest, AJumpScareDropsTheHeldObjectAndTurnsTheCameraToItsTarget) {
    GameObject* cup = HeldCup();
    GameObject* face = GameObject::Create("Face");
    // Three units along x at the camera's own height, so that the view towards it is exactly (1,
    // 0, 0) with no pitch.
    face->transform()->SetPosition(rig->camera->transform()->position() + Vec3(3, 0, 0));
    game->prevJumpScare(face->transform());
    EXPECT_EQ(manager().currentHeldObject, nullptr);
    EXPECT_EQ(cup->transform()->parent(), nullptr);
    // The near plane is pulled in to 0.01, so that a face very close to the camera is not cut
    // away.
    EXPECT_FLOAT_EQ(rig->cam->mCamera->nearClipPlane, 0.01f);
    EXPECT_FALSE(rig->cam->canLook);
    EXPECT_NEAR(Vec::Distance(rig->camera->transform()->forward(), Vec3(1, 0, 0)), 0.0f, 1e-4f);
    game->prevJumpScare(nullptr);  // no target: nothing to face
}

TEST_F(GameGestorTest, TheSkipButtonShowsFiveSecondsIntoTheCinematic) {
    // Switched off first, because a skip button on a disabled overlay would not be seen; showing
    // the button has to bring the canvas back.
    game->CVMenu->SetEnabled(false);
    Call("activaSkipe");
    // At 5.0 s the button is still hidden and at 5.2 s it is there, which bounds the delay from
    // both sides.
    Run(5.0);
    EXPECT_FALSE(skipShown());
    Run(0.2);
    EXPECT_TRUE(skipShown());
    EXPECT_TRUE(game->CVMenu->enabled());
    game->SaltarCinema();
    EXPECT_FALSE(skipShown());
}

// ---- Death, continue and the restart ----

TEST_F(GameGestorTest, ADeathOffersAContinue) {
    game->MuertoQuitaControl();
    // Cleared after control is taken, so that the exact list below holds only what Muerto itself
    // logs, in that order.
    log.Clear();
    game->Muerto(GameGestor::TIPO_BAD_ENTITY);
    const std::vector<std::string> lines = log.Messages(LogLevel::Log);
    EXPECT_THAT(lines, ::testing::ElementsAre("+Pregunto Continue", "Ofrece revive"));
    EXPECT_TRUE(shown(menu->wdContinue.get()));
    ExpectSuspended();
}

// Giving up shows the ending of the death that offered the continue; the game-over
// window's button then sends the player back to the main menu, without what he carried.
TEST_F(GameGestorTest, AGivenUpContinueShowsTheDeathsEndingThenTheMenuButtonErasesTheRun) {
    auto* loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
    // Any level but 0 will do: the way to the menu has to set it to 0, and a loader already at 0
    // would prove nothing.
    loader->nivel = 37;
    StoredKeys::milQty.Write(2);
    StoredKeys::haveSuite.Write(1);
    const struct {
        int32_t death;
        const char* ending;
    } deaths[] = {{GameGestor::TIPO_BAD_ENTITY, "BadEntity"},
                  {GameGestor::TIPO_BAD_EXPLORER, "BadExplorer"},
                  {GameGestor::TIPO_BAD_MADNESS, "BadMadness"}};
    for (const auto& row : deaths) {
        SCOPED_TRACE(row.ending);
        game->MuertoQuitaControl();
        game->Muerto(row.death);
        // Cleared for each death, so the later check for "Cargamos menu" looks only at what giving
        // up did.
        log.Clear();
        // Pressed through the overlay's own button. The button knows nothing of the kind of death,
        // so the controller must have kept it from Muerto to choose the right ending.
        OverlayButton("ContinueWindow/NoButton")->Press();
        EXPECT_FALSE(shown(menu->wdContinue.get()));
        EXPECT_TRUE(shown(menu->wdGameOver.get()));
        EXPECT_EQ(menu->msgFinal->text, Localization::Translate(row.ending));
        EXPECT_FALSE(log.Contains("Cargamos menu")) << "the ending is read before the menu";
        ExpectSuspended();
    }
    // The carried items are erased only here. The loop has gone through three endings with the
    // stored 2 and 1 in place, and nothing has yet sent the player to the menu.
    OverlayButton("GameOverWindow/MenuButton")->Press();
    EXPECT_TRUE(log.Contains("Cargamos menu"));
    EXPECT_EQ(loader->nivel, 0);
    EXPECT_EQ(StoredKeys::milQty.ReadInt(), 0);
    EXPECT_EQ(StoredKeys::haveSuite.ReadInt(), 0);
}

// The continue is granted while the video holds the game paused, and the service
// sets time running again within the same call: the restart's 4.5 s of black count
// from then, not from the grant.
TEST_F(GameGestorTest, AContinueRestartsThePlayTimeFadeSecondsAfterTheGameRuns) {
    GameObject::Create("Director")->AddComponent<GestorIA>();
    auto* cutscenes = GameObject::Create("Cutscenes")->AddComponent<GestorCutScn>();
    cutscenes->cutsceneHasPlayed = true;
    game->cutScMapa = cutscenes;
    game->MuertoQuitaControl();
    game->HazFade();
    rig->cam->PrevJump();  // knocked down
    Run(1.0);
    // The camera must really be loose at this point, or finding it kinematic after the continue
    // would say nothing.
    ASSERT_FALSE(rig->camera->GetComponent<Rigidbody>()->isKinematic);
    game->Muerto(GameGestor::TIPO_BAD_ENTITY);
    auto* meters = rig->player->GetComponent<orvane::Salud>();
    // Both meters start low, so the 1.0 after ContinuaVida shows a refill. They are filled by the
    // grant itself, while the game is still paused.
    meters->imgSpeed = MeterImage(0.2f);
    meters->imgSanity = MeterImage(0.04f);

    game->PauseGame();
    Run(3.0);
    game->ContinuaVida();
    EXPECT_FALSE(shown(menu->wdContinue.get()));
    EXPECT_FLOAT_EQ(meters->imgSpeed->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(meters->imgSanity->fillAmount, 1.0f);
    EXPECT_TRUE(rig->camera->GetComponent<Rigidbody>()->isKinematic) << "the camera is up again";
    // Over twice the 4.5 s of black. A restart that counted in real time would have armed the
    // entities long before the resume.
    Run(10.0);
    EXPECT_EQ(Armed(), 0) << "nothing counts while paused";
    game->ResumeGame();

    // 4.4 s after the resume the screen is still black and the player suspended; at 4.6 s the
    // entities have been armed once and play is on.
    Run(4.4);
    EXPECT_EQ(Armed(), 0);
    EXPECT_FLOAT_EQ(overlayAlpha(), 1.0f);
    ExpectSuspended();
    Run(0.2);
    EXPECT_EQ(Armed(), 1);
    EXPECT_TRUE(SoundManager::Instance()->puedoCambiarAudio);
    EXPECT_FALSE(cutscenes->cutsceneHasPlayed);
    ExpectPlaying();
    Run(0.6);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f) << "the black fades out as play resumes";
}

TEST_F(GameGestorTest, AStartWaitsItsTimeFadeAndAStartWithoutADirectorStillEndsInPlay) {
    // Shortened from its default to show that the wait follows the field: still suspended at 0.9
    // s, in play at 1.1 s. With no director here, arming the entities has to be passed over
    // without holding up the rest of the start.
    game->timeFade = 1.0f;
    game->prevCinematica();
    game->Comenzamos();
    Run(0.9);
    ExpectSuspended();
    Run(0.2);
    ExpectPlaying();
}

// A noise sends the player back: black, back to checkpoint 1, a new start.
TEST_F(GameGestorTest, ARestartAfterANoiseBlacksTheScreenAndStartsAgain) {
    game->porRuido = true;
    // Clears the overlay first, so that the full black found later is the restart's own.
    game->QuitaFade();
    Run(0.6);
    game->prevCinematica();
    Call("RestarThus");
    // From the call on, the checks fall at 1.9 s (nothing yet), 2.1 s (the restart is logged), 2.5
    // s (fully black, porRuido still set) and 3.0 s (porRuido cleared). The new start then takes
    // its own timeFade.
    Run(1.9);
    EXPECT_FALSE(log.Contains("restart ruido"));
    Run(0.2);
    EXPECT_TRUE(log.Contains("restart ruido"));
    Run(0.4);
    EXPECT_FLOAT_EQ(overlayAlpha(), 1.0f);
    EXPECT_TRUE(game->porRuido);
    Run(0.5);
    EXPECT_FALSE(game->porRuido);
    // Measured from the 3.0 s mark, 0.1 s short of timeFade and then 0.1 s past it, so the start's
    // black is waited out in full after the restart's.
    Run(game->timeFade - 0.1);
    ExpectSuspended();
    Run(0.2);
    ExpectPlaying();
}

// The level core does the reload.
TEST_F(GameGestorTest, ARestartAfterANoiseStartsFromCheckpoint1) {
    GameObject* coreObject = GameObject::Create("Core");
    // The core wakes only after its start point and checkpoint are set, so it never runs with
    // puntoIni missing.
    coreObject->SetActive(false);
    auto* core = coreObject->AddComponent<orvane::OrvCore>();
    auto* start = GameObject::Create("Start")->AddComponent<orvane::PlayerStart>();
    GameObject* checkpoint = GameObject::Create("Check1");
    checkpoint->transform()->SetPositionAndRotation({4, 0, -3}, Rotation::Euler(0, 90, 0));
    start->checkP1 = checkpoint->transform();
    core->puntoIni = start;
    coreObject->SetActive(true);
    Call("RestarThus");
    // Just past the 3 s that the restart sequence takes, so the player has been moved. Only x and
    // z are compared, and the height at which he stands does not matter.
    Run(3.1);
    const Vec3 at = rig->player->transform()->position();
    EXPECT_NEAR(at.x, 4.0f, 1e-2f);
    EXPECT_NEAR(at.z, -3.0f, 1e-2f);
}

// ---- Endings ----

struct EndingRow {
    const char* name;
    std::function<void(GameGestor&)> end;
    const char* term;  // nullptr: the text stays as it was
};

class Endings : public GameGestorTest, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(Endings, ShowTheGameOverWindowOverABlackScreen) {
    const EndingRow& row = GetParam();
    // A text that no ending uses, so that the row of the unknown kind can tell "left alone" from
    // "emptied".
    menu->msgFinal->text = "as it was";
    menu->botonSkip->gameObject()->SetActive(true);
    game->SacaTexto("lv1jump");
    row.end(*game);
    EXPECT_TRUE(log.Contains("GameOver"));
    EXPECT_TRUE(shown(menu->wdGameOver.get()));
    EXPECT_EQ(menu->msgFinal->text, row.term ? Localization::Translate(row.term) : "as it was");
    EXPECT_FALSE(skipShown());
    // Lifts the overlay from the order of 10 that it has after a video to 20; a video itself puts
    // it at 200.
    EXPECT_EQ(game->CVMenu->sortingOrder, 20);
    EXPECT_FALSE(hintShown());
    ExpectSuspended();
    Run(1.0);
    EXPECT_FLOAT_EQ(overlayAlpha(), 1.0f);
}

// Kinds 0, 1 and 2 have a bad ending each. Kind 7 and GoodEnding share one text. Kind 5 has none,
// and still opens the window over the black.
INSTANTIATE_TEST_SUITE_P(
    Table, Endings,
    ::testing::Values(EndingRow{"BadEntity", [](GameGestor& g) { g.GameOver(0); }, "BadEntity"},
                      EndingRow{"BadExplorer", [](GameGestor& g) { g.GameOver(1); }, "BadExplorer"},
                      EndingRow{"BadMadness", [](GameGestor& g) { g.GameOver(2); }, "BadMadness"},
                      EndingRow{"GodExplorer", [](GameGestor& g) { g.GameOver(7); }, "GodExplorer"},
                      EndingRow{"GoodEnding", [](GameGestor& g) { g.GoodEnding(); }, "GodExplorer"},
                      EndingRow{"UnknownKind", [](GameGestor& g) { g.GameOver(5); }, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GameGestorTest, TheBadEndingBlacksTheScreenUnderItsPanelAndTheThanksShowTheButtons) {
    // The panel and the menu button are hidden beforehand because the ending comes in two steps:
    // BadEnding shows the panel over the black, and only ActGameOver brings up the window and its
    // button.
    menu->gameOverTotal = GameObject::Create("GameOverTotal");
    menu->gameOverTotal->SetActive(false);
    menu->botonAMenu->gameObject()->SetActive(false);
    game->BadEnding();
    EXPECT_TRUE(shown(menu->gameOverTotal.get()));
    Run(0.5);
    EXPECT_FLOAT_EQ(overlayAlpha(), 1.0f);
    game->ActGameOver();
    EXPECT_TRUE(log.Contains("Y aqui botones y gracias"));
    EXPECT_TRUE(shown(menu->wdGameOver.get()));
    EXPECT_TRUE(menu->botonAMenu->gameObject()->activeSelf());
}

// ---- Other ----

// The rewards service grants at once and sets time running again.
class WithRewards : public GameGestorTest {
protected:
    WithRewards() { GameObject::Create("Rewards")->AddComponent<InstanceADS>()->testGame = true; }

    struct OfferRow {
        Image* icon;
        Image* tick;
        Button* claim;
    };
    // Puts three new widgets in the window and stores them in the controller's fields passed by
    // reference. The returned plain pointers let a test look at the row without going through
    // those fields.
    OfferRow Row(Ref<Image>& icon, Ref<Image>& tick, Ref<Button>& claim) const {
        Transform* window = game->AskPower->transform();
        icon = GameObject::Create("Icon", window)->AddComponent<Image>();
        tick = GameObject::Create("Tick", window)->AddComponent<Image>();
        // Off as an unclaimed offer has it; otherwise the tick would be showing before any claim.
        tick->SetEnabled(false);
        claim = GameObject::Create("Claim", window)->AddComponent<Button>();
        return {icon.get(), tick.get(), claim.get()};
    }
    static bool Ticked(const OfferRow& row) {
        // Asks for active as well as enabled, so hiding the button, disabling it or making it
        // non-interactable all count as no longer claimable. Under a hidden window no row is
        // ticked, so it has to be open when this is read.
        const bool claimable = row.claim->isActiveAndEnabled() && row.claim->IsInteractable();
        return !row.icon->isActiveAndEnabled() && row.tick->isActiveAndEnabled() && !claimable;
    }
};

TEST_F(WithRewards, TheContinueButtonWhilePausedRunsTheGameAgainAndRestartsIt) {
    GameObject::Create("Director")->AddComponent<GestorIA>();
    game->MuertoQuitaControl();
    game->Muerto(GameGestor::TIPO_BAD_ENTITY);
    game->PauseGame();
    // This one press has to do everything: ask the rewards service, get the grant, set time
    // running and begin the restart. The wait for timeFade is therefore counted from here.
    OverlayButton("ContinueWindow/YesButton")->Press();
    EXPECT_TRUE(log.Contains("Si que continua"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(shown(menu->wdContinue.get()));
    Run(game->timeFade - 0.1);
    EXPECT_EQ(Armed(), 0);
    ExpectSuspended();
    Run(0.2);
    EXPECT_EQ(Armed(), 1);
    ExpectPlaying();
}

TEST_F(WithRewards, AClaimedOfferTicksItsOwnRow) {
    game->AskPower = GameObject::Create("AskPower");
    // Hidden until it is asked for, so that AskPowerUp is what shows it.
    game->AskPower->SetActive(false);
    const OfferRow flashlight = Row(game->icon1, game->check1, game->btnpower1);
    const OfferRow run = Row(game->icon2, game->check2, game->btnpower2);
    game->AskPowerUp();
    EXPECT_TRUE(shown(game->AskPower.get()));
    EXPECT_FALSE(Ticked(flashlight) || Ticked(run));
    // Offers count from 0 while the fields count from 1: claim 0 ticks icon1, check1 and
    // btnpower1, and the second row must not change with it.
    Call("PowerUpClaim", 0);
    EXPECT_TRUE(Ticked(flashlight));
    EXPECT_FALSE(Ticked(run));
    Call("PowerUpClaim", 1);
    EXPECT_TRUE(Ticked(run));
    Call("PowerUpClaim", 2);  // no such offer: logged, nothing asked
    EXPECT_THAT(log.Messages(), ::testing::IsSupersetOf({"dam power 0", "Doble Linterna", "dam power 1",
                                                         "Speed x 25%", "dam power 2"}));
    // Claiming an offer, known or not, must not be taken for a request for the continue's video.
    EXPECT_FALSE(log.Contains("Video por continuar"));
}

TEST_F(GameGestorTest, TheOverlayGoesAboveEverythingForAVideoAndBack) {
    game->ActivaVntVideo();
    EXPECT_EQ(game->CVMenu->sortingOrder, 200);
    game->QuitaVideos();
    EXPECT_EQ(game->CVMenu->sortingOrder, 10);
}

TEST_F(GameGestorTest, TheLightBeamsFollowTheQualitySettingWhenTheLevelHasThem) {
    // mBeam is still null here, and the call has to do nothing instead of reaching through it.
    game->GestorLuces(true);  // no switch: nothing
    auto* beams = GameObject::Create("Beams")->AddComponent<DisableBeam>();
    auto* shaft = GameObject::Create("Shaft")->AddComponent<MeshRenderer>();
    auto* dust = GameObject::Create("Dust")->AddComponent<ParticleEmitter>();
    beams->luces = {shaft};
    beams->polvos = {dust};
    game->mBeam = beams;
    game->GestorLuces(false);
    // Neither the shaft nor the dust may be left on; the check after switching back on asks for
    // both together.
    EXPECT_FALSE(shaft->enabled() || dust->enabled());
    game->GestorLuces(true);
    EXPECT_TRUE(shaft->enabled() && dust->enabled());
}

TEST_F(GameGestorTest, RatingOpensTheStorePageAndQuittingEndsTheProgram) {
    log.Clear();
    game->Rateanos();
    EXPECT_TRUE(log.entries().empty()) << "no page set, nothing opened";
    game->storePage = "https://velmoor.example/store";
    game->Rateanos();
    EXPECT_TRUE(log.Contains("Application::OpenURL:: https://velmoor.example/store"));
    game->QuitaRate();
    EXPECT_TRUE(log.Contains("NoRate"));
    game->ExitApp();
    EXPECT_TRUE(Application::quitRequested());
    // The quit request belongs to the application, not to this fixture, and left set it would
    // still stand for whatever runs next in the same program.
    Application::ClearQuitRequest();
}

}  // namespace
