/*
 * Builds the navigation meshes of a loading scene, one for each agent setting, and hands them to
 * the navigation world that agents and obstacles join. Bake hashes settings and geometry into a
 * key, checks the scene's cache file against it, and on a miss bakes afresh and stores the
 * outcome. A missing, stale or damaged file thus costs time, not the mesh. The world gets a full
 * set or none, and meshScene_ remembers its source, so unloading a scene of another name leaves it
 * alone.
 */
#include "platform/nav/NavigationSystem.h"

#include "platform/core/AppPaths.h"
#include "platform/core/DurableFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/nav/detail/NavGeometry.h"
#include "platform/nav/detail/NavMeshData.h"
#include "platform/nav/detail/NavSettings.h"
#include "platform/nav/detail/NavWorld.h"

#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>

namespace platform {

using namespace nav_detail;

namespace {

// Cache file: magic, format, the bake's input hash, then the payload with its hash.
constexpr char kMagic[8] = {'V', 'L', 'N', 'A', 'V', 'M', 'S', 'H'};
// Bump whenever the payload or the bake changes.
constexpr uint32_t kFormat = 2;
constexpr uint64_t kHashSeed = 14695981039346656037ull;

// Copied to and from the file as raw bytes, 8 + 4 + 4 + 8 + 8 + 8 = 40 without padding, so
// changing a field calls for a new kFormat.
struct CacheHeader {
    char magic[8];
    uint32_t format;
    uint32_t agents;
    uint64_t key;
    uint64_t payloadSize;
    uint64_t payloadHash;
};

std::string CachePath(const std::string& scene) {
    // Scene names come from content; keep the file name to plain characters.
    std::string file;
    // The cast is needed because isalnum is undefined for negative char values. "Level 1/b"
    // becomes "Level_1_b"; names that end up alike share a file, and the key tells their contents
    // apart.
    for (char c : scene)
        file += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    return AppPaths::DataDir() + "/navmesh/" + (file.empty() ? "scene" : file) + ".navcache";
}

// Each result seeds the next hash, so the order of the steps is part of the key and reordering
// them makes existing files stale.
uint64_t KeyOf(const NavSettings& settings, const NavGeometry& geometry) {
    uint64_t h = HashBytes(&kFormat, sizeof(kFormat), kHashSeed);
    h = HashBytes(&settings.cellSize, sizeof(float), h);
    h = HashBytes(&settings.cellHeight, sizeof(float), h);
    h = HashBytes(&settings.tileSize, sizeof(int), h);
    for (const AgentSettings& a : settings.agents) h = HashBytes(&a, sizeof(a), h);
    return geometry.Hash(h);
}

// The cached meshes when the file is there, whole and made from the same input.
std::vector<std::unique_ptr<NavMeshData>> ReadCache(const std::string& path, uint64_t key,
                                                    const NavSettings& settings, const std::string& scene) {
    std::vector<std::unique_ptr<NavMeshData>> meshes;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return meshes;
    CacheHeader h{};
    // The size test comes first so that memcpy never reads past a short file; the comma expression
    // fills h before the magic is compared.
    const bool headerOk = bytes.size() >= sizeof(h) && (std::memcpy(&h, bytes.data(), sizeof(h)), true) &&
                          std::memcmp(h.magic, kMagic, sizeof(kMagic)) == 0;
    if (headerOk && (h.format != kFormat || h.key != key)) return meshes;  // an older level: bake it again
    const char* p = bytes.data() + sizeof(h);
    const char* end = bytes.data() + bytes.size();
    // The size must match before hashing, or a wrong payloadSize would send HashBytes past the end
    // of the buffer.
    bool whole = headerOk && h.payloadSize == static_cast<uint64_t>(end - p) &&
                 HashBytes(p, static_cast<size_t>(h.payloadSize), kHashSeed) == h.payloadHash &&
                 h.agents == settings.agents.size();
    for (size_t i = 0; whole && i < settings.agents.size(); ++i) {
        // Load moves p past the mesh it read, so p must equal end after the last one; leftover
        // bytes count as damage.
        auto mesh = NavMeshData::Load(p, end, settings.agents[i]);
        whole = mesh != nullptr;
        if (mesh) meshes.push_back(std::move(mesh));
    }
    if (!whole || p != end) {
        Debug::LogWarning("NavMesh:: the cached navigation mesh of scene '" + scene + "' (" + path +
                          ") is damaged; baking it again.");
        // Meshes that did load go too, because the caller takes a non-empty result for a full set.
        meshes.clear();
    }
    return meshes;
}

void WriteCache(const std::string& path, uint64_t key,
                const std::vector<std::unique_ptr<NavMeshData>>& meshes) {
    std::string payload;
    for (const auto& m : meshes) m->Save(payload);
    CacheHeader h{};
    std::memcpy(h.magic, kMagic, sizeof(kMagic));
    h.format = kFormat;
    h.agents = static_cast<uint32_t>(meshes.size());
    h.key = key;
    h.payloadSize = payload.size();
    h.payloadHash = HashBytes(payload.data(), payload.size(), kHashSeed);
    std::string bytes(reinterpret_cast<const char*>(&h), sizeof(h));
    bytes += payload;
    std::error_code ec;
    // Passing ec keeps this from throwing; if the folder is still missing, the write below reports
    // the failure.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (const std::string error = WriteFileDurably(path, bytes); !error.empty())
        Debug::LogWarning("NavMesh:: could not keep the navigation mesh in the cache (" + error +
                          "); it will be baked again next time.");
}

}  // namespace

NavigationSystem::NavigationSystem() : world_(std::make_unique<NavWorld>()) {
    // Agents and obstacles enabled before the system came take part too.
    if (Engine* engine = Engine::Current())
        for (const auto& scene : engine->scenes())
            for (const auto& go : scene->objects())
                for (const auto& c : go->components()) {
                    auto* b = dynamic_cast<Behaviour*>(c.get());
                    // Disabled ones are left out here; their OnEnable adds them later.
                    if (!b || !b->isActiveAndEnabled()) continue;
                    if (auto* agent = dynamic_cast<NavMeshAgent*>(b)) world_->Add(agent);
                    if (auto* obstacle = dynamic_cast<NavMeshObstacle*>(b)) world_->Add(obstacle);
                }
}

// Defaulted here because unique_ptr needs the complete NavWorld type to delete it.
NavigationSystem::~NavigationSystem() = default;

NavigationSystem::BakeReport NavigationSystem::Bake(const Scene& scene) {
    const auto started = std::chrono::steady_clock::now();
    BakeReport report;
    // The conditional yields a temporary Json, which this reference keeps alive until Bake
    // returns.
    const Json& settingsBlock =
        scene.settings().contains("navigation") ? scene.settings()["navigation"] : Json();
    std::string file;
    // The path only labels the settings for FromJson, so a scene without a file still bakes.
    try {
        file = SceneFile::ScenePath(scene.name());
    } catch (const DataError&) {
        file = "scene '" + scene.name() + "'";  // made by code, not read from a file
    }
    const NavSettings settings = NavSettings::FromJson(settingsBlock, file);
    const NavGeometry geometry = NavGeometry::FromScene(scene);
    // With no geometry the report keeps its defaults and the world keeps the meshes it had.
    if (geometry.empty()) return lastBake_ = report;

    const uint64_t key = KeyOf(settings, geometry);
    const std::string path = CachePath(scene.name());
    std::vector<std::unique_ptr<NavMeshData>> meshes;
    if (useCache) meshes = ReadCache(path, key, settings, scene.name());
    report.fromCache = !meshes.empty();
    if (meshes.empty()) {
        for (const AgentSettings& agent : settings.agents) {
            auto mesh = NavMeshData::Bake(geometry, settings, agent);
            // One failed agent type discards the others, so neither the cache nor the world gets
            // an incomplete set.
            if (!mesh) {
                meshes.clear();
                break;
            }
            meshes.push_back(std::move(mesh));
        }
        if (useCache && !meshes.empty()) WriteCache(path, key, meshes);
    }
    if (meshes.empty()) return lastBake_ = report;
    // Counting has to come before the move below, which gives the meshes away.
    for (const auto& m : meshes) {
        report.tiles += m->tileCount();
        report.polygons += m->polygonCount();
    }
    world_->SetMeshes(std::move(meshes));
    meshScene_ = scene.name();
    report.built = true;
    // Covers loading from the cache as well as baking; the early returns leave it unset.
    report.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return lastBake_ = report;
}

void NavigationSystem::SceneLoading(Scene& scene) {
    Bake(scene);
}

void NavigationSystem::SceneUnloading(Scene& scene) {
    if (scene.name() != meshScene_) return;
    world_->SetMeshes({});
    meshScene_.clear();
}

void NavigationSystem::AnimateAndNavigate(float dt) {
    world_->Update(dt);
}

namespace {
// Runs during static initialisation and only hands over a factory; the system itself is made when
// the lambda is called with an engine.
[[maybe_unused]] const bool registered = SystemRegistry::Register(
    SystemStage::Navigation, "navigation",
    [](Engine& engine, const RunOptions&) { engine.AddSystem(std::make_unique<NavigationSystem>()); });
}  // namespace

}  // namespace platform
