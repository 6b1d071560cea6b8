#pragma once
// Local notifications on the desktop: the game schedules notifications on channels
// as it would on a phone, and the pending list is kept in the data folder
// (notifications.json, written durably on every change), so it survives restarts.
// There is no system tray here: a notification whose time has come while the game
// runs (or came while it was closed) is delivered at the start of a frame, as a
// log line and a call of the delivered handler, which a game component may show
// as an in-game notice. Delivery takes it off the pending list.
//
// Times are the device's wall clock. Everything runs on the main thread; the
// calls need the service systems in the run (else they log an error and do nothing).

#include "platform/core/Engine.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    std::string channel;  // the id of an initialised channel
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
    std::chrono::system_clock::time_point deliveryTime;
};

struct PendingNotification {
    int id = 0;
    Notification notification;
    // Kept across a restart of the device (on a phone); stored and shown here.
    bool reschedule = false;
};

class LocalNotifications final : public EngineSystem {
public:
    // At most this many wait at once; a schedule beyond it is refused.
    static constexpr size_t kMaxPending = 64;

    // The channels notifications may be scheduled on (replacing earlier ones).
    static void Initialize(std::vector<NotificationChannel> channels);
    static bool IsInitialized();
    static void CancelAll();
    // The pending entry with its new id; nothing (with a warning) before Initialize,
    // on a channel not initialised, or with the list full.
    static std::optional<PendingNotification> Schedule(const Notification& notification,
                                                       bool reschedule = false);
    // Soonest first.
    static std::vector<PendingNotification> Pending();
    // Called for each delivered notification while `owner` (when given) lives; a
    // later call replaces it.
    static void SetDeliveredHandler(std::function<void(const PendingNotification&)> handler,
                                    Ref<Object> owner = {});
    static std::string FilePath();

    void BeginFrame() override;

private:
    static LocalNotifications* Current();
    void Load();
    void Save();
    void UpdateNextDue();

    bool loaded_ = false;
    // The file is there but could not be read: it is left alone for this run.
    bool unreadable_ = false;
    std::vector<NotificationChannel> channels_;
    bool initialized_ = false;
    std::vector<PendingNotification> pending_;  // soonest first
    int nextId_ = 1;
    std::chrono::system_clock::time_point nextDue_ = std::chrono::system_clock::time_point::max();
    std::function<void(const PendingNotification&)> onDelivered_;
    Ref<Object> handlerOwner_;
    bool hasHandlerOwner_ = false;
};

}  // namespace platform
