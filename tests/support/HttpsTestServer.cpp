/*
 * Makes throwaway certificates with the openssl program, hands them to a Python server run as a
 * child process, and reads back each site's port for Url(). MakeCertificates() must succeed before
 * Start(), which passes on the files it wrote; a failure of either leaves its text in error_. The
 * fixture shares one server among the tests of a suite and checks that text before each test body.
 */
#include "support/HttpsTestServer.h"

#include "platform/services/ServiceSystems.h"
#include "platform/services/WebService.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmoor_test {

namespace {

// The sections are picked by name with -extensions. [trusted] also serves the self-signed
// stranger, so that certificate fails for its issuer and not for its host name.
constexpr const char* kConfig = R"([req]
distinguished_name = dn
prompt = no
[dn]
CN = Velmoor test
[ca]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[trusted]
basicConstraints = CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1,DNS:localhost
[wrongname]
basicConstraints = CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = DNS:wrong.example
)";

constexpr const char* kNewKey = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";

}  // namespace

HttpsTestServer::HttpsTestServer() {
    if (MakeCertificates()) Start();
    // The kernel completes the TCP connection from the listening queue; nobody
    // ever accepts it or answers.
    silentFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // sin_port stays 0, which lets the kernel choose a free port; getsockname() reads the choice
    // back. silentPort_ keeps its 0 if one of the three calls fails.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(silentFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(silentFd_, 16) == 0 &&
        getsockname(silentFd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        silentPort_ = ntohs(address.sin_port);
}

// Closing the pipe gives the server end of input, SIGTERM asks it to stop as well, and waitpid()
// blocks until it is gone and reaped.
HttpsTestServer::~HttpsTestServer() {
    if (silentFd_ >= 0) close(silentFd_);
    if (stdinFd_ >= 0) close(stdinFd_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string HttpsTestServer::caFile() const {
    return (dir_.path() / "ca.pem").string();
}

std::string HttpsTestServer::Url(const std::string& path, const std::string& site) const {
    const auto it = ports_.find(site);
    return "https://127.0.0.1:" + std::to_string(it == ports_.end() ? 0 : it->second) + path;
}

// Binds to port 0 so the kernel picks a free one, notes the number and closes the socket without
// listening on it.
int HttpsTestServer::ClosedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

// The CA comes first because both signed certificates need its key, then one signing request that
// both are made from. That is why trusted.pem and wrongname.pem share server.key while the
// stranger has its own. The first failing step ends the run.
bool HttpsTestServer::MakeCertificates() {
    dir_.Write("openssl.cnf", kConfig);
    const std::string d = dir_.str() + "/";
    const std::string cnf = "-config " + d + "openssl.cnf";
    const std::string steps[] = {
        "req -x509 " + cnf + " -extensions ca " + kNewKey + " -keyout " + d + "ca.key -out " + d +
            "ca.pem -days 2 -subj /CN=Velmoor-test-CA",
        "req -new " + cnf + " " + kNewKey + " -keyout " + d + "server.key -out " + d +
            "server.csr -subj /CN=127.0.0.1",
        "x509 -req -in " + d + "server.csr -CA " + d + "ca.pem -CAkey " + d +
            "ca.key -set_serial 2 -days 2 -extfile " + d + "openssl.cnf -extensions trusted -out " + d +
            "trusted.pem",
        "x509 -req -in " + d + "server.csr -CA " + d + "ca.pem -CAkey " + d +
            "ca.key -set_serial 3 -days 2 -extfile " + d + "openssl.cnf -extensions wrongname -out " + d +
            "wrongname.pem",
        "req -x509 " + cnf + " -extensions trusted " + kNewKey + " -keyout " + d + "stranger.key -out " + d +
            "stranger.pem -days 2 -subj /CN=127.0.0.1",
    };
    for (const std::string& args : steps) {
        const ProgramRun run = RunProgram("openssl", args);
        if (run.code != 0) {
            error_ = "openssl " + args + " failed: " + run.output;
            return false;
        }
    }
    return true;
}

bool HttpsTestServer::Start() {
    const std::string d = dir_.str() + "/";
    const std::string script = std::string(VELMOOR_SOURCE_DIR) + "/tests/support/https_test_server.py";
    const std::string sites[] = {"trusted:" + d + "trusted.pem:" + d + "server.key",
                                 "wrongname:" + d + "wrongname.pem:" + d + "server.key",
                                 "stranger:" + d + "stranger.pem:" + d + "stranger.key"};
    std::vector<std::string> args = {"python3", script};
    for (const std::string& site : sites) {
        args.push_back("--site");
        args.push_back(site);
    }
    std::vector<char*> argv;
    // argv points into the strings of args, so args must be complete by now: a later push_back
    // could move them.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int in[2], out[2];
    // With O_CLOEXEC the child keeps only the copies that dup2 makes on 0 and 1. Were it to
    // inherit in[1], it would hold its own stdin open and see no end of input when the test
    // process ends.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        error_ = "no pipe";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    stdinFd_ = in[1];
    if (rc != 0) {
        close(out[0]);
        error_ = "cannot start python3";
        return false;
    }
    pid_ = pid;

    // "NAME PORT" lines, then an empty one; a server that does not get there in
    // 20 s has failed.
    std::string text;
    char buffer[256];
    pollfd p{out[0], POLLIN, 0};
    while (text.find("\n\n") == std::string::npos) {
        if (poll(&p, 1, 20'000) <= 0) break;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    // "trusted 4001", "wrongname 4002" and "stranger 4003" on three lines give three entries, as
    // many as there are sites. A timeout or early end leaves fewer, and the text so far goes into
    // error_.
    std::istringstream lines(text);
    std::string name;
    int port = 0;
    while (lines >> name >> port) ports_[name] = port;
    if (ports_.size() != std::size(sites)) {
        error_ = "the test server did not start: " + text;
        return false;
    }
    return true;
}

HttpsTestServer* HttpsServerTest::server = nullptr;

HttpsServerTest::HttpsServerTest() {
    // A proxy of the environment must not stand between a test and its server.
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    platform::InstallServiceSystems(*engine);
    if (server) platform::WebService::SetCaFile(server->caFile());
}

void HttpsServerTest::SetUpTestSuite() {
    if (!server) server = new HttpsTestServer();
}

void HttpsServerTest::TearDownTestSuite() {
    delete server;
    server = nullptr;
}

void HttpsServerTest::SetUp() {
    // A fatal failure in SetUp() makes GoogleTest skip the test body.
    ASSERT_EQ(server->error(), "");
}

int HttpsServerTest::RunUntil(const std::function<bool()>& condition, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    int frames = 0;
    // The condition is tested before the deadline, so one that already holds returns 0 without a
    // frame. Each pass adds 1/60 s of engine time but sleeps only 2 ms: 120 passes are 2 s for the
    // engine and may take little over 0.24 s.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return -1;
        Frames(1);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frames;
}

}  // namespace velmoor_test
