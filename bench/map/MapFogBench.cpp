// The map's per-step work on a full 101 x 101 fog grid: one reveal step of the map
// manager (the player and four reveal points, twenty icons under the fog tested) and
// one redraw of the fog texture (10201 holes). Goals: under 50 us and 200 us on one
// core. The drawing goes to a back end that draws nothing, so the figure is the
// game's side of the redraw.
#include "map/FogRenderer.h"
#include "map/MapData.h"
#include "map/MapIcon.h"
#include "map/MapLevelSettings.h"
#include "map/MapManager.h"
#include "map/MapReveal.h"
#include "map/MapSceneData.h"
#include "map/MapSettingsData.h"
#include "map/MapZone.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace platform;

namespace {

class NullBackend : public RenderBackend {
public:
    void BeginFrame(int, int) override {}
    void DrawView(const ViewSetup&, const std::vector<DrawItem>&, const SceneLighting&) override {}
    void Blit(Texture*, Texture*, const Material*) override {}
    void Clear(Texture*, const Color&) override {}
    void DrawTexture(Texture*, const Vec4&, Texture*, const Material*, float) override { ++draws; }
    void DrawUi(const UiDrawList&, Vec2) override {}
    bool ReadScreen(Texture&) override { return false; }
    int64_t draws = 0;
};

GameObject* Inactive(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object;
}

// A 100 x 100 level whose every fog point is stored, with a small radius so the
// icons between them stay under the fog and are tested on every step.
struct FogLevel {
    FogLevel() {
        home = std::filesystem::temp_directory_path() / "velmoor-map-fog-bench";
        AppPaths::SetHome(home.string());
        Debug::SetConsoleEnabled(false);
        MapData::Unload();
        engine = std::make_unique<Engine>();
        auto null_backend = std::make_unique<NullBackend>();
        backend = null_backend.get();
        engine->AddSystem(std::make_unique<RenderSystem>(std::move(null_backend)));

        GameObject* zone_object = GameObject::Create("Zone");
        zone_object->transform()->SetLocalScale(Vec3(100.0f, 1.0f, 100.0f));
        auto* zone = zone_object->AddComponent<MapZone>();
        picture = Texture::Create("bench/mapPicture", 256, 256);
        GameObject* level = Inactive("Map");
        auto* level_settings = level->AddComponent<MapLevelSettings>();
        level_settings->zone = zone;
        level_settings->data = &settings;
        level_settings->map = picture;
        manager = level->AddComponent<MapManager>();
        manager->map_ui = {};
        level->SetActive(true);

        GameObject* player = Inactive("Player");
        player->AddComponent<MapIcon>()->type = MapIconType::Player;
        player->SetActive(true);
        for (int i = 0; i < 4; ++i) {
            GameObject* point = GameObject::Create("Reveal" + std::to_string(i));
            point->transform()->SetPosition(Vec3(-30.0f + 20.0f * static_cast<float>(i), 0.0f, 30.0f));
            point->AddComponent<MapReveal>();
        }
        for (int i = 0; i < 20; ++i) {
            GameObject* icon = GameObject::Create("Icon" + std::to_string(i));
            icon->transform()->SetPosition(Vec3(-40.5f + 4.0f * static_cast<float>(i), 0.0f, -20.5f));
            icon->AddComponent<MapIcon>();
        }

        GameObject* image = Inactive("MapImage");
        fog = image->AddComponent<FogRenderer>();
        fog->multi_resolution = false;
        image->SetActive(true);
        engine->RunFrames(1);
        MapSceneData& scene = *manager->GetMapSceneData();
        for (int x = 0; x <= 100; ++x)
            for (int y = 0; y <= 100; ++y) scene.Reveal({x, y}, 0.3f);
        fog->InitRenderer();
    }
    ~FogLevel() {
        engine.reset();
        MapData::Unload();
        AppPaths::SetHome("");
        std::filesystem::remove_all(home);
    }

    std::filesystem::path home;
    MapSettingsData settings;
    std::unique_ptr<Engine> engine;
    NullBackend* backend = nullptr;
    Texture* picture = nullptr;
    MapManager* manager = nullptr;
    FogRenderer* fog = nullptr;
};

void BM_FogRevealStep(benchmark::State& state) {
    FogLevel level;
    for (auto _ : state) {
        level.manager->update_timer = 1.0e6f;  // past the update rate: this update steps
        level.manager->Update();
    }
    if (level.manager->icon_reveal_index != 0) state.SkipWithError("the icon window moved off its start");
    for (const MapIcon* icon : MapIcon::GetAll())
        if (!icon->IsImportant() && icon->IsRevealed()) state.SkipWithError("an icon came out of the fog");
}
BENCHMARK(BM_FogRevealStep)->Unit(benchmark::kMicrosecond);

void BM_FogTextureRedraw(benchmark::State& state) {
    FogLevel level;
    for (auto _ : state) level.fog->RenderFog();
    state.counters["holes"] =
        static_cast<double>(level.backend->draws) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FogTextureRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
