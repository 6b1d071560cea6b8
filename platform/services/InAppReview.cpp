/*
 * Answers both review calls with one kind of failed operation, logged at once and finished by a
 * posted closure.
 */
#include "platform/services/InAppReview.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceEvents.h"

namespace platform {

namespace {
std::shared_ptr<const ReviewOperation> Unavailable(const char* what) {
    auto operation = std::make_shared<ReviewOperation>();
    Debug::Log(std::string("InAppReview:: ") + what + ": " + std::string(kNotAvailableHere));
    // The closure shares ownership, so the operation survives a caller that drops it. The error is
    // set before isDone, so whoever sees it finished also finds the reason.
    const auto finish = [operation] {
        operation->error = std::string(kNotAvailableHere);
        operation->isDone = true;
    };
    // Without the service systems nothing comes later: it fails at once instead.
    if (!ServiceEvents::Post(finish)) finish();
    return operation;
}
}  // namespace

std::shared_ptr<const ReviewOperation> InAppReview::RequestReviewFlow() {
    return Unavailable("review ticket requested");
}

std::shared_ptr<const ReviewOperation> InAppReview::LaunchReviewFlow(const ReviewTicket&) {
    return Unavailable("review dialog launched");
}

}  // namespace platform
