#pragma once
// Helpers shared by the test suites: an engine per test, a captured log, and
// temporary folders for content and player data.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velmoor_test {

// A test-row name from free text: letters and digits kept, anything else an
// underscore, so a failing row can be read and rerun by name (--gtest_filter).
std::string RowName(std::string_view text);

// A fresh folder under the system's temp dir, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // Writes a file relative to the folder (creating folders on the way).
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// While alive, writing a file past `bytes` fails partway (EFBIG), as on a full disk;
// works for root too, where a read-only folder does not.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

// What a run of a program printed (stdout and stderr) and its exit status.
struct ProgramRun {
    int code;  // -1 when it did not exit normally
    std::string output;
};
// Runs `program args` through the shell, `prefix` before it (e.g. "env -u DISPLAY ").
ProgramRun RunProgram(const std::string& program, const std::string& args, const std::string& prefix = "");

// One engine per test with the log captured (and kept off the console), the player
// data under a temporary home, and content read from the repository.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Frames(int n, double frameTime = 1.0 / 60.0) { engine->RunFrames(n, frameTime); }
    // Points content at a temporary folder for scene-file tests.
    void UseTempContent();

    TempDir home;
    std::unique_ptr<TempDir> content;
    platform::LogCapture log;
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace velmoor_test
