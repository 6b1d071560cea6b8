/*
 * Keeps two meters, stamina and sanity, and the stock of milk that refills both. While the player
 * is not dying, Update reads the input and runs StaminaStep; MadnessStep joins in once
 * EmpiezaMadness has cleared esperaStats, provided a glitch effect was found. Sanity under the
 * death mark leads through CustomDead to FinMadness, which reports the death to the game manager.
 * The muriendo flag on the player marker stops both meters. Start has to come first, since it
 * finds the player, HUD and camera parts that the rest uses.
 */
#include "player/Salud.h"

#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "input/TouchActions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "player/CheckedValues.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "scares/GlitchEffect.h"
#include "ui/OrvHud.h"

#include <string>

using platform::Debug;

namespace orvane {

namespace {
// Both defaults stand in for divisors of the frame time, so they must stay above zero.
constexpr float kDefaultWaitTimeSpeed = 30.0f;
constexpr float kDefaultWaitMadness = 10.0f;
constexpr float kMadnessDelay = 5.0f;    // from ActivaMadness to the meter starting to fall
constexpr float kMilkHintDelay = 20.0f;  // from the meter starting to fall to the milk hint
constexpr float kStaggerCooldown = 1.0f;
constexpr float kMadnessDeathDelay = 2.0f;  // from the fall to the continue offer
constexpr float kDyingTime = 2.2f;
// The three sanity marks are reached in falling order: glitch, stagger, death. Raising the death
// mark above the glitch mark would kill the player before the screen shows any warning.
constexpr float kGlitchBelow = 0.5f;    // sanity under which the glitch grows
constexpr float kStaggerBelow = 0.25f;  // sanity under which a stagger is asked for
constexpr float kDeathBelow = 0.05f;    // sanity under which the player dies
constexpr int kMainArea = 0;            // the level number of the main area

void ShowHint(const char* term) {
    if (GameGestor* game = GameGestor::Instance()) game->SacaTexto(term);
}

void PlaySound(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSonido(name);
}
}  // namespace

// The image's fill is the true level whenever there is an image, so a change made to it elsewhere
// counts; the stored value serves scenes without one.
float Salud::Meter::Get(const platform::Image* image) const {
    return image ? platform::Mathf::Clamp01(image->fillAmount) : value;
}

void Salud::Meter::Set(platform::Image* image, float fill) {
    // Clamping lets a drain land on exactly 0, the level at which StaminaStep stops the run.
    value = platform::Mathf::Clamp01(fill);
    if (image) image->fillAmount = value;
}

void Salud::OnEnable() {
    // Invoke names its method by string, so renaming updateInfo means changing this text as well.
    // The stored milk count is read again on each enabling.
    Invoke("updateInfo", 0.4f);
}

void Salud::Start() {
    KeepPositive(*this, "Salud", "waitTimeSpeed", waitTimeSpeed, kDefaultWaitTimeSpeed);
    KeepPositive(*this, "Salud", "waitMadness", waitMadness, kDefaultWaitMadness);
    // Holds sanity still until EmpiezaMadness clears it; stamina does not wait for it.
    esperaStats = true;
    mCtrlPlayer = GetComponent<ControlPlayer>();
    mIndPlayer = GetComponent<OrviPlayer>();
    // Has to come before the milk button is used below, because it may replace btnMilk with the
    // HUD's.
    TakeHudButtons();
    vidas = 0;
    CamController* cam = CamController::Instance();
    mindGlich = cam ? cam->GetComponent<GlitchEffect>() : nullptr;
    if (mindGlich) mindGlich->SetEnabled(false);
    sanitiendo = true;
    milQty = StoredKeys::milQty.ReadInt();
    if (milQty > 0 && btnMilk) btnMilk->gameObject()->SetActive(true);
}

// The meters and the milk button are the touch HUD's; a scene without one keeps
// whatever its own fields name.
void Salud::TakeHudButtons() {
    OrvHud* hud = OrvHud::Instance();
    TouchActions* touch = hud ? hud->GetComponent<TouchActions>() : nullptr;
    if (touch) {
        btnSpeed = touch->speedBtn;
        imgSpeed = btnSpeed ? btnSpeed->GetComponent<platform::Image>() : nullptr;
        imgSanity = touch->sanityBtn;
        btnMilk = touch->btnMilk;
        qtMilk = touch->milkQt;
    }
    // Each call adds listeners without removing earlier ones, so this must run once: with two on
    // the speed button, a tap would toggle running on and straight off again. The captured
    // reference is tested at the click, in case this component is gone by then.
    if (btnSpeed)
        btnSpeed->onClick.AddListener([self = platform::Ref<Salud>(this)] {
            if (self) self->Correr();
        });
    if (btnMilk)
        btnMilk->onClick.AddListener([self = platform::Ref<Salud>(this)] {
            if (self) self->RellenaMadness();
        });
}

void Salud::Update() {
    if (mIndPlayer && mIndPlayer->muriendo) return;
    if (platform::Input::GetButtonDown("Run") && canRun) corriendo = !corriendo;
    if (platform::Input::GetKeyDown(platform::KeyCode::L)) SanityCrazy();
    if (platform::Input::GetKeyDown(platform::KeyCode::Alpha1)) RellenaMadness();
    const float dt = platform::Time::deltaTime();
    StaminaStep(dt);
    // MadnessStep uses mindGlich without a null test and depends on this line for it.
    if (esperaStats || !mindGlich || !sanitiendo) return;
    if (canCrazy && !disableCrazy) SanityCrazy();
    MadnessStep(dt);
}

void Salud::StaminaStep(float dt) {
    if (stamina_.Get(imgSpeed.get()) > 0.0f) {
        canRun = true;
    } else {
        if (mCtrlPlayer) mCtrlPlayer->disableRun();
        // Running ends at an empty meter, and the refill further down applies in the same call.
        // With waitTimeSpeed 30 and a frame of 0.03 s the meter goes from 0 to 0.002, so canRun is
        // true again on the next frame.
        corriendo = false;
        canRun = false;
    }
    // A full meter lasts waitTimeSpeed seconds of running and refills in half that.
    if (corriendo) {
        stamina_.Set(imgSpeed.get(), stamina_.Get(imgSpeed.get()) - dt / waitTimeSpeed);
        // Called on every frame of running, not just at the start, so a walking speed set
        // elsewhere lasts only until the next step.
        if (mCtrlPlayer) mCtrlPlayer->enableRun();
    } else {
        stamina_.Set(imgSpeed.get(), stamina_.Get(imgSpeed.get()) + 2.0f * dt / waitTimeSpeed);
        if (mCtrlPlayer) mCtrlPlayer->disableRun();
    }
}

void Salud::MadnessStep(float dt) {
    // The meter loses 0.1 / waitMadness a second: from full to half in 50 s with the
    // default, and to the death mark in 95 s.
    const float rate = dt / waitMadness;
    sanity_.Set(imgSanity.get(), sanity_.Get(imgSanity.get()) - 0.1f * rate);
    const float sanity = sanity_.Get(imgSanity.get());
    if (sanity < kGlitchBelow) {
        // The glitch grows with the sanity lost: between the marks 0.5 and 0.05 intensity and
        // flipIntensity each gain about 0.45 and colorIntensity about 0.045, whatever waitMadness
        // is.
        mindGlich->intensity += 0.1f * rate;
        mindGlich->colorIntensity += 0.01f * rate;
        mindGlich->flipIntensity += 0.1f * rate;
    }
    // The stagger asked for here is cleared again below unless the player dies, so
    // the frame's stagger test never sees it: madness staggers only from the L key.
    if (sanity < kStaggerBelow) canCrazy = true;
    if (sanity < kDeathBelow)
        CustomDead();
    else
        canCrazy = false;
}

void Salud::ActivaMadness() {
    Debug::Log("Activa madnmess");
    Invoke("EmpiezaMadness", kMadnessDelay);
    // Takes one milk from the stock for the refill; with none left the meters keep their levels.
    RellenaMadness();
}

void Salud::EmpiezaMadness() {
    Debug::Log("Empieza locura madnmess");
    if (mindGlich) mindGlich->SetEnabled(true);
    // Opens the gate in Update, so sanity starts to fall from the next frame that gets there.
    esperaStats = false;
    Invoke("SacoFrase", kMilkHintDelay);
}

void Salud::SacoFrase() {
    const LoadLevelScript* loader = LoadLevelScript::Instance();
    // The level is tested when the timer fires, so a player who has left the main area by then
    // gets no hint.
    if (loader && loader->nivel == kMainArea) ShowHint("loremilk");
}

void Salud::RellenaMadness() {
    if (milQty <= 0) return;
    --milQty;
    ShowMilkCount();
    StoredKeys::milQty.Write(milQty);
    SecureRellena();
}

// Refills without spending milk. The glitch values go back to zero here because MadnessStep only
// ever adds to them.
void Salud::SecureRellena() {
    stamina_.Set(imgSpeed.get(), 1.0f);
    if (mCtrlPlayer) mCtrlPlayer->enableRun();
    corriendo = false;
    sanity_.Set(imgSanity.get(), 1.0f);
    if (mindGlich) {
        mindGlich->intensity = 0.0f;
        mindGlich->colorIntensity = 0.0f;
        mindGlich->flipIntensity = 0.0f;
        mindGlich->ResetEffect();
    }
}

void Salud::PickMilk() {
    if (btnMilk) btnMilk->gameObject()->SetActive(true);
    ++milQty;
    ShowMilkCount();
    StoredKeys::milQty.Write(milQty);
    StoredKeys::Save();
}

void Salud::SoloMilk() {
    if (!firstMilk) ShowHint("lore7");
    firstMilk = false;
}

void Salud::Correr() {
    // StaminaStep decides canRun, so a tap on an empty meter is ignored.
    if (canRun) corriendo = !corriendo;
}

void Salud::SanityCrazy() {
    Debug::Log("enable locura");
    canCrazy = false;
    if (mCtrlPlayer) mCtrlPlayer->SanityCrazy();
    // Lets only one cooldown chain run at a time. After a stagger at 0 s, disableCrazy is set at 1
    // s and cleared at 2 s along with calledInvoke. Only Update reads disableCrazy, so a direct
    // call staggers even during the cooldown.
    if (!calledInvoke) {
        calledInvoke = true;
        Invoke("DisableCrazy", kStaggerCooldown);
    }
}

void Salud::DisableCrazy() {
    Debug::Log("stop locura");
    disableCrazy = true;
    Invoke("EnableCrazy", kStaggerCooldown);
}

void Salud::EnableCrazy() {
    Debug::Log("enable locura again");
    disableCrazy = false;
    calledInvoke = false;
}

void Salud::CustomDead() {
    Debug::Log("Muriendo");
    if (GameGestor* game = GameGestor::Instance()) game->MuertoQuitaControl();
    // From here Update returns early, which keeps MadnessStep from starting the death again on the
    // next frame.
    if (mIndPlayer) mIndPlayer->muriendo = true;
    if (CamController* cam = CamController::Instance()) {
        cam->PrePreJump();
        cam->PrevJump();
    }
    PlaySound("dying");
    Invoke("FinMadness", kMadnessDeathDelay);
}

void Salud::FinMadness() {
    if (CamController* cam = CamController::Instance()) cam->canLook = false;
    MueroRestart();
    if (GameGestor* game = GameGestor::Instance()) game->Muerto(GameGestor::TIPO_BAD_MADNESS);
}

void Salud::MueroRestart() {
    // Counts deaths upwards, before the dying test. After CustomDead the flag is already set, so
    // the call from FinMadness only counts, while a call on a living player also sets the flag and
    // starts Die.
    ++vidas;
    Debug::Log("vidas" + std::to_string(vidas));
    if (mIndPlayer && mIndPlayer->muriendo) return;
    if (mIndPlayer) mIndPlayer->muriendo = true;
    StartCoroutine(Die(), "Die");
}

platform::Routine Salud::Die() {
    PlaySound("dying");
    co_await platform::WaitForSeconds{kDyingTime};
    if (mCtrlPlayer) mCtrlPlayer->enableCrouch();
    Debug::Log("vidas" + std::to_string(vidas));
}

void Salud::updateInfo() {
    milQty = StoredKeys::milQty.ReadInt();
    ShowMilkCount();
}

void Salud::ShowMilkCount() {
    if (qtMilk) qtMilk->text = std::to_string(milQty);
}

// The strings passed to Invoke in this file appear here as operation names; keep the two in step
// when renaming.
VELMOOR_COMPONENT(Salud, platform::Behaviour) {
    type.Field("imgSpeed", &Salud::imgSpeed)
        .Field("imgSanity", &Salud::imgSanity)
        .Field("btnSpeed", &Salud::btnSpeed)
        .Field("corriendo", &Salud::corriendo)
        .Field("sanitiendo", &Salud::sanitiendo)
        .Field("waitTimeSpeed", &Salud::waitTimeSpeed)
        .Field("waitMadness", &Salud::waitMadness)
        .Field("firstMilk", &Salud::firstMilk)
        .Field("muriendo", &Salud::muriendo)
        .Field("mIndPlayer", &Salud::mIndPlayer)
        .Field("mCtrlPlayer", &Salud::mCtrlPlayer)
        .Field("vidas", &Salud::vidas)
        .Field("btnMilk", &Salud::btnMilk)
        .Field("qtMilk", &Salud::qtMilk)
        .Field("milQty", &Salud::milQty)
        .Field("esperaStats", &Salud::esperaStats)
        .Field("mindGlich", &Salud::mindGlich)
        .Field("canRun", &Salud::canRun)
        .Field("canCrazy", &Salud::canCrazy)
        .Field("disableCrazy", &Salud::disableCrazy)
        .Field("calledInvoke", &Salud::calledInvoke)
        .Operation("ActivaMadness", &Salud::ActivaMadness)
        .Operation("EmpiezaMadness", &Salud::EmpiezaMadness)
        .Operation("SacoFrase", &Salud::SacoFrase)
        .Operation("RellenaMadness", &Salud::RellenaMadness)
        .Operation("SecureRellena", &Salud::SecureRellena)
        .Operation("PickMilk", &Salud::PickMilk)
        .Operation("SoloMilk", &Salud::SoloMilk)
        .Operation("Correr", &Salud::Correr)
        .Operation("SanityCrazy", &Salud::SanityCrazy)
        .Operation("DisableCrazy", &Salud::DisableCrazy)
        .Operation("EnableCrazy", &Salud::EnableCrazy)
        .Operation("CustomDead", &Salud::CustomDead)
        .Operation("FinMadness", &Salud::FinMadness)
        .Operation("MueroRestart", &Salud::MueroRestart)
        .Operation("updateInfo", &Salud::updateInfo);
}

}  // namespace orvane
