// What the fuzzers found, replayed through the fuzz targets' own bodies: each input
// under tests/data/fuzz/<target>/ is refused or read cleanly. The sanitized build
// replays them under the sanitizers that found them.
#include "FuzzTargets.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Target {
    const char* name;
    void (*run)(std::string_view input);
};

constexpr Target kTargets[] = {
    {"nrbf_decoder", velmoor_fuzz::NrbfDecoder},     {"map_json", velmoor_fuzz::MapJson},
    {"scene_file", velmoor_fuzz::SceneFile},         {"level_file", velmoor_fuzz::LevelFile},
    {"input_bindings", velmoor_fuzz::InputBindings}, {"localization", velmoor_fuzz::Localization},
    {"input_script", velmoor_fuzz::InputScript},
};

const std::filesystem::path kFindings = std::filesystem::path(VELMOOR_SOURCE_DIR) / "tests/data/fuzz";

class FuzzFindings : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzFindings, StayFixed) {
    const std::filesystem::path folder = kFindings / GetParam().name;
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no findings kept for " << GetParam().name;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        GetParam().run(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzFindings, ::testing::ValuesIn(kTargets),
                         [](const auto& row) { return std::string(row.param.name); });

// A folder of findings that names no target would never be replayed.
TEST(FuzzFindingsTest, EveryFolderNamesATarget) {
    if (!std::filesystem::is_directory(kFindings)) return;
    for (const auto& entry : std::filesystem::directory_iterator(kFindings)) {
        const std::string name = entry.path().filename().string();
        bool known = false;
        for (const Target& t : kTargets) known = known || name == t.name;
        EXPECT_TRUE(known) << entry.path();
    }
}

}  // namespace
