/*
 * Runs the in-app review in two chained coroutines: RequestReview obtains a ticket and stores it
 * in _playReviewInfo, then LaunchReview uses it and clears it.
 */
#include "services/RateCode.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <memory>

using platform::Debug;
using platform::InAppReview;
using platform::ReviewOperation;

void RateCode::Rateanos() {
    Debug::Log("llamada");
    StartCoroutine(RequestReview(), "RequestReview");
}

platform::Routine RateCode::RequestReview() {
    co_await platform::NextFrame{};
    // The shared pointer, also copied into the wait's condition, keeps the operation alive across
    // the frames until it is done.
    const std::shared_ptr<const ReviewOperation> request = InAppReview::RequestReviewFlow();
    // Named, not a temporary of the co_await: GCC 12 destroys a temporary awaiter's
    // captures twice.
    const platform::WaitUntil answered{[request] { return request->isDone; }};
    co_await answered;
    // A request that finishes without an error but also without a ticket is treated as failed,
    // since there is nothing to launch with.
    if (!request->error.empty() || !request->ticket) {
        Debug::Log("error solcitando");
        co_return;
    }
    // Must be stored before LaunchReview starts, which dereferences it unchecked.
    _playReviewInfo = request->ticket;
    StartCoroutine(LaunchReview(), "LaunchReview");
}

platform::Routine RateCode::LaunchReview() {
    Debug::Log("mostrando rate");
    const std::shared_ptr<const ReviewOperation> launch = InAppReview::LaunchReviewFlow(*_playReviewInfo);
    const platform::WaitUntil launched{[launch] { return launch->isDone; }};
    co_await launched;
    // Cleared before the error check, so a failed launch drops its ticket too.
    _playReviewInfo.reset();
    if (!launch->error.empty()) {
        Debug::Log("lanzado da error");
        co_return;
    }
    co_await platform::NextFrame{};
}

VELMOOR_COMPONENT(RateCode, platform::Behaviour) {
    type.Operation("Rateanos", &RateCode::Rateanos);
}
