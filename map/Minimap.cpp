#include "map/Minimap.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

using namespace platform;

Minimap* Minimap::Get() {
    return instance_.get();
}

void Minimap::Awake() {
    UIPanel::Awake();
    instance_ = this;
    if (!viewer) viewer = gameObject()->GetComponentInChildren<MapViewer>(true);
    Show(true);
}

void Minimap::Start() {
    if (viewer) viewer->onClick.AddListener([this](const Vec2& pos) { onClick.Invoke(pos); });
}

void Minimap::Update() {
    UIPanel::Update();
    if (!viewer) return;
    viewer->UpdateMapPosition();
    viewer->SetMapZoom(map_zoom);
}

void Minimap::OnClickMap() {}

VELMOOR_COMPONENT(Minimap, UIPanel) {
    type.Field("map_zoom", &Minimap::map_zoom)
        .Field("open_on_click", &Minimap::open_on_click)
        .Field("onClick", &Minimap::onClick)
        .Field("viewer", &Minimap::viewer)
        .Operation("OnClickMap", &Minimap::OnClickMap);
}
