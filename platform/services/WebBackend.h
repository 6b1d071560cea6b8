#pragma once
// What carries WebService's requests: libcurl in a real run (CurlWebBackend), canned
// answers in tests (RecordingWebBackend). WebService has already checked that the
// address is HTTPS; a back end fetches, applies the options' bounds and, for a
// picture, decodes and checks it (DecodeWebPicture), all without blocking the
// main thread, which only ever calls these three operations.

#include "platform/services/WebRequest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct WebTransfer {
    uint64_t id = 0;
    std::string url;
    WebContent content = WebContent::Text;
    WebOptions options;
    std::string caFile;  // "" = the system's certificate store
};

struct WebOutcome {
    uint64_t id = 0;
    std::string error;  // "" on success
    int responseCode = 0;
    std::string body;    // text requests
    WebPicture picture;  // picture requests that succeeded
};

class WebBackend {
public:
    virtual ~WebBackend() = default;
    virtual void Start(WebTransfer transfer) = 0;
    // No outcome comes for a cancelled transfer.
    virtual void Cancel(uint64_t id) = 0;
    // Moves every outcome finished so far into `out` (appended); never waits.
    virtual void TakeFinished(std::vector<WebOutcome>& out) = 0;
};

// The failure of an answer with this HTTP status ("" for 2xx), and of a body over
// the size limit: worded alike whichever back end met them.
std::string WebStatusFailure(int responseCode);
std::string WebSizeFailure(size_t maxBytes);

// Checks and decodes a picture's bytes: its size is read from the header first, so
// a small file that claims a huge picture is refused before anything is allocated.
// On failure `picture` is left empty and the result says why.
std::string DecodeWebPicture(const std::string& bytes, const WebOptions& options, WebPicture& picture);

}  // namespace platform
