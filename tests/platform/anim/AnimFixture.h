#pragma once
// An engine with the animation system, content in a temporary folder, and helpers
// that write animation files and make animated objects. Frames are 1/8 s, so the
// times the tests expect are exact in binary.

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>

namespace velmoor_test {

class AnimTest : public EngineTest {
protected:
    static constexpr double kFrame = 0.125;

    AnimTest() {
        UseTempContent();
        engine->AddSystem(std::make_unique<platform::AnimationSystem>());
    }

    // Writes content/anim/<name>.json.
    void File(const std::string& name, const std::string& json) const {
        content->Write("anim/" + name + ".json", json);
    }
    // A clip that holds the child "Box" at (x, 0, 0) for `length` seconds.
    void HoldClip(const std::string& name, float x, float length = 1.0f, bool loop = true) const {
        File(name, R"({"type": "AnimationClip", "length": )" + std::to_string(length) + R"(, "loop": )" +
                       (loop ? "true" : "false") + R"(, "interpolation": "step",
                       "tracks": {"Box": {"position": [[0, [)" +
                       std::to_string(x) + ", 0, 0]]]}}}");
    }
    // An object "Rig" with a child "Box" at (9, 9, 9) and an Animator running the
    // controller anim/<controller>.
    platform::Animator* Animated(const std::string& controller) {
        platform::GameObject* go = platform::GameObject::Create("Rig");
        platform::GameObject::Create("Box", go->transform())->transform()->SetLocalPosition({9, 9, 9});
        auto* animator = go->AddComponent<platform::Animator>();
        animator->controller =
            static_cast<platform::AnimatorController*>(platform::AssetDatabase::Load("anim/" + controller));
        return animator;
    }
    static platform::Vec3 BoxOf(const platform::Animator& a) {
        return a.transform()->Find("Box")->localPosition();
    }
    void Step(int frames = 1) { Frames(frames, kFrame); }
};

}  // namespace velmoor_test
