#pragma once
// The rating button: asks the platform's in-app review service for a ticket and,
// with it, to show its rating dialog. Whether the dialog shows is the platform's
// call; a failure at either step is logged and the game carries on.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/InAppReview.h"

#include <optional>

class RateCode : public platform::Behaviour {
public:
    // The review ticket, from a successful request until the dialog is launched.
    std::optional<platform::ReviewTicket> _playReviewInfo;

    void Rateanos();

private:
    platform::Routine RequestReview();
    platform::Routine LaunchReview();
};
