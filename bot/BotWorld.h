#pragma once
// What the bot knows of the level it plays, read from the level's own components the
// way a player reads the screen: the exit door, the room doors, what a lock needs and
// where that lies, and the places to hide in. Read once when play starts and again
// when a plan fails; the queries are cheap enough for the moments the bot replans.

#include "interaction/InventoryManagerScript.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <string_view>
#include <vector>

class CogePassword;
class GestorPanel;
class Puzzle;
class Puerta;

namespace platform {
class Collider;
class Component;
class GameObject;
class Scene;
}  // namespace platform

namespace orvane {
class InteractableDockScript;
class InteractableInventoryItemScript;
class OrvInteraccionActivar;
}  // namespace orvane

// Whether the walk from a to b passes within `margin` of the box, on the floor plane.
bool SegmentCrossesBox(platform::Vec3 a, platform::Vec3 b, const platform::Bounds& box, float margin);

// The point the view aims at to use an object: the middle of its collider, else its
// position.
platform::Vec3 AimPoint(const platform::GameObject& target);

// Where the bot stands to get into a hiding place: the spot in front of it.
platform::Vec3 HidingSpot(const orvane::InteractableDockScript& dock);

// The activatable that decides whether an object can be used: a room door's own, else
// the object's.
orvane::OrvInteraccionActivar* LockOf(const platform::GameObject& target);

// Whether the door a keypad's code opens still rests shut.
bool CodeDoorShut(const CogePassword& keypad);

class BotWorld {
public:
    // `goal` stands in for the level's exit door when given.
    void Scan(const platform::Scene& scene, platform::GameObject* goal = nullptr);

    platform::GameObject* exit() const { return exit_.get(); }
    // The first door, in walking order, that stands shut across the path.
    Puerta* ClosedDoorAcross(const std::vector<platform::Vec3>& corners) const;
    // What `target` still needs before it opens: an item of the type its lock asks for,
    // lying in the level; nullptr when it needs nothing, the inventory already holds
    // it, or the level has none.
    orvane::InteractableInventoryItemScript* ItemNeededFor(const platform::GameObject& target) const;
    // The hiding place nearest to walk to from `from`, leaving out those nearer to the
    // entity at `threat` than to the player while there are others; nullptr when the
    // level has none the navigation mesh reaches.
    orvane::InteractableDockScript* NearestHidingPlace(platform::Vec3 from, platform::Vec3 threat) const;

    // The first security door, in walking order, that stands down across the path.
    GestorPanel* ShutSecurityDoorAcross(const std::vector<platform::Vec3>& corners) const;
    // The tile board whose solving unlocks `target`, while it is still locked.
    Puzzle* BoardLocking(const platform::GameObject& target) const;
    // The first door a keypad code opens, in walking order, that stands shut across
    // the path; its keypad.
    CogePassword* ShutCodeDoorAcross(const std::vector<platform::Vec3>& corners) const;
    // What, once used, calls `operation` on `receiver` (a component): the suit for a
    // security door's panel ("PickSuite"), a keypad's code card ("CogeCode") or its
    // terminal ("SacaTeclado"); nullptr when nothing left in the level does.
    platform::GameObject* UsedFor(std::string_view operation, const platform::Component& receiver) const;
    // Where to stand on the pressure panel of `panel`'s door, on the side of `from`.
    platform::Vec3 PanelSpot(const GestorPanel& panel, platform::Vec3 from) const;

private:
    platform::Ref<platform::GameObject> exit_;
    std::vector<platform::Ref<Puerta>> doors_;
    std::vector<platform::Ref<orvane::InteractableInventoryItemScript>> items_;
    std::vector<platform::Ref<orvane::InteractableDockScript>> hidingPlaces_;
    std::vector<platform::Ref<GestorPanel>> panels_;
    std::vector<platform::Ref<CogePassword>> keypads_;
    std::vector<platform::Ref<Puzzle>> boards_;
    std::vector<platform::Ref<orvane::OrvInteraccionActivar>> activatables_;
    std::vector<platform::Ref<platform::Collider>> panelFloors_;
};
