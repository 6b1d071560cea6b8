/*
 * Adds to a pickup what an inventory item needs: a pause before it can be taken again, a single
 * consumption, and a guard against losing it. drop() measures the level, notes where the item was
 * let go and starts the watch; FixedUpdate then checks the item at each physics step and puts it
 * back if it has left that box. The watch ends when the item is picked up or its body turns
 * kinematic, and the next drop starts it afresh. Consumption goes through the InventoryConsumer
 * that Start looks up on the same object.
 */
#include "interaction/InteractableInventoryItemScript.h"

#include "interaction/InventoryConsumer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Localization.h"

using platform::Debug;

namespace orvane {

void InteractableInventoryItemScript::Awake() {
    InteractablePickupScript::Awake();
    // Set after the base class's Awake, so that INVENTORY is the kind that remains.
    interactionType = eInteractionType::INVENTORY;
    pickupPermitted = true;
    if (!GetComponent<platform::Rigidbody>())
        Debug::LogError("QelInteractableInventoryItemScript:: Object '" + objectName() +
                        "' has no Rigidbody attached. Inventory items must have a Rigidbody!");
}

void InteractableInventoryItemScript::Start() {
    InteractablePickupScript::Start();
    // Other items need no consumer, so its absence is reported only for those marked consumable.
    if (!canBeConsumed) return;
    myConsumer = GetComponent<InventoryConsumer>();
    if (!myConsumer)
        Debug::LogError(
            "QelInteractableInventoryItemScript:: Object '" + objectName() +
            "' has no QelInventoryConsumer attached, but is marked as consumable! Consuming this item "
            "will cause errors.");
}

namespace {
// The extent of a level: its fixed solid colliders (floors, walls, furniture).
bool LevelExtent(const platform::Scene& scene, platform::Bounds& extent) {
    // Stays false when no collider qualifies; `extent` is then untouched and the caller must not
    // use it.
    bool any = false;
    for (const auto& go : scene.objects()) {
        if (!go->activeInHierarchy()) continue;
        for (const platform::Collider* c : go->GetComponents<platform::Collider>()) {
            // Anything that moves would stretch the box: triggers are not solid, and a collider
            // with a rigidbody may be a loose item, even the one just dropped.
            if (!c->enabled() || c->isTrigger || c->attachedRigidbody() ||
                c->shape() == platform::ColliderShape::Character)
                continue;
            const platform::Bounds b = c->bounds();
            // The first box replaces whatever the caller passed in; otherwise the old value, such
            // as the box of an earlier drop, would be merged into the result.
            if (!any) extent = b;
            extent.Encapsulate(b.min());
            extent.Encapsulate(b.max());
            any = true;
        }
    }
    return any;
}
}  // namespace

// A key or a fuse that flies out of the level (through a gap, or faster than a wall
// could stop it) or sinks below its floor would be lost for good, and with it
// whatever it opens: it comes back to where it was let go. Up is not watched, since
// what goes up comes down again.
void InteractableInventoryItemScript::drop() {
    InteractablePickupScript::drop();
    letGoAt = transform()->position();
    // Measured anew at each drop, so the box follows the objects active at that moment. Without a
    // scene or a fixed collider there is nothing to compare with, and the item is not watched.
    watching = gameObject()->scene() && LevelExtent(*gameObject()->scene(), level);
    // Widens the box on every side: a level from 0 to 10 along x with a margin of m accepts x from
    // -m to 10 + m, and the item may sink m below the lowest collider before it counts as lost.
    if (watching) level.extents += platform::Vec3(kLevelMargin);
    // A release point outside the box would be no place to return to: the item would be put back
    // there at every step.
    watching = watching && InTheLevel(letGoAt);
}

bool InteractableInventoryItemScript::InTheLevel(const platform::Vec3& p) const {
    const platform::Vec3 lo = level.min(), hi = level.max();
    return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z && p.y >= lo.y;
}

void InteractableInventoryItemScript::FixedUpdate() {
    if (!watching) return;
    platform::Rigidbody* rb = body();
    // From here on something else decides where the item is, and moving it back would pull it out
    // of the player's hand or off the spot where it was fixed.
    if (pickedUp || !rb || rb->isKinematic) {
        watching = false;
        return;
    }
    if (InTheLevel(transform()->position())) return;
    Debug::Log("QelInteractableInventoryItemScript:: '" + objectName() +
               "' left the level; it is back where it was let go.");
    transform()->SetPosition(letGoAt);
    // Without this the item would keep the speed that carried it out and could leave again the
    // same way. The watch stays on, so a second escape is handled too.
    rb->SetVelocity(platform::Vectors::zero);
    rb->SetAngularVelocity(platform::Vectors::zero);
}

std::string InteractableInventoryItemScript::ItemName() const {
    return platform::Localization::Translate(itemName);
}

std::string InteractableInventoryItemScript::ItemDescription() const {
    return platform::Localization::Translate(itemDescription);
}

void InteractableInventoryItemScript::restarPickup() {
    // Refused from this moment until CambiaPickup runs, kPickupPause later. The call goes by name,
    // so the string has to match the operation registered below.
    pickupPermitted = false;
    // A delayed call, not a routine: storing the item deactivates it, which would
    // stop a routine and leave the item untakeable for good.
    Invoke("CambiaPickup", kPickupPause);
}

void InteractableInventoryItemScript::consumeInventoryItem() {
    // A repeated call ends here without a message, so one item is consumed at most once.
    if (!canBeConsumed || hasBeenConsumed) return;
    if (!myConsumer) {
        Debug::LogError("QelInteractableInventoryItemScript:: Object '" + objectName() +
                        "' was consumed without a QelInventoryConsumer; nothing happens.");
        return;
    }
    // Set before the consumer runs, so a call that comes back here from its effects finds the item
    // already spent. The missing-consumer case above returns earlier and leaves the item unspent.
    hasBeenConsumed = true;
    myConsumer->consumeItem();
}

VELMOOR_COMPONENT(InteractableInventoryItemScript, InteractablePickupScript) {
    type.Field("inventoryItemType", &InteractableInventoryItemScript::inventoryItemType)
        .Field("inventoryQuantity", &InteractableInventoryItemScript::inventoryQuantity)
        .Field("directoInventario", &InteractableInventoryItemScript::directoInventario)
        .Field("pickupPermitted", &InteractableInventoryItemScript::pickupPermitted)
        .Field("canBeHeld", &InteractableInventoryItemScript::canBeHeld)
        .Field("canBeDropped", &InteractableInventoryItemScript::canBeDropped)
        .Field("canBeConsumed", &InteractableInventoryItemScript::canBeConsumed)
        .Field("itemName", &InteractableInventoryItemScript::itemName)
        .Field("itemImage", &InteractableInventoryItemScript::itemImage)
        .Field("itemDescription", &InteractableInventoryItemScript::itemDescription)
        .Field("stackable", &InteractableInventoryItemScript::stackable)
        .Field("myConsumer", &InteractableInventoryItemScript::myConsumer)
        .Field("hasBeenConsumed", &InteractableInventoryItemScript::hasBeenConsumed)
        .Operation("CambiaPickup", &InteractableInventoryItemScript::CambiaPickup)
        .Operation("restarPickup", &InteractableInventoryItemScript::restarPickup)
        .Operation("consumeInventoryItem", &InteractableInventoryItemScript::consumeInventoryItem);
}

}  // namespace orvane
