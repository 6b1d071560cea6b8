/*
 * Advances the enabled Animations and Animators once a frame and loads the content files they
 * play. Initialising one constant registers both the loader for assets under "anim/" and the
 * factory that adds the system to an engine. Animators enter and leave the lists through Current()
 * as they are enabled and disabled; the lists only borrow the pointers. Removal blanks an entry
 * and the lists are compacted after both loops, so indices hold while the players run game code.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Rig.h"
#include "platform/anim/detail/ContentFile.h"
#include "platform/core/Asset.h"
#include "platform/core/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemRegistry.h"

#include <algorithm>
#include <filesystem>

namespace platform {

namespace {

AnimationSystem* current = nullptr;

// content/anim/<path>.json, made into the asset its "type" names.
std::unique_ptr<Asset> ReadAnimationAsset(const std::string& path) {
    const std::string file = Content::Path(path + ".json");
    if (!std::filesystem::exists(file)) throw DataError(file + ": no animation asset named '" + path + "'");
    const anim_detail::ContentFile f(file);
    const Json* type = f.root().is_object() ? anim_detail::ContentFile::Find(f.root(), "type") : nullptr;
    // A root that is not an object ends here too, as no type is looked up in it.
    if (!type)
        f.Fail(f.root(),
               "expected an animation file {\"type\": \"AnimationClip\", \"AnimatorController\" or \"Rig\", "
               "...}");
    const std::string what = "\"AnimationClip\", \"AnimatorController\" or \"Rig\"";
    const std::string name = f.String(*type, what);
    std::unique_ptr<Asset> made;
    if (name == "AnimationClip")
        made = AnimationClip::Read(f);
    else if (name == "AnimatorController")
        made = AnimatorController::Read(f);
    else if (name == "Rig")
        made = Rig::Read(f);
    else
        f.Expected(*type, what);
    // The path carries no ".json", so the last part is the whole name: "moves/Walk" gives "Walk".
    made->SetName(std::filesystem::path(path).filename().string());
    return made;
}

// Nothing reads the value; initialising it is what does the registering.
[[maybe_unused]] const bool registered = [] {
    AssetDatabase::RegisterProvider("anim/", ReadAnimationAsset);
    return SystemRegistry::Register(
        SystemStage::Animation, "animation",
        [](Engine& engine, const RunOptions&) { engine.AddSystem(std::make_unique<AnimationSystem>()); });
}();

}  // namespace

// Blanks the entry rather than erasing it, which would shift the players behind it under a running
// loop and make it skip one. An unknown pointer is ignored.
template <class T>
void AnimationSystem::Players<T>::Remove(T* p) {
    auto it = std::find(items.begin(), items.end(), p);
    if (it == items.end()) return;
    *it = nullptr;
    holes = true;
}

template <class T>
void AnimationSystem::Players<T>::Close() {
    if (!holes) return;
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    holes = false;
}

// The newest system becomes the current one. Players enabled earlier found no system to join, so
// they are collected from the scenes here.
AnimationSystem::AnimationSystem() {
    current = this;
    if (Engine* engine = Engine::Current())
        for (const auto& scene : engine->scenes())
            for (const auto& go : scene->objects())
                for (const auto& c : go->components()) {
                    auto* b = dynamic_cast<Behaviour*>(c.get());
                    if (!b || !b->isActiveAndEnabled()) continue;
                    if (auto* animator = dynamic_cast<Animator*>(b)) Add(animator);
                    if (auto* animation = dynamic_cast<Animation*>(b)) Add(animation);
                }
}

AnimationSystem::~AnimationSystem() {
    // A newer system may have taken over already and must stay current.
    if (current == this) current = nullptr;
}

AnimationSystem* AnimationSystem::Current() {
    return current;
}

void AnimationSystem::Add(Animator* animator) {
    animators_.Add(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    animators_.Remove(animator);
}

void AnimationSystem::Add(Animation* animation) {
    animations_.Add(animation);
}

void AnimationSystem::Remove(Animation* animation) {
    animations_.Remove(animation);
}

void AnimationSystem::AnimateAndNavigate(float dt) {
    // By index and up to the count at the start: one enabled during the update starts next frame.
    for (size_t i = 0, n = animations_.items.size(); i < n; ++i)
        if (Animation* a = animations_.items[i]) a->Advance(dt);
    // The count is taken after the Animations ran, so an Animator enabled by one of them still
    // advances this frame.
    for (size_t i = 0, n = animators_.items.size(); i < n; ++i)
        if (Animator* a = animators_.items[i]) a->Advance(dt);
    // Closed after both loops, as an Animator's update can disable Animations too.
    animations_.Close();
    animators_.Close();
}

}  // namespace platform
