/*
 * Keeps a list of timed notifications, sorted soonest first, in memory and in a JSON file. The
 * static calls find the running engine's instance through Current and load the file on first need;
 * each change to the list is then followed by Save and UpdateNextDue. BeginFrame compares the
 * clock with the cached soonest time, takes the due entries off the list, and only then logs them
 * and calls the handler. Initialize must supply the channels before Schedule accepts anything.
 */
#include "platform/services/LocalNotifications.h"

#include "platform/core/AppPaths.h"
#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"
#include "platform/services/detail/DamagedFile.h"
#include "platform/services/detail/Guarded.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace platform {

namespace {

using Clock = std::chrono::system_clock;
using nlohmann::json;

// The file keeps whole milliseconds, so a reloaded time can differ from the scheduled one by less
// than a millisecond.
int64_t ToUnixMs(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

Clock::time_point FromUnixMs(int64_t ms) {
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(ms)));
}

json ToJson(const PendingNotification& p) {
    const Notification& n = p.notification;
    json entry = {{"id", p.id},
                  {"title", n.title},
                  {"text", n.text},
                  {"channel", n.channel},
                  {"smallIcon", n.smallIcon},
                  {"largeIcon", n.largeIcon},
                  {"deliveryUnixMs", ToUnixMs(n.deliveryTime)},
                  {"reschedule", p.reschedule}};
    // Written only when set: FromJson reads a missing key as no badge, which differs from a badge
    // of 0.
    if (n.badgeNumber) entry["badgeNumber"] = *n.badgeNumber;
    return entry;
}

// A missing key and a value of another type both throw, while an empty string is accepted. Load
// catches the exception and rejects the whole file.
std::string Text(const json& entry, const char* key) {
    if (!entry.contains(key) || !entry[key].is_string())
        throw std::runtime_error(std::string("an entry has no text \"") + key + "\"");
    return entry[key].get<std::string>();
}

PendingNotification FromJson(const json& entry) {
    if (!entry.is_object()) throw std::runtime_error("an entry is not an object");
    PendingNotification p;
    // Read as 64 bits before narrowing, so a number too large for int is refused instead of being
    // cut to some other id.
    if (!entry.contains("id") || !entry["id"].is_number_integer() || entry["id"].get<int64_t>() < 1 ||
        entry["id"].get<int64_t>() > INT32_MAX)
        throw std::runtime_error("an entry has no id");
    p.id = entry["id"].get<int>();
    Notification& n = p.notification;
    n.title = Text(entry, "title");
    n.text = Text(entry, "text");
    n.channel = Text(entry, "channel");
    n.smallIcon = Text(entry, "smallIcon");
    n.largeIcon = Text(entry, "largeIcon");
    if (!entry.contains("deliveryUnixMs") || !entry["deliveryUnixMs"].is_number_integer())
        throw std::runtime_error("entry " + std::to_string(p.id) + " has no delivery time");
    n.deliveryTime = FromUnixMs(entry["deliveryUnixMs"].get<int64_t>());
    if (entry.contains("badgeNumber")) {
        if (!entry["badgeNumber"].is_number_integer())
            throw std::runtime_error("entry " + std::to_string(p.id) + " has a bad badge number");
        n.badgeNumber = entry["badgeNumber"].get<int>();
    }
    // Optional, false when missing; a value that is not a boolean makes the JSON library throw,
    // which counts as damage like the other errors here.
    p.reschedule = entry.value("reschedule", false);
    return p;
}

// Strictly less, so entries due at the same moment count as equal and the sort and insertion below
// can keep their order.
bool Sooner(const PendingNotification& a, const PendingNotification& b) {
    return a.notification.deliveryTime < b.notification.deliveryTime;
}

}  // namespace

// Logs the missing service itself, so callers need only test for null.
LocalNotifications* LocalNotifications::Current() {
    Engine* engine = Engine::Current();
    LocalNotifications* service = engine ? engine->GetSystem<LocalNotifications>() : nullptr;
    if (!service)
        Debug::LogError("LocalNotifications:: this run has no service systems; the call does nothing.");
    return service;
}

std::string LocalNotifications::FilePath() {
    return AppPaths::DataDir() + "/notifications.json";
}

void LocalNotifications::Initialize(std::vector<NotificationChannel> channels) {
    if (LocalNotifications* s = Current()) {
        // Channels are not stored in the file, so they must be given again in each run. Entries
        // already pending stay, even if their channel is not among the new ones.
        s->Load();
        s->channels_ = std::move(channels);
        s->initialized_ = true;
    }
}

bool LocalNotifications::IsInitialized() {
    const LocalNotifications* s = Current();
    return s && s->initialized_;
}

void LocalNotifications::CancelAll() {
    if (LocalNotifications* s = Current()) {
        s->Load();
        // Nothing would change, so the file is not rewritten.
        if (s->pending_.empty()) return;
        s->pending_.clear();
        s->Save();
        s->UpdateNextDue();
    }
}

std::optional<PendingNotification> LocalNotifications::Schedule(const Notification& notification,
                                                                bool reschedule) {
    LocalNotifications* s = Current();
    if (!s) return std::nullopt;
    s->Load();
    // Holds the first reason that applies; empty means the entry is accepted.
    std::string refusal;
    if (!s->initialized_)
        refusal = "the service is not initialised with its channels yet";
    else if (std::none_of(s->channels_.begin(), s->channels_.end(),
                          [&](const NotificationChannel& c) { return c.id == notification.channel; }))
        refusal = "there is no channel \"" + notification.channel + "\"";
    else if (s->pending_.size() >= kMaxPending)
        refusal = "already " + std::to_string(kMaxPending) + " notifications are pending";
    if (!refusal.empty()) {
        Debug::LogWarning("LocalNotifications:: \"" + notification.title + "\" is not scheduled: " + refusal +
                          ".");
        return std::nullopt;
    }
    // The id is taken only after every check has passed, so a refusal uses none up. A delivery
    // time already past is accepted and comes due at the next BeginFrame.
    PendingNotification entry{s->nextId_++, notification, reschedule};
    // After any entry due at the same moment, so those keep the order they came in.
    s->pending_.insert(std::upper_bound(s->pending_.begin(), s->pending_.end(), entry, Sooner), entry);
    s->Save();
    s->UpdateNextDue();
    return entry;
}

std::vector<PendingNotification> LocalNotifications::Pending() {
    LocalNotifications* s = Current();
    if (!s) return {};
    s->Load();
    return s->pending_;
}

void LocalNotifications::SetDeliveredHandler(std::function<void(const PendingNotification&)> handler,
                                             Ref<Object> owner) {
    if (LocalNotifications* s = Current()) {
        s->onDelivered_ = std::move(handler);
        // Remembered apart from the reference, because an owner that has died and one never given
        // both read as empty later. It must be read before the reference is moved away.
        s->hasHandlerOwner_ = owner.get() != nullptr;
        s->handlerOwner_ = std::move(owner);
    }
}

void LocalNotifications::BeginFrame() {
    Load();
    if (pending_.empty()) return;
    const auto now = Clock::now();
    // The usual frame ends here, at the cost of one comparison.
    if (now < nextDue_) return;
    // The list is sorted, so everything before the first later entry is due. With times 10, 20 and
    // 30 and the clock at 20, the first two are delivered.
    const auto firstLater = std::find_if(pending_.begin(), pending_.end(), [&](const PendingNotification& p) {
        return p.notification.deliveryTime > now;
    });
    std::vector<PendingNotification> due(std::make_move_iterator(pending_.begin()),
                                         std::make_move_iterator(firstLater));
    pending_.erase(pending_.begin(), firstLater);
    // The list, the file and the next due time are settled before any handler runs. A handler may
    // therefore call Schedule or CancelAll: the loop walks its own list, and a notification being
    // delivered is no longer in the saved one.
    Save();
    UpdateNextDue();
    for (const PendingNotification& p : due) {
        Debug::Log("LocalNotifications:: " + p.notification.title + ": " + p.notification.text);
        // Checked again for every entry, since an earlier handler call may have replaced the
        // handler or ended its owner. Without a handler the log line is the whole delivery.
        if (!onDelivered_ || (hasHandlerOwner_ && !handlerOwner_)) continue;
        // Copied: the handler may set another while it runs.
        const auto handler = onDelivered_;
        detail::RunGuarded("LocalNotifications:: the delivered handler", [&] { handler(p); });
    }
}

void LocalNotifications::Load() {
    if (loaded_) return;
    // Set before reading, so a failed load is reported once and not tried again on each frame.
    loaded_ = true;
    const std::string path = FilePath();
    std::string text;
    const FileRead read = ReadWholeFile(path, text, size_t{1} << 20);
    if (read.missing()) return;
    if (!read) {
        // Perhaps fine again once the fault goes: not to be replaced by an empty list.
        unreadable_ = true;
        Debug::LogError("LocalNotifications:: the pending list cannot be read (" + read.error +
                        "); notifications scheduled in this run are not kept.");
        return;
    }
    try {
        const json doc = json::parse(text);
        if (!doc.is_object() || !doc.contains("pending") || !doc["pending"].is_array())
            throw std::runtime_error("no \"pending\" list");
        // Built apart from the member, so an error halfway through leaves pending_ empty and
        // nextId_ at 1, not a partial list.
        std::vector<PendingNotification> pending;
        for (const json& entry : doc["pending"]) pending.push_back(FromJson(entry));
        if (pending.size() > kMaxPending)
            throw std::runtime_error("more than " + std::to_string(kMaxPending) + " entries");
        int next = 1;
        if (doc.contains("nextId") && doc["nextId"].is_number_integer() && doc["nextId"].get<int64_t>() > 0 &&
            doc["nextId"].get<int64_t>() < INT32_MAX)
            next = doc["nextId"].get<int>();
        // Raises the counter past every id in use, whatever the file says: a nextId of 5 with
        // entries 3 and 7 gives 8.
        for (const PendingNotification& p : pending) next = std::max(next, p.id + 1);
        // The order in the file is not relied on, since the due test and the insertion both need a
        // sorted list.
        std::stable_sort(pending.begin(), pending.end(), Sooner);
        pending_ = std::move(pending);
        nextId_ = next;
    } catch (const std::exception& e) {
        const std::string aside = detail::MoveDamagedFileAside(path);
        Debug::LogError("LocalNotifications:: the pending list " + path + " is damaged (" + e.what() + "); " +
                        (aside.empty() ? "it could not be moved aside" : "it was moved to " + aside) +
                        " and the list starts empty.");
    }
    // Reached after damage too, where the empty list sets the latest possible time.
    UpdateNextDue();
}

void LocalNotifications::Save() {
    if (unreadable_) return;
    json list = json::array();
    for (const PendingNotification& p : pending_) list.push_back(ToJson(p));
    const json doc = {{"nextId", nextId_}, {"pending", std::move(list)}};
    // Text that is not valid UTF-8 would make the dump throw; the replace mode writes a substitute
    // character for the bad bytes instead.
    const std::string error =
        WriteFileDurably(FilePath(), doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    if (!error.empty()) Debug::LogError("LocalNotifications:: the pending list was not saved: " + error);
}

void LocalNotifications::UpdateNextDue() {
    // Must follow every change to pending_, or BeginFrame would compare against a stale time and
    // deliver late.
    nextDue_ = pending_.empty() ? Clock::time_point::max() : pending_.front().notification.deliveryTime;
}

}  // namespace platform
