/*
 * Gives each test its own engine, home folder and log, and wraps the process-wide settings that
 * tests change so that they are put back afterwards. The fixture's constructor points the global
 * paths at the temporary home before the engine exists, and its destructor undoes this in reverse.
 */
#include "support/TestSupport.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Content.h"
#include "platform/core/Layers.h"
#include "platform/services/PlayerPrefs.h"

#include <array>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>

namespace velmoor_test {

std::string RowName(std::string_view text) {
    std::string name(text);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("velmoor-test-" + std::to_string(rd()));
        // create_directories() returns false for a folder that already exists, so a number in use
        // leads to another draw instead of a shared folder.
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

FileSizeLimit::FileSizeLimit(size_t bytes) {
    // The signal would end the process; the failed write is what the tests look at.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays unlimited, so the destructor can raise
    // the soft one again.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    std::signal(SIGXFSZ, SIG_DFL);
}

ProgramRun RunProgram(const std::string& program, const std::string& args, const std::string& prefix) {
    const std::string command = prefix + program + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + program};
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

EngineTest::EngineTest() {
    platform::Debug::SetConsoleEnabled(false);
    platform::AppPaths::SetHome(home.str());
    // PlayerPrefs is reloaded after each change of home, so values from the previous one do not
    // carry over.
    platform::PlayerPrefs::Reload();
    platform::Content::SetRoot("");
    engine = std::make_unique<platform::Engine>();
}

EngineTest::~EngineTest() {
    // The engine goes first, while the temporary home and content are still in place for whatever
    // its shutdown touches.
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
