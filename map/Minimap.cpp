#include "map/Minimap.h"

#include "map/MapManager.h"
#include "map/MapUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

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
    // A warning, not an error: the one HUD also serves test rooms that have no map.
    if (!MapManager::Get()) {
        Debug::LogWarning(
            "Minimap:: There is no MapManager in the scene; add one to the level, the minimap is "
            "switched off.");
        gameObject()->SetActive(false);
    }
}

void Minimap::Update() {
    UIPanel::Update();
    if (!viewer) return;
    viewer->UpdateMapPosition();
    viewer->SetMapZoom(map_zoom);
}

bool Minimap::IsOnScreen() const {
    const Canvas* canvas = Canvas::Of(*gameObject());
    return canvas && canvas->isActiveAndEnabled() && canvas->rootCanvas()->isActiveAndEnabled() &&
           CanvasGroup::Effective(*gameObject()).alpha > 0.01f;
}

void Minimap::OnClickMap() {
    // A HUD put away (the main menu, a cutscene) keeps its minimap running, and the
    // accept key would open the map from it unseen.
    if (!open_on_click || !IsOnScreen()) return;
    // The open map screen lies over the minimap: a click on it is the screen's, and
    // opening again would throw away the player's pan and zoom.
    const MapUI* screen = MapUI::Get();
    if (screen && screen->IsVisible()) return;
    if (MapManager* manager = MapManager::Get()) manager->OpenMap();
}

VELMOOR_COMPONENT(Minimap, UIPanel) {
    type.Field("map_zoom", &Minimap::map_zoom)
        .Field("open_on_click", &Minimap::open_on_click)
        .Field("onClick", &Minimap::onClick)
        .Field("viewer", &Minimap::viewer)
        .Operation("OnClickMap", &Minimap::OnClickMap);
}
