/*
 * Plays the part of the network from a table of prepared answers. Start only queues a transfer;
 * TakeFinished looks up the address of each queued one, builds its outcome and empties the queue.
 * As the lookup waits until then, an answer set after Start still counts, and it stays in the
 * table for later requests.
 */
#include "platform/services/RecordingWebBackend.h"

#include <algorithm>
#include <utility>

namespace platform {

void RecordingWebBackend::Answer(const std::string& url, std::string body, int status) {
    answers_[url] = {std::move(body), status, {}};
}

void RecordingWebBackend::Fail(const std::string& url, std::string reason) {
    // TakeFinished knows a failure by its non-empty reason, so `reason` must not be empty.
    answers_[url] = {{}, 0, std::move(reason)};
}

void RecordingWebBackend::Start(WebTransfer transfer) {
    requested_.push_back(transfer.url);
    started_.push_back(std::move(transfer));
}

void RecordingWebBackend::Cancel(uint64_t id) {
    const auto gone =
        std::remove_if(started_.begin(), started_.end(), [id](const WebTransfer& t) { return t.id == id; });
    // Counted before the erase, while the removed tail still shows how many matched; an id already
    // finished or unknown adds 0.
    cancelled_ += static_cast<int>(started_.end() - gone);
    started_.erase(gone, started_.end());
}

void RecordingWebBackend::TakeFinished(std::vector<WebOutcome>& out) {
    if (held_) return;
    for (const WebTransfer& t : started_) {
        WebOutcome outcome{t.id, {}, 0, {}, {}};
        const auto it = answers_.find(t.url);
        if (it == answers_.end()) {
            outcome.error = "no answer recorded for " + t.url;
        } else if (!it->second.failure.empty()) {
            outcome.error = it->second.failure;
        } else {
            const Canned& canned = it->second;
            outcome.responseCode = canned.status;
            outcome.error = WebStatusFailure(canned.status);
            // Status comes first, then size, then decoding, so a 404 with an oversized body
            // reports the 404. A body of exactly maxBytes passes.
            if (outcome.error.empty() && canned.body.size() > t.options.maxBytes)
                outcome.error = WebSizeFailure(t.options.maxBytes);
            if (outcome.error.empty()) {
                if (t.content == WebContent::Picture)
                    outcome.error = DecodeWebPicture(canned.body, t.options, outcome.picture);
                else
                    outcome.body = canned.body;
            }
        }
        out.push_back(std::move(outcome));
    }
    started_.clear();
}

}  // namespace platform
