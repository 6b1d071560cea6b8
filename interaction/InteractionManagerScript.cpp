/*
 * Runs what the player does with objects from frame to frame, keeping the aimed-at object, the
 * held object, the put-back spot and the dock in four references. In the FREE state Update aims
 * first, then takes, uses, stores, docks or opens the menu, and in each state it ends by refilling
 * the HUD record. Objects come into the hand through moveObjectToPlayersHand and leave it by
 * put-back, throw, drop, storing or use. DockPlayer and UnDockPlayer only start a move; Update
 * polls for its end. initialize must run before the anchors and the inventory are there.
 */
#include "interaction/InteractionManagerScript.h"

#include "ai/GestorIA.h"
#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/StoredKeys.h"
#include "input/InputManager.h"
#include "input/TouchActions.h"
#include "interaction/BaseInteraccion.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InventoryConsumer.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/services/Localization.h"
#include "player/CamController.h"
#include "player/CheckedValues.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "ui/OrvHud.h"
#include "ui/OrvMenu.h"

using platform::Debug;
using platform::GameObject;
using platform::Vec3;

namespace orvane {

// Written by the first Awake and cleared when that manager is destroyed, so it is null before and
// after.
InteractionManagerScript* InteractionManagerScript::instance = nullptr;

namespace {

constexpr const char* kWho = "QelInteractionManagerScript";

// The ray through the centre of the main camera's view, from its near plane.
bool ViewRay(Vec3& origin, Vec3& direction) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return false;
    // The view runs from 0 to 1 on both axes, so 0.5 and 0.5 are its middle; the third number is
    // the distance in front of the camera.
    origin = camera->ViewportToWorldPoint(Vec3(0.5f, 0.5f, camera->nearClipPlane));
    direction = camera->transform()->forward();
    return true;
}

// Without a main camera a throw still gets a direction, the world's forward.
Vec3 CameraForward() {
    platform::Camera* camera = platform::Camera::main();
    return camera ? camera->transform()->forward() : platform::Vectors::forward;
}

// No camera counts as no hit, and hit is then left unwritten.
bool ViewRaycast(platform::RaycastHit& hit, float length, int mask) {
    Vec3 origin, direction;
    return ViewRay(origin, direction) && platform::Physics::Raycast(origin, direction, hit, length, mask);
}

// Reads a component through a reference that may be empty. An empty reference and an object
// without the component both give null, so callers need a single check.
template <class T>
T* On(const platform::Ref<GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// Goes down through all children and overwrites the layer each one had. Rays are filtered by the
// layer of the part they meet, so changing the top object alone would leave its parts behind.
void SetLayerOfAllParts(GameObject* go, int layer) {
    go->SetLayer(layer);
    for (platform::Transform* child : go->transform()->children())
        SetLayerOfAllParts(child->gameObject(), layer);
}

// Held and stored objects pass through everything; thrown ones collide again.
void SetCollidersTrigger(GameObject* go, bool trigger) {
    // A CharacterController counts as a Collider too, so it is picked out by its type and keeps
    // its setting.
    for (platform::Collider* c : go->GetComponentsInChildren<platform::Collider>(true))
        if (!dynamic_cast<platform::CharacterController*>(c)) c->isTrigger = trigger;
}

void SetKinematic(GameObject* go, bool kinematic) {
    if (auto* rb = go->GetComponent<platform::Rigidbody>()) rb->isKinematic = kinematic;
}

int Layer(const char* name) {
    return platform::LayerMask::NameToLayer(name);
}

// Held and stored objects ride with the camera rig: kinematic, passing through
// everything, parented at their anchor, the object itself on "ExamineObjects".
void TuckAt(GameObject* go, platform::Transform* anchor) {
    // The body is taken from physics and the colliders are made triggers before the move, so the
    // object does not push things aside on arriving at the anchor. Without an anchor it keeps its
    // place and parent, but the rest still applies.
    SetKinematic(go, true);
    SetCollidersTrigger(go, true);
    if (anchor) {
        go->transform()->SetPosition(anchor->position());
        go->transform()->SetParent(anchor);
    }
    go->SetLayer(Layer("ExamineObjects"));
}

// The hint line of the game controller, when the level has one.
void ShowHint(const std::string& term) {
    if (GameGestor* game = GameGestor::Instance()) game->SacaTexto(term);
}

void PlaySound(const std::string& name) {
    if (SoundManager* sm = SoundManager::Instance()) sm->SoundSonido(name);
}

void StopSound(const std::string& name) {
    if (SoundManager* sm = SoundManager::Instance()) sm->StopSonido(name);
}

}  // namespace

// ---- Set-up and states ----

void InteractionManagerScript::Awake() {
    KeepFinite(*this, kWho, "tossImpulseFactor", tossImpulseFactor, kDefaultTossImpulseFactor);
    // The first manager stays and a later one removes its whole object. Returning before instance
    // is written keeps the first in charge.
    if (instance && instance != this) {
        Debug::LogWarning(":: Duplicate instance of QelInteractionManager, deleting second one.");
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void InteractionManagerScript::OnDestroy() {
    // A duplicate on its way out must not clear the pointer to the manager that stays.
    if (instance == this) instance = nullptr;
}

void InteractionManagerScript::Start() {
    initialize();
}

void InteractionManagerScript::initialize() {
    // This is also registered as an operation, so it may be called besides Start; the first call
    // does the work and later ones return. Whatever is missing is logged and left null, and the
    // set-up goes on.
    if (initialized) return;
    initialized = true;

    inventoryManager = GetComponent<InventoryManagerScript>();
    if (!inventoryManager)
        Debug::LogError(
            std::string(kWho) + ":: Object '" + objectName() +
            "' has no QelInventoryManagerScript attached to it. Add one beside the interaction manager.");
    myHUD = OrvHud::Instance();
    if (!myHUD) Debug::LogError(":: Cannot find instance of HUD!");
    myHUDData = std::make_unique<OrvHUDData>();
    // A player already set in the field is kept; the OrviPlayer instance is asked only when the
    // field is empty.
    if (!thePlayer && OrviPlayer::Instance()) thePlayer = OrviPlayer::Instance()->gameObject();
    if (!thePlayer) Debug::LogError(":: Player could not be found!");

    CamController* rig = CamController::Instance();
    platform::Transform* rigTransform = rig ? rig->transform() : nullptr;
    // Anchors are found by their place among the rig's children: 0 pickup, 1 toss, 2 examine, 3
    // inventory. Only a missing child is noticed, so changing their order would swap anchors
    // without a message. A rig with three children gives no inventory anchor.
    auto anchor = [&](int i) {
        return rigTransform && rigTransform->childCount() > i ? rigTransform->GetChild(i) : nullptr;
    };
    interactionObjectPickupLocation = anchor(0);
    interactionObjectExamineLocation = anchor(2);
    interactionObjectTossLocation = anchor(1);
    interactionInventoryLocation = anchor(3);
    if (!interactionObjectPickupLocation || !interactionObjectExamineLocation ||
        !interactionObjectTossLocation || !interactionInventoryLocation)
        Debug::LogError(
            std::string(kWho) +
            ":: The player or some of its components are missing (the camera rig needs its pickup, toss, "
            "examine and inventory anchors as its first four children). Make sure the player carries "
            "the tag \"Player\".");

    if (!OrvMenu::Instance())
        Debug::LogWarning(
            ":: There is no Menu present in your scene. This will mean openMenu() and closeMenu() won't "
            "function as expected but the game will still run.");
    // The base value has to be read first, because both derived ones are multiplied from it.
    rememberStartingMouseSensitivity();
    RecomputeDerivedSensitivity();
}

void InteractionManagerScript::rememberStartingMouseSensitivity() {
    // One stored number serves both axes.
    const float s = StoredKeys::looksensitivity.ReadFloat();
    startingMouseSensitivity = platform::Vec2(s, s);
}

void InteractionManagerScript::RecomputeDerivedSensitivity() {
    // A stored sensitivity of 2 with a multiplier of 0.5 gives 1 on each axis. The base is not
    // changed, so calling this again does not add up.
    zoomedMouseSensitivity = startingMouseSensitivity * zoomedMouseSensitivityMultiplier;
    highlightedMouseSensitivity = startingMouseSensitivity * highlightedMouseSensitivityMultiplier;
}

// The argument is ignored and the value is read from the stored key, so the key must hold the new
// sensitivity before this is called.
void InteractionManagerScript::changeMouseSensitivityFromMenu(float) {
    rememberStartingMouseSensitivity();
    RecomputeDerivedSensitivity();
    smoothMouseChange = false;
}

ControlPlayer* InteractionManagerScript::Controller() const {
    return On<ControlPlayer>(thePlayer);
}

// With no ControlPlayer on the player this passes quietly, so the state changes that use it still
// go through.
void InteractionManagerScript::SetMovement(bool enabled) {
    if (ControlPlayer* c = Controller()) enabled ? c->enableMovement() : c->disableMovement();
}

void InteractionManagerScript::SetPlayerFrozen(bool frozen) {
    if (ControlPlayer* c = Controller()) c->playerFrozen = frozen;
}

void InteractionManagerScript::SetHeldObjectCamera(bool enabled) {
    if (CamController* cam = CamController::Instance())
        if (cam->camPickup) cam->camPickup->SetEnabled(enabled);
}

void InteractionManagerScript::ShowSeatedButtons(bool visible) {
    OrvHud* hud = OrvHud::Instance();
    if (TouchActions* touch = hud ? hud->GetComponent<TouchActions>() : nullptr) touch->Sentados(visible);
}

void InteractionManagerScript::NotifyHUD() {
    if (myHUD) myHUD->InteractionStateChangeTo(currentInteractionState);
}

// Writes the state and tells the HUD, nothing more. Time scale, movement and the frozen flag
// belong to the callers, so setting a state through this alone leaves the player moving or halted
// as he was.
void InteractionManagerScript::setInteractionState(eInteractionState newState) {
    currentInteractionState = newState;
    NotifyHUD();
}

// Without a menu nothing is changed; otherwise time would stand still with no menu to leave.
// Update goes on at time scale 0 and reads the menu button in IN_MENU, which is the way back.
void InteractionManagerScript::openMenu() {
    OrvMenu* menu = OrvMenu::Instance();
    if (!menu) return;
    menu->activateMenu();
    setInteractionState(eInteractionState::IN_MENU);
    platform::Time::SetTimeScale(0.0f);
    SetMovement(false);
}

// Any state but IN_MENU is refused, so a stray call cannot cut short the SUSPENDED state of a
// cutscene.
void InteractionManagerScript::closeMenu() {
    OrvMenu* menu = OrvMenu::Instance();
    if (currentInteractionState != eInteractionState::IN_MENU || !menu) return;
    menu->deactivateMenu();
    SetMovement(true);
    platform::Time::SetTimeScale(1.0f);
    setInteractionState(eInteractionState::FREE);
}

// The way out when the menu needs no telling: it neither calls the menu nor looks at the state. It
// notes the frame, so that ButtonDown can ignore the press that closed the menu.
void InteractionManagerScript::SalidaMenu() {
    menuClosedFrame_ = platform::Time::frameCount();
    SetMovement(true);
    platform::Time::SetTimeScale(1.0f);
    setInteractionState(eInteractionState::FREE);
}

// Unlike suspendPlayerAndInteraction this also turns off the held-object camera. EndCutscene turns
// it on again, so the two have to be used as a pair.
void InteractionManagerScript::BeginCutscene(bool) {
    setInteractionState(eInteractionState::SUSPENDED);
    SetMovement(false);
    SetPlayerFrozen(true);
    SetHeldObjectCamera(false);
}

void InteractionManagerScript::EndCutscene(bool) {
    setInteractionState(eInteractionState::FREE);
    SetMovement(true);
    SetPlayerFrozen(false);
    SetHeldObjectCamera(true);
}

// Leaves the held-object camera as it is. resumePlayerAndInteraction reverses these three settings
// and ends in FREE, whatever the state was before the suspension.
void InteractionManagerScript::suspendPlayerAndInteraction() {
    SetMovement(false);
    SetPlayerFrozen(true);
    setInteractionState(eInteractionState::SUSPENDED);
}

void InteractionManagerScript::resumePlayerAndInteraction(bool) {
    SetMovement(true);
    SetPlayerFrozen(false);
    setInteractionState(eInteractionState::FREE);
}

void InteractionManagerScript::resetPlayerOnReturnToMainMenu() {
    if (ControlPlayer* c = Controller()) c->resetPlayerForMainMenu();
}

// ---- The frame loop ----

bool InteractionManagerScript::ButtonDown(eInput input) const {
    // The frame loop reads its buttons through here. They count as not pressed when there is no
    // input manager or the menu has only just closed.
    InputManager* im = InputManager::Instance();
    return im && !MenuJustClosed() && im->GetButtonDown(input);
}

// With the menu left in frame 100, frames 100 and 101 still count as just closed and buttons work
// again from 102. Without this the press that leaves the menu could also act in the world or open
// the menu again.
bool InteractionManagerScript::MenuJustClosed() const {
    return platform::Time::frameCount() <= menuClosedFrame_ + 1;
}

void InteractionManagerScript::Update() {
    // The put-back target is a spot for what is in the hand; a held object destroyed
    // by something else takes it along.
    if (!currentHeldObject) currentPutbackObject.reset();
    switch (currentInteractionState) {
        case eInteractionState::FREE:
            // Aiming comes before the buttons, so a press acts on what is under the reticle in
            // this frame and not in the last one.
            Targeting();
            if (ButtonDown(eInput::INPUT_INTERACT) && !dockingInProgress) DoInteractAction();
            // Comes after the interact action: an object just taken is placed in the hand in the
            // same frame, and one just released is no longer pulled along.
            if (currentHeldObject) {
                MoveHeldObjectWithHand();
                updateObjectHighlights();
            }
            if (ButtonDown(eInput::INPUT_PUT_IN_INVENTORY) && !dockingInProgress) {
                StoreFromButton();
                updateObjectHighlights();
            }
            // The close button is read even during a dock move: it turns it round.
            if (ButtonDown(eInput::INPUT_CLOSE) && currentDock)
                if (auto* dock = On<InteractableDockScript>(currentDock)) UnDockPlayer(dock->smoothDock);
            if (ButtonDown(eInput::INPUT_MENU) && !dockingInProgress) openMenu();
            // Also asked in the frame that started the move, so a move with nothing to wait for
            // ends at once.
            if (dockingInProgress) {
                CheckDockMoveCompleted();
                updateObjectHighlights();
            }
            break;
        case eInteractionState::IN_MENU:
            if (ButtonDown(eInput::INPUT_MENU)) closeMenu();
            break;
        case eInteractionState::SUSPENDED:
            break;
    }
    // Outside the switch, so the HUD record also follows changes made while the menu is open or a
    // cutscene runs.
    refreshHUDData();
}

// The highlight has to come off before the reference goes, since nothing here knows afterwards
// which object carries it.
void InteractionManagerScript::ClearCurrentInteractable() {
    if (auto* current = On<BaseInteraccion>(currentInteractableObject)) current->unHighlightObject();
    currentInteractableObject.reset();
}

// Finds the first hit that is not part of the held object, whose child parts may still be on a
// layer in the mask because TuckAt changes the top object only. With a range of 5 and a held part
// at 0.4, the next ray starts 0.401 further on with 4.599 left; a hit 1.0 along it is reported at
// 1.401, measured from the view's start. After kLookPastHeldParts held parts in a row it gives up
// and reports no hit.
bool InteractionManagerScript::LookRay(platform::RaycastHit& hit, int mask) const {
    Vec3 origin, direction;
    if (!ViewRay(origin, direction)) return false;
    const platform::Transform* held = currentHeldObject ? currentHeldObject->transform() : nullptr;
    float travelled = 0.0f;
    for (int i = 0; i < kLookPastHeldParts; ++i) {
        if (!platform::Physics::Raycast(origin, direction, hit, interactionRange - travelled, mask))
            return false;
        if (!held || !hit.collider || !hit.collider->transform()->IsChildOf(held)) {
            hit.distance += travelled;
            return true;
        }
        // A ray that starts inside a collider does not hit it: go on from just inside.
        const float past = hit.distance + 1e-3f;
        origin += direction * past;
        travelled += past;
    }
    return false;
}

void InteractionManagerScript::Targeting() {
    platform::RaycastHit hit;
    // Stays null during a dock move, so the aimed-at object is cleared further down and cannot be
    // used while the player is being moved.
    BaseInteraccion* hitInteractable = nullptr;
    if (!dockingInProgress && LookRay(hit, interactionLayerMask) && hit.transform)
        hitInteractable = hit.transform->gameObject()->GetComponent<BaseInteraccion>();

    if (hitInteractable) {
        // The put-back target is left as it was while an interactable is under the reticle.
        if (hit.distance < hitInteractable->interactionDistance) {
            // Cleared and set again even when it is the same object. The highlight is thus worked
            // out afresh each frame and follows a change in what the hand holds.
            ClearCurrentInteractable();
            currentInteractableObject = hitInteractable->gameObject();
            updateObjectHighlights();
        } else if (currentInteractableObject) {
            ClearCurrentInteractable();
            updateObjectHighlights();
        }
        return;
    }

    // No interactable is under the reticle. A spot becomes the target only if it matches the
    // object in the hand and is nearer than its own reach; failing any of these clears the target.
    // An interactable beyond its reach has already returned above, so it covers a spot behind it.
    ClearCurrentInteractable();
    DejarObjeto* spot = nullptr;
    platform::RaycastHit spotHit;
    if (LookRay(spotHit, putbackLayerMask) && spotHit.transform)
        spot = spotHit.transform->gameObject()->GetComponent<DejarObjeto>();
    if (spot && currentHeldObject && spot->putBackMatchesGameObject(currentHeldObject.get()) &&
        spotHit.distance < spot->interactionDistance)
        currentPutbackObject = spot->gameObject();
    else
        currentPutbackObject.reset();
    updateObjectHighlights();
}

void InteractionManagerScript::MoveHeldObjectWithHand() {
    platform::Transform* anchor = interactionObjectPickupLocation.get();
    auto* held = On<InteractablePickupScript>(currentHeldObject);
    if (!anchor || !held) return;
    // The position is set outright, so the object never lags behind the hand, while the rotation
    // covers a fixed share of the remaining turn at each call. With a share of 0.5 a difference of
    // 90 degrees becomes 45, then 22.5. The wanted turn adds the object's own offset in degrees to
    // lastObjectHeldRotation, both relative to the anchor.
    platform::Transform* t = held->transform();
    t->SetPosition(anchor->position());
    const platform::Quat wanted =
        anchor->rotation() *
        platform::Rotation::Euler(platform::Rotation::EulerAngles(lastObjectHeldRotation) +
                                  held->pickupRotationOffset);
    t->SetRotation(platform::Rotation::Slerp(t->rotation(), wanted, kHeldRotationFollow));
}

// ---- Highlights and the HUD record ----

eInteractionType InteractionManagerScript::getHeldObjectType() const {
    // An empty hand and a held object without a BaseInteraccion both read as NULL_TYPE.
    const auto* held = On<BaseInteraccion>(currentHeldObject);
    return held ? held->interactionType : eInteractionType::NULL_TYPE;
}

void InteractionManagerScript::updateObjectHighlights() {
    // H is the kind in the hand, L the kind aimed at; a put-back target outranks an interactable.
    // With a full hand most kinds are not touched below, which works because Targeting has already
    // taken the old highlight off.
    const eInteractionType H = getHeldObjectType();
    auto* current = On<BaseInteraccion>(currentInteractableObject);
    const eInteractionType L = currentPutbackObject ? eInteractionType::PUT_BACK
                               : current            ? current->interactionType
                                                    : eInteractionType::NULL_TYPE;
    auto highlight = [&] {
        if (current) current->highlightObject();
    };
    auto unhighlight = [&] {
        if (current) current->unHighlightObject();
    };
    auto unlessOccupied = [&] {
        auto* dock = current ? current->As<InteractableDockScript>() : nullptr;
        if (!dock || !dock->occupied) highlight();
    };

    if (H != eInteractionType::NULL_TYPE && H != eInteractionType::PICKUP &&
        H != eInteractionType::INVENTORY) {
        Debug::LogWarning(std::string(kWho) + ".updateControlHints():: Player is holding object of type '" +
                          ToString(H) + "' which is not implemented.");
        return;
    }
    switch (L) {
        case eInteractionType::DROP:
        case eInteractionType::THROW:
            Debug::LogWarning(std::string(kWho) + ":: Given bad eInteractionType '" + ToString(L) + "'.");
            return;
        case eInteractionType::NULL_TYPE:
            unhighlight();
            return;
        // Settled before the hand is looked at, so a dock is marked alike with a full or an empty
        // hand, as long as nobody occupies it.
        case eInteractionType::DOCK:
            unlessOccupied();
            return;
        default:
            break;
    }
    if (H == eInteractionType::NULL_TYPE) {
        if (L == eInteractionType::PUT_BACK)
            unhighlight();
        else
            highlight();
        return;
    }
    // Something is in the hand.
    if (L == eInteractionType::INVENTORY) {
        // Marked even with a full hand, because the store button takes an aimed-at item whatever
        // is held.
        highlight();
    } else if (L == eInteractionType::ACTIVATE) {
        if (current && current->interactionsAllowedWhenHoldingObject()) highlight();
    }
}

void InteractionManagerScript::refreshHUDData() {
    // The record is made by initialize; until then there is nothing to fill.
    if (!myHUDData) return;
    OrvHUDData& d = *myHUDData;
    const auto* dock = On<InteractableDockScript>(currentDock);
    d.examiningObject = false;
    d.zoomedIn = false;
    d.dockedRightNow = currentDock != nullptr;
    d.dockTransitionHappeningRightNow = dockingInProgress;
    d.currentDockHint = dock ? dock->DockHintText() : "";
    d.currentUndockHint = dock ? dock->UnDockHintText() : "";

    auto* held = On<InteractablePickupScript>(currentHeldObject);
    auto* heldItem = held ? held->As<InteractableInventoryItemScript>() : nullptr;
    d.heldType = getHeldObjectType();
    d.heldObjectInteractionString = held ? held->interactionString : "";
    d.heldObjectinteractionsAllowedWhenHoldingObject = held && held->interactionsAllowedWhenHoldingObject();
    // A plain pickup in the hand writes nothing here, so the last item's name stays until another
    // item is held or the hand is empty. The name has to be read together with heldType.
    if (heldItem)
        d.heldObjectInventoryItemName = heldItem->ItemName();
    else if (!held)
        d.heldObjectInventoryItemName = "";

    auto* looked = On<BaseInteraccion>(currentInteractableObject);
    // The same precedence as in updateObjectHighlights, so the label and the highlight agree on
    // what is aimed at.
    d.lookedAtType = currentPutbackObject ? eInteractionType::PUT_BACK
                     : looked             ? looked->interactionType
                                          : eInteractionType::NULL_TYPE;
    if (looked) {
        d.lookedAtInteractionString = looked->interactionString;
        // Fields of one kind are written only while that kind is looked at.
        if (auto* item = looked->As<InteractableInventoryItemScript>()) {
            d.lookedAtInventoryPickupPermitted = item->pickupPermitted;
            d.lookedAtInventoryItemName = item->ItemName();
        }
        if (auto* pickup = looked->As<InteractablePickupScript>())
            d.lookedAtPickupInteractionsAllowedWhenHoldingObject =
                pickup->interactionsAllowedWhenHoldingObject();
        if (auto* lookedDock = looked->As<InteractableDockScript>()) {
            d.lookedAtDockHint = lookedDock->DockHintText();
            d.lookedAtDockOccupied = lookedDock->occupied;
        }
        if (auto* activatable = looked->As<OrvInteraccionActivar>())
            d.lookedAtActivateAllowedWhenHoldingObject = activatable->interactionsAllowedWhenHoldingObject();
    } else {
        d.lookedAtInteractionString = "";
        d.lookedAtInventoryPickupPermitted = false;
        d.lookedAtInventoryItemName = "";
        d.lookedAtDockHint = "";
        d.lookedAtDockOccupied = false;
        d.lookedAtPickupInteractionsAllowedWhenHoldingObject = false;
    }
    // An item is announced at its spot by its own name, a plain pickup by its translated
    // putBackString. The item test comes first because an item is a pickup too.
    if (currentPutbackObject && heldItem)
        d.lookedAtPickupPutbackString = heldItem->ItemName();
    else if (currentPutbackObject && held)
        d.lookedAtPickupPutbackString = platform::Localization::Translate(held->putBackString);
    else
        d.lookedAtPickupPutbackString = "";
}

void InteractionManagerScript::unhideAllUI() {
    updateObjectHighlights();
    refreshHUDData();
}

std::array<std::string, 6> InteractionManagerScript::FetchCurrentInteractionDebugData() const {
    // Three pairs of name and kind: aimed at, put-back spot, in the hand. The middle kind reads
    // PUT_BACK even without a target, so an empty name is what tells that there is none.
    const auto* looked = On<BaseInteraccion>(currentInteractableObject);
    return {looked ? looked->objectName() : "",
            ToString(looked ? looked->interactionType : eInteractionType::NULL_TYPE),
            currentPutbackObject ? currentPutbackObject->name() : "",
            ToString(eInteractionType::PUT_BACK),
            currentHeldObject ? currentHeldObject->name() : "",
            ToString(getHeldObjectType())};
}

// ---- Interacting ----

void InteractionManagerScript::TakeCurrentInteractable(BaseInteraccion* interactable) {
    auto* pickup = dynamic_cast<InteractablePickupScript*>(interactable);
    if (!pickup) return;
    // The object lies in the world with pickedUp false, so this call takes it. Moving it to the
    // hand comes last: an item that goes straight into the inventory may be destroyed there as an
    // extra of its stack, and pickup is not used after that.
    pickup->doPickupPutdown(false);
    pickup->unHighlightObject();
    moveObjectToPlayersHand(pickup->gameObject());
    currentInteractableObject.reset();
}

void InteractionManagerScript::DoInteractAction() {
    // Three cases in this order: an empty hand uses what is aimed at; a full hand with a put-back
    // target puts the object back, even when an interactable is aimed at as well; any other full
    // hand goes by the aimed-at object's kind and whether it allows use while something is held.
    auto* I = On<BaseInteraccion>(currentInteractableObject);
    const auto unhandled = [&](const char* tail) {
        Debug::LogWarning(std::string(kWho) + ":: Unhandled eInteractionType '" +
                          ToString(I->interactionType) + "'" + tail);
    };

    if (!currentHeldObject) {
        if (!I) return;
        // With identity here the next object is turned in the hand by its own pickupRotationOffset
        // alone.
        lastObjectHeldRotation = platform::Rotation::identity();
        switch (I->interactionType) {
            case eInteractionType::PICKUP:
                TakeCurrentInteractable(I);
                break;
            case eInteractionType::INVENTORY:
                if (auto* item = dynamic_cast<InteractableInventoryItemScript*>(I);
                    item && item->pickupPermitted)
                    TakeCurrentInteractable(I);
                break;
            case eInteractionType::STATIC:
                I->interact();
                break;
            case eInteractionType::ACTIVATE:
                attemptActivation(I->gameObject());
                break;
            case eInteractionType::DOCK:
                DockPlayer(dynamic_cast<InteractableDockScript*>(I));
                break;
            default:
                unhandled(". No case exists to manage this (Which might be just fine, depending).");
                break;
        }
        updateObjectHighlights();
        return;
    }

    if (currentPutbackObject) {
        Depositar();
        return;
    }
    if (!I) return;
    if (I->interactionsAllowedWhenHoldingObject()) {
        switch (I->interactionType) {
            case eInteractionType::STATIC:
                I->interact();
                break;
            case eInteractionType::ACTIVATE:
                attemptActivation(I->gameObject());
                break;
            case eInteractionType::PICKUP:
                // The hand has to be emptied first. Taking overwrites currentHeldObject, and the
                // old object would stay parented to the anchor with nothing left to release it.
                DropHeldObject();
                TakeCurrentInteractable(I);
                break;
            case eInteractionType::INVENTORY: {
                DropHeldObject();
                auto* item = dynamic_cast<InteractableInventoryItemScript*>(I);
                if (item && item->pickupPermitted) TakeCurrentInteractable(I);
                break;
            }
            case eInteractionType::DOCK:
                DockPlayer(dynamic_cast<InteractableDockScript*>(I));
                break;
            default:
                unhandled(
                    " for object that allows interaction when object being held. No case exists to manage "
                    "this.");
                break;
        }
        updateObjectHighlights();
        return;
    }
    switch (I->interactionType) {
        case eInteractionType::STATIC:
            I->interact();
            break;
        // These known kinds refuse a full hand without a message; only a kind that has no case is
        // logged.
        case eInteractionType::ACTIVATE:
        case eInteractionType::PICKUP:
        case eInteractionType::INVENTORY:
        case eInteractionType::DOCK:
            break;
        default:
            unhandled(
                " for object that DOES NOT allow interaction when object being held. No case exists to "
                "manage this.");
            break;
    }
}

void InteractionManagerScript::moveObjectToPlayersHand(GameObject* go) {
    // Does not touch pickedUp or play the pickup sound; when taking from the world,
    // TakeCurrentInteractable has done that through doPickupPutdown.
    if (!go) return;
    // What is in the hand is never what is aimed at (the store button would store it twice).
    if (currentInteractableObject.get() == go) ClearCurrentInteractable();
    TuckAt(go, interactionObjectPickupLocation.get());
    currentHeldObject = go;
    auto* item = go->GetComponent<InteractableInventoryItemScript>();
    // An item meant for the inventory still passes through the hand. If there is no inventory
    // manager to store it, it simply stays held.
    if (item && item->directoInventario && putObjectIntoInventory(item)) EmptyHand();
}

void InteractionManagerScript::attemptActivation(GameObject* objectToActivate) {
    auto* A = objectToActivate ? objectToActivate->GetComponent<OrvInteraccionActivar>() : nullptr;
    if (!A) {
        Debug::LogWarning(std::string(kWho) +
                          ".attemptActivation():: Given non-Activate type object called '" +
                          (objectToActivate ? objectToActivate->name() : std::string()) +
                          "'. No activation will take place.");
        return;
    }
    // A toggle may be free to switch on and still ask for an item to switch off: with
    // requiereObjetoInventario false and toggleOffRequiresInventory true, the item is needed only
    // while toggleOn is set.
    const bool itemNeeded =
        A->requiereObjetoInventario || (A->eventFireType == GenericEvent::eEventFireType::TOGGLE &&
                                        A->toggleOn && A->toggleOffRequiresInventory);
    if (!itemNeeded) {
        A->activate();
        return;
    }
    auto* heldItem = On<InteractableInventoryItemScript>(currentHeldObject);
    // One matching item in the hand is enough; requiredInventoryQuantity is compared with the
    // inventory's count alone.
    const bool handMatches = heldItem && heldItem->inventoryItemType == A->requiredItemType;
    auto useUpHeld = [&] {
        // Fetched before the hand is emptied, since the hand is what tells which object to
        // destroy.
        GameObject* key = currentHeldObject.get();
        EmptyHand();
        platform::Destroy(key);
    };
    auto fromInventory = [&] {
        // No inventory counts as 0. With 3 parts required, a count of 2 fails and removes nothing;
        // a count of 3 passes, and with removeOnUse the 3 parts are gone before activate() runs.
        const int count = inventoryManager ? inventoryManager->inventoryQuantity(A->requiredItemType) : 0;
        if (count < A->requiredInventoryQuantity) {
            A->failToActivate();
            return;
        }
        // A requirement of no items passes even without an inventory.
        if (A->removeOnUse && inventoryManager)
            inventoryManager->destroyInventoryItemsOfType(A->requiredItemType, A->requiredInventoryQuantity);
        A->activate();
    };
    switch (A->requiredToBeInHand) {
        case eInventoryRequirementMode::IN_HAND:
            if (!handMatches) {
                A->failToActivate();
                return;
            }
            // The activation happens with the item still in the hand.
            A->activate();
            if (A->removeOnUse) useUpHeld();
            return;
        case eInventoryRequirementMode::IN_HAND_OR_INVENTORY:
            // The hand is tried first, so a matching held item leaves the inventory untouched.
            // Here the item is used up before the activation, so whatever activate() starts no
            // longer finds it in the hand.
            if (handMatches) {
                if (A->removeOnUse) useUpHeld();
                A->activate();
                return;
            }
            fromInventory();
            return;
        case eInventoryRequirementMode::IN_INVENTORY:
            fromInventory();
            return;
    }
}

// ---- Putting back, throwing and dropping ----

void InteractionManagerScript::Depositar() {
    auto* held = On<InteractablePickupScript>(currentHeldObject);
    if (!held) return;
    GameObject* spot = currentPutbackObject.get();
    // With no spot to go to, the same call becomes a throw, which may be refused and leave the
    // object held.
    if (!spot) {
        ThrowHeldObject();
        return;
    }
    // Called while pickedUp is still set, so that the release branch runs with its put-back sound
    // and event.
    held->doPickupPutdown(true);
    platform::Transform* t = held->transform();
    // Taken off the anchor first; an object still parented there would go on moving with the
    // camera after being placed.
    t->SetParent(nullptr);
    t->SetPositionAndRotation(spot->transform()->position(), spot->transform()->rotation());
    // Leftover speed or spin would carry a body that is not kinematic off its spot.
    if (auto* rb = held->GetComponent<platform::Rigidbody>()) {
        rb->isKinematic = held->esKinematic;
        rb->SetVelocity(platform::Vectors::zero);
        rb->SetAngularVelocity(platform::Vectors::zero);
    }
    // Takes back the layer TuckAt gave and puts all parts on the layer where pickups lie in the
    // world.
    SetLayerOfAllParts(held->gameObject(), Layer("PickupObjects"));
    EmptyHand();
    updateObjectHighlights();
}

bool InteractionManagerScript::ThrowHeldObject() {
    auto* held = On<InteractablePickupScript>(currentHeldObject);
    // When refused, the object stays in the hand. holdObjectFromInventory relies on the false to
    // give up its exchange and store its item again.
    if (!held || !SePuedeTirar()) return false;
    held->doPickupPutdown(false);
    tossObject(held);
    EmptyHand();
    return true;
}

bool InteractionManagerScript::SePuedeTirar() {
    platform::RaycastHit hit;
    // Only the first thing hit within kThrowRoomCheck matters, and only its layer decides. No hit,
    // or no camera to look from, counts as room enough.
    if (!ViewRaycast(hit, kThrowRoomCheck, platform::Physics::kDefaultRaycastLayers) || !hit.collider)
        return true;
    const int layer = hit.collider->gameObject()->layer();
    for (int blocking : kThrowBlockingLayers)
        if (layer == blocking) {
            // Asking has a visible effect, since the player is told why he cannot throw. Ask only
            // when something is really about to be let go.
            ShowHint("nolaunch");
            return false;
        }
    return true;
}

void InteractionManagerScript::tossObject(InteractablePickupScript* pickup) {
    if (!pickup) return;
    GameObject* go = pickup->gameObject();
    const Vec3 forward = CameraForward();
    const Vec3 from = interactionObjectTossLocation ? interactionObjectTossLocation->position()
                                                    : go->transform()->position();
    // Worked out while the object's colliders are still the triggers TuckAt made them. The wall
    // check in ClearOfThePlayer ignores triggers, so the object does not block its own way.
    const Vec3 start = ClearOfThePlayer(
        go, from + platform::Vectors::up * pickup->tossOffsetUp + forward * pickup->tossOffsetForward,
        forward);
    go->transform()->SetParent(nullptr);
    SetCollidersTrigger(go, false);
    auto* rb = go->GetComponent<platform::Rigidbody>();
    // Must come before the impulse below, as forces do not move a kinematic body.
    if (rb) rb->isKinematic = false;
    go->transform()->SetPosition(start);
    // An impulse is divided by the body's mass: with a factor of 10, a strength of 1 and a mass of
    // 2 the object leaves at 5 m/s, and half as fast at a mass of 4.
    if (rb) rb->AddForce(forward * tossImpulseFactor * pickup->tossStrength, platform::ForceMode::Impulse);
    SetLayerOfAllParts(go, Layer("PickupObjects"));
    // Comes last, with the object already at its start. The call is virtual, so an inventory item
    // also begins to watch where it goes.
    pickup->drop();
}

// The player's position is the middle of his body, so an object let go there (or
// thrown from a hand close to it, looking down) would start inside him: it would
// push him away and rest on him. It starts just outside his body instead, on the
// side it was going, or on the other side when a wall is there.
Vec3 InteractionManagerScript::ClearOfThePlayer(GameObject* go, Vec3 point, Vec3 away) const {
    const auto* body = On<platform::CharacterController>(thePlayer);
    // Without a character controller there is no body to keep clear of, and the point is used as
    // given.
    if (!body) return point;
    // Half the object's size, from its colliders.
    Vec3 size(0.0f);
    const auto colliders = go->GetComponentsInChildren<platform::Collider>();
    if (!colliders.empty()) {
        // The box begins with the first collider and grows to take in both corners of each;
        // extents is half its size. An object without colliders counts as a mere point.
        platform::Bounds all = colliders.front()->bounds();
        for (const platform::Collider* c : colliders) {
            all.Encapsulate(c->bounds().min());
            all.Encapsulate(c->bounds().max());
        }
        size = all.extents;
    }
    const platform::Transform* t = thePlayer->transform();
    const Vec3 middle = t->position() + body->center;
    const float halfHeight = body->height * 0.5f;
    // Wholly above his head or below his feet the object cannot touch him, however near it is
    // sideways. With his middle at 1.0, a half height of 0.9 and a half size of 0.1, points above
    // 2.0 or below 0.0 come back unchanged.
    if (point.y - size.y > middle.y + halfHeight || point.y + size.y < middle.y - halfHeight) return point;
    // The sideways distance at which the two no longer touch. A radius of 0.3, a skin of 0.05, a
    // half width of 0.1 and a gap of 0.05 give 0.5.
    const float clearance = body->radius + body->skinWidth + std::max(size.x, size.z) + kThrowClearance;
    const Vec3 offset{point.x - middle.x, 0.0f, point.z - middle.z};
    if (platform::Vec::SqrMagnitude(offset) >= clearance * clearance) return point;
    Vec3 direction{away.x, 0.0f, away.z};
    // A look straight up or down has no sideways part to normalise, so below a length of 0.001 the
    // player's own facing is taken.
    if (platform::Vec::SqrMagnitude(direction) < 1e-6f)
        direction = Vec3(t->forward().x, 0.0f, t->forward().z);
    direction = platform::Vec::Normalized(direction);
    for (const Vec3 side : {direction, -direction}) {
        // The least move along this side that takes the point out to the clearance.
        const float along = platform::Vec::Dot(offset, side);
        // Solves for the step that lands exactly on the clearance circle. With an offset of 0.3
        // along the side and a clearance of 0.5, along is 0.3, the root is 0.5 and the step 0.2.
        // Towards the opposite side along is -0.3 and the step 0.8, ending 0.5 behind him. The max
        // keeps rounding from putting a negative number under the root.
        const float reach =
            -along + std::sqrt(std::max(
                         0.0f, along * along - platform::Vec::SqrMagnitude(offset) + clearance * clearance));
        const Vec3 from{middle.x, point.y, middle.z};
        // Looks from the player's middle axis at the height of the point, far enough to cover the
        // object's outer edge: 0.5 of clearance and 0.1 of half width make 0.6. Starting from the
        // point itself could miss a wall standing between him and it.
        if (!platform::Physics::Raycast(from, side, clearance + std::max(size.x, size.z),
                                        platform::Physics::kAllLayers,
                                        platform::QueryTriggerInteraction::Ignore))
            return point + side * reach;
    }
    // Both sides are blocked, so the object starts where it was asked to, rather than inside a
    // wall.
    return point;
}

void InteractionManagerScript::tossObjectDead(InteractablePickupScript* pickup) {
    if (!pickup) return;
    GameObject* go = pickup->gameObject();
    if (thePlayer) {
        const platform::Transform* t = thePlayer->transform();
        // Starts at the player and not at the hand, with no impulse, so the object just falls
        // beside him, in front if there is room.
        go->transform()->SetPosition(ClearOfThePlayer(go, t->position(), t->forward()));
    }
    go->transform()->SetParent(nullptr);
    // TuckAt made the colliders triggers; they become solid again here, except on an object marked
    // imPatito, which goes on passing through things.
    if (!pickup->imPatito) SetCollidersTrigger(go, false);
    SetKinematic(go, false);
    SetLayerOfAllParts(go, Layer("PickupObjects"));
    pickup->drop();
}

void InteractionManagerScript::DropHeldObject() {
    // Unlike ThrowHeldObject this asks for no room and shows no hint, so a held pickup does leave
    // the hand. Callers that take another object straight afterwards depend on that.
    auto* held = On<InteractablePickupScript>(currentHeldObject);
    if (!held) return;
    held->doPickupPutdown(false);
    tossObjectDead(held);
    EmptyHand();
}

void InteractionManagerScript::DropMuerto() {
    auto* held = On<InteractablePickupScript>(currentHeldObject);
    if (held && thePlayer) held->transform()->SetPosition(thePlayer->transform()->position());
    DropHeldObject();
}

void InteractionManagerScript::LanzandoPiedra() {
    // Ends the holding and nothing else: the object keeps its parent, layer, colliders and body
    // settings, and no drop event fires. Whoever calls this has to send the object on its way.
    auto* held = On<InteractablePickupScript>(currentHeldObject);
    if (!held) return;
    held->doPickupPutdown(false);
    EmptyHand();
}

// ---- The inventory ----

bool InteractionManagerScript::putObjectIntoInventory(InteractableInventoryItemScript* item, bool) {
    // False means that nothing was stored, for want of an item or an inventory manager, and the
    // caller keeps the object. True may also mean that the object was destroyed, so callers must
    // not use it afterwards.
    if (!item) return false;
    if (!inventoryManager) {
        Debug::LogError(std::string(kWho) + ":: Cannot store '" + item->objectName() +
                        "': no inventory manager.");
        return false;
    }
    GameObject* go = item->gameObject();
    if (!inventoryManager->addInventoryItem(item)) {
        // The stack already has its object; this one only raised the count.
        platform::Destroy(go);
        return true;
    }
    // The object is kept hidden at the anchor rather than destroyed, so the same one comes out
    // again when it is held, dropped or consumed.
    TuckAt(go, interactionInventoryLocation.get());
    go->SetActive(false);
    return true;
}

void InteractionManagerScript::StoreFromButton() {
    // Both are fetched before anything changes, because clearing the aimed-at object drops the
    // reference that looked comes from.
    auto* looked = On<InteractableInventoryItemScript>(currentInteractableObject);
    auto* heldItem = On<InteractableInventoryItemScript>(currentHeldObject);
    if (looked) {
        // Aiming at an item stores it, whatever the hand holds.
        ClearCurrentInteractable();
        putObjectIntoInventory(looked);
    } else if (heldItem) {
        if (putObjectIntoInventory(heldItem)) EmptyHand();
    }
}

void InteractionManagerScript::ReturnToInventory(InteractableInventoryItemScript* item) {
    // Undoes a removal that led nowhere. It goes through the normal storing, which counts the item
    // anew, so the item must be out of the inventory by then or it would count twice.
    if (!item) return;
    putObjectIntoInventory(item);
}

void InteractionManagerScript::holdObjectFromInventory(InteractableInventoryItemScript* itemToHold) {
    if (!itemToHold) return;
    // The hand is cleared according to what it holds: an item goes back into the inventory, a
    // plain pickup is thrown. If the throw is refused, the requested item is stored again and the
    // hand stays as it was.
    const eInteractionType held = getHeldObjectType();
    switch (held) {
        case eInteractionType::INVENTORY:
            if (putObjectIntoInventory(On<InteractableInventoryItemScript>(currentHeldObject))) EmptyHand();
            break;
        case eInteractionType::PICKUP:
            if (!ThrowHeldObject()) {
                ReturnToInventory(itemToHold);
                return;
            }
            break;
        case eInteractionType::NULL_TYPE:
            break;
        default:
            Debug::LogWarning(std::string(kWho) +
                              ".holdObjectFromInventory():: Asked to hold unsupported type '" +
                              ToString(held) + "' object. Nothing will be held.");
            ReturnToInventory(itemToHold);
            return;
    }
    // Storing made the object inactive, so it is switched on before it goes into the hand.
    itemToHold->gameObject()->SetActive(true);
    moveObjectToPlayersHand(itemToHold->gameObject());
}

void InteractionManagerScript::dropObjectFromInventory(InteractableInventoryItemScript* itemToDrop) {
    if (!itemToDrop) {
        Debug::LogError(std::string(kWho) + ".dropObjectFromInventory():: Given no object to drop.");
        return;
    }
    // Asked before the item is switched on, so a refusal never shows it in the world.
    if (!SePuedeTirar()) {
        ReturnToInventory(itemToDrop);
        return;
    }
    itemToDrop->gameObject()->SetActive(true);
    tossObject(itemToDrop);
}

void InteractionManagerScript::consumeObjectFromInventory(InteractableInventoryItemScript* itemToConsume) {
    if (!itemToConsume) return;
    GameObject* go = itemToConsume->gameObject();
    if (auto* consumer = go->GetComponent<InventoryConsumer>()) {
        // The stored object is inactive and is switched on before its consumer is called. What
        // becomes of it afterwards is left to consumeItem.
        go->SetActive(true);
        consumer->consumeItem();
        return;
    }
    Debug::LogWarning(std::string(kWho) + ".consumeObjectFromInventory() asked to consume item '" +
                      go->name() +
                      "' but this item has no QelInventoryConsumer attached. Destroying item instead!");
    platform::Destroy(go);
}

void InteractionManagerScript::holdObjectFromGameLoad(platform::Object* itemToHold) {
    // Takes either an object or one of its components, whose object is then used. Anything else
    // gives null and is ignored, as is the object already in the hand.
    GameObject* go = dynamic_cast<GameObject*>(itemToHold);
    if (auto* c = dynamic_cast<platform::Component*>(itemToHold)) go = c->gameObject();
    if (!go || go == currentHeldObject.get()) return;
    // What the hand held goes into the inventory, or else to the floor, rather than
    // be left neither held nor stored.
    auto* heldItem = On<InteractableInventoryItemScript>(currentHeldObject);
    // With an empty hand the other branch is taken, and DropHeldObject returns at once.
    if (heldItem && putObjectIntoInventory(heldItem))
        EmptyHand();
    else
        DropHeldObject();
    moveObjectToPlayersHand(go);
}

// ---- Docking ----

void InteractionManagerScript::DockPlayer(InteractableDockScript* dock) {
    // A dock without its points has nowhere to put the player: refused, he stays as he was.
    if (!dock || !dock->CheckDockPoints()) return;
    ShowSeatedButtons(false);
    // Set when the move starts and not when it ends, so that the close button can already turn the
    // player round on the way in.
    currentDock = dock->gameObject();
    dock->dock();
    const Vec3 focus = dock->FocusTransform()->position();
    if (ControlPlayer* c = Controller())
        c->dockThePlayer(dock->DockTransform(), dock->DockedViewLimits(), focus, dock->smoothDock);
    // From here until CheckDockMoveCompleted clears it, aiming at objects and the interact, store
    // and menu buttons are held back; the close button is not.
    dockingInProgress = true;
    currentDockActionType = ePlayerDockingState::DOCKING;
    if (CamController* cam = CamController::Instance()) cam->CamDocking(focus);
    // Hidden from the entities only when none of them has the player in sight.
    if (const GestorIA* director = GestorIA::Instance(); director && director->mePuedoEsconde) {
        if (thePlayer) thePlayer->SetLayer(kPlayerHiddenLayer);
        PlaySound("Heartbeat");
    }
}

void InteractionManagerScript::UnDockPlayer(bool smoothDock) {
    // Sound, buttons and the player's controller come before the dock is looked up, so a player
    // whose dock has been destroyed is still let out.
    StopSound("Heartbeat");
    ShowSeatedButtons(true);
    if (ControlPlayer* c = Controller()) c->unDockThePlayer(smoothDock);
    auto* dock = On<InteractableDockScript>(currentDock);
    if (!dock) return;
    dock->unDock();
    // currentDock stays set while the player moves out, because finishUnDocking is still to be
    // called on it. If this turns round a move going in, the new action type replaces DOCKING and
    // finishDocking is not called for it.
    dockingInProgress = true;
    currentDockActionType = ePlayerDockingState::UNDOCKING;
    if (CamController* cam = CamController::Instance()) {
        cam->docked = false;
        // Turned round before the dock shot was finished: finish it now, or the
        // look would stay off once the player is out.
        if (cam->docking) cam->CamDockFinish();
    }
    SetHeldObjectCamera(true);
    if (thePlayer) thePlayer->SetLayer(kPlayerVisibleLayer);
}

bool InteractionManagerScript::dockingCompleted() const {
    // Without a controller there is no move to wait for. Saying so keeps dockingInProgress from
    // blocking the buttons for good.
    const ControlPlayer* c = Controller();
    return !c || !c->dockInProgress();
}

void InteractionManagerScript::CheckDockMoveCompleted() {
    if (!dockingCompleted()) return;
    dockingInProgress = false;
    auto* dock = On<InteractableDockScript>(currentDock);
    switch (currentDockActionType) {
        // The dock may have been destroyed during the move, so it is told only if still there, and
        // the reference is dropped either way.
        case ePlayerDockingState::UNDOCKING:
            if (dock) dock->finishUnDocking();
            currentDock.reset();
            break;
        // The reference stays set: from now on it is what marks the player as docked.
        case ePlayerDockingState::DOCKING:
            if (dock) dock->finishDocking();
            break;
        default:
            Debug::LogWarning(
                std::string(kWho) +
                ":: Dock action finished, but was not dock or undock, which makes no sense. Did you "
                "start a dock using alternate functions?");
            break;
    }
    updateObjectHighlights();
    refreshHUDData();
}

void InteractionManagerScript::restoreCurrentDockFromSavedGame(GameObject* cd) {
    // Puts back the reference without a move, a camera shot or a call to the dock itself. The
    // close button works from here as after a normal docking, since it asks only for currentDock.
    currentDock = cd;
    dockingInProgress = false;
}

// Fields and operations listed here can be reached by their names from outside the code. The
// strings have to stay as they are even if a member is renamed, or whatever uses the name no
// longer finds it.
VELMOOR_COMPONENT(InteractionManagerScript, platform::Behaviour) {
    type.Field("interactionLayerMask", &InteractionManagerScript::interactionLayerMask)
        .Field("putbackLayerMask", &InteractionManagerScript::putbackLayerMask)
        .Field("interactionRange", &InteractionManagerScript::interactionRange)
        .Field("thePlayer", &InteractionManagerScript::thePlayer)
        .Field("zoomedMouseSensitivityMultiplier",
               &InteractionManagerScript::zoomedMouseSensitivityMultiplier)
        .Field("highlightedMouseSensitivityMultiplier",
               &InteractionManagerScript::highlightedMouseSensitivityMultiplier)
        .Field("tossImpulseFactor", &InteractionManagerScript::tossImpulseFactor)
        .Operation("initialize", &InteractionManagerScript::initialize)
        .Operation("openMenu", &InteractionManagerScript::openMenu)
        .Operation("closeMenu", &InteractionManagerScript::closeMenu)
        .Operation("SalidaMenu", &InteractionManagerScript::SalidaMenu)
        .Operation("BeginCutscene", &InteractionManagerScript::BeginCutscene)
        .Operation("EndCutscene", &InteractionManagerScript::EndCutscene)
        .Operation("suspendPlayerAndInteraction", &InteractionManagerScript::suspendPlayerAndInteraction)
        .Operation("resumePlayerAndInteraction", &InteractionManagerScript::resumePlayerAndInteraction)
        .Operation("setInteractionState", &InteractionManagerScript::setInteractionState)
        .Operation("updateObjectHighlights", &InteractionManagerScript::updateObjectHighlights)
        .Operation("refreshHUDData", &InteractionManagerScript::refreshHUDData)
        .Operation("unhideAllUI", &InteractionManagerScript::unhideAllUI)
        .Operation("resetPlayerOnReturnToMainMenu", &InteractionManagerScript::resetPlayerOnReturnToMainMenu)
        .Operation("rememberStartingMouseSensitivity",
                   &InteractionManagerScript::rememberStartingMouseSensitivity)
        .Operation("changeMouseSensitivityFromMenu",
                   &InteractionManagerScript::changeMouseSensitivityFromMenu)
        .Operation("DoInteractAction", &InteractionManagerScript::DoInteractAction)
        .Operation("GetHeldObject", &InteractionManagerScript::GetHeldObject)
        .Operation("Depositar", &InteractionManagerScript::Depositar)
        .Operation("DropHeldObject", &InteractionManagerScript::DropHeldObject)
        .Operation("DropMuerto", &InteractionManagerScript::DropMuerto)
        .Operation("LanzandoPiedra", &InteractionManagerScript::LanzandoPiedra)
        .Operation("attemptActivation", &InteractionManagerScript::attemptActivation)
        .Operation("holdObjectFromGameLoad", &InteractionManagerScript::holdObjectFromGameLoad)
        .Operation("UnDockPlayer", &InteractionManagerScript::UnDockPlayer)
        .Operation("unDockMuerto", &InteractionManagerScript::unDockMuerto)
        .Operation("restoreCurrentDockFromSavedGame",
                   &InteractionManagerScript::restoreCurrentDockFromSavedGame);
}

}  // namespace orvane
