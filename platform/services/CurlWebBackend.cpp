/*
 * Runs web transfers on one worker thread that drives a libcurl multi handle. The main thread
 * leaves starts and cancels in queues under a mutex and wakes the worker, which swaps the queues
 * out, advances the transfers and publishes each outcome to `finished`. TakeFinished collects
 * those from the main thread's side. Picture decoding also happens on the worker, before the
 * outcome is published.
 */
#include "platform/services/CurlWebBackend.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

namespace {

// libcurl's global set-up is not thread-safe in every version; once per process,
// never undone (other libraries of the process may use libcurl too).
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One download and everything libcurl points into while it runs: the URL text, the error buffer
// and this object as write target. It is held by unique_ptr so its address stays fixed when the
// `running` vector grows or shifts.
struct Transfer {
    WebTransfer request;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

// With a limit of 1000 and 900 bytes held, a chunk of 200 is refused because 1100 is over the
// limit, while a chunk of 100 fills it exactly and is kept.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Returning less than was offered makes libcurl stop with a write error: the
    // limit holds even when the server sent no length or lied about it.
    if (t->body.size() + bytes > t->request.options.maxBytes) {
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, bytes);
    return bytes;
}

// The size check comes first because a refusal by WriteBody reaches here as a plain write error,
// which would hide the cause. The error buffer usually has more detail than the code's standard
// text, which fills in when the buffer is empty.
std::string Describe(CURLcode result, const Transfer& t) {
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) return WebSizeFailure(t.request.options.maxBytes);
    const std::string detail = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT:
            return "timed out (" + detail + ")";
        case CURLE_COULDNT_CONNECT:
            return "could not connect (" + detail + ")";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "the server's name is unknown (" + detail + ")";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "the server's certificate is not trusted (" + detail + ")";
        case CURLE_SSL_CONNECT_ERROR:
            return "the secure connection failed (" + detail + ")";
        case CURLE_SSL_CACERT_BADFILE:
            return "the certificate file cannot be read (" + detail + ")";
        case CURLE_UNSUPPORTED_PROTOCOL:
            // The address itself was checked to be HTTPS, so a redirect left it.
            return "refused: a redirect led away from HTTPS (" + detail + ")";
        case CURLE_TOO_MANY_REDIRECTS:
            return "too many redirects (" + detail + ")";
        default:
            return detail;
    }
}

// Returns a configured handle owned by the caller, or null. `t` must outlive the handle, since
// several options store pointers into it.
CURL* MakeEasy(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    const WebOptions& o = t.request.options;
    curl_easy_setopt(easy, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Both the first address and any redirect are held to HTTPS, so following up to three
    // redirects cannot lead to plain HTTP.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    // Checks the certificate chain, and with 2 also that the certificate names the host; the TLS
    // option sets a minimum, not an exact version.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!t.request.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, t.request.caFile.c_str());
    // Zero has a special meaning to libcurl, its default for connecting and no limit at all for
    // the whole transfer, so both are raised to at least 1 ms.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(1, o.connectTimeoutMs)));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, o.timeoutMs)));
    // Stops a transfer early when the server announces a length that is too large; WriteBody
    // covers the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    // Timeouts by signal would hit whichever thread the signal lands on.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "VelmoorTessary");
    return easy;
}

}  // namespace

// State shared by the backend and its thread. The queues are touched only under the mutex, while
// `running` and its easy handles belong to the thread alone and need no lock.
struct CurlWebBackend::Worker {
    std::mutex mutex;
    // Guarded by `mutex`.
    std::vector<WebTransfer> incoming;
    std::vector<uint64_t> cancelled;
    std::vector<WebOutcome> finished;
    bool stopping = false;

    // Set before the thread starts. After that the main thread uses it just for curl_multi_wakeup,
    // which libcurl allows from another thread.
    CURLM* multi = nullptr;
    std::thread thread;
    // The worker thread's own.
    std::vector<std::unique_ptr<Transfer>> running;

    void Run();
    void Add(WebTransfer request);
    void Remove(uint64_t id);
    void Complete(CURL* easy, CURLcode result);
    void Publish(WebOutcome outcome) {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(outcome));
    }
    // The order matters: the handle leaves the multi handle, is then freed, and only then does the
    // Transfer it points into go. The erase invalidates `it` and any reference to that transfer.
    void Drop(std::vector<std::unique_ptr<Transfer>>::iterator it) {
        curl_multi_remove_handle(multi, (*it)->easy);
        curl_easy_cleanup((*it)->easy);
        running.erase(it);
    }
};

CurlWebBackend::CurlWebBackend() : worker_(std::make_unique<Worker>()) {
    InitCurlOnce();
    // Global set-up comes before the first handle, and the thread comes last because Run uses
    // `multi` at once.
    worker_->multi = curl_multi_init();
    worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

CurlWebBackend::~CurlWebBackend() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    curl_multi_wakeup(worker_->multi);
    // The thread works through a raw pointer to the Worker, so it must have ended before worker_
    // is destroyed.
    worker_->thread.join();
}

void CurlWebBackend::Start(WebTransfer transfer) {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->incoming.push_back(std::move(transfer));
    }
    // A wake-up sent while the worker is busy is not lost: its next poll returns at once.
    curl_multi_wakeup(worker_->multi);
}

// Only asks for the removal. A cancelled transfer produces no outcome, but one that finished first
// can still come out of TakeFinished.
void CurlWebBackend::Cancel(uint64_t id) {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->cancelled.push_back(id);
    }
    curl_multi_wakeup(worker_->multi);
}

// Appends to `out` without clearing it, in the order the transfers finished.
void CurlWebBackend::TakeFinished(std::vector<WebOutcome>& out) {
    std::lock_guard lock(worker_->mutex);
    if (worker_->finished.empty()) return;
    for (WebOutcome& o : worker_->finished) out.push_back(std::move(o));
    worker_->finished.clear();
}

// The worker's loop. The lock is held just for the swaps, so the main thread never waits for
// network work or decoding. Stopping drops whatever is running or queued without an outcome.
void CurlWebBackend::Worker::Run() {
    std::vector<WebTransfer> starts;
    std::vector<uint64_t> cancels;
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // `starts` and `cancels` were cleared at the end of the last pass, so the swap leaves
            // the shared queues empty and reuses their memory.
            starts.swap(incoming);
            cancels.swap(cancelled);
        }
        // Starts first: a request cancelled straight after it was made is then
        // found and removed in this same pass.
        for (WebTransfer& s : starts) Add(std::move(s));
        for (uint64_t id : cancels) Remove(id);
        starts.clear();
        cancels.clear();
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        // The handle and result are passed by value because Complete removes the handle, after
        // which libcurl's message may no longer be read.
        while (CURLMsg* message = curl_multi_info_read(multi, &queued))
            if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
        // Wakes on network activity, on libcurl's own timers (timeouts), or when
        // the main thread hands over work.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    while (!running.empty()) Drop(running.end() - 1);
    // Runs after every easy handle has been removed, the order libcurl asks for.
    curl_multi_cleanup(multi);
}

void CurlWebBackend::Worker::Add(WebTransfer request) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->easy = MakeEasy(*t);
    if (!t->easy || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        if (t->easy) curl_easy_cleanup(t->easy);
        // A transfer that cannot start still gets an outcome, with response code 0, so its request
        // does not stay pending.
        Publish({t->request.id, "the web library could not start the transfer", 0, {}, {}});
        return;
    }
    running.push_back(std::move(t));
}

// An id that is not running, because it has finished or never started, is ignored.
void CurlWebBackend::Worker::Remove(uint64_t id) {
    auto it = std::find_if(running.begin(), running.end(),
                           [id](const std::unique_ptr<Transfer>& t) { return t->request.id == id; });
    if (it != running.end()) Drop(it);
}

// Turns a finished transfer into an outcome. A libcurl error is described first; otherwise the
// HTTP status decides, and the body is used only if neither gave an error.
void CurlWebBackend::Worker::Complete(CURL* easy, CURLcode result) {
    auto it = std::find_if(running.begin(), running.end(),
                           [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
    if (it == running.end()) return;
    Transfer& t = **it;
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    WebOutcome outcome{t.request.id, {}, static_cast<int>(code), {}, {}};
    outcome.error = result != CURLE_OK ? Describe(result, t) : WebStatusFailure(outcome.responseCode);
    if (outcome.error.empty()) {
        if (t.request.content == WebContent::Picture)
            outcome.error = DecodeWebPicture(t.body, t.request.options, outcome.picture);
        else
            outcome.body = std::move(t.body);
    }
    // `t` refers to the transfer freed here, so the outcome must already hold all it needs.
    // Publishing comes after, so an outcome is visible only once its transfer is gone.
    Drop(it);
    Publish(std::move(outcome));
}

}  // namespace platform
