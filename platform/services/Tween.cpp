/*
 * Moves objects along smooth curves over time, shaped by easing functions. MoveAlongPath looks up
 * a named path and hands its world nodes to MoveAlongNodes, which builds a Route from the object's
 * present position and gives it to a TweenRunner component on the object. On each Update the
 * runner turns elapsed time into a fraction, Ease bends the fraction, and Route turns it into a
 * position. The runner holds a single move and a pause flag, which the remaining Tween calls read
 * or change; without a runner they do nothing or answer false.
 */
#include "platform/services/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/TweenPath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

constexpr float kPi = Mathf::PI;

// Four parabolas with the same steepness, the later ones shifted so that they touch 1 where they
// meet. At t = 1 the last gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out of a power curve.
float PowIn(float t, float p) {
    return std::pow(t, p);
}
float PowOut(float t, float p) {
    return 1.0f - std::pow(1.0f - t, p);
}
float PowInOut(float t, float p) {
    // The two halves meet at 0.5: for p = 2, 2 * 0.25 on the left and 1 - 1 / 2 on the right.
    return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

// A route: the curve through the points, with a table of arc lengths so it can be
// travelled at an even speed.
class Route {
public:
    // Needs at least one point. Each segment is sampled 16 times and the straight distances
    // between samples are added up, so two points give 17 entries in lengths_ and params_.
    explicit Route(std::vector<Vec3> points) : p_(std::move(points)) {
        constexpr int kSamplesPerSegment = 16;
        lengths_.push_back(0.0f);
        Vec3 prev = p_.front();
        for (size_t seg = 0; seg + 1 < p_.size(); ++seg)
            for (int i = 1; i <= kSamplesPerSegment; ++i) {
                const float u = static_cast<float>(seg) + static_cast<float>(i) / kSamplesPerSegment;
                const Vec3 q = At(u);
                lengths_.push_back(lengths_.back() + Vec::Distance(prev, q));
                params_.push_back(u);
                prev = q;
            }
        // Adds the start's parameter so that params_[i] belongs to lengths_[i], whose first entry
        // was pushed before the loop.
        params_.insert(params_.begin(), 0.0f);
    }

    // The point at `progress` of the route's length; beyond 0..1 (overshooting
    // curves) it carries on straight past the ends.
    Vec3 Point(float progress) const {
        // At needs two points, so a route that goes nowhere must return here.
        if (p_.size() == 1) return p_.front();
        const float total = lengths_.back();
        if (progress <= 0.0f || total <= 0.0f) return Extend(p_.front(), At(params_[1]), progress * total);
        if (progress >= 1.0f)
            return Extend(p_.back(), At(params_[params_.size() - 2]), (1.0f - progress) * total);
        const float d = progress * total;
        // Finds the first sample beyond d. With lengths 0, 1, 3 and d = 2 that is index 2, so lo
        // is 1 and f = (2 - 1) / 2 = 0.5. d is above 0 here, so hi is at least 1; the min covers d
        // rounding up to the total.
        const size_t i =
            static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin());
        const size_t hi = std::min(i, lengths_.size() - 1), lo = hi - 1;
        const float span = lengths_[hi] - lengths_[lo];
        const float f = span > 0.0f ? (d - lengths_[lo]) / span : 0.0f;
        return At(params_[lo] + (params_[hi] - params_[lo]) * f);
    }

    const Vec3& end() const { return p_.back(); }

private:
    // Catmull-Rom at parameter u (segment index + fraction), ends mirrored.
    Vec3 At(float u) const {
        const int last = static_cast<int>(p_.size()) - 1;
        // At the very end u equals last; the clamp keeps the final segment and t becomes 1, which
        // gives the last point.
        const int seg = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
        const float t = u - static_cast<float>(seg);
        // The mirrored points give the end segments the four neighbours the formula needs. With
        // only two points the squared and cubed terms cancel and the curve is a straight line at
        // even speed.
        auto P = [&](int i) {
            if (i < 0) return 2.0f * p_[0] - p_[1];
            if (i > last) return 2.0f * p_[last] - p_[last - 1];
            return p_[static_cast<size_t>(i)];
        };
        const Vec3 a = P(seg - 1), b = P(seg), c = P(seg + 1), d = P(seg + 2);
        const float t2 = t * t, t3 = t2 * t;
        return 0.5f * ((2.0f * b) + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (3.0f * b - a - 3.0f * c + d) * t3);
    }
    // Straight on from `end`, away from `inner`, by `distance` (negative: back).
    static Vec3 Extend(const Vec3& end, const Vec3& inner, float distance) {
        // Negative distances go outward: progress -0.1 on a length of 10 passes -1, and the point
        // lands 1 before the start.
        return end + Vec::Normalized(end - inner) * -distance;
    }

    std::vector<Vec3> p_;
    std::vector<float> lengths_;  // cumulative length at each sample
    std::vector<float> params_;   // curve parameter of each sample
};

struct Move {
    Route route;
    float seconds;
    EaseType ease;
    std::function<void()> onComplete;
    float elapsed = 0.0f;
};

// Runs the tweens of one object; added to it on the first tween.
class TweenRunner final : public Behaviour {
public:
    std::optional<Move> move;
    bool paused = false;

    void Update() override {
        if (!move || paused) return;
        move->elapsed += Time::deltaTime();
        // A duration of zero or less finishes on the first Update and avoids dividing by zero.
        const float f = move->seconds > 0.0f ? std::min(move->elapsed / move->seconds, 1.0f) : 1.0f;
        if (f < 1.0f) {
            transform()->SetPosition(move->route.Point(Ease(move->ease, f)));
            return;
        }
        transform()->SetPosition(move->route.end());
        // Cleared before the call, which may start the next move or end the object.
        std::function<void()> done = std::move(move->onComplete);
        // The reset destroys the Move, so onComplete had to be taken out first. Touch no member
        // after done, since the runner may be gone.
        move.reset();
        if (done) done();
    }
};

// Null for a null object too, so Pause, Stop and the queries accept one.
TweenRunner* RunnerOf(const GameObject* object) {
    return object ? object->GetComponent<TweenRunner>() : nullptr;
}

}  // namespace

// Every curve starts at 0 and ends at 1, up to rounding, but back, elastic and spring leave that
// range in between, which Route::Point handles by extending the ends.
float Ease(EaseType type, float t) {
    t = Mathf::Clamp01(t);
    switch (type) {
        case EaseType::linear:
            return t;
        case EaseType::easeInQuad:
            return PowIn(t, 2);
        case EaseType::easeOutQuad:
            return PowOut(t, 2);
        case EaseType::easeInOutQuad:
            return PowInOut(t, 2);
        case EaseType::easeInCubic:
            return PowIn(t, 3);
        case EaseType::easeOutCubic:
            return PowOut(t, 3);
        case EaseType::easeInOutCubic:
            return PowInOut(t, 3);
        case EaseType::easeInQuart:
            return PowIn(t, 4);
        case EaseType::easeOutQuart:
            return PowOut(t, 4);
        case EaseType::easeInOutQuart:
            return PowInOut(t, 4);
        case EaseType::easeInQuint:
            return PowIn(t, 5);
        case EaseType::easeOutQuint:
            return PowOut(t, 5);
        case EaseType::easeInOutQuint:
            return PowInOut(t, 5);
        case EaseType::easeInSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case EaseType::easeOutSine:
            return std::sin(t * kPi / 2.0f);
        case EaseType::easeInOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case EaseType::easeInExpo:
            // Without the guard the start would be 2^-10, about 0.001, instead of 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case EaseType::easeOutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case EaseType::easeInOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case EaseType::easeInCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case EaseType::easeOutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case EaseType::easeInOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case EaseType::easeInBack: {
            constexpr float c = 1.70158f;
            // Dips to about -0.1 near t = 0.42 before it rises.
            return (c + 1.0f) * t * t * t - c * t * t;
        }
        case EaseType::easeOutBack: {
            constexpr float c = 1.70158f;
            const float u = t - 1.0f;
            return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
        }
        case EaseType::easeInOutBack: {
            constexpr float c = 1.70158f * 1.525f;
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) /
                             2.0f;
        }
        case EaseType::easeInBounce:
            return 1.0f - BounceOut(1.0f - t);
        case EaseType::easeOutBounce:
            return BounceOut(t);
        case EaseType::easeInOutBounce:
            return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
        case EaseType::easeInElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
        case EaseType::easeOutElastic:
            // The swing is still about 0.0005 high at t = 1, so the ends are returned exactly.
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case EaseType::easeInOutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t;
            const float s = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
        }
        // At t = 2 / 7 the cosine is -1 and the result is about 1.51; the squared factor reaches 0
        // at t = 1.
        case EaseType::spring:
            // A damped swing that overshoots the end and settles on it.
            return 1.0f - std::pow(1.0f - t, 2.0f) * std::cos(3.5f * kPi * t);
    }
    return t;
}

bool Tween::MoveAlongPath(GameObject* object, std::string_view pathName, float seconds, EaseType ease,
                          std::function<void()> onComplete) {
    const TweenPath* path = TweenPath::Find(pathName);
    if (!path || path->nodes.empty()) {
        Debug::LogWarning("Tween:: no path named '" + std::string(pathName) + "'" +
                          (path ? " with nodes" : "") + " for '" +
                          (object ? object->name() : std::string("none")) +
                          "'; add a TweenPath with that pathName to the scene.");
        return false;
    }
    return MoveAlongNodes(object, path->WorldNodes(), seconds, ease, std::move(onComplete));
}

bool Tween::MoveAlongNodes(GameObject* object, std::vector<Vec3> nodes, float seconds, EaseType ease,
                           std::function<void()> onComplete) {
    if (!object || nodes.empty()) {
        Debug::LogWarning("Tween:: a move needs an object and at least one node.");
        return false;
    }
    // The route starts where the object is now. Nodes closer than 1e-5 to the last kept point are
    // skipped to avoid empty segments; if all are, the object stays put for the duration and
    // onComplete still runs.
    std::vector<Vec3> points{object->transform()->position()};
    for (const Vec3& n : nodes)
        if (Vec::Distance(n, points.back()) > 1e-5f) points.push_back(n);
    TweenRunner* runner = RunnerOf(object);
    if (!runner) runner = object->AddComponent<TweenRunner>();
    // A running move is replaced from where the object stands, and its onComplete is dropped
    // without being called. paused is not touched, so a paused object stays paused.
    runner->move.emplace(Move{Route(std::move(points)), seconds, ease, std::move(onComplete)});
    return true;
}

void Tween::Pause(GameObject* object) {
    if (TweenRunner* r = RunnerOf(object)) r->paused = true;
}

void Tween::Resume(GameObject* object) {
    if (TweenRunner* r = RunnerOf(object)) r->paused = false;
}

// Leaves the object where it is and drops onComplete uncalled.
void Tween::Stop(GameObject* object) {
    if (TweenRunner* r = RunnerOf(object)) r->move.reset();
}

// A paused move still counts as moving.
bool Tween::IsMoving(const GameObject* object) {
    const TweenRunner* r = RunnerOf(object);
    return r && r->move.has_value();
}

bool Tween::IsPaused(const GameObject* object) {
    const TweenRunner* r = RunnerOf(object);
    return r && r->paused;
}

// The names pair with 0 to 31 in the order of the switch in Ease.
VELMOOR_ENUM(EaseType, {"linear", 0}, {"easeInQuad", 1}, {"easeOutQuad", 2}, {"easeInOutQuad", 3},
             {"easeInCubic", 4}, {"easeOutCubic", 5}, {"easeInOutCubic", 6}, {"easeInQuart", 7},
             {"easeOutQuart", 8}, {"easeInOutQuart", 9}, {"easeInQuint", 10}, {"easeOutQuint", 11},
             {"easeInOutQuint", 12}, {"easeInSine", 13}, {"easeOutSine", 14}, {"easeInOutSine", 15},
             {"easeInExpo", 16}, {"easeOutExpo", 17}, {"easeInOutExpo", 18}, {"easeInCirc", 19},
             {"easeOutCirc", 20}, {"easeInOutCirc", 21}, {"easeInBack", 22}, {"easeOutBack", 23},
             {"easeInOutBack", 24}, {"easeInBounce", 25}, {"easeOutBounce", 26}, {"easeInOutBounce", 27},
             {"easeInElastic", 28}, {"easeOutElastic", 29}, {"easeInOutElastic", 30}, {"spring", 31});

}  // namespace platform
