#pragma once
// One web GET, as its caller sees it: the address, whether it is done, and what
// came back. WebService starts requests and finishes them on the main thread at
// the start of a frame, so `isDone` flips (and the completion runs) between one
// frame's input and its Start/Update. A routine can simply wait for it:
//   auto request = WebService::GetText(url);
//   co_await WaitUntil{[request] { return request->isDone(); }};

#include "platform/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class WebContent { Text, Picture };

// Bounds of one request. The defaults suit a picture on a slow phone connection.
struct WebOptions {
    int connectTimeoutMs = 10'000;           // to reach the server and finish the TLS handshake
    int timeoutMs = 30'000;                  // the whole transfer, a slow drip included
    size_t maxBytes = size_t{8} << 20;       // the body as received
    int maxPictureSide = 4096;               // pixels, either side
    int64_t maxPicturePixels = 2048 * 2048;  // width x height, checked before decoding
    bool logFailure = true;                  // a warning naming the address and the reason
};

// A decoded picture: RGBA8, row 0 at the top.
struct WebPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class WebRequest {
public:
    using Completion = std::function<void(WebRequest&)>;

    uint64_t id() const { return id_; }
    const std::string& url() const { return url_; }
    WebContent content() const { return content_; }
    bool isDone() const { return done_; }
    // Done, a 2xx answer, and (for pictures) a picture that passed the checks.
    bool succeeded() const { return done_ && error_.empty(); }
    // Why it failed ("" while running or after success): refused address, timeout,
    // untrusted certificate, too large, not a picture, an HTTP error status...
    const std::string& error() const { return error_; }
    int responseCode() const { return responseCode_; }  // 0 when no answer came
    const std::string& text() const { return text_; }   // the body of a text request
    WebPicture& picture() { return picture_; }
    const WebPicture& picture() const { return picture_; }

    // Stops the transfer; the request reads as failed ("aborted") and its
    // completion never runs. Harmless once done.
    void Abort();

private:
    friend class WebService;
    WebRequest(uint64_t id, std::string url, WebContent content, Completion done, Ref<Object> owner,
               bool hasOwner);

    uint64_t id_;
    std::string url_;
    WebContent content_;
    Completion completion_;
    // The completion is dropped, and the transfer stopped, once the owner is gone.
    Ref<Object> owner_;
    bool hasOwner_;
    bool done_ = false;
    std::string error_;
    int responseCode_ = 0;
    std::string text_;
    WebPicture picture_;
};

}  // namespace platform
