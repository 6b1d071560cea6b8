#pragma once
// A local HTTPS server for the web tests (https_test_server.py beside this file,
// which lists its routes), with certificates made at test time by openssl:
//   - "trusted": signed by a test CA, for 127.0.0.1 and localhost; trust it by
//     handing caFile() to WebService::SetCaFile;
//   - "wrongname": signed by the same CA, for another host name;
//   - "stranger": self-signed, trusted by nobody.
// Each site listens on its own port of 127.0.0.1. The server stops with the object
// (and with the test process, whose pipe it watches).

#include "support/TestSupport.h"

#include <functional>
#include <map>
#include <string>

namespace velmoor_test {

class HttpsTestServer {
public:
    HttpsTestServer();
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // "" when it runs, else what went wrong (no openssl, no python3...).
    const std::string& error() const { return error_; }
    std::string caFile() const;
    // "https://127.0.0.1:<port of site><path>"
    std::string Url(const std::string& path, const std::string& site = "trusted") const;
    // A port of 127.0.0.1 on which nothing listens: connections are refused.
    static int ClosedPort();
    // A port that takes connections and never says a word: the TLS handshake
    // never ends.
    int silentPort() const { return silentPort_; }

private:
    bool MakeCertificates();
    bool Start();

    TempDir dir_;
    std::string error_;
    std::map<std::string, int> ports_;
    int pid_ = -1;
    int stdinFd_ = -1;
    int silentFd_ = -1;
    int silentPort_ = 0;
};

// An engine with the service systems, trusting the test server's CA, and one
// server shared by the tests of a program.
class HttpsServerTest : public EngineTest {
protected:
    HttpsServerTest();
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // Runs frames, with a short real pause between them so the network can move,
    // until `condition` holds: the frames it took, or -1 after `realSeconds`.
    int RunUntil(const std::function<bool()>& condition, double realSeconds = 20.0);

    static HttpsTestServer* server;
};

}  // namespace velmoor_test
