#pragma once
// The interaction HUD the game uses: the reticle (nothing to do, something to do,
// something that cannot be done now), the label under it that grows in while
// something is targeted and shrinks away after, and three control hints (the main
// action, throwing, and leaving a dock). What it shows follows the held kind and
// the looked-at kind of the interaction manager's record, through the tables in
// updateHUD(); the hint layout number it keeps from frame to frame decides which
// hints are visible. It also places the on-screen crouch button.

#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "ui/OrvHud.h"

#include <string>

namespace platform {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform

namespace orvane {

class UIHint;

class DefaultHUD : public OrvHud {
public:
    // Section switches; with HUDEnabled off every hint and the reticle stay hidden.
    bool HUDEnabled = true;
    bool reticleEnabled = true;
    bool interactionTextEnabled = true;
    bool controlHintUIEnabled = true;
    bool notificationUIEnabled = true;  // only read by the start-up check
    platform::Ref<platform::Sprite> inactiveReticle, activeReticle, unavailableReticle;
    // Children "Reticle", "InteractionTextLabel" and "NotificationLabel", found at initialization.
    platform::Ref<platform::RectTransform> reticle;
    platform::Ref<platform::RectTransform> interactionLabel;
    platform::Vec3 interactionLabelTargetScale{0.0f};
    platform::Vec3 interactionLabelLargestScale{1.2f};
    platform::Vec3 interactionLabelSmallestScale{0.0f};
    float interactionLabelScaleChangeFactor = 24.0f;  // per second
    platform::Ref<platform::RectTransform> notificationLabel;
    bool fadingNotificationText = true;
    platform::Color defaultNotificationColor;
    platform::Color notificationFadeColor;
    // Hint terms, translated once at initialization: take, hands already full, put
    // back, throw, activate, cannot activate with full hands.
    std::string TipCogerText, TipDosManosYaText, TipDevolverText, TipTirarText, TipActivarText,
        activateTwoHandsHint;
    platform::Ref<UIHint> interactHint, dropitemHint, unDockHint;
    platform::Ref<platform::RectTransform> BotonSentar;  // the crouch button
    int interaccionNumero = 0;                           // hint layout number
    bool manuallyHidingInterface = false;                // the interaction state is SUSPENDED
    // Anchored positions of the crouch button at the left and at the right edge.
    float leftX = 0.0f, leftY = 0.0f, righX = 0.0f, righY = 0.0f;

    void MoveCrouch(bool left) override;
    void initialize() override;
    void Update() override;
    void updateHUD() override;
    void InteractionStateChangeTo(eInteractionState updatedState) override;

    void activateReticle(const std::string& interactionString, const std::string& additionalHint);
    void deactivateReticle();
    void hideReticleAndInteractionLabel();
    void showReticleAndInteractionLabel();
    // Only the interact hint text is used.
    void setMouseHints(const std::string& zoomExamineHintText, const std::string& interactHintText,
                       const std::string& inventoryHintText);
    void setDockHint(const std::string& dockHintText);
    void hideAllUI();
    void unhideAllUI();

private:
    platform::Image* ReticleImage() const;
    platform::Text* LabelText() const;
    platform::Text* NotificationText() const;
    void SetReticleAndLabelShown(bool on);
    void SetHintVisible(const platform::Ref<UIHint>& hint, bool visible);
    void SetHint(const platform::Ref<UIHint>& hint, const std::string& text);
};

}  // namespace orvane
