#pragma once
// The in-app review service: ask the platform for a review ticket, then launch the
// rating dialog with it; both answer later, on the main thread. This desktop
// stand-in has no store to rate in: both operations finish at the next frame with
// the error "not available on this platform", so the game's error path runs.
//   auto request = InAppReview::RequestReviewFlow();
//   co_await WaitUntil{[request] { return request->isDone; }};

#include <memory>
#include <optional>
#include <string>

namespace platform {

struct ReviewTicket {
    int id = 0;
};

struct ReviewOperation {
    bool isDone = false;
    std::string error;                   // "" on success
    std::optional<ReviewTicket> ticket;  // after a successful request
};

class InAppReview {
public:
    static std::shared_ptr<const ReviewOperation> RequestReviewFlow();
    static std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket);
};

}  // namespace platform
