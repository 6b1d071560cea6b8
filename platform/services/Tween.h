#pragma once
// Tweens: an object moved along a route over a duration, with an easing curve and a
// completion call. Time is scaled game time, so a paused game (time scale 0) holds
// every tween where it is. An object follows one route at a time: starting a new
// move replaces the one it is on (whose completion call then never comes). Pausing
// and resuming act on all of an object's tweens. A tween stands still while its
// object is inactive and dies with it.
//
// The route is a smooth curve through the nodes (Catmull-Rom), travelled at an even
// speed before easing is applied, so the easing shapes the ride as a whole.

#include "platform/math/Math.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

// Easing curves by their usual names; data files write them as "easeInOutSine" etc.
enum class EaseType {
    linear,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    spring,
};

// Progress 0..1 of a curve at time fraction t (0..1); 0 -> 0 and 1 -> 1 for every curve.
float Ease(EaseType type, float t);

class Tween {
public:
    // Moves `object` from where it is through the nodes of the TweenPath named
    // `pathName` (TweenPath::Find) in `seconds`; `onComplete` runs once it arrives.
    // False, with a warning, when there is no such path or it has no nodes.
    static bool MoveAlongPath(GameObject* object, std::string_view pathName, float seconds, EaseType ease,
                              std::function<void()> onComplete = {});
    // The same through world-space nodes given directly.
    static bool MoveAlongNodes(GameObject* object, std::vector<Vec3> nodes, float seconds, EaseType ease,
                               std::function<void()> onComplete = {});

    static void Pause(GameObject* object);
    static void Resume(GameObject* object);
    // Ends the object's tweens without their completion calls.
    static void Stop(GameObject* object);
    // The object is on a route (paused or not).
    static bool IsMoving(const GameObject* object);
    static bool IsPaused(const GameObject* object);
};

}  // namespace platform
