#include "platform/render/RenderSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    // Render settings and shader globals are static state, so values left by an earlier engine are
    // wiped before this one draws.
    RenderSettings::Reset();
    Shader::ClearGlobals();
}

RenderSystem::~RenderSystem() {
    backend_.reset();
    Shader::ClearGlobals();
}

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_.reset();
    backend_ = std::move(backend);
}

void RenderSystem::SceneLoaded(Scene& scene) {
    if (&scene != &Engine::Get().activeScene()) return;
    RenderSettings::Reset();
    const Json& settings = scene.settings();
    if (!settings.is_object() || !settings.contains("render")) return;
    try {
        RenderSettings::Apply(settings["render"], SceneFile::ScenePath(scene.name()));
    } catch (const DataError& e) {
        LogDataError("RenderSettings", e, "the scene keeps the default look");
    }
}

// The vector holds unique_ptrs, so a returned pointer survives its growth: a nested camera can add
// slots while an outer effect is still using its own. Sizes are floored at 1, so a 0 x 0 screen
// gives a 1x1 target.
Texture* RenderSystem::EffectTarget(size_t index, Vec2 size) {
    while (effectTargets_.size() <= index) effectTargets_.push_back(Texture::NewRenderTarget(1, 1));
    Texture* t = effectTargets_[index].get();
    const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
    // Resize raises the texture's version, so a target that already fits is left alone.
    if (t->width() != w || t->height() != h) t->Resize(w, h);
    return t;
}

void RenderSystem::GatherLighting(const Camera& camera, const Frustum& frustum) {
    lighting_.ambient = RenderSettings::ambientLight();
    lighting_.fog = RenderSettings::fog();
    lighting_.fogMode = RenderSettings::fogMode();
    lighting_.fogColor = RenderSettings::fogColor();
    lighting_.fogDensity = RenderSettings::fogDensity();
    lighting_.fogStart = RenderSettings::fogStartDistance();
    lighting_.fogEnd = RenderSettings::fogEndDistance();
    lighting_.exposure = RenderSettings::exposure();
    lighting_.lights.clear();
    // Shadow maps for the screen's views only (a portal's picture goes without), and
    // never at the lowest quality.
    int shadowsLeft =
        camera.targetTexture.get() == nullptr && QualitySettings::GetQualityLevel() > QualitySettings::kLowest
            ? SceneLighting::kMaxShadowedLights
            : 0;

    auto& candidates = lightCandidates_;
    candidates.clear();
    const Vec3 eye = camera.transform()->position();
    for (const Light* l : Light::allLights()) {
        if (l->intensity <= 0.0f) continue;
        const Vec3 p = l->transform()->position();
        const auto index = static_cast<uint32_t>(candidates.size());
        if (l->type == LightType::Directional) {
            candidates.push_back({l, -1e30f, index});
            continue;
        }
        if (l->range <= 0.0f || !frustum.Intersects(Bounds(p, Vec3(l->range * 2.0f)))) continue;
        candidates.push_back({l, Vec::Distance(eye, p) - l->range, index});
    }
    // std::sort with the index as tie-break: as stable as std::stable_sort, without
    // the buffer it allocates on every call.
    std::sort(candidates.begin(), candidates.end(), [](const LightCandidate& a, const LightCandidate& b) {
        return a.score != b.score ? a.score < b.score : a.index < b.index;
    });
    for (const LightCandidate& candidate : candidates) {
        if (static_cast<int>(lighting_.lights.size()) >= SceneLighting::kMaxLights) break;
        const Light& l = *candidate.light;
        LightItem item;
        item.type = l.type;
        item.position = l.transform()->position();
        item.direction = l.transform()->forward();
        item.color = l.color;
        item.intensity = l.intensity;
        item.range = l.range;
        const float half = Mathf::Clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
        item.cosOuter = std::cos(half);
        // The beam keeps full strength over its inner third and fades softly across
        // the rest, as a hand lamp's hot spot gives way to its spill.
        item.cosInner = std::cos(half * 0.35f);
        item.cullingMask = l.cullingMask;
        item.spotAngle = l.spotAngle;
        item.shadows = l.shadows && l.type == LightType::Spot && shadowsLeft > 0;
        shadowsLeft -= item.shadows ? 1 : 0;
        lighting_.lights.push_back(item);
    }
}

// Sorts keys rather than items, with the index as tie-break: as stable as
// std::stable_sort, without the buffer it allocates on every call.
void RenderSystem::AppendByDepth(const std::vector<DrawItem>& from, bool farFirst) {
    depthKeys_.clear();
    for (uint32_t i = 0; i < from.size(); ++i)
        depthKeys_.push_back({farFirst ? -from[i].viewDepth : from[i].viewDepth, i});
    std::sort(depthKeys_.begin(), depthKeys_.end(), [](const DepthKey& a, const DepthKey& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
    });
    for (const DepthKey& key : depthKeys_) items_.push_back(from[key.index]);
}

void RenderSystem::DrawInto(Camera& camera, Texture* target, bool fullTarget) {
    const Frustum frustum = camera.frustum();
    const int mask = camera.cullingMask;
    const Vec3 eye = camera.transform()->position();
    const Vec3 forward = camera.transform()->forward();
    opaque_.clear();
    transparent_.clear();
    for (const Ref<Renderer>& ref : renderers_) {
        Renderer* r = ref.get();
        if (!r || !r->isActiveAndEnabled() || r->IsDestroying()) continue;
        const int layer = r->gameObject()->layer();
        if (!(mask & (1 << layer))) continue;
        Bounds box;
        if (!r->GetWorldBounds(box) || !frustum.Intersects(box)) continue;
        r->seenThisFrame_ = true;
        ++drawnThisFrame_;
        if (!backend_) continue;
        Mat4 model(1.0f);
        const Mesh* mesh = r->DrawnMesh(camera, model);
        if (!mesh) continue;
        const Material* material = r->sharedMaterial();
        if (!material || !material->shader) {
            if (!defaultMaterial_) defaultMaterial_ = Material::Create(Shader::Find("Standard"), "Default");
            material = defaultMaterial_.get();
        }
        DrawItem item;
        item.renderer = r;
        item.mesh = mesh;
        item.material = material;
        item.model = model;
        item.layer = layer;
        item.viewDepth = Vec::Dot(box.center - eye, forward);
        (material->shader->blend() == BlendMode::Opaque ? opaque_ : transparent_).push_back(item);
    }
    if (!backend_) return;
    items_.clear();
    AppendByDepth(opaque_, false);
    AppendByDepth(transparent_, true);
    GatherLighting(camera, frustum);

    ViewSetup view;
    view.camera = &camera;
    view.target = target;
    const Vec2 full = target
                          ? Vec2(static_cast<float>(target->width()), static_cast<float>(target->height()))
                          : Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Vec4 rect = fullTarget ? Vec4(0, 0, 1, 1) : camera.rect;
    view.viewport = Vec4(rect.x * full.x, rect.y * full.y, rect.z * full.x, rect.w * full.y);
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.cameraPosition = eye;
    view.clear = camera.clearFlags;
    view.background = camera.backgroundColor;
    backend_->DrawView(view, items_, lighting_);
}

Texture* RenderSystem::OutputOf(const Camera& camera) const {
    if (Texture* own = camera.targetTexture.get()) return own;
    return inRender_ ? reducedScreen_.get() : nullptr;
}

void RenderSystem::DrawCamera(Camera& camera) {
    Texture* output = OutputOf(camera);
    // One list of effects per nesting depth, kept from frame to frame so a steady
    // frame allocates nothing; read by index, as a nested camera may grow the lists.
    const size_t depth = static_cast<size_t>(nesting_);
    if (effectLists_.size() <= depth) effectLists_.resize(depth + 1);
    effectLists_[depth].clear();
    camera.gameObject()->ForEachComponent<ImageEffect>([&](ImageEffect& e) {
        if (e.isActiveAndEnabled()) effectLists_[depth].push_back(&e);
    });
    const size_t count = effectLists_[depth].size();
    if (count == 0) {
        DrawInto(camera, output, false);
        return;
    }
    // A camera drawn from inside another camera's effect gets its own targets.
    const size_t base = depth * 2;
    ++nesting_;
    const Vec2 size = output
                          ? Vec2(static_cast<float>(output->width()), static_cast<float>(output->height()))
                          : Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    Texture* source = EffectTarget(base, size);
    DrawInto(camera, source, true);
    Engine& engine = Engine::Get();
    for (size_t i = 0; i < count; ++i) {
        Texture* destination = i + 1 == count ? output : EffectTarget(base + (i + 1) % 2, size);
        ImageEffect* effect = effectLists_[depth][i];
        engine.CallHook(effect, "OnRenderImage", [&] { effect->OnRenderImage(source, destination); });
        source = destination;
    }
    --nesting_;
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (!camera.gameObject() || camera.IsDestroying()) return;
    // A call from inside a frame or an effect keeps the existing snapshot. Refilling renderers_
    // there could invalidate the loop in UpdateVisibility, whose handlers may call this.
    if (nesting_ == 0 && !inRender_) TakeRenderers();
    DrawCamera(camera);
}

void RenderSystem::TakeRenderers() {
    renderers_.assign(Renderer::allRenderers().begin(), Renderer::allRenderers().end());
}

void RenderSystem::UpdateVisibility() {
    Engine& engine = Engine::Get();
    for (const Ref<Renderer>& ref : renderers_) {
        Renderer* r = ref.get();
        if (!r) continue;
        const bool seen = r->seenThisFrame_;
        r->seenThisFrame_ = false;
        if (seen == r->visible_ || r->IsDestroying()) continue;
        r->visible_ = seen;
        GameObject* go = r->gameObject();
        // By index: a handler may add components to the object.
        for (size_t i = 0; i < go->components().size(); ++i) {
            Behaviour* b = go->components()[i]->AsBehaviour();
            if (!b || !b->IsAwake() || b->IsDestroying()) continue;
            if (seen)
                engine.CallHook(b, "OnBecameVisible", [b] { b->OnBecameVisible(); });
            else
                engine.CallHook(b, "OnBecameInvisible", [b] { b->OnBecameInvisible(); });
        }
    }
}

void RenderSystem::Render() {
    inRender_ = true;
    drawnThisFrame_ = 0;
    if (backend_) backend_->BeginFrame(Screen::width(), Screen::height());
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // Pictures for materials first, then the screen; by depth within each. Sorted by
    // insertion: stable without the room a stable sort takes from the heap, and there
    // are only a few cameras.
    const auto before = [](const Ref<Camera>& a, const Ref<Camera>& b) {
        const bool at = a->targetTexture.get() != nullptr, bt = b->targetTexture.get() != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    };
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && before(cameras_[j], cameras_[j - 1]); --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    TakeRenderers();
    PrepareReducedScreen();
    for (const Ref<Camera>& c : cameras_)
        if (c && c->isActiveAndEnabled() && !c->IsDestroying()) DrawCamera(*c);
    if (Texture* reduced = reducedScreen_.get()) backend_->Blit(reduced, nullptr, nullptr);
    if (backend_) backend_->FinishScreen(Finish());
    if (backend_ && UiDrawSource::available()) {
        const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        UiDrawSource::Collect(screen, ui_);
        backend_->DrawUi(ui_, screen);
    }
    UpdateVisibility();
    if (backend_) backend_->EndFrame();
    drawnLastFrame_ = drawnThisFrame_;
    inRender_ = false;
}

// At the lowest quality the screen's cameras draw a picture of half the screen's
// width and height, stretched over it at the end: a quarter of the pixels to light,
// which keeps a software renderer's frame rate up.
void RenderSystem::PrepareReducedScreen() {
    if (!backend_ || QualitySettings::GetQualityLevel() > QualitySettings::kLowest) {
        reducedScreen_.reset();
        return;
    }
    const int w = std::max(1, Screen::width() / 2), h = std::max(1, Screen::height() / 2);
    if (!reducedScreen_) reducedScreen_ = Texture::NewRenderTarget(w, h);
    if (reducedScreen_->width() != w || reducedScreen_->height() != h) reducedScreen_->Resize(w, h);
    // As the screen is at the start of a frame: black, whatever the cameras then clear.
    backend_->Clear(reducedScreen_.get(), Color::black());
}

ScreenFinish RenderSystem::Finish() {
    ScreenFinish finish;
    // Grain is the costly part on a slow GPU; the corners darken at every level.
    if (QualitySettings::GetQualityLevel() > QualitySettings::kLowest) finish.grain = RenderSettings::grain();
    finish.vignette = RenderSettings::vignette();
    finish.frame = static_cast<uint32_t>(Engine::Get().time().frameCount);
    return finish;
}

bool RenderSystem::ReadScreen(Texture& into) {
    return backend_ && backend_->ReadScreen(into);
}

namespace {
// Every run gets the render system; only a window gives it a drawing back end
// (the window driver attaches one), so headless runs keep visibility and effects.
[[maybe_unused]] const bool registered = SystemRegistry::Register(
    SystemStage::Render, "render",
    [](Engine& engine, const RunOptions&) { engine.AddSystem(std::make_unique<RenderSystem>()); });
}  // namespace

}  // namespace platform
