#pragma once
// The real web back end: libcurl on one worker thread of its own, driving every
// transfer at once through a multi handle and decoding pictures as they arrive.
// The main thread only hands over work and takes finished outcomes, under a lock
// held for a few pointer moves. Made on the first request; its destruction stops
// the worker promptly, abandoning what is still in flight.

#include "platform/services/WebBackend.h"

#include <memory>

namespace platform {

class CurlWebBackend final : public WebBackend {
public:
    CurlWebBackend();
    ~CurlWebBackend() override;
    CurlWebBackend(const CurlWebBackend&) = delete;
    CurlWebBackend& operator=(const CurlWebBackend&) = delete;

    void Start(WebTransfer transfer) override;
    void Cancel(uint64_t id) override;
    void TakeFinished(std::vector<WebOutcome>& out) override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
