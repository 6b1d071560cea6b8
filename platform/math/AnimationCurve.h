#pragma once
// A curve of keyframes evaluated with cubic Hermite segments, as animation curves
// conventionally are. Keys made from (time, value) only get flat tangents, so each
// segment eases in and out. Outside the keys the curve holds its end values.

#include <vector>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    float Evaluate(float time) const;
    // Keeps the keys sorted by time.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
