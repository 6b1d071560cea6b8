/*
 * Shows the player what can be done with the thing looked at: a reticle, a label and control
 * hints, plus a fading notification. initialize() finds the child widgets and translates the
 * texts, and has to run before the rest has anything to draw on. updateHUD() first sets
 * visibility, then turns the held and looked-at types into a Decision and applies it, while
 * Update() only animates towards the targets left behind. interaccionNumero links the calls: it
 * picks which hints setMouseHints() writes and which ones unhideAllUI() shows, so a number stored
 * in one updateHUD() affects visibility in the next.
 */
#include "ui/DefaultHUD.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIHint.h"

using platform::Debug;

namespace orvane {

namespace {

using T = eInteractionType;

// What one frame of updateHUD() draws for a held kind and a looked-at kind.
struct Decision {
    enum class Reticle { Inactive, Active, Unavailable } reticle = Reticle::Inactive;
    std::string text, extra;  // the label and, for the unavailable reticle, its second line
    std::string hint;         // the main-action hint
    int number = -1;          // the layout number to store; -1 leaves it
    bool before = false;      // stored before the hints are applied (else after)
};

// The default number of -1 keeps the stored one, so the hint then goes wherever the previous
// decision sent it.
Decision Inactive(std::string hint = "", int number = -1, bool before = false) {
    return {Decision::Reticle::Inactive, "", "", std::move(hint), number, before};
}
Decision Active(std::string text, std::string hint, int number = -1, bool before = false) {
    return {Decision::Reticle::Active, std::move(text), "", std::move(hint), number, before};
}
// extra has to be non-empty: activateReticle() picks the unavailable sprite by that alone, and an
// empty one would give the active sprite.
Decision Unavailable(std::string text, std::string extra, std::string hint, int number = -1,
                     bool before = false) {
    return {
        Decision::Reticle::Unavailable, std::move(text), std::move(extra), std::move(hint), number, before};
}
// The order matters because setMouseHints() switches on the stored number. If 3 is stored and a
// decision carries 0 with kAfter, this call's hint still follows case 3 and the next call is the
// first to use 0.
constexpr bool kBefore = true, kAfter = false;

}  // namespace

// Looked up on each call and null when the child or its component is missing, so callers test the
// result.
platform::Image* DefaultHUD::ReticleImage() const {
    return reticle ? reticle->GetComponent<platform::Image>() : nullptr;
}

platform::Text* DefaultHUD::LabelText() const {
    return interactionLabel ? interactionLabel->gameObject()->GetComponentInChildren<platform::Text>(true)
                            : nullptr;
}

platform::Text* DefaultHUD::NotificationText() const {
    return notificationLabel ? notificationLabel->gameObject()->GetComponentInChildren<platform::Text>(true)
                             : nullptr;
}

void DefaultHUD::initialize() {
    // A second pass would send already translated texts through Translate() again and could record
    // a half-faded colour as the default.
    if (initialized) return;
    initialized = true;

    auto child = [&](const char* name) -> platform::RectTransform* {
        platform::Transform* t = transform()->Find(name);
        return t ? t->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    };
    reticle = child("Reticle");
    interactionLabel = child("InteractionTextLabel");
    notificationLabel = child("NotificationLabel");
    // This only warns. The section flags keep their values, and updateHUD() does the hiding by
    // testing HUDEnabled.
    if (!HUDEnabled &&
        (reticleEnabled || interactionTextEnabled || controlHintUIEnabled || notificationUIEnabled))
        Debug::LogWarning(
            "QelDefaultHUD:: HUD is disabled, but one or more other UI sections is enabled. HUD "
            "setting will disable all HUD elements regardless of individual setting.");
    if (!interactHint || !unDockHint || !reticle || !interactionLabel || !notificationLabel)
        Debug::LogError(
            "QelDefaultHUD:: Object '" + objectName() +
            "' is missing UI hints or UI components (the interact and undock hints, and the children "
            "\"Reticle\", \"InteractionTextLabel\" and \"NotificationLabel\"). The HUD goes on with what "
            "it found.");

    // The hint objects are switched on once here; from then on they are shown and hidden through
    // setHintVisibility().
    for (const auto* hint : {&interactHint, &dropitemHint, &unDockHint})
        if (*hint) (*hint)->gameObject()->SetActive(true);
    // Sections turned off in the settings are disabled once. SetReticleAndLabelShown() tests the
    // same flags, so showing the HUD later does not bring them back.
    if (!reticleEnabled)
        if (platform::Image* image = ReticleImage()) image->SetEnabled(false);
    if (!interactionTextEnabled)
        if (platform::Text* label = LabelText()) label->SetEnabled(false);

    // The label grows to 1.2 times its size when there is something to show and shrinks to nothing
    // otherwise.
    interactionLabelLargestScale = platform::Vec3(1.2f);
    interactionLabelSmallestScale = platform::Vec3(0.0f);
    if (platform::Text* note = NotificationText()) {
        defaultNotificationColor = note->color;
        // Same colour with zero alpha, so the fade changes only the opacity. The original is kept
        // to restore it afterwards.
        notificationFadeColor = platform::Color(note->color.r, note->color.g, note->color.b, 0.0f);
    }

    // Each field holds a localization term until now and is overwritten with its translation,
    // which is what the decisions later display.
    for (std::string* term : {&TipActivarText, &TipCogerText, &TipDosManosYaText, &TipDevolverText,
                              &TipTirarText, &activateTwoHandsHint})
        *term = platform::Localization::Translate(*term);

    // The game controller turns the HUD on when play begins.
    platform::Canvas* canvas = GetComponent<platform::Canvas>();
    // Falls back to the canvas found for this object when it has none of its own.
    if (!canvas) canvas = platform::Canvas::Of(*gameObject());
    if (canvas) canvas->SetEnabled(false);
}

void DefaultHUD::Update() {
    OrvHud::Update();
    const float dt = platform::Time::deltaTime();
    if (interactionLabel) {
        platform::Transform* t = interactionLabel->transform();
        const platform::Vec3 scale = t->localScale();
        // Moves a share of the remaining gap each frame. With a factor of 10 and a frame of 0.02 s
        // the share is 0.2, so a label growing from 0 to 1.2 goes to 0.24, then 0.432. The clamp
        // stops a long frame from overshooting the target.
        t->SetLocalScale(scale + (interactionLabelTargetScale - scale) *
                                     platform::Mathf::Clamp01(interactionLabelScaleChangeFactor * dt));
    }
    if (fadingNotificationText) {
        if (platform::Text* note = NotificationText()) {
            // The step is proportional to what is left, so alpha nears zero without quite
            // arriving; the 0.1 threshold below ends the fade. From full opacity that takes about
            // 2.9 seconds.
            note->color = platform::LerpColor(note->color, notificationFadeColor, 0.8f * dt);
            if (note->color.a <= 0.1f) {
                // The text goes before the colour comes back, otherwise the old message would
                // flash up at full opacity. The restored colour lets the next notification start
                // visible.
                note->text.clear();
                note->color = defaultNotificationColor;
                fadingNotificationText = false;
            }
        }
    }
}

void DefaultHUD::updateHUD() {
    // myHUDData is used without a test, so it must be set before the first call.
    const OrvHUDData& d = *myHUDData;
    // Hiding does not end the call. The decision below is still made and stored, so texts and
    // number are current when the interface returns.
    if (d.dockTransitionHappeningRightNow || manuallyHidingInterface || !HUDEnabled)
        hideAllUI();
    else
        unhideAllUI();

    const T L = d.lookedAtType;
    const bool activateAllowed = d.lookedAtActivateAllowedWhenHoldingObject;
    const std::string& label = d.lookedAtInteractionString;
    Decision decision;
    // The outer switch is on what the player holds, the inner ones on what is looked at.
    switch (d.heldType) {
        case T::NULL_TYPE:
            switch (L) {
                case T::STATIC:
                    decision = Active(label, "");
                    break;
                case T::PICKUP:
                    // With empty hands the object's own interaction string serves as both label
                    // and hint.
                    decision = Active(label, label, 0, kAfter);
                    break;
                case T::ACTIVATE:
                    decision = Active(label, label, 3, kAfter);
                    break;
                case T::INVENTORY:
                    // An item that may not be taken still shows its name, but with an empty hint.
                    decision = Active(d.lookedAtInventoryItemName,
                                      d.lookedAtInventoryPickupPermitted ? TipCogerText : "", 0, kBefore);
                    break;
                case T::DOCK:
                    // Number 4 sends the dock hint to interactHint and unDockHint, and the closing
                    // setDockHint() then replaces the second with the undock text or clears it.
                    decision = Active(label, d.lookedAtDockHint, 4, kBefore);
                    break;
                case T::DROP:
                    decision = Active(label, TipActivarText, 1, kAfter);
                    break;
                case T::THROW:
                    // Logged as a bad type, then drawn as if nothing were looked at.
                    Debug::LogWarning(std::string("QelDefaultHUD:: Given bad eInteractionType '") +
                                      ToString(L) + "'.");
                    decision = Inactive();
                    break;
                default:
                    decision = Inactive();
                    break;  // nothing, or a put-back spot
            }
            break;
        case T::PICKUP:
            switch (L) {
                case T::NULL_TYPE:
                    // Storing 1 first lets this same call write the text into dropitemHint;
                    // unhideAllUI() makes that hint visible from the next call on.
                    decision = Inactive(TipTirarText, 1, kBefore);
                    break;
                case T::PUT_BACK:
                    // Number 5 shows all three hints but writes only interactHint, so dropitemHint
                    // keeps the text it last received, usually from a decision with number 1.
                    decision = Active(d.lookedAtPickupPutbackString, TipDevolverText, 5, kBefore);
                    break;
                case T::STATIC:
                    // No number is given, so the hint goes where the last stored number points.
                    // The INVENTORY branch stores 1 in the same situation.
                    decision = Active(label, TipTirarText);
                    break;
                case T::PICKUP:
                case T::INVENTORY:
                    decision = Unavailable(label, TipDosManosYaText, TipTirarText, 0, kAfter);
                    break;
                case T::ACTIVATE:
                    // The object looked at decides whether it can be used while something is held.
                    // A refusal shows the reason as the label's second line and blanks the hint.
                    decision = activateAllowed ? Active(label, TipActivarText, 3, kBefore)
                                               : Unavailable(label, activateTwoHandsHint, "");
                    break;
                case T::DOCK:
                    decision = Active(label, d.lookedAtDockHint, 4, kBefore);
                    break;
                default:
                    decision = Inactive(TipTirarText);
                    break;  // DROP, THROW
            }
            break;
        case T::INVENTORY:
            switch (L) {
                case T::NULL_TYPE:
                    decision = Inactive(TipTirarText, 1, kBefore);
                    break;
                case T::PUT_BACK:
                    // Here the label carries TipDevolverText and the hint is TipTirarText, whereas
                    // a held PICKUP puts TipDevolverText in the hint.
                    decision = Active(TipDevolverText + " " + d.lookedAtPickupPutbackString, TipTirarText, 5,
                                      kBefore);
                    break;
                case T::STATIC:
                    decision = Active(label, TipTirarText, 1, kBefore);
                    break;
                case T::PICKUP:
                    decision = Unavailable(label, TipDosManosYaText, TipTirarText, 0, kBefore);
                    break;
                case T::ACTIVATE:
                    decision = activateAllowed ? Active(label, TipActivarText, 3, kBefore)
                                               : Unavailable(label, TipDosManosYaText, "", 3, kAfter);
                    break;
                case T::INVENTORY:
                    // Drawn with the active reticle, unlike the same target with a PICKUP in hand,
                    // which is shown as unavailable.
                    decision = Active(d.lookedAtInventoryItemName, TipTirarText, 0, kAfter);
                    break;
                case T::DOCK:
                    decision = Active(label, d.lookedAtDockHint, 4, kBefore);
                    break;
                default:
                    decision = Inactive(TipTirarText);
                    break;  // DROP, THROW
            }
            break;
        default:
            Debug::LogWarning(std::string("Player is holding object of type '") + ToString(d.heldType) +
                              "' which is not implemented.");
            // Leaves early with the reticle sprite, mouse hints and number as they were. The label
            // is blank, because the visibility step at the top has already cleared it.
            setDockHint(d.dockedRightNow ? d.currentUndockHint : "");
            return;
    }

    switch (decision.reticle) {
        case Decision::Reticle::Inactive:
            deactivateReticle();
            break;
        case Decision::Reticle::Active:
            activateReticle(decision.text, "");
            break;
        case Decision::Reticle::Unavailable:
            activateReticle(decision.text, decision.extra);
            break;
    }
    // Exactly one of the two assignments around setMouseHints() runs when a number is given, and
    // neither for -1.
    if (decision.number >= 0 && decision.before) interaccionNumero = decision.number;
    setMouseHints("", decision.hint, "");
    if (decision.number >= 0 && !decision.before) interaccionNumero = decision.number;

    // Has to follow setMouseHints(), which may have put the interaction hint into unDockHint; the
    // last write wins.
    setDockHint(d.dockedRightNow ? d.currentUndockHint : "");
}

void DefaultHUD::activateReticle(const std::string& interactionString, const std::string& additionalHint) {
    if (reticleEnabled)
        if (platform::Image* image = ReticleImage())
            image->sprite = additionalHint.empty() ? activeReticle : unavailableReticle;
    if (interactionTextEnabled) {
        if (platform::Text* label = LabelText())
            label->text =
                additionalHint.empty() ? interactionString : interactionString + "\n" + additionalHint;
        interactionLabelTargetScale = interactionLabelLargestScale;
    }
}

void DefaultHUD::deactivateReticle() {
    if (platform::Image* image = ReticleImage()) image->sprite = inactiveReticle;
    if (platform::Text* label = LabelText()) label->text.clear();
    // Only the target changes; Update() shrinks the label over the following frames, though its
    // text is already gone.
    interactionLabelTargetScale = interactionLabelSmallestScale;
}

void DefaultHUD::SetReticleAndLabelShown(bool on) {
    if (reticleEnabled)
        if (platform::Image* image = ReticleImage()) image->SetEnabled(on);
    if (interactionTextEnabled)
        if (platform::Text* label = LabelText()) label->SetEnabled(on);
    // The text is cleared when showing as well as when hiding, so a caller that shows the label
    // must fill it again, as updateHUD() does through activateReticle().
    if (platform::Text* label = LabelText()) label->text.clear();
}

void DefaultHUD::hideReticleAndInteractionLabel() {
    SetReticleAndLabelShown(false);
}
void DefaultHUD::showReticleAndInteractionLabel() {
    SetReticleAndLabelShown(true);
}

void DefaultHUD::SetHint(const platform::Ref<UIHint>& hint, const std::string& text) {
    // initialize() carries on when a hint is missing, so the reference is tested at each use.
    if (hint) hint->setHint(text);
}

void DefaultHUD::SetHintVisible(const platform::Ref<UIHint>& hint, bool visible) {
    if (hint) hint->setHintVisibility(visible);
}

// Only the middle text is used. The hints not named in the chosen case keep what they showed
// before, and a number without a case writes nothing.
void DefaultHUD::setMouseHints(const std::string&, const std::string& interactHintText, const std::string&) {
    // Emptying the texts is how switched-off control hints disappear; their visibility is handled
    // separately.
    if (!controlHintUIEnabled) {
        SetHint(interactHint, "");
        SetHint(dropitemHint, "");
        SetHint(unDockHint, "");
        return;
    }
    switch (interaccionNumero) {
        case 0:
        case 5:
            SetHint(interactHint, interactHintText);
            break;
        case 1:
            SetHint(unDockHint, interactHintText);
            SetHint(dropitemHint, interactHintText);
            SetHint(interactHint, interactHintText);
            break;
        case 3:
        case 4:
            SetHint(unDockHint, interactHintText);
            SetHint(interactHint, interactHintText);
            break;
        default:
            break;
    }
}

void DefaultHUD::setDockHint(const std::string& dockHintText) {
    SetHint(unDockHint, controlHintUIEnabled ? dockHintText : "");
}

// interaccionNumero is left alone, so unhideAllUI() can bring back the matching set of hints.
void DefaultHUD::hideAllUI() {
    SetHintVisible(interactHint, false);
    SetHintVisible(dropitemHint, false);
    SetHintVisible(unDockHint, false);
    hideReticleAndInteractionLabel();
}

void DefaultHUD::unhideAllUI() {
    // Cases 0, 1 and 3 do not touch unDockHint, which keeps its current visibility; 4 and 5 turn
    // it on. Numbers without a case leave all three hints as they are.
    switch (interaccionNumero) {
        case 0:
        case 3:
            SetHintVisible(interactHint, true);
            SetHintVisible(dropitemHint, false);
            break;
        case 1:
            SetHintVisible(interactHint, false);
            SetHintVisible(dropitemHint, true);
            break;
        case 4:
            SetHintVisible(interactHint, true);
            SetHintVisible(dropitemHint, false);
            SetHintVisible(unDockHint, true);
            break;
        case 5:
            SetHintVisible(interactHint, true);
            SetHintVisible(dropitemHint, true);
            SetHintVisible(unDockHint, true);
            break;
        default:
            break;
    }
    showReticleAndInteractionLabel();
}

void DefaultHUD::InteractionStateChangeTo(eInteractionState updatedState) {
    if (updatedState == eInteractionState::SUSPENDED) {
        // Hides at once, and the flag makes each later updateHUD() hide again instead of showing
        // the interface.
        hideAllUI();
        manuallyHidingInterface = true;
    } else {
        // Nothing is shown here; the next updateHUD() does that if no other reason to hide
        // remains.
        manuallyHidingInterface = false;
    }
}

void DefaultHUD::MoveCrouch(bool left) {
    if (!BotonSentar) return;
    // Both anchors get the same point, halfway up the chosen edge: (0, 0.5) on the left, (1, 0.5)
    // on the right. The position set below is the offset for that side.
    const float side = left ? 0.0f : 1.0f;
    BotonSentar->SetAnchors({side, 0.5f}, {side, 0.5f});
    BotonSentar->SetPivot({0.5f, 0.5f});
    BotonSentar->SetAnchoredPosition(left ? platform::Vec2(leftX, leftY) : platform::Vec2(righX, righY));
    // Turned to face inwards on the left.
    BotonSentar->transform()->SetLocalEulerAngles({0.0f, left ? 180.0f : 0.0f, 0.0f});
}

// Members are registered under string names, so renaming one in the class does not change its
// registered name. Running state such as interaccionNumero and fadingNotificationText is included
// along with the settings.
VELMOOR_COMPONENT(DefaultHUD, OrvHud) {
    type.Field("HUDEnabled", &DefaultHUD::HUDEnabled)
        .Field("reticleEnabled", &DefaultHUD::reticleEnabled)
        .Field("interactionTextEnabled", &DefaultHUD::interactionTextEnabled)
        .Field("controlHintUIEnabled", &DefaultHUD::controlHintUIEnabled)
        .Field("notificationUIEnabled", &DefaultHUD::notificationUIEnabled)
        .Field("inactiveReticle", &DefaultHUD::inactiveReticle)
        .Field("activeReticle", &DefaultHUD::activeReticle)
        .Field("unavailableReticle", &DefaultHUD::unavailableReticle)
        .Field("interactionLabelScaleChangeFactor", &DefaultHUD::interactionLabelScaleChangeFactor)
        .Field("fadingNotificationText", &DefaultHUD::fadingNotificationText)
        .Field("TipCogerText", &DefaultHUD::TipCogerText)
        .Field("TipDosManosYaText", &DefaultHUD::TipDosManosYaText)
        .Field("TipDevolverText", &DefaultHUD::TipDevolverText)
        .Field("TipTirarText", &DefaultHUD::TipTirarText)
        .Field("TipActivarText", &DefaultHUD::TipActivarText)
        .Field("activateTwoHandsHint", &DefaultHUD::activateTwoHandsHint)
        .Field("interactHint", &DefaultHUD::interactHint)
        .Field("dropitemHint", &DefaultHUD::dropitemHint)
        .Field("unDockHint", &DefaultHUD::unDockHint)
        .Field("BotonSentar", &DefaultHUD::BotonSentar)
        .Field("interaccionNumero", &DefaultHUD::interaccionNumero)
        .Field("leftX", &DefaultHUD::leftX)
        .Field("leftY", &DefaultHUD::leftY)
        .Field("righX", &DefaultHUD::righX)
        .Field("righY", &DefaultHUD::righY)
        .Operation("hideAllUI", &DefaultHUD::hideAllUI)
        .Operation("unhideAllUI", &DefaultHUD::unhideAllUI)
        .Operation("deactivateReticle", &DefaultHUD::deactivateReticle)
        .Operation("setDockHint", &DefaultHUD::setDockHint);
}

}  // namespace orvane
