/*
 * Opens and closes the map panel and passes its viewer's clicks on. Awake publishes the panel
 * through a static reference and hides it, Start hooks the viewer's onClick to the panel's own,
 * and Update closes the panel on cancel. Show refreshes the viewer each time.
 */
#include "map/MapUI.h"

#include "map/MapControls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"

using namespace platform;

MapUI* MapUI::Get() {
    return instance_.get();
}

void MapUI::Awake() {
    UIPanel::Awake();
    instance_ = this;
    // References that are already set are kept; only empty ones are looked up among the children.
    if (!canvas) canvas = gameObject()->GetComponentInChildren<Canvas>(true);
    if (!viewer) viewer = gameObject()->GetComponentInChildren<MapViewer>(true);
    Hide(true);
}

void MapUI::Start() {
    if (viewer) viewer->onClick.AddListener([this](const Vec2& pos) { onClick.Invoke(pos); });
}

void MapUI::Update() {
    UIPanel::Update();
    const MapControls* controls = MapControls::Get();
    if (visible && controls && controls->IsPressCancel()) {
        Debug::Log("Press cancel");
        Hide(false);
    }
}

void MapUI::Show(bool instant) {
    UIPanel::Show(instant);
    if (!viewer) return;
    viewer->RefreshMap();
    // Has to follow RefreshMap, which resets the zoom to 0.5.
    viewer->SetMapZoom(map_zoom);
}

VELMOOR_COMPONENT(MapUI, UIPanel) {
    type.Field("map_zoom", &MapUI::map_zoom)
        .Field("onClick", &MapUI::onClick)
        .Field("viewer", &MapUI::viewer)
        .Field("canvas", &MapUI::canvas);
}
