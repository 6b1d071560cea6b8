#pragma once
// The animation back end in the frame loop: in the animation stage (after Update and
// the routines, with navigation; see Component.h) it advances every enabled
// Animation and then every enabled Animator, in the order they were enabled, by the
// frame's scaled time. It also reads the module's content files: an asset path
// under "anim/" names content/anim/<path>.json, a clip, controller or rig by its
// "type". The program gets it through Runner; tests add it to their own engine:
//     engine->AddSystem(std::make_unique<platform::AnimationSystem>());
// Animators and Animations enabled before it came take part too.

#include "platform/core/Engine.h"

#include <vector>

namespace platform {

class Animation;
class Animator;

class AnimationSystem : public EngineSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    // The system of the running engine, or nullptr when none is installed.
    static AnimationSystem* Current();

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Animation* animation);
    void Remove(Animation* animation);

    void AnimateAndNavigate(float dt) override;

private:
    // Removal during an update leaves a hole, closed once the update is over.
    template <class T>
    struct Players {
        std::vector<T*> items;
        bool holes = false;
        void Add(T* p) { items.push_back(p); }
        void Remove(T* p);
        void Close();
    };
    Players<Animation> animations_;
    Players<Animator> animators_;
};

}  // namespace platform
