/*
 * Queues one reminder counted from the latest start, and shows reminders that come due during
 * play. Start sets up the channel and the delivery handler before it schedules, then logs what is
 * pending. A delivered notification goes through ShowNotice, which puts up the text and starts the
 * timer that takes it down.
 */
#include "services/AppNotificationManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/LocalNotifications.h"
#include "platform/ui/Text.h"

#include <cstdio>
#include <ctime>

using platform::Debug;
using platform::LocalNotifications;
using Clock = std::chrono::system_clock;

namespace {

// "dd.MM.yyyy HH:mm:ss" in the device's local time.
std::string LocalTimeText(Clock::time_point when) {
    const std::time_t t = Clock::to_time_t(when);
    // localtime_r fills this local struct, where plain localtime would hand out a buffer shared by
    // the whole process.
    std::tm local{};
    localtime_r(&t, &local);
    // The format takes 19 characters and the terminator for a four-digit year, so 32 leaves room.
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

}  // namespace

void AppNotificationManager::Start() {
    // The channel comes first because the notification scheduled below names it.
    LocalNotifications::Initialize(
        {{NOTIFICATION_CHANNEL_ID, GAME_NOTIFICATION_CHANNEL_TITLE, GAME_NOTIFICATION_CHANNEL_DESCRIPTION}});
    // The handler tests its Ref before use, so a delivery that finds no component is ignored.
    LocalNotifications::SetDeliveredHandler(
        [self = platform::Ref<AppNotificationManager>(this)](const platform::PendingNotification& delivered) {
            if (self) self->ShowNotice(delivered);
        },
        gameObject());
    ScheduleNotificationForUnactivity();
    // Read after scheduling, so the log includes the new reminder when the service took it.
    std::string pending = "Pending notifications at:";
    for (const platform::PendingNotification& p : LocalNotifications::Pending())
        pending += "\n" + LocalTimeText(p.notification.deliveryTime);
    Debug::Log(pending);
}

void AppNotificationManager::ScheduleNotificationForUnactivity() {
    // Without this the reminders would pile up: starts at 10:00 and 18:00 would leave two for the
    // next day, where now only the 18:00 one remains.
    LocalNotifications::CancelAll();
    // A span of 24 x 1 hours and not a calendar day, so the local time of day can shift by an hour
    // when the clocks change.
    const auto deliveryTime = Clock::now() + std::chrono::hours(24 * DISPLAY_NOTIFICATION_AFTER_DAYS);
    SendNotification(GAME_NOTIFICATION_CHANNEL_TITLE, GAME_NOTIFICATION_CHANNEL_DESCRIPTION, deliveryTime,
                     std::nullopt, false, NOTIFICATION_CHANNEL_ID, smallIconName, largeIconName);
}

void AppNotificationManager::SendNotification(const std::string& title, const std::string& body,
                                              Clock::time_point deliveryTime, std::optional<int> badgeNumber,
                                              bool reschedule, const std::string& channelId,
                                              const std::string& smallIcon, const std::string& largeIcon) {
    platform::Notification notification;
    notification.title = title;
    notification.text = body;
    notification.channel = channelId.empty() ? NOTIFICATION_CHANNEL_ID : channelId;
    notification.badgeNumber = badgeNumber;
    notification.smallIcon = smallIcon;
    notification.largeIcon = largeIcon;
    notification.deliveryTime = deliveryTime;
    // The service says why when it cannot take it.
    const auto entry = LocalNotifications::Schedule(notification, reschedule);
    // A refused notification is not an error for the caller; it just gets no log line here.
    if (!entry) return;
    Debug::Log("Queued notification for unactivity with ID \"" + std::to_string(entry->id) + "\" at time " +
               LocalTimeText(entry->notification.deliveryTime));
}

void AppNotificationManager::ShowNotice(const platform::PendingNotification& delivered) {
    if (!noticeText) return;
    noticeText->text = delivered.notification.title + "\n" + delivered.notification.text;
    noticeText->gameObject()->SetActive(true);
    // The timer of an earlier notice must go first. With 6 seconds each, a notice that follows 4
    // seconds after another would otherwise be hidden after only 2.
    StopCoroutine("HideNoticeLater");
    StartCoroutine(HideNoticeLater(), "HideNoticeLater");
}

platform::Routine AppNotificationManager::HideNoticeLater() {
    // Real time: a notice that comes while the game is paused still goes.
    co_await platform::WaitForSecondsRealtime{noticeSeconds};
    // Tested again, since the text may have gone during the wait.
    if (noticeText) noticeText->gameObject()->SetActive(false);
}

VELMOOR_COMPONENT(AppNotificationManager, platform::Behaviour) {
    type.Field("smallIconName", &AppNotificationManager::smallIconName)
        .Field("largeIconName", &AppNotificationManager::largeIconName)
        .Field("notificationScheduledText", &AppNotificationManager::notificationScheduledText)
        .Field("noticeText", &AppNotificationManager::noticeText)
        .Field("noticeSeconds", &AppNotificationManager::noticeSeconds)
        .Operation("ScheduleNotificationForUnactivity",
                   &AppNotificationManager::ScheduleNotificationForUnactivity);
}
