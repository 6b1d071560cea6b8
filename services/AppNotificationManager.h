#pragma once
// Keeps the one return notification scheduled a day ahead: each start of the scene
// that holds it, and each daily-reward claim, cancels what is pending and schedules
// "Come back to Velmoor Tessary!" for 24 hours later. A notification that comes due
// while the game runs is shown for a few seconds in `noticeText`.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <chrono>
#include <optional>
#include <string>

namespace platform {
class Text;
struct PendingNotification;
}  // namespace platform

class AppNotificationManager : public platform::Behaviour {
public:
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification_channel_id";
    static constexpr const char* GAME_NOTIFICATION_CHANNEL_TITLE = "Come back to Velmoor Tessary!";
    static constexpr const char* GAME_NOTIFICATION_CHANNEL_DESCRIPTION = "You have to explore the new level!";
    static constexpr int DISPLAY_NOTIFICATION_AFTER_DAYS = 1;

    std::string smallIconName = "icon_0";
    std::string largeIconName = "icon_1";
    platform::Ref<platform::Text> notificationScheduledText;  // not written here
    // Where a notification that comes due while the game runs is shown, and how long.
    platform::Ref<platform::Text> noticeText;
    float noticeSeconds = 6.0f;

    // Cancels every pending notification and schedules the return notification.
    void ScheduleNotificationForUnactivity();
    // Schedules one notification; an empty channel means the game's own.
    void SendNotification(const std::string& title, const std::string& body,
                          std::chrono::system_clock::time_point deliveryTime, std::optional<int> badgeNumber,
                          bool reschedule, const std::string& channelId, const std::string& smallIcon,
                          const std::string& largeIcon);

    void Start() override;

private:
    void ShowNotice(const platform::PendingNotification& delivered);
    platform::Routine HideNoticeLater();
};
