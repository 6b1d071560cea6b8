// Web requests against a local HTTPS server with its own test certificate: the
// answer arrives on the main thread at the start of a frame, pictures become
// textures, and every way a request can go wrong ends it with a logged reason.
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/render/WebTexture.h"
#include "platform/services/RecordingWebBackend.h"
#include "platform/services/WebService.h"
#include "support/HttpsTestServer.h"

#include <gmock/gmock.h>

#include <thread>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// Starts requests and steps the engine until they end, then checks the request object, the log and
// the texture database. RunUntil runs frames until its condition holds, so the usual order is to
// start the request, wait on a flag or on isDone, and only then read the result. Completions write
// into locals of the test through reference captures, which is why a test waits for them before it
// returns. Most tests talk to the local server of the base fixture; near the end a recording
// backend takes the network's place, and the last test runs an engine without services.
class WebServiceTest : public velmoor_test::HttpsServerTest {};

// Records the first frame in which its Update sees the request done.
class DoneWatcher final : public Behaviour {
public:
    // Set after the component is added, so Update has to cope with a null request until then.
    std::shared_ptr<WebRequest> request;
    // -1 means not seen yet. The test for a negative value in Update keeps the first frame number,
    // as isDone stays true in the frames that follow.
    int seenInFrame = -1;
    void Update() override {
        if (request && request->isDone() && seenInFrame < 0) seenInFrame = Time::frameCount();
    }
};

TEST_F(WebServiceTest, TextArrivesOnTheMainThreadBeforeTheFramesUpdate) {
    const auto mainThread = std::this_thread::get_id();
    int completions = 0, completedInFrame = -1;
    bool onMainThreadInFrame = false;
    auto request = WebService::GetText(server->Url("/text"), [&](WebRequest& r) {
        ++completions;
        completedInFrame = Time::frameCount();
        onMainThreadInFrame = std::this_thread::get_id() == mainThread && engine->inFrame() && r.isDone();
    });
    auto* watcher = GameObject::Create("watcher")->AddComponent<DoneWatcher>();
    watcher->request = request;
    EXPECT_FALSE(request->isDone());

    ASSERT_GT(RunUntil([&] { return completions > 0; }), 0);
    EXPECT_TRUE(onMainThreadInFrame);
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->text(), "hello");
    EXPECT_EQ(request->responseCode(), 200);
    // This pins the order inside a frame. If the completion ran after the Update calls, the
    // watcher would notice the finished request one frame later and the two numbers would differ
    // by 1.
    EXPECT_EQ(watcher->seenInFrame, completedInFrame);
    // Three spare frames give a repeated completion the chance to show up in the count.
    Frames(3);
    EXPECT_EQ(completions, 1);
}

// One way for a request to go wrong: how to build its address, a piece of the expected error, and
// the limits to run under. The address is a function because the table is filled before any
// fixture has a server to ask. Rows that don't care about limits leave the last three fields at
// their defaults, and 8 << 20 is 8388608 bytes.
struct FailureRow {
    const char* name;
    std::string (*url)(const velmoor_test::HttpsTestServer&);
    const char* reason;
    size_t maxBytes = size_t{8} << 20;
    int timeoutMs = 30'000;
    int connectTimeoutMs = 10'000;
};

// GoogleTest finds this overload through the row's namespace and prints the name for a failing
// row, instead of the raw bytes of the struct.
void PrintTo(const FailureRow& row, std::ostream* os) {
    *os << row.name;
}

const FailureRow kFailures[] = {
    {"http address", [](auto& s) { return "http" + s.Url("/text").substr(5); }, "only HTTPS addresses"},
    {"not an address", [](auto&) { return std::string("picture of a cat"); }, "not a web address"},
    {"refused connection",
     [](auto&) {
         // The port comes from the server helper as one that is closed, so the request fails while
         // connecting and no certificate is looked at.
         return "https://127.0.0.1:" + std::to_string(velmoor_test::HttpsTestServer::ClosedPort()) + "/";
     },
     "could not connect"},
    {"untrusted certificate", [](auto& s) { return s.Url("/text", "stranger"); },
     "certificate is not trusted"},
    {"certificate for another name", [](auto& s) { return s.Url("/text", "wrongname"); },
     "certificate is not trusted"},
    {"redirect to http", [](auto& s) { return s.Url("/redirect-http"); }, "redirect led away from HTTPS"},
    {"error status", [](auto& s) { return s.Url("/missing"); }, "the server answered HTTP 404"},
    {"oversize with its length", [](auto& s) { return s.Url("/big"); },
     "larger than the limit of 16384 bytes", 16384},
    {"oversize without a length", [](auto& s) { return s.Url("/big-unsized"); },
     "larger than the limit of 16384 bytes", 16384},
    {"slow drip", [](auto& s) { return s.Url("/drip"); }, "timed out", size_t{8} << 20, 1000},
    {"server silent in the handshake",
     [](auto& s) { return "https://127.0.0.1:" + std::to_string(s.silentPort()) + "/text"; }, "timed out",
     size_t{8} << 20, 30'000, 500},
};

class WebFailureTest : public WebServiceTest, public ::testing::WithParamInterface<FailureRow> {};

// Runs once for each row of the table. The row's limits are copied into the options, the address
// is built from the running server, and the request must still be open when the call returns, even
// for an address that could be refused on sight.
TEST_P(WebFailureTest, EndsTheRequestWithItsReasonLogged) {
    const FailureRow& row = GetParam();
    WebOptions options;
    options.maxBytes = row.maxBytes;
    options.timeoutMs = row.timeoutMs;
    options.connectTimeoutMs = row.connectTimeoutMs;
    const std::string url = row.url(*server);
    int completions = 0;
    auto request = WebService::GetText(
        url, [&](WebRequest&) { ++completions; }, {}, options);
    EXPECT_FALSE(request->isDone()) << "a failure is handed over in a frame, not inside the call";

    // Frames keep coming while the request is out: the frame loop never waits.
    const int frames = RunUntil([&] { return request->isDone(); });
    ASSERT_GT(frames, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(request->succeeded());
    EXPECT_THAT(request->error(), HasSubstr(row.reason));
    // The log line is put together from the address and the request's own error, so the two
    // reports of a failure cannot drift apart.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "WebService:: GET " + url + " failed: " + request->error()));
    // Picks the rows with a shortened limit: the slow drip with 1000 ms in total and the silent
    // handshake with 500 ms to connect. These have real waiting time, so more than 10 frames must
    // have passed meanwhile; the other rows may fail sooner.
    if (row.timeoutMs < 30'000 || row.connectTimeoutMs < 10'000) {
        EXPECT_GT(frames, 10) << "frames went on while the server dripped";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WebFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& row) { return velmoor_test::RowName(row.param.name); });

TEST_F(WebServiceTest, APictureBecomesATextureAndADownloadAgainRefreshesIt) {
    Texture* first = nullptr;
    bool called = false;
    const std::string url = server->Url("/redirect-https");  // followed to /picture.png
    WebTexture::Download(url, [&](Texture* t) {
        called = true;
        first = t;
    });
    ASSERT_GT(RunUntil([&] { return called; }), 0);
    ASSERT_NE(first, nullptr);
    // The texture is filed under the address that was asked for, not the one the redirect led to.
    // A second download of the same address can therefore find it again.
    EXPECT_EQ(AssetDatabase::Find(std::string(WebTexture::kAssetPrefix) + url), first);
    ASSERT_EQ(first->width(), 3);
    ASSERT_EQ(first->height(), 2);
    EXPECT_EQ(first->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(first->GetPixel(2, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(first->GetPixel(1, 1), Color(0, 0, 0, 1));
    EXPECT_EQ(first->GetPixel(2, 1).a, 0.0f);

    const uint64_t version = first->version();
    Texture* second = nullptr;
    called = false;
    WebTexture::Download(url, [&](Texture* t) {
        called = true;
        second = t;
    });
    ASSERT_GT(RunUntil([&] { return called; }), 0);
    // The pointer must stay the same while the version goes up: the second download writes into
    // the existing texture rather than making a new one.
    EXPECT_EQ(second, first) << "materials holding the texture see the new picture";
    EXPECT_GT(first->version(), version);
}

TEST_F(WebServiceTest, AFailedPictureLeavesTheTextureAsItWas) {
    // /once.png is a picture the first time and text afterwards.
    const std::string url = server->Url("/once.png");
    Texture* texture = nullptr;
    bool called = false;
    WebTexture::Download(url, [&](Texture* t) {
        called = true;
        texture = t;
    });
    ASSERT_GT(RunUntil([&] { return called; }), 0);
    ASSERT_NE(texture, nullptr);
    const auto pixels = texture->pixels();
    const uint64_t version = texture->version();

    called = false;
    // Starts out non-null, so the null checked below can only have been handed over by the
    // completion.
    Texture* after = texture;
    WebTexture::Download(url, [&](Texture* t) {
        called = true;
        after = t;
    });
    ASSERT_GT(RunUntil([&] { return called; }), 0);
    EXPECT_EQ(after, nullptr);
    // The same texture object must keep both its pixels and its version; a changed version alone
    // would tell its users of a new picture that doesn't exist.
    EXPECT_EQ(texture->pixels(), pixels);
    EXPECT_EQ(texture->version(), version);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "WebService:: GET " + url + " failed: not a picture (unknown image type)"));
}

TEST_F(WebServiceTest, PicturesThatFailTheirChecksMakeNoTexture) {
    const struct {
        std::string path;
        const char* reason;
    } rows[] = {
        {"/text", "not a picture"},
        {"/huge.png", "the picture is 8000 x 8000 pixels; a side may be at most 4096"},
        {"/missing", "HTTP 404"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const std::string url = server->Url(row.path);
        bool called = false;
        // Starts as a real texture for the same reason as above: the null has to come from the
        // completion.
        Texture* texture = Texture::White();
        auto request = WebTexture::Download(url, [&](Texture* t) {
            called = true;
            texture = t;
        });
        ASSERT_GT(RunUntil([&] { return called; }), 0);
        EXPECT_EQ(texture, nullptr);
        EXPECT_THAT(request->error(), HasSubstr(row.reason));
        EXPECT_EQ(AssetDatabase::Find(std::string(WebTexture::kAssetPrefix) + url), nullptr);
    }
    // The pixel count is checked on its own too (before decoding, like the sides).
    WebOptions options;
    // The picture is 3 x 2, which makes 6 pixels and passes the side limit, so a limit of 5 makes
    // the pixel count the one check that fails.
    options.maxPicturePixels = 5;
    auto request = WebService::GetPicture(server->Url("/picture.png"), {}, {}, options);
    ASSERT_GT(RunUntil([&] { return request->isDone(); }), 0);
    EXPECT_THAT(request->error(), HasSubstr("the picture has 6 pixels; at most 5 are taken"));
}

TEST_F(WebServiceTest, ARequestWhoseOwnerIsDestroyedStopsWithoutItsCompletion) {
    GameObject* owner = GameObject::Create("television");
    bool called = false;
    auto request = WebService::GetText(
        server->Url("/drip"), [&](WebRequest&) { called = true; }, owner);
    // The request is given two frames under way before its owner goes, so it is stopped in the
    // middle and not before it began.
    Frames(2);
    Destroy(owner);
    Frames(2);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "aborted");
    EXPECT_FALSE(called);
}

TEST_F(WebServiceTest, ARecordingBackendAnswersByAddressAtTheNextFrame) {
    auto backend = std::make_unique<RecordingWebBackend>();
    // Ownership of the backend moves into WebService below, so the plain pointer is taken first;
    // the test needs it to read the recorded addresses at the end.
    RecordingWebBackend* recorder = backend.get();
    recorder->Answer("https://date.example/getdate.php", "2025-04-01/10:00:00");
    recorder->Fail("https://tv.example/c1.png", "timed out (test)");
    WebService::UseBackend(std::move(backend));

    auto date = WebService::GetText("https://date.example/getdate.php");
    auto picture = WebService::GetPicture("https://tv.example/c1.png");
    auto unknown = WebService::GetText("https://elsewhere.example/");
    auto refused = WebService::GetText("ftp://date.example/");
    EXPECT_FALSE(date->isDone());
    Frames(1);
    EXPECT_EQ(date->text(), "2025-04-01/10:00:00");
    EXPECT_EQ(picture->error(), "timed out (test)");
    EXPECT_THAT(unknown->error(), HasSubstr("no answer recorded"));
    EXPECT_THAT(refused->error(), HasSubstr("only HTTPS"));
    // Three of the four addresses are listed. The ftp one was refused before it reached the
    // backend, while the unknown one got there and failed for want of an answer.
    EXPECT_EQ(recorder->requested(),
              (std::vector<std::string>{"https://date.example/getdate.php", "https://tv.example/c1.png",
                                        "https://elsewhere.example/"}));
}

// An engine without the service systems refuses at once rather than leaving the
// caller waiting for a completion that cannot come.
TEST(WebServiceWithoutServices, RefusesAtOnce) {
    // Locals are destroyed in reverse order, so the temporary directory and the log capture are in
    // place before the engine starts and outlive it.
    velmoor_test::TempDir home;
    LogCapture log;
    // The console switch is static and not tied to this engine, so it is turned back on at the end
    // for the tests that follow.
    Debug::SetConsoleEnabled(false);
    Engine engine;
    auto request = WebService::GetText("https://date.example/getdate.php");
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    Debug::SetConsoleEnabled(true);
}

}  // namespace
