/*
 * Answers the bot's questions about a level from lists of components gathered in one pass over the
 * scene. Scan has to run first, because the queries read the lists it fills; another Scan empties
 * them and starts over. Queries about a path take its corner points and test each leg against door
 * boxes on the floor plane, so height plays no part. Whether a door is shut, an item active or a
 * hiding place occupied is read at the moment of the query, not remembered from the scan.
 */
#include "bot/BotWorld.h"

#include "game_flow/GestorCasa.h"
#include "interaction/Escondite.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/Puerta.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "puzzles/CogePassword.h"
#include "puzzles/GestorPanel.h"
#include "puzzles/Puzzle.h"

#include <algorithm>
#include <limits>

using platform::Vec3;

// Finds the stretch of the walk, as fractions from 0 at a to 1 at b, that lies inside the box on
// both axes at once. Walking from x 0 to x 10 at z 0 past a box spanning x 4 to 6 and z -1 to 1,
// with margin 0.2, the x slab gives 0.38 to 0.62 and z excludes nothing, so the walk crosses.
bool SegmentCrossesBox(Vec3 a, Vec3 b, const platform::Bounds& box, float margin) {
    // Slabs on x and z of the box grown by the margin.
    const float lo[2] = {box.min().x - margin, box.min().z - margin};
    const float hi[2] = {box.max().x + margin, box.max().z + margin};
    const float from[2] = {a.x, a.z};
    const float step[2] = {b.x - a.x, b.z - a.z};
    // Starting from 0 and 1 limits the test to the segment; a box beyond either end does not
    // count.
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        // A walk that hardly moves on this axis would divide by almost zero. It is either within
        // the slab all along or outside it all along, so the start point decides.
        if (std::abs(step[axis]) < 1e-6f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - from[axis]) / step[axis];
        float t1 = (hi[axis] - from[axis]) / step[axis];
        // Walking toward lower coordinates meets the high side first, so the two fractions are put
        // in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // The walk leaves one slab before it enters the other, so it passes the box by. Equal
        // values, a mere touch of a corner, still count as crossing.
        if (enter > leave) return false;
    }
    return true;
}

Vec3 AimPoint(const platform::GameObject& target) {
    if (const auto* collider = target.GetComponent<platform::Collider>()) return collider->bounds().center;
    return target.transform()->position();
}

Vec3 HidingSpot(const orvane::InteractableDockScript& dock) {
    if (const auto* hide = dock.GetComponent<orvane::Escondite>(); hide && hide->cubePosVisto)
        return hide->cubePosVisto->position();
    return AimPoint(*dock.gameObject());
}

// For a room door its msgDoor takes precedence over an activatable on the object itself. The
// result is null when the object has neither, so callers test it.
orvane::OrvInteraccionActivar* LockOf(const platform::GameObject& target) {
    if (const auto* door = target.GetComponent<Puerta>(); door && door->msgDoor) return door->msgDoor.get();
    return target.GetComponent<orvane::OrvInteraccionActivar>();
}

bool CodeDoorShut(const CogePassword& keypad) {
    // The right code sets the door swinging; until then it rests in its shut state.
    const platform::Animator* door = keypad.doorRed.get();
    // Both conditions are needed: during a transition the current state can still be the shut one
    // although the door has begun to move. A keypad without a door counts as not shut.
    return door && door->GetCurrentStateInfo().IsName("Shut") && !door->IsInTransition();
}

// Objects are visited in scene order and the lists keep that order, which decides between equal
// candidates in the queries. Panels, keypads and boards without a door are left out, as is a
// hiding place without a dock to use it by.
void BotWorld::Scan(const platform::Scene& scene, platform::GameObject* goal) {
    exit_ = goal;
    doors_.clear();
    items_.clear();
    hidingPlaces_.clear();
    panels_.clear();
    keypads_.clear();
    boards_.clear();
    activatables_.clear();
    panelFloors_.clear();
    for (const auto& object : scene.objects()) {
        if (const auto* level = object->GetComponent<GestorCasa>(); level && level->doorGoal && !goal)
            exit_ = level->doorGoal;
        if (auto* door = object->GetComponent<Puerta>()) doors_.emplace_back(door);
        if (auto* item = object->GetComponent<orvane::InteractableInventoryItemScript>())
            items_.emplace_back(item);
        if (object->GetComponent<orvane::Escondite>())
            if (auto* dock = object->GetComponent<orvane::InteractableDockScript>())
                hidingPlaces_.emplace_back(dock);
        if (auto* panel = object->GetComponent<GestorPanel>(); panel && panel->mDoorSecure)
            panels_.emplace_back(panel);
        if (auto* keypad = object->GetComponent<CogePassword>(); keypad && keypad->doorRed)
            keypads_.emplace_back(keypad);
        if (auto* board = object->GetComponent<Puzzle>(); board && board->doorFinal)
            boards_.emplace_back(board);
        if (auto* activatable = object->GetComponent<orvane::OrvInteraccionActivar>())
            activatables_.emplace_back(activatable);
        if (object->CompareTag("Security"))
            if (auto* floor = object->GetComponent<platform::Collider>()) panelFloors_.emplace_back(floor);
    }
}

// Walks the path once for each shut door and keeps the door met after the shortest walk. With
// corners at (0,0), (5,0) and (5,5), a door centred on (5,3) scores 5 + 3 = 8 and one on (2,0)
// scores 2, so the second is returned. Fewer than two corners give nullptr.
Puerta* BotWorld::ClosedDoorAcross(const std::vector<Vec3>& corners) const {
    // Most of the player's half width, so a door the body would brush counts too.
    constexpr float kBodyMargin = 0.2f;
    Puerta* first = nullptr;
    float firstAlong = std::numeric_limits<float>::infinity();
    for (const auto& ref : doors_) {
        Puerta* door = ref.get();
        if (!door || !door->isClosed || !door->MiBox || !door->gameObject()->activeInHierarchy()) continue;
        const platform::Bounds box = door->MiBox->bounds();
        float along = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) {
            if (SegmentCrossesBox(corners[i - 1], corners[i], box, kBodyMargin)) {
                // Here `along` holds the length of the legs already walked; the distance to the
                // box centre stands for the part of this leg up to the door.
                along += platform::Vec::Distance(corners[i - 1], box.center);
                if (along < firstAlong) {
                    firstAlong = along;
                    first = door;
                }
                // Later legs that cross the same door again would only be farther along.
                break;
            }
            along += platform::Vec::Distance(corners[i - 1], corners[i]);
        }
    }
    return first;
}

// Rules out the cases where nothing has to be fetched, first a lock that asks for no item, then a
// sufficient stock, then a matching object in the hand, before it looks through the level.
orvane::InteractableInventoryItemScript* BotWorld::ItemNeededFor(const platform::GameObject& target) const {
    const orvane::OrvInteraccionActivar* lock = LockOf(target);
    if (!lock || !lock->RequireInventoryItem()) return nullptr;
    const auto wanted = lock->RequiredItemType();
    const auto* interaction = orvane::InteractionManagerScript::Instance();
    if (const auto* inventory = interaction ? interaction->inventoryManager.get() : nullptr;
        inventory && inventory->inventoryQuantity(wanted) >= lock->RequiredInventoryQuantity())
        return nullptr;
    // An object in the hand is matched by type alone; the required quantity is not compared here.
    if (const auto* held = interaction ? interaction->getHeldObject() : nullptr)
        if (const auto* item = held->GetComponent<orvane::InteractableInventoryItemScript>();
            item && item->InventoryItemType() == wanted)
            return nullptr;
    for (const auto& ref : items_) {
        auto* item = ref.get();
        // Items that are inactive or may not be picked up are passed over, so the bot is not sent
        // after something it cannot take.
        if (item && item->InventoryItemType() == wanted && item->gameObject()->activeInHierarchy() &&
            item->pickupPermitted)
            return item;
    }
    return nullptr;
}

// Scores each free hiding place by the walk to it and returns the lowest score. A place 10 away by
// foot but nearer to the threat than to the player scores 1010, so one 40 away on the other side
// wins; with no other place, the 1010 is still chosen.
orvane::InteractableDockScript* BotWorld::NearestHidingPlace(Vec3 from, Vec3 threat) const {
    orvane::InteractableDockScript* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    // One toward the entity counts only when there is nothing else.
    constexpr float kTowardTheEntity = 1000.0f;
    platform::NavMeshPath path;
    for (const auto& ref : hidingPlaces_) {
        auto* dock = ref.get();
        // Occupied places are skipped along with missing and inactive ones.
        if (!dock || !dock->gameObject()->activeInHierarchy() || dock->isOccupied()) continue;
        const Vec3 spot = HidingSpot(*dock);
        if (!platform::NavMesh::CalculatePath(from, spot, platform::NavMesh::kAllAreas, path) ||
            path.corners.empty())
            continue;
        // A path that stops short counts the rest as a walk still to make.
        float length = platform::Vec::Distance(path.corners.back(), spot);
        if (platform::Vec::Distance(spot, threat) < platform::Vec::Distance(spot, from))
            length += kTowardTheEntity;
        for (size_t i = 1; i < path.corners.size(); ++i)
            length += platform::Vec::Distance(path.corners[i - 1], path.corners[i]);
        if (length < best) {
            best = length;
            nearest = dock;
        }
    }
    return nearest;
}

namespace {

// The collider that stops the body at an animated door: its own or a part's.
const platform::Collider* DoorLeaf(const platform::GameObject& door) {
    if (const auto* leaf = door.GetComponent<platform::Collider>()) return leaf;
    // When the door itself has no collider, the first child that has one stands for the whole
    // door.
    for (const platform::Transform* part : door.transform()->children())
        if (const auto* leaf = part->gameObject()->GetComponent<platform::Collider>()) return leaf;
    return nullptr;
}

bool PathCrosses(const std::vector<Vec3>& corners, const platform::Collider& leaf) {
    // The same margin as in ClosedDoorAcross, so the different kinds of door are judged alike.
    constexpr float kBodyMargin = 0.2f;
    for (size_t i = 1; i < corners.size(); ++i)
        if (SegmentCrossesBox(corners[i - 1], corners[i], leaf.bounds(), kBodyMargin)) return true;
    return false;
}

// How far the box reaches from `origin` along the unit floor direction `along`.
float ReachAlong(const platform::Bounds& box, Vec3 origin, Vec3 along) {
    const Vec3 extents = box.extents;
    // The distance to the centre along the direction plus the half size projected onto it. A
    // centre 2 away with a half width of 1.5 along x reaches 3.5 in the x direction.
    return platform::Vec::Dot(box.center - origin, along) + std::abs(along.x) * extents.x +
           std::abs(along.z) * extents.z;
}

}  // namespace

GestorPanel* BotWorld::ShutSecurityDoorAcross(const std::vector<Vec3>& corners) const {
    for (const auto& ref : panels_) {
        GestorPanel* panel = ref.get();
        if (!panel || panel->doorSecureOpen || !panel->mDoorSecure) continue;
        const platform::Collider* leaf = DoorLeaf(*panel->mDoorSecure->gameObject());
        if (leaf && PathCrosses(corners, *leaf)) return panel;
    }
    return nullptr;
}

Puzzle* BotWorld::BoardLocking(const platform::GameObject& target) const {
    const orvane::OrvInteraccionActivar* lock = LockOf(target);
    // A lock that asks for no inventory item is taken as already open, so no board is reported for
    // it.
    if (!lock || !lock->RequireInventoryItem()) return nullptr;
    for (const auto& ref : boards_)
        if (Puzzle* board = ref.get(); board && board->doorFinal.get() == lock) return board;
    return nullptr;
}

CogePassword* BotWorld::ShutCodeDoorAcross(const std::vector<Vec3>& corners) const {
    for (const auto& ref : keypads_) {
        CogePassword* keypad = ref.get();
        // A door already swinging fails this test, so the bot does not go back to a keypad whose
        // code has worked.
        if (!keypad || !keypad->doorRed || !CodeDoorShut(*keypad)) continue;
        const platform::Collider* leaf = DoorLeaf(*keypad->doorRed->gameObject());
        if (leaf && PathCrosses(corners, *leaf)) return keypad;
    }
    return nullptr;
}

platform::GameObject* BotWorld::UsedFor(std::string_view operation,
                                        const platform::Component& receiver) const {
    for (const auto& ref : activatables_) {
        const auto* activatable = ref.get();
        if (!activatable || !activatable->gameObject()->activeInHierarchy()) continue;
        // A call matches when it names the operation and aims at this very component or at the
        // object carrying it; another component of the same type does not match.
        for (const platform::EventCall& call : activatable->ActivationEvent.calls)
            if (call.operation == operation &&
                (call.target.get() == &receiver || call.target.get() == receiver.gameObject()))
                return activatable->gameObject();
    }
    return nullptr;
}

Vec3 BotWorld::PanelSpot(const GestorPanel& panel, Vec3 from) const {
    // The panel must have its door set, as it is followed without a test; panels returned by
    // ShutSecurityDoorAcross do.
    const platform::Transform* door = panel.mDoorSecure->transform();
    const Vec3 middle = door->position();
    // Dropping the height keeps the direction level, so the spot ends up at the height of the
    // door's position.
    Vec3 normal = platform::Vec::Normalized(Vec3{door->forward().x, 0.0f, door->forward().z});
    // Turns the direction toward the side `from` is on. For a door at the origin facing +z and a
    // start at z -3, the dot product is -3, so the direction becomes -z.
    if (platform::Vec::Dot(from - middle, normal) < 0.0f) normal = normal * -1.0f;
    // Half a metre in from the far edge of the panel on this side.
    float depth = 0.75f;
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& ref : panelFloors_) {
        const platform::Collider* floor = ref.get();
        if (!floor) continue;
        const platform::Bounds box = floor->bounds();
        // Clamping the door's position into the box gives the closest point of the box, so the
        // distance is 0 when the door stands within it. The closest floor is taken as this door's
        // panel.
        const float distance = platform::Vec::Distance(glm::clamp(middle, box.min(), box.max()), middle);
        if (distance < nearest) {
            nearest = distance;
            // A floor reaching 1.5 past the door gives a depth of 1.0; one reaching 0.8 would give
            // 0.3 and is raised to 0.5, which keeps the spot clear of the door.
            depth = std::max(0.5f, ReachAlong(box, middle, normal) - 0.5f);
        }
    }
    return middle + normal * depth;
}
