/*
 * Appends a record of each drawing call to public lists, or adds to a counter, without drawing.
 * Records pile up across frames, since BeginFrame only counts, until Reset empties them. Cameras
 * and textures are held as plain pointers, so they must still exist when a test looks through
 * them.
 */
#include "platform/render/RecordingRenderBackend.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiDrawList.h"

namespace platform {

void RecordingRenderBackend::Reset() {
    views.clear();
    blits.clear();
    drawTextures.clear();
    finishes.clear();
    clears = uiBatches = frames = 0;
}

void RecordingRenderBackend::BeginFrame(int, int) {
    ++frames;
}

void RecordingRenderBackend::DrawView(const ViewSetup& view, const std::vector<DrawItem>& items,
                                      const SceneLighting& lighting) {
    View v;
    v.camera = view.camera;
    v.target = view.target;
    v.viewport = view.viewport;
    v.lights = static_cast<int>(lighting.lights.size());
    for (const LightItem& light : lighting.lights) v.shadowedLights += light.shadows ? 1 : 0;
    // The "?" keeps one entry per item, so the list is as long as the items drawn.
    for (const DrawItem& item : items) v.objects.push_back(item.renderer ? item.renderer->objectName() : "?");
    views.push_back(std::move(v));
}

void RecordingRenderBackend::Blit(Texture* source, Texture* destination, const Material* material) {
    BlitCall call;
    call.source = source;
    call.destination = destination;
    // A material without a shader still has its properties recorded.
    if (material) {
        call.shader = material->shader ? material->shader->shaderName() : "";
        call.properties = material->properties;
    }
    blits.push_back(std::move(call));
}

void RecordingRenderBackend::Clear(Texture*, const Color&) {
    ++clears;
}

void RecordingRenderBackend::DrawTexture(Texture* target, const Vec4& rect, Texture* texture,
                                         const Material* material, float rotationDegrees) {
    drawTextures.push_back(
        {target, rect, texture, rotationDegrees, material ? material->properties : MaterialProperties()});
}

void RecordingRenderBackend::FinishScreen(const ScreenFinish& finish) {
    finishes.push_back(finish);
}

void RecordingRenderBackend::DrawUi(const UiDrawList& list, Vec2) {
    // Counts batches, not calls: two lists of three batches add 6.
    uiBatches += static_cast<int>(list.batches.size());
}

bool RecordingRenderBackend::ReadScreen(Texture&) {
    // There are no pixels to read, so it reports failure and leaves the texture untouched.
    return false;
}

}  // namespace platform
