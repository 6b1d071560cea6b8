#pragma once
// The full-screen map screen: a fading panel with a map viewer that opens centred on
// the player, and closes with the cancel key.

#include "map/MapViewer.h"
#include "map/UIPanel.h"

class MapUI : public UIPanel {
public:
    float map_zoom = 0.5f;  // zoom on opening
    MapAction<platform::Vec2> onClick;
    platform::Ref<MapViewer> viewer;
    platform::Ref<platform::Canvas> canvas;

    void Show(bool instant) override;
    MapViewer* GetViewer() const { return viewer.get(); }
    // The scene's map screen, or nullptr.
    static MapUI* Get();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static inline platform::Ref<MapUI> instance_;
};
