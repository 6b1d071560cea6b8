/*
 * Turns a call for a web address into a WebRequest that is finished on a later frame. Start files
 * the request in inFlight_ under a fresh id, then hands the transfer to the back end, or queues a
 * refusal in finished_ when the address is unfit. BeginFrame drops requests whose owner is gone,
 * collects outcomes, matches them to inFlight_ by id and lets Finish fill in the request and run
 * its completion. The id is the one link between an outcome and its request, so erasing an entry
 * from inFlight_ is what keeps a late answer from being delivered.
 */
#include "platform/services/WebService.h"

#include "platform/core/Log.h"
#include "platform/services/CurlWebBackend.h"
#include "platform/services/detail/Guarded.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// "" when the address may be fetched, else why not. libcurl enforces HTTPS again
// on every transfer and redirect; this check gives the caller a clear reason.
std::string CheckAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return "out of memory";
    std::string problem;
    // With no flags set, an address without a scheme already fails here, while one that begins
    // with http: parses and is turned down by the scheme test below.
    if (const CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK) {
        problem = std::string("not a web address (") + curl_url_strerror(rc) + ")";
    } else {
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        if (!scheme || std::string_view(scheme) != "https")
            problem = "refused: only HTTPS addresses are fetched";
        else if (!host || !*host)
            problem = "not a web address (no server named)";
        // The getters hand out strings that the caller must free. curl_free accepts null, so a
        // part that was not found needs no test.
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return problem;
}

}  // namespace

// hasOwner is kept beside the reference because a destroyed owner and one never given both read as
// null later, and only the first may silence the completion.
WebRequest::WebRequest(uint64_t id, std::string url, WebContent content, Completion done, Ref<Object> owner,
                       bool hasOwner)
    : id_(id),
      url_(std::move(url)),
      content_(content),
      completion_(std::move(done)),
      owner_(std::move(owner)),
      hasOwner_(hasOwner) {}

// Does nothing once the request is done. Otherwise the service finds it by id, and its completion
// will not run.
void WebRequest::Abort() {
    if (done_) return;
    if (WebService* service = WebService::Current()) service->Abort(id_);
}

WebService::WebService() = default;
WebService::~WebService() = default;

WebService* WebService::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<WebService>() : nullptr;
}

std::shared_ptr<WebRequest> WebService::GetText(std::string url, WebRequest::Completion done,
                                                Ref<Object> owner, const WebOptions& options) {
    return Get(std::move(url), WebContent::Text, std::move(done), std::move(owner), options);
}

std::shared_ptr<WebRequest> WebService::GetPicture(std::string url, WebRequest::Completion done,
                                                   Ref<Object> owner, const WebOptions& options) {
    return Get(std::move(url), WebContent::Picture, std::move(done), std::move(owner), options);
}

std::shared_ptr<WebRequest> WebService::Get(std::string url, WebContent content, WebRequest::Completion done,
                                            Ref<Object> owner, const WebOptions& options) {
    if (WebService* service = Current())
        return service->Start(std::move(url), content, std::move(done), std::move(owner), options);
    Debug::LogError("WebService:: GET " + url +
                    " refused: this run has no web service (install the service systems into the engine).");
    // Id 0 is never given out by Start, which counts from 1. The completion is dropped here, so
    // the caller learns of the refusal from the returned request alone.
    std::shared_ptr<WebRequest> request(new WebRequest(0, std::move(url), content, {}, {}, false));
    request->done_ = true;
    request->error_ = "this run has no web service";
    return request;
}

void WebService::SetCaFile(std::string path) {
    if (WebService* service = Current())
        service->caFile_ = std::move(path);
    else
        Debug::LogError("WebService:: SetCaFile without a web service in this run.");
}

void WebService::UseBackend(std::unique_ptr<WebBackend> backend) {
    WebService* service = Current();
    if (!service) {
        Debug::LogError("WebService:: UseBackend without a web service in this run.");
        return;
    }
    // Outcomes already collected from the old back end are thrown away below along with the
    // requests, and no completion runs for them.
    service->backend_ = std::move(backend);
    for (InFlight& f : service->inFlight_) {
        f.request->done_ = true;
        f.request->error_ = "aborted";
    }
    service->inFlight_.clear();
    service->finished_.clear();
}

std::shared_ptr<WebRequest> WebService::Start(std::string url, WebContent content,
                                              WebRequest::Completion done, Ref<Object> owner,
                                              const WebOptions& options) {
    // Must be read before owner is moved into the request.
    const bool hasOwner = owner.get() != nullptr;
    std::shared_ptr<WebRequest> request(
        new WebRequest(nextId_++, std::move(url), content, std::move(done), std::move(owner), hasOwner));
    // Filed before the address is checked, since BeginFrame skips an outcome that has no entry
    // here and a refusal would otherwise never reach the caller.
    inFlight_.push_back({request, options.logFailure});
    // A refusal is handed over like any other failure, at the next frame, so every
    // caller meets one path.
    if (std::string problem = CheckAddress(request->url()); !problem.empty()) {
        finished_.push_back({request->id(), std::move(problem), 0, {}, {}});
        return request;
    }
    // Made only when none is there, so a back end put in by UseBackend before the first request
    // stays.
    if (!backend_) backend_ = std::make_unique<CurlWebBackend>();
    backend_->Start({request->id(), request->url(), content, options, caFile_});
    return request;
}

// An unknown id is ignored. An outcome for this id that is already waiting finds no entry
// afterwards and is skipped.
void WebService::Abort(uint64_t id) {
    auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                           [id](const InFlight& f) { return f.request->id() == id; });
    if (it == inFlight_.end()) return;
    if (backend_) backend_->Cancel(id);
    it->request->done_ = true;
    it->request->error_ = "aborted";
    inFlight_.erase(it);
}

void WebService::BeginFrame() {
    // A request whose owner is gone stops: nobody is left to read its answer.
    for (size_t i = 0; i < inFlight_.size();) {
        WebRequest& r = *inFlight_[i].request;
        // Abort erases entry i and the next one slides into its place, so i stays put: with three
        // entries and the middle one dropped, index 1 then looks at the former third.
        if (r.hasOwner_ && !r.owner_) {
            Abort(r.id());
            continue;
        }
        ++i;
    }
    if (backend_) backend_->TakeFinished(finished_);
    if (finished_.empty()) return;
    // Completions may start (or refuse) new requests; those land in `finished_`
    // and in `inFlight_` for a later frame, not in the list being handed over.
    delivering_.swap(finished_);
    for (WebOutcome& outcome : delivering_) {
        auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                               [&](const InFlight& f) { return f.request->id() == outcome.id; });
        // The request was aborted in the meantime, perhaps by a completion that ran earlier in
        // this loop.
        if (it == inFlight_.end()) continue;
        // The request is taken out and its entry erased before the completion runs, because a
        // completion may add to inFlight_ and leave the iterator dangling.
        std::shared_ptr<WebRequest> request = std::move(it->request);
        const bool logFailure = it->logFailure;
        inFlight_.erase(it);
        if (!outcome.error.empty() && logFailure)
            Debug::LogWarning("WebService:: GET " + request->url() + " failed: " + outcome.error);
        Finish(*request, outcome);
    }
    // Must be empty before the next swap, or these outcomes would return to finished_.
    delivering_.clear();
}

void WebService::Finish(WebRequest& request, WebOutcome& outcome) {
    request.done_ = true;
    request.error_ = std::move(outcome.error);
    request.responseCode_ = outcome.responseCode;
    request.text_ = std::move(outcome.body);
    request.picture_ = std::move(outcome.picture);
    // Checked again because a completion delivered earlier in this frame may have destroyed the
    // owner. The result fields are filled in either way.
    if (!request.completion_ || (request.hasOwner_ && !request.owner_)) return;
    // Moved to a local so that what it captured is let go on return, even if the caller keeps the
    // request for long.
    WebRequest::Completion completion = std::move(request.completion_);
    detail::RunGuarded("WebService:: the completion of GET " + request.url(), [&] { completion(request); });
}

}  // namespace platform
