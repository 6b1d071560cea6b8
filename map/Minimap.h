#pragma once
// The always-visible corner map of the HUD: a viewer kept centred on the player.

#include "map/MapViewer.h"
#include "map/UIPanel.h"

class Minimap : public UIPanel {
public:
    float map_zoom = 0.5f;
    bool open_on_click = true;  // a click opens the map screen
    MapAction<platform::Vec2> onClick;
    platform::Ref<MapViewer> viewer;

    void OnClickMap();
    MapViewer* GetViewer() const { return viewer.get(); }
    static Minimap* Get();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Its canvas is drawn and it is not faded out.
    bool IsOnScreen() const;

    static inline platform::Ref<Minimap> instance_;
};
