// Durable writes against other writers, planted files and failures; reads of what
// is not a plain file.
#include "platform/core/DurableFile.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

class DurableFileTest : public ::testing::Test {
protected:
    velmoor_test::TempDir dir;
    std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Read(const std::string& name) const {
        std::string text;
        EXPECT_TRUE(ReadWholeFile(Path(name), text)) << name;
        return text;
    }
};

// A save that shows when torn: writer and round in front, then bytes made from them,
// the two writers' saves of different sizes (3 and 2 MB).
std::string Save(int writer, int round) {
    std::string bytes = "writer " + std::to_string(writer) + " round " + std::to_string(round) + "\n";
    bytes.resize(static_cast<size_t>(3 - writer) << 20, static_cast<char>('a' + (writer * 7 + round) % 26));
    return bytes;
}

// Two processes save one file at the same moment, round after round. Afterwards the
// file is always one of the two saves, whole, its writer reported success, and no
// temporary file is left.
TEST_F(DurableFileTest, TwoProcessesSavingOneFileLeaveOneWholeSave) {
    const std::string path = Path("shared.map");
    for (int round = 0; round < 40; ++round) {
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t writers[2];
        for (int w = 0; w < 2; ++w) {
            writers[w] = fork();
            ASSERT_GE(writers[w], 0);
            if (writers[w] == 0) {
                close(start[1]);
                const std::string bytes = Save(w, round);
                char go;
                (void)!read(start[0], &go, 1);  // both start when the pipe closes
                _exit(WriteFileDurably(path, bytes).empty() ? 0 : 1);
            }
        }
        close(start[0]);
        close(start[1]);
        bool reported[2];
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            waitpid(writers[w], &status, 0);
            reported[w] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        const std::string found = Read("shared.map");
        const int winner = found == Save(0, round) ? 0 : found == Save(1, round) ? 1 : -1;
        ASSERT_NE(winner, -1) << "round " << round << ": a torn file of " << found.size()
                              << " bytes starting \"" << found.substr(0, found.find('\n')) << "\"";
        EXPECT_TRUE(reported[winner]) << "round " << round;
        EXPECT_TRUE(reported[0] && reported[1]) << "round " << round;
        EXPECT_EQ(Names(), std::vector<std::string>{"shared.map"}) << "round " << round;
    }
}

TEST_F(DurableFileTest, AReplacedFileKeepsItsModeAndANewOneTakesTheUmask) {
    ASSERT_EQ(WriteFileDurably(Path("new"), "x"), "");
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(Path("new")).permissions(), static_cast<fs::perms>(0644 & ~mask));

    for (const mode_t mode : {0600, 0640, 0664}) {
        dir.Write("kept", "old");
        ASSERT_EQ(chmod(Path("kept").c_str(), mode), 0);
        ASSERT_EQ(WriteFileDurably(Path("kept"), "new"), "");
        EXPECT_EQ(Read("kept"), "new");
        EXPECT_EQ(fs::status(Path("kept")).permissions(), static_cast<fs::perms>(mode)) << std::oct << mode;
    }
}

// A symlink planted where the temporary file used to go must not be followed.
TEST_F(DurableFileTest, APlantedSymlinkIsNeverFollowed) {
    dir.Write("victim", "precious");
    dir.Write("prefs.json", "old");
    fs::create_symlink(Path("victim"), Path("prefs.json.tmp"));
    ASSERT_EQ(WriteFileDurably(Path("prefs.json"), "new"), "");
    EXPECT_EQ(Read("victim"), "precious");
    EXPECT_EQ(Read("prefs.json"), "new");
    EXPECT_TRUE(fs::is_symlink(Path("prefs.json.tmp")));
}

// A failed write says what failed, keeps the old file and leaves no temporary.
TEST_F(DurableFileTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    const struct {
        const char* what;
        std::string path;
        const char* inTheWay;  // a folder made where the file goes, or nullptr
        size_t sizeLimit;
        std::string error;
    } cases[] = {
        {"no folder", Path("missing/save.map"), nullptr, 0,
         "cannot create a temporary file for " + Path("missing/save.map") + ": No such file or directory"},
        {"a folder in the way", Path("save.map"), "save.map", 0,
         "cannot replace " + Path("save.map") + ": Is a directory"},
        {"the disk full partway", Path("old.map"), nullptr, 1000,
         "cannot write " + Path("old.map") + ".tmp-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("old.map", "the old save");
        if (c.inTheWay) fs::create_directory(Path(c.inTheWay));
        std::string error;
        {
            std::optional<velmoor_test::FileSizeLimit> limit;
            if (c.sizeLimit) limit.emplace(c.sizeLimit);
            error = WriteFileDurably(c.path, std::string(5000, 'n'));
        }
        if (c.inTheWay) fs::remove(Path(c.inTheWay));
        EXPECT_THAT(error, StartsWith(c.error));
        EXPECT_EQ(Read("old.map"), "the old save");
        EXPECT_EQ(Names(), std::vector<std::string>{"old.map"});
    }
}

TEST_F(DurableFileTest, ReadsTellMissingFromUnreadable) {
    dir.Write("big", std::string(101, 'b'));
    fs::create_directory(Path("folder"));
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    const struct {
        std::string path;
        size_t limit;
        FileRead::Outcome outcome;
        std::string error;
    } cases[] = {
        {Path("none"), kReadLimitBytes, FileRead::Outcome::Missing, Path("none") + " does not exist"},
        {Path("folder"), kReadLimitBytes, FileRead::Outcome::Failed,
         Path("folder") + " is not a regular file"},
        // Opening a FIFO for reading would wait for a writer forever.
        {Path("fifo"), kReadLimitBytes, FileRead::Outcome::Failed, Path("fifo") + " is not a regular file"},
        {"/dev/zero", kReadLimitBytes, FileRead::Outcome::Failed, "/dev/zero is not a regular file"},
        {Path("big"), 100, FileRead::Outcome::Failed, Path("big") + " is larger than the limit of 100 bytes"},
        {Path("big/x"), kReadLimitBytes, FileRead::Outcome::Failed, "cannot open " + Path("big/x")},
        // A regular file whose read fails (the start of our own address space is not
        // mapped): an error, not an empty success.
        {"/proc/self/mem", kReadLimitBytes, FileRead::Outcome::Failed,
         "cannot read /proc/self/mem: Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string out = "stale";
        const FileRead r = ReadWholeFile(c.path, out, c.limit);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_FALSE(r);
        EXPECT_THAT(r.error, StartsWith(c.error));
        EXPECT_EQ(out, "");
    }
    std::string out;
    EXPECT_TRUE(ReadWholeFile(Path("big"), out, 101));
    EXPECT_EQ(out, std::string(101, 'b'));
}

}  // namespace
