#include "support/TestSupport.h"

#include "platform/core/Content.h"
#include "platform/core/Layers.h"
#include "platform/services/AppPaths.h"
#include "platform/services/PlayerPrefs.h"

#include <fstream>
#include <random>

namespace velmoor_test {

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("velmoor-test-" + std::to_string(rd()));
        if (std::filesystem::create_directories(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, const std::string& text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

EngineTest::EngineTest() {
    platform::Debug::SetConsoleEnabled(false);
    platform::AppPaths::SetHome(home.str());
    platform::PlayerPrefs::Reload();
    platform::Content::SetRoot("");
    engine = std::make_unique<platform::Engine>();
}

EngineTest::~EngineTest() {
    engine.reset();
    platform::Content::SetRoot("");
    platform::AppPaths::SetHome("");
    platform::PlayerPrefs::Reload();
    platform::Debug::SetConsoleEnabled(true);
}

void EngineTest::UseTempContent() {
    content = std::make_unique<TempDir>();
    platform::Content::SetRoot(content->str());
}

}  // namespace velmoor_test
