#pragma once
// The one component per level that decides what the player is aiming at and what
// the interaction buttons do with it: picking up, holding, putting back, throwing,
// activating (with an item requirement), docking into furniture and storing into
// the inventory. It owns the interaction state (free play, menu, suspended), which
// cutscenes, puzzles, ladders, scares and the menu switch through the operations
// below, and publishes the OrvHUDData record that the HUD draws every frame.
//
// Frame loop (Update), while FREE: targeting; the interact button; the held object
// follows the hand; the store button; the close button (undock); the menu button;
// the completion of a dock move. While IN_MENU only the menu button is read; while
// SUSPENDED nothing. The HUD record is refreshed in every state.

#include "interaction/InteractionKinds.h"
#include "interaction/OrvHUDData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "player/ControlPlayer.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class GameObject;
class Transform;
struct RaycastHit;
}  // namespace platform

namespace orvane {

class BaseInteraccion;
class ControlPlayer;
class InteractableDockScript;
class InteractableInventoryItemScript;
class InteractablePickupScript;
class InventoryManagerScript;
class OrvHud;
enum class eInput : int;

class InteractionManagerScript : public platform::Behaviour {
public:
    using eInteractionState = orvane::eInteractionState;

    static InteractionManagerScript* Instance() { return instance; }

    // Targeting. The masks come from the scene; both rays are interactionRange long
    // and each object's own reach decides.
    int interactionLayerMask = 0;
    int putbackLayerMask = 0;
    float interactionRange = platform::Mathf::Infinity;
    platform::Ref<platform::GameObject> currentInteractableObject;
    platform::Ref<platform::GameObject> currentHeldObject;
    platform::Ref<platform::GameObject> currentPutbackObject;
    // Children 0..3 of the camera rig, taken at initialization.
    platform::Ref<platform::Transform> interactionObjectPickupLocation;
    platform::Ref<platform::Transform> interactionObjectTossLocation;
    platform::Ref<platform::Transform> interactionObjectExamineLocation;  // kept; nothing moves objects there
    platform::Ref<platform::Transform> interactionInventoryLocation;      // stored items wait here, inactive
    platform::Ref<platform::GameObject> thePlayer;  // set in the scene, else the OrviPlayer object
    platform::Ref<InventoryManagerScript> inventoryManager;
    platform::Ref<OrvHud> myHUD;
    std::unique_ptr<OrvHUDData> myHUDData;  // created at initialization
    eInteractionState currentInteractionState = eInteractionState::FREE;
    bool initialized = false;

    // A copy of the look sensitivity with two derived pairs; the camera applies the
    // sensitivity itself, so nothing reads these.
    platform::Vec2 startingMouseSensitivity{0.0f};
    float zoomedMouseSensitivityMultiplier = 0.5f;
    float highlightedMouseSensitivityMultiplier = 0.05f;
    platform::Vec2 zoomedMouseSensitivity{0.0f};
    platform::Vec2 highlightedMouseSensitivity{0.0f};
    bool smoothMouseChange = false;

    // Holding, throwing and docking.
    platform::Quat lastObjectHeldRotation{1, 0, 0, 0};  // reset on every interaction with an empty hand
    static constexpr float kDefaultTossImpulseFactor = 2.5f;
    float tossImpulseFactor =
        kDefaultTossImpulseFactor;                    // impulse per unit of a pickup's tossStrength (finite)
    platform::Ref<platform::GameObject> currentDock;  // in it, or moving into or out of it
    bool dockingInProgress = false;
    ePlayerDockingState currentDockActionType = ePlayerDockingState::IDLE;  // the move started last

    // Layers the player is on while it can be seen, and while it hides.
    static constexpr int kPlayerVisibleLayer = 10;
    static constexpr int kPlayerHiddenLayer = 0;
    // Throws are refused when something on these layers is this close to the view.
    static constexpr int kThrowBlockingLayers[2] = {0, 17};
    static constexpr float kThrowRoomCheck = 0.6f;      // metres
    static constexpr float kThrowClearance = 0.02f;     // metres between the player and what he lets go
    static constexpr float kHeldRotationFollow = 0.2f;  // of the way per frame
    static constexpr int kLookPastHeldParts = 8;        // the look ray passes through at most this many

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void initialize();

    void openMenu();
    void closeMenu();
    void SalidaMenu();
    void BeginCutscene(bool showCursor);
    void EndCutscene(bool hideCursor);
    void suspendPlayerAndInteraction();
    void resumePlayerAndInteraction(bool resetLook);
    void setInteractionState(eInteractionState newState);

    void updateObjectHighlights();
    void refreshHUDData();
    // updateObjectHighlights() then refreshHUDData().
    void unhideAllUI();

    platform::GameObject* getHeldObject() const { return currentHeldObject.get(); }
    eInteractionType getHeldObjectType() const;
    OrvHUDData* GetHUDData() const { return myHUDData.get(); }
    // Interactable name and kind, put-back target name and "PUT_BACK", held name and kind.
    std::array<std::string, 6> FetchCurrentInteractionDebugData() const;
    void resetPlayerOnReturnToMainMenu();
    void rememberStartingMouseSensitivity();
    void changeMouseSensitivityFromMenu(float sensitivity);

    // Actions.
    void DoInteractAction();
    // The touch action button: the interact action.
    void GetHeldObject() { DoInteractAction(); }
    // Puts the held object on the targeted spot, or else throws it.
    void Depositar();
    void attemptActivation(platform::GameObject* objectToActivate);
    void moveObjectToPlayersHand(platform::GameObject* go);
    void tossObject(InteractablePickupScript* pickup);
    // Whether there is room to throw; shows "nolaunch" when not.
    bool SePuedeTirar();
    void DropHeldObject();
    void DropMuerto();
    void tossObjectDead(InteractablePickupScript* pickup);
    void LanzandoPiedra();
    // False when the inventory cannot take it (no inventory manager); a further
    // object of a stackable type already stored is destroyed and counts as stored.
    bool putObjectIntoInventory(InteractableInventoryItemScript* item, bool playSound = false);
    void holdObjectFromInventory(InteractableInventoryItemScript* itemToHold);
    void dropObjectFromInventory(InteractableInventoryItemScript* itemToDrop);
    void consumeObjectFromInventory(InteractableInventoryItemScript* itemToConsume);
    // A pickup component or its object.
    void holdObjectFromGameLoad(platform::Object* itemToHold);
    void DockPlayer(InteractableDockScript* dock);
    void UnDockPlayer(bool smoothDock);
    void unDockMuerto() { UnDockPlayer(true); }
    bool dockingCompleted() const;
    platform::GameObject* getCurrentDockForSaveGame() const { return currentDock.get(); }
    void restoreCurrentDockFromSavedGame(platform::GameObject* cd);

private:
    bool ButtonDown(eInput input) const;
    // The ray through the centre of the view, interactionRange long, passing through
    // the parts of the held object.
    bool LookRay(platform::RaycastHit& hit, int mask) const;
    void Targeting();
    void MoveHeldObjectWithHand();
    void StoreFromButton();
    void CheckDockMoveCompleted();
    void TakeCurrentInteractable(BaseInteraccion* interactable);
    void ClearCurrentInteractable();
    // The put-back target goes with the held object: it is a spot that takes what
    // is in the hand, and nothing is.
    void EmptyHand() {
        currentHeldObject.reset();
        currentPutbackObject.reset();
    }
    // Where an object let go at `point` starts so that it is clear of the player's body.
    platform::Vec3 ClearOfThePlayer(platform::GameObject* go, platform::Vec3 point,
                                    platform::Vec3 away) const;
    // Throws the held object when there is room; false when it stays in the hand.
    bool ThrowHeldObject();
    // Sends an item that left the inventory back into it, so a refused hand-over
    // loses nothing.
    void ReturnToInventory(InteractableInventoryItemScript* item);
    void NotifyHUD();
    ControlPlayer* Controller() const;
    void SetMovement(bool enabled);
    void SetPlayerFrozen(bool frozen);
    void SetHeldObjectCamera(bool enabled);
    void ShowSeatedButtons(bool visible);
    void RecomputeDerivedSensitivity();
    // The press that closed the menu (its submit or cancel, A or B on a gamepad) is
    // also one of play's buttons, which reads it a frame late: not yet.
    bool MenuJustClosed() const;

    int menuClosedFrame_ = -10;
    static InteractionManagerScript* instance;
};

}  // namespace orvane
