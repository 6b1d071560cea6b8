// The player's meters through the frame loop: the run toggle and the stamina it
// spends, the madness meter from its start to death by madness, milk picked up,
// carried and drunk, the stagger key, the common death entry, and the meters
// standing still after a continue.
#include "PlayerWorld.h"
#include "audio_fx/SoundManager.h"
#include "game_flow/StoredKeys.h"
#include "input/TouchActions.h"
#include "interaction/AutoConsumo.h"
#include "platform/core/Input.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Salud.h"
#include "scares/GlitchEffect.h"
#include "ui/OrvHud.h"

#include <gmock/gmock.h>

using namespace platform;
using orvane::Salud;

namespace {

// The touch HUD as far as the meters need it: the run button whose image is the
// stamina, the sanity picture, and the milk button with its count.
class MeterHud : public orvane::OrvHud {
public:
    void MoveCrouch(bool) override {}
    void initialize() override {}
    void updateHUD() override {}
    void InteractionStateChangeTo(orvane::eInteractionState) override {}
};

// Called from beforeWaking, so the stored milk count and the HUD's buttons and pictures are
// already there when the player's parts wake.
void MakeHud(int storedMilk) {
    StoredKeys::milQty.Write(storedMilk);
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<MeterHud>();
    auto* touch = hud->AddComponent<TouchActions>();
    GameObject* run = GameObject::Create("Run");
    run->AddComponent<Image>();
    touch->speedBtn = run->AddComponent<Button>();
    touch->sanityBtn = GameObject::Create("Sanity")->AddComponent<Image>();
    GameObject* milk = GameObject::Create("Milk");
    // Starts hidden, so a test that finds the button active knows the milk count switched it on.
    milk->SetActive(false);
    touch->btnMilk = milk->AddComponent<Button>();
    touch->milkQt = GameObject::Create("MilkCount")->AddComponent<Text>();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
}

class SaludTest : public velmoor_test::PlayerWorld {
protected:
    // The HUD is made inside the base constructor, while the player sleeps. The pointers below can
    // be looked up only afterwards, once the rig and the HUD both exist.
    explicit SaludTest(int storedMilk = 0)
        : PlayerWorld([storedMilk](velmoor_test::PlayerRig&) { MakeHud(storedMilk); }) {
        salud = player->GetComponent<Salud>();
        marker = player->GetComponent<orvane::OrviPlayer>();
        glitch = cam->GetComponent<GlitchEffect>();
        auto* touch = orvane::OrvHud::Instance()->GetComponent<TouchActions>();
        runButton = touch->speedBtn.get();
        stamina = runButton->GetComponent<Image>();
        sanity = touch->sanityBtn.get();
        milkButton = touch->btnMilk.get();
        milkCount = touch->milkQt.get();
    }
    void Tap(KeyCode key) {
        // The key is down for exactly one frame. Its release steps no frame of its own and is
        // first seen by the next one the test runs.
        engine->input().SetKey(key, true);
        Frames(1);
        engine->input().SetKey(key, false);
    }
    void PressRun() {
        engine->input().SetButton("Run", true);
        Frames(1);
        engine->input().SetButton("Run", false);
    }
    // The madness meter falling from now on, as 5 s after ActivaMadness.
    void StartMadness() {
        // Goes straight to the start of the fall, without the wait that ActivaMadness puts before
        // it. A failed ASSERT leaves only this helper, and the calling test carries on.
        salud->EmpiezaMadness();
        ASSERT_TRUE(log.Contains("Empieza locura madnmess"));
    }
    // Moves both meters and all three glitch strengths off their resting values, so that
    // ExpectRefilled can tell a real refill from values nobody touched.
    void Lower(float fill) {
        stamina->fillAmount = fill;
        sanity->fillAmount = fill;
        glitch->intensity = glitch->colorIntensity = glitch->flipIntensity = 0.3f;
    }
    void ExpectRefilled() {
        EXPECT_FLOAT_EQ(stamina->fillAmount, 1.0f);
        EXPECT_FLOAT_EQ(sanity->fillAmount, 1.0f);
        EXPECT_FALSE(salud->corriendo);
        EXPECT_EQ(glitch->intensity, 0.0f);
        EXPECT_EQ(glitch->colorIntensity, 0.0f);
        EXPECT_EQ(glitch->flipIntensity, 0.0f);
    }

    Salud* salud = nullptr;
    orvane::OrviPlayer* marker = nullptr;
    GlitchEffect* glitch = nullptr;
    Button* runButton = nullptr;
    Image* stamina = nullptr;
    Image* sanity = nullptr;
    Button* milkButton = nullptr;
    Text* milkCount = nullptr;
};

// Running empties a full meter at 1/30 a second, so 0.2/30, about 0.0067, is left after 29.8 s.
// Walking fills it at 1/15 a second, twice as fast.
TEST_F(SaludTest, RunningThirtySecondsEmptiesTheStaminaAndWalkingRefillsItInFifteen) {
    EXPECT_FLOAT_EQ(control->m_WalkSpeedStanding, 2.0f) << "walking, the meter keeps the run off";
    PressRun();
    Seconds(29.8);
    EXPECT_TRUE(salud->corriendo);
    EXPECT_FLOAT_EQ(control->m_WalkSpeedStanding, 4.0f);
    EXPECT_NEAR(stamina->fillAmount, 0.2f / 30.0f, 0.001f);

    // About 0.1 s of this falls after the meter ran empty, which refills some 0.007: above zero,
    // yet well under the 0.02 allowed.
    Seconds(0.3);  // empty at 30 s: the run switches off and the meter refills
    EXPECT_FALSE(salud->corriendo);
    EXPECT_TRUE(salud->canRun);
    EXPECT_FLOAT_EQ(control->m_WalkSpeedStanding, 2.0f);
    EXPECT_GT(stamina->fillAmount, 0.0f);
    EXPECT_LT(stamina->fillAmount, 0.02f);

    // Brings the refill to about 14.8 s, just short of full; the 0.3 s that follow take it past
    // 15.
    Seconds(14.7);
    EXPECT_LT(stamina->fillAmount, 1.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(stamina->fillAmount, 1.0f);
    EXPECT_FALSE(salud->corriendo) << "running resumes only when switched on again";
    PressRun();
    EXPECT_TRUE(salud->corriendo);
}

// One press from each side is enough: the input switches off what the button switched on, which it
// could not do if each kept a state of its own.
TEST_F(SaludTest, TheRunButtonAndTheRunInputToggleTheSameRun) {
    runButton->Press();
    Frames(1);
    EXPECT_TRUE(salud->corriendo);
    EXPECT_FLOAT_EQ(control->m_WalkSpeedStanding, 4.0f);
    PressRun();
    EXPECT_FALSE(salud->corriendo);
    EXPECT_FLOAT_EQ(control->m_WalkSpeedStanding, 2.0f);
}

TEST_F(SaludTest, MadnessIsHalfAfterFiftySecondsAndKillsBelowFivePercentAfterNinetyFive) {
    EXPECT_FALSE(glitch->enabled()) << "off until the madness starts";
    Seconds(10.0);
    EXPECT_FLOAT_EQ(sanity->fillAmount, 1.0f) << "idle until it starts";
    StartMadness();
    EXPECT_TRUE(glitch->enabled());
    ASSERT_TRUE(glitch->_material);
    EXPECT_EQ(glitch->_material->shader->shaderName(), "Glitch");

    // The meter loses 1/100 a second: 0.5 is left after 50 s, about 0.051 after 94.9 s, and 0.05
    // is crossed at 95 s. The two waits below stand on either side of that moment.
    Seconds(50.0);
    EXPECT_NEAR(sanity->fillAmount, 0.5f, 0.001f);
    EXPECT_NEAR(glitch->intensity, 0.0f, 0.001f) << "the glitch grows below half";
    Seconds(44.9);
    EXPECT_FALSE(marker->muriendo);
    EXPECT_FALSE(log.Contains("Muriendo"));
    EXPECT_GT(glitch->intensity, 0.44f);

    Seconds(0.2);
    ASSERT_TRUE(marker->muriendo);
    EXPECT_EQ(log.Count("Muriendo"), 1);
    const float atDeath = sanity->fillAmount;
    EXPECT_LT(atDeath, 0.05f);
    // One frame takes off about 0.00017, so a death within a few frames of crossing 0.05 still
    // leaves more than 0.049.
    EXPECT_GT(atDeath, 0.049f);
    // The glitch grows as the meter drops below half: 0.5 - 0.05 gives 0.45. The flip gets the
    // same strength and the colour a tenth of it.
    EXPECT_NEAR(glitch->intensity, 0.45f, 0.002f);
    EXPECT_NEAR(glitch->colorIntensity, 0.045f, 0.0002f);
    EXPECT_NEAR(glitch->flipIntensity, 0.45f, 0.002f);
    EXPECT_TRUE(cam->jumpscare) << "the camera stares, then is knocked down";
    EXPECT_FALSE(cam->canLook);
    EXPECT_EQ(Plays("dying"), 1);

    Seconds(2.0);  // the continue offer: one death counted, no second dying routine
    EXPECT_EQ(salud->vidas, 1);
    EXPECT_TRUE(log.Contains("vidas1"));
    EXPECT_EQ(Plays("dying"), 1);
    EXPECT_FLOAT_EQ(sanity->fillAmount, atDeath) << "the meter stops with the player";
}

TEST_F(SaludTest, ASanityOfFourPercentDiesOnThatFrameBeforeAnyStagger) {
    StartMadness();
    sanity->fillAmount = 0.04f;
    Frames(1);
    EXPECT_TRUE(marker->muriendo);
    EXPECT_EQ(log.Count("Muriendo"), 1);
    // The meter stays under the limit for these thirty frames, so a death check that ran again
    // would log a second line.
    Frames(30);
    EXPECT_FALSE(log.Contains("enable locura"));
    EXPECT_EQ(log.Count("Muriendo"), 1);
}

TEST_F(SaludTest, AfterAContinueTheMetersAreFullAndStandStill) {
    StartMadness();
    sanity->fillAmount = 0.04f;
    // Long enough for the dying routine to reach its count; refilling earlier would test a death
    // still under way.
    Seconds(2.5);
    ASSERT_EQ(salud->vidas, 1);
    salud->SecureRellena();  // what the continue does
    ExpectRefilled();
    // Reads the material as well as the component, since the picture would stay distorted if only
    // the component's fields were zeroed.
    EXPECT_EQ(glitch->_material->GetFloat("_Intensity"), 0.0f);
    EXPECT_EQ(glitch->_material->GetFloat("_ColorIntensity"), 0.0f);
    // The dying flag stays up for the rest of the scene, so the meters stop at its first check.
    PressRun();
    // Were the meters still live, 20 s would take 0.2 off the sanity, and running would take two
    // thirds off the stamina.
    Seconds(20.0);
    EXPECT_FALSE(salud->corriendo);
    EXPECT_FLOAT_EQ(stamina->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(sanity->fillAmount, 1.0f);
}

struct LevelStartCase {
    const char* name;
    int milk;    // carried into the level
    int left;    // after the madness is switched on
    bool drunk;  // the meters were refilled
};

class LevelStart : public SaludTest, public ::testing::WithParamInterface<LevelStartCase> {
protected:
    // The count has to go through the base constructor because the player wakes in there. GetParam
    // can be called this early because it is static and needs no finished object.
    LevelStart() : SaludTest(GetParam().milk) {}
};

TEST_P(LevelStart, SwitchingTheMadnessOnDrinksAMilkAndStartsItFiveSecondsLater) {
    const LevelStartCase& c = GetParam();
    EXPECT_EQ(milkButton->gameObject()->activeSelf(), c.milk > 0);
    // Starts from 0.3 so both outcomes show: a drunk milk brings the meters to 1, and without milk
    // the sanity stays at 0.3.
    Lower(0.3f);
    salud->ActivaMadness();
    EXPECT_TRUE(log.Contains("Activa madnmess"));
    EXPECT_EQ(salud->milQty, c.left);
    EXPECT_EQ(StoredKeys::milQty.ReadInt(), c.left);
    if (c.drunk) {
        ExpectRefilled();
        EXPECT_EQ(milkCount->text, std::to_string(c.left));
    } else {
        EXPECT_FLOAT_EQ(sanity->fillAmount, 0.3f);
    }
    // The waits of 4.9 and 0.2 s enclose the five-second delay: nothing has started at 4.9 s, and
    // log line and glitch are both there at 5.1 s.
    Seconds(4.9);
    EXPECT_FALSE(log.Contains("Empieza locura madnmess"));
    EXPECT_FALSE(glitch->enabled());
    Seconds(0.2);
    EXPECT_TRUE(log.Contains("Empieza locura madnmess"));
    EXPECT_TRUE(glitch->enabled());
}

INSTANTIATE_TEST_SUITE_P(Table, LevelStart,
                         ::testing::Values(LevelStartCase{"TwoMilks", 2, 1, true},
                                           LevelStartCase{"NoMilk", 0, 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SaludTest, MilkIsPickedUpStoredAndDrunkByTheButtonOrTheKey) {
    auto* pickUp = GameObject::Create("MilkBottle")->AddComponent<AutoConsumo>();
    pickUp->ConsumeLeche();
    EXPECT_TRUE(milkButton->gameObject()->activeSelf());
    EXPECT_EQ(salud->milQty, 1);
    EXPECT_EQ(milkCount->text, "1");
    EXPECT_EQ(StoredKeys::milQty.ReadInt(), 1);

    // The madness was never started in this test, so the sanity does not fall by itself and can be
    // compared exactly after each drink.
    Lower(0.2f);
    milkButton->Press();
    ExpectRefilled();
    EXPECT_EQ(salud->milQty, 0);
    EXPECT_EQ(milkCount->text, "0");
    EXPECT_EQ(StoredKeys::milQty.ReadInt(), 0);

    Lower(0.2f);
    milkButton->Press();  // none left: nothing happens
    EXPECT_FLOAT_EQ(sanity->fillAmount, 0.2f);
    EXPECT_EQ(salud->milQty, 0);

    pickUp->ConsumeLeche();
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(salud->milQty, 0);
    EXPECT_FLOAT_EQ(sanity->fillAmount, 1.0f);
}

TEST_F(SaludTest, TheStaggerKeyStaggersWithOneCooldownPairAtATime) {
    Tap(KeyCode::L);
    EXPECT_EQ(log.Count("enable locura"), 1);
    EXPECT_TRUE(salud->calledInvoke);
    // The second tap comes while the first one's cooldown runs. By the next check, about 1.1 s
    // after the first tap, that cooldown has logged its stop.
    Seconds(0.5);
    Tap(KeyCode::L);  // staggers again, but the cooldown already running is not doubled
    EXPECT_EQ(log.Count("enable locura"), 2);
    Seconds(0.6);
    EXPECT_EQ(log.Count("stop locura"), 1);
    EXPECT_TRUE(salud->disableCrazy);
    // Now about 2.1 s after the first tap. A cooldown pair of the second tap's own would have
    // logged another stop by now, so the final count of one rules it out.
    Seconds(1.0);
    EXPECT_EQ(log.Count("enable locura again"), 1);
    EXPECT_FALSE(salud->disableCrazy);
    EXPECT_FALSE(salud->calledInvoke);
    EXPECT_EQ(log.Count("stop locura"), 1);
}

TEST_F(SaludTest, ASecondDeathDuringTheDyingRoutineOnlyCounts) {
    // Crouching is switched off beforehand so that its return marks the end of the dying routine.
    control->disableCrouch();
    salud->MueroRestart();
    EXPECT_TRUE(marker->muriendo);
    EXPECT_EQ(Plays("dying"), 1);
    Seconds(1.0);
    salud->MueroRestart();
    EXPECT_EQ(salud->vidas, 2);
    EXPECT_THAT(log.Messages(), ::testing::IsSupersetOf({"vidas1", "vidas2"}));
    EXPECT_FALSE(control->crouchEnabled);
    // 2.3 s after the first death but only 1.3 s after the second. Had the second call restarted
    // the routine, crouching would still be off here.
    Seconds(1.3);  // 2.2 s after the first: crouching is allowed again
    EXPECT_TRUE(control->crouchEnabled);
    EXPECT_EQ(log.Count("vidas2"), 2);
    EXPECT_EQ(Plays("dying"), 1);
}

}  // namespace
