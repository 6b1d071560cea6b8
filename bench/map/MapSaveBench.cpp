// Saving and loading a full fog record: five scenes with every one of the 101 x 101
// grid points revealed. The goal is under 5 ms each way.
#include "map/MapData.h"
#include "map/MapSaveFormat.h"
#include "map/SaveSystem.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

std::shared_ptr<MapData> FullFog() {
    auto data = std::make_shared<MapData>("bench");
    for (int scene = 0; scene < 5; ++scene) {
        const auto fog = data->GetSceneData("Nivel" + std::to_string(scene));
        for (int x = 0; x <= 100; ++x)
            for (int y = 0; y <= 100; ++y) fog->Reveal({x, y}, 10.0f + static_cast<float>(x % 7));
    }
    return data;
}

// Player data under a temporary folder, the console quiet.
struct BenchHome {
    BenchHome() {
        dir = std::filesystem::temp_directory_path() / "velmoor-map-bench";
        std::filesystem::create_directories(dir);
        platform::AppPaths::SetHome(dir.string());
        platform::Debug::SetConsoleEnabled(false);
    }
    ~BenchHome() {
        platform::AppPaths::SetHome("");
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

void BM_EncodeFullFog(benchmark::State& state) {
    const auto data = FullFog();
    size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = MapSaveFormat::Encode(*data);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeFullFog)->Unit(benchmark::kMillisecond);

void BM_DecodeFullFog(benchmark::State& state) {
    const std::string bytes = MapSaveFormat::Encode(*FullFog());
    for (auto _ : state) benchmark::DoNotOptimize(MapSaveFormat::Decode(bytes));
}
BENCHMARK(BM_DecodeFullFog)->Unit(benchmark::kMillisecond);

// The whole save: encode, write a temporary file, flush it to disk, rename.
void BM_SaveFullFog(benchmark::State& state) {
    BenchHome home;
    const auto data = FullFog();
    for (auto _ : state) MapData::Save("bench", data);
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(SaveSystem::FilePath("bench")));
    MapData::Unload();
}
BENCHMARK(BM_SaveFullFog)->Unit(benchmark::kMillisecond);

// The whole load: read the file, decode it into the record tree.
void BM_LoadFullFog(benchmark::State& state) {
    BenchHome home;
    SaveSystem::SaveFile("bench", *FullFog());
    for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::LoadFile("bench"));
}
BENCHMARK(BM_LoadFullFog)->Unit(benchmark::kMillisecond);

}  // namespace
