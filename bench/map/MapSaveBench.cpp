// Saving and loading a full fog record: five scenes with every one of the 101 x 101
// grid points revealed. The goal is under 5 ms each way. And "velmoor map-write" of
// maps with many scenes, which must take time in proportion to the scenes.
#include "map/MapData.h"
#include "map/MapSaveFormat.h"
#include "map/SaveSystem.h"
#include "platform/app/Subcommand.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

// map-write reports each file it writes; the benchmark's table goes to stdout too.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

// The command itself on a map of n scenes with one revealed point each: read the JSON,
// build the record, encode it, write the save.
void BM_MapWriteManyScenes(benchmark::State& state) {
    BenchHome home;
    const std::string json = (home.dir / "many.json").string();
    {
        std::ofstream out(json);
        out << "{\"scenes\": {";
        for (int64_t i = 0; i < state.range(0); ++i)
            out << (i ? ", " : "") << "\"Scene" << i << "\": {\"fog_reveal\": [{\"x\": " << i % 101
                << ", \"y\": 3, \"radius\": 10}]}";
        out << "}}";
    }
    const platform::Subcommand* mapWrite = platform::Subcommand::Find("map-write");
    const std::vector<std::string> args = {json, (home.dir / "many.map").string()};
    {
        const QuietStdout quiet;
        for (auto _ : state)
            if (mapWrite->run(args) != 0) state.SkipWithError("map-write failed");
    }
    state.SetComplexityN(state.range(0));
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(args[1]));
}
BENCHMARK(BM_MapWriteManyScenes)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
