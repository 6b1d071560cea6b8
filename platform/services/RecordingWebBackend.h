#pragma once
// A web back end for tests of the game's components: canned answers by address,
// handed over at the next frame like real ones, and a record of what was asked.
// Pictures go through the same checks and decoding as real downloads. An address
// with no canned answer fails ("no answer recorded").
//   auto web = std::make_unique<RecordingWebBackend>();
//   web->Answer("https://tv.example/c1.png", pngBytes);
//   RecordingWebBackend* recorder = web.get();
//   WebService::UseBackend(std::move(web));

#include "platform/services/WebBackend.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class RecordingWebBackend final : public WebBackend {
public:
    // A 2xx status succeeds with `body`; any other is the server's error status.
    void Answer(const std::string& url, std::string body, int status = 200);
    // A failure with this reason, as a timeout or a refused connection would give.
    void Fail(const std::string& url, std::string reason);
    // While held, nothing finishes: a server that is slow to answer.
    void Hold(bool held) { held_ = held; }

    // Every address started, in order.
    const std::vector<std::string>& requested() const { return requested_; }
    int cancelled() const { return cancelled_; }

    void Start(WebTransfer transfer) override;
    void Cancel(uint64_t id) override;
    void TakeFinished(std::vector<WebOutcome>& out) override;

private:
    struct Canned {
        std::string body;
        int status = 200;
        std::string failure;
    };
    std::map<std::string, Canned> answers_;
    std::vector<WebTransfer> started_;
    std::vector<std::string> requested_;
    int cancelled_ = 0;
    bool held_ = false;
};

}  // namespace platform
