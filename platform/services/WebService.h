#pragma once
// Web GETs of text and pictures, for the date service and the television channels.
// Only HTTPS addresses are fetched, with the server's certificate verified (against
// the system's store unless a CA file is set), redirects only to HTTPS, a connect
// and a total timeout and a size limit (WebOptions). The transfer, and the decoding
// of a picture, run off the main thread; the answer is handed over on the main
// thread at the start of a frame (the engine system's BeginFrame), so a frame never
// waits for the network. Every failure is a finished request with a reason, logged
// as a warning unless the options say otherwise; nothing here throws.
//
// The engine system is installed into every run with the other services; a bare
// engine without it (some tests) refuses requests at once, with no completion.

#include "platform/core/Engine.h"
#include "platform/services/WebBackend.h"
#include "platform/services/WebRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class WebService final : public EngineSystem {
public:
    WebService();
    ~WebService() override;

    // Starts a GET. `done` runs on the main thread when it finishes, failed or not,
    // unless `owner` was given and is destroyed by then (the transfer then stops).
    static std::shared_ptr<WebRequest> GetText(std::string url, WebRequest::Completion done = {},
                                               Ref<Object> owner = {}, const WebOptions& options = {});
    static std::shared_ptr<WebRequest> GetPicture(std::string url, WebRequest::Completion done = {},
                                                  Ref<Object> owner = {}, const WebOptions& options = {});

    // Certificates are checked against this PEM file instead of the system's store
    // ("" returns to the store): how a test trusts its own server. Applies to
    // requests started afterwards, for the life of this engine.
    static void SetCaFile(std::string path);
    // Replaces the back end (tests: RecordingWebBackend); requests in flight on the
    // old one are dropped. The real one is made on the first request.
    static void UseBackend(std::unique_ptr<WebBackend> backend);

    // The running engine's service, or nullptr.
    static WebService* Current();

    void BeginFrame() override;

private:
    std::shared_ptr<WebRequest> Start(std::string url, WebContent content, WebRequest::Completion done,
                                      Ref<Object> owner, const WebOptions& options);
    static std::shared_ptr<WebRequest> Get(std::string url, WebContent content, WebRequest::Completion done,
                                           Ref<Object> owner, const WebOptions& options);
    void Finish(WebRequest& request, WebOutcome& outcome);
    void Abort(uint64_t id);
    friend class WebRequest;

    std::unique_ptr<WebBackend> backend_;
    std::string caFile_;
    uint64_t nextId_ = 1;
    struct InFlight {
        std::shared_ptr<WebRequest> request;
        bool logFailure;
    };
    std::vector<InFlight> inFlight_;
    // Reused every frame, so a frame with nothing to hand over allocates nothing.
    std::vector<WebOutcome> finished_, delivering_;
};

}  // namespace platform
