// Opening addresses: which are refused, and how the opener is started.
#include "platform/core/Application.h"
#include "platform/core/DurableFile.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// A stand-in opener that writes down its arguments and whether a descriptor the game
// had open reached it.
class OpenUrlTest : public velmoor_test::EngineTest {
protected:
    OpenUrlTest() {
        // Deliberately without O_CLOEXEC, and high enough that the shell has no use for it.
        const int fd = ::open("/dev/null", O_RDONLY);
        // dup2 makes a copy without close-on-exec, so a child process inherits it unless the
        // launching code prevents that.
        leaked = ::dup2(fd, 77);
        ::close(fd);
        // The script writes the argument count, each argument in brackets, and "leaked" if its own
        // process has the descriptor. It writes to a .part file and then renames it, so a record
        // that exists is complete.
        home.Write("opener",
                   "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done\n"
                   "  [ -e /proc/$$/fd/" +
                       std::to_string(leaked) + " ] && echo leaked; } > " + Record() + ".part\nmv " +
                       Record() + ".part " + Record() + "\n");
        std::filesystem::permissions(home.path() / "opener", std::filesystem::perms::owner_all);
        Application::SetUrlOpener((home.path() / "opener").string());
        Application::SetHeadless(false);
    }
    ~OpenUrlTest() override {
        // These settings are static, so what the fixture changed would otherwise carry over into
        // later tests.
        Application::SetHeadless(true);
        Application::SetUrlOpener("");
        ::close(leaked);
    }
    std::string Record() const { return (home.path() / "opened").string(); }
    // What the opener wrote, once it has run.
    std::string WaitForOpener() const {
        std::string text;
        // The opener is a process of its own, so its record is polled for, 500 times 10 ms or
        // about 5 s. Without one the text stays empty. Removing the record makes the next call
        // wait for a new one.
        for (int i = 0; i < 500 && !ReadWholeFile(Record(), text); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::filesystem::remove(Record());
        return text;
    }
    int leaked = -1;
};

TEST_F(OpenUrlTest, OnlyWebAddressesAreOpened) {
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "-e", "", "http://", "http:/x",
          "ftp://x.org", "xdg-open://x", "https://a b.org", "https://x.org\n", "https://x.org/\x7f"}) {
        SCOPED_TRACE(url);
        log.Clear();
        Application::OpenURL(url);
        EXPECT_THAT(log.Messages(LogLevel::Error),
                    ElementsAre("Application::OpenURL:: refused \"" + std::string(url) +
                                "\": only http and https addresses are opened."));
    }
    // Had any of them reached the opener, its record would show before this one's.
    Application::OpenURL("HTTPS://example.org/a?b=c&d='e'");
    // The 1 shows that the whole address arrived as one argument, and the upper-case scheme is
    // accepted as it stands.
    EXPECT_EQ(WaitForOpener(), "1\n[HTTPS://example.org/a?b=c&d='e']\n");
}

TEST_F(OpenUrlTest, TheOpenerGetsTheAddressAloneAndNoDescriptorOfOurs) {
    log.Clear();
    Application::OpenURL("https://example.org/$(touch${IFS}pwned);x`id`");
    // A shell would have run the touch and id commands. The exact match shows the text arrived
    // unexpanded and that no "leaked" line followed it.
    EXPECT_EQ(WaitForOpener(), "1\n[https://example.org/$(touch${IFS}pwned);x`id`]\n");
    EXPECT_EQ(
        log.Messages(LogLevel::Log),
        std::vector<std::string>{"Application::OpenURL:: https://example.org/$(touch${IFS}pwned);x`id`"});
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    Application::SetUrlOpener((home.path() / "missing").string());
    Application::OpenURL("http://example.org");
    // Checked right after the call, so a failed start has to be reported before OpenURL returns.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("Application::OpenURL:: cannot start " + (home.path() / "missing").string() +
                            ": No such file or directory"));
}

TEST_F(OpenUrlTest, HeadlessRunsOnlyLogTheAddress) {
    Application::SetHeadless(true);
    Application::OpenURL("https://example.org");
    EXPECT_TRUE(log.Contains("Application::OpenURL:: https://example.org"));
    // A started opener would write its record a little later, so looking at once could miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(Record()));
}

}  // namespace
