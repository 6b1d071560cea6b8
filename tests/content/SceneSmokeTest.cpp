// Every scene of the game boots headless and runs for a while without an error.
#include "platform/app/Runner.h"
#include "platform/core/Content.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "support/TestSupport.h"

#include <filesystem>

using namespace platform;

namespace {

// Turns each .json file in the content's scenes folder into its own test, so a new scene is
// covered without a change here; the list is built at test registration, before any fixture
// exists.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Content::Root() + "/scenes"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory iteration has no specified order; sorting keeps the test order stable.
    std::sort(names.begin(), names.end());
    return names;
}

class SceneSmoke : public velmoor_test::EngineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SceneSmoke, BootsAndRunsTenSecondsWithoutErrors) {
    RunOptions options;
    options.headless = true;
    Runner::LoadProject();
    SystemRegistry::InstallAll(*engine, options);
    ASSERT_EQ(SceneManager::LoadSceneNow(GetParam()), "");
    Frames(600);
    // front() is evaluated only when the check fails, so never on an empty list.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

// The file stem becomes the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllScenes, SceneSmoke, ::testing::ValuesIn(SceneNames()),
                         [](const auto& row) { return row.param; });

}  // namespace
