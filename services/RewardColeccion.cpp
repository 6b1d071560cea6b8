#include "services/RewardColeccion.h"

#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AppNotificationManager.h"
#include "services/TimeManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

using platform::Debug;
using platform::Localization;

namespace {

constexpr std::string_view kStandby = "Standby";
// Terms of the claim caption.
constexpr std::string_view kClaimTerm = "CLAIM REWARD";
constexpr std::string_view kCheckingTerm = "Get your reward";
constexpr std::string_view kOfflineTerm = "INTERNET CONNECTION REQUIRED";
// The tint of a claimed day's ticket.
constexpr platform::Color kClaimedTint{0.35f, 0.35f, 0.35f, 1.0f};

// A time of day "hh:mm:ss" as a span, or nothing when the text is not one.
std::optional<RewardColeccion::TimeSpan> ParseTimeOfDay(std::string_view text) {
    const auto digits = [&](size_t at) {
        const char a = text[at], b = text[at + 1];
        return a >= '0' && a <= '9' && b >= '0' && b <= '9' ? (a - '0') * 10 + (b - '0') : -1;
    };
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    const int h = digits(0), m = digits(3), s = digits(6);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
    return std::chrono::hours(h) + std::chrono::minutes(m) + std::chrono::seconds(s);
}

// Two digits of a span's component, with the span's sign when it is negative ("-05").
void TwoDigits(char*& out, int64_t value) {
    if (value < 0) *out++ = '-';
    const int64_t magnitude = std::llabs(value) % 100;
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
}

}  // namespace

void RewardColeccion::Awake() {
    diaCogido = StoredKeys::DiaCogido.ReadInt();
    if (diaCogido >= kDays) {
        Debug::Log("Ya no hay mas");
        StoredKeys::skinHidden.Write(1);
    }
    timer_ = StoredKeys::_timer.ReadString();
    if (btnReward)
        btnReward->onClick.AddListener([self = platform::Ref<RewardColeccion>(this)] {
            if (self) self->SumaDia();
        });
    DrawDays();
}

void RewardColeccion::Start() {
    if (timer_.empty()) {
        EnableClaim();
        return;
    }
    HideButton();
    StartCheck();
}

void RewardColeccion::Update() {
    if (!_timerIsReady || _timerComplete || timer_.empty()) return;
    tcounter -= 1000.0 * platform::Time::deltaTime();
    UpdateProgress();
    if (tcounter <= 0.0) {
        _timerComplete = true;
        StartCheck();
        return;
    }
    // The label changes once a second; redrawing it every frame would only cost.
    const int second = static_cast<int>(tcounter / 1000.0);
    if (second != shownSecond_) SetCaption(GetRemainingTime(tcounter));
}

void RewardColeccion::SumaDia() {
    if (!puedeSumar || diaCogido >= kDays) return;
    AddTime();
    ++diaCogido;
    StoredKeys::DiaCogido.Write(diaCogido);
    DrawDays();
    if (diaCogido == kDays) {
        StoredKeys::skinHidden.Write(1);
        HideButton();
    }
    puedeSumar = false;
}

void RewardColeccion::AddTime() {
    rewardClicked();
    if (newNotify) newNotify->ScheduleNotificationForUnactivity();
}

void RewardColeccion::rewardClicked() {
    Debug::Log("==> Claim Button Clicked");
    timer_ = kStandby;
    StoredKeys::_timer.Write(kStandby);
    StartCheck();
}

const std::string& RewardColeccion::GetRemainingTime(double x) {
    // A span's components truncate toward zero; the hours leave out whole days.
    const int64_t totalSeconds = static_cast<int64_t>(x) / 1000;
    char text[16];
    char* out = text;
    TwoDigits(out, totalSeconds / 3600 % 24);
    *out++ = ':';
    TwoDigits(out, totalSeconds / 60 % 60);
    *out++ = ':';
    TwoDigits(out, totalSeconds % 60);
    Timeformat.assign(text, out);
    return Timeformat;
}

// The countdown and its progress end together, so the server is asked again as the
// label reaches zero, however much of the wait was left when it was set up.
void RewardColeccion::UpdateProgress() {
    const double waitMs = static_cast<double>(_endTime.count());
    _value = waitMs > 0.0 ? static_cast<float>(std::clamp(tcounter / waitMs, 0.0, 1.0)) : 0.0f;
}

void RewardColeccion::DrawDays() {
    for (size_t i = 0; i < checks.size(); ++i)
        if (checks[i]) checks[i]->gameObject()->SetActive(static_cast<int>(i) < diaCogido);
    for (size_t i = 0; i < ticket.size(); ++i)
        if (ticket[i])
            ticket[i]->CrossFadeColor(
                static_cast<int>(i) < diaCogido ? kClaimedTint : platform::Color::white(), 0.0f);
}

void RewardColeccion::EnableClaim() {
    SetCaption(Localization::Translate(kClaimTerm));
    if (btnReward) btnReward->gameObject()->SetActive(true);
    puedeSumar = true;
}

void RewardColeccion::HideButton() {
    if (btnReward) btnReward->gameObject()->SetActive(false);
    SetCaption(GetRemainingTime(tcounter));
}

void RewardColeccion::SetCaption(const std::string& text) {
    shownSecond_ = static_cast<int>(tcounter / 1000.0);
    if (timeLabel && timeLabel->text != text) timeLabel->text = text;
}

void RewardColeccion::StartCheck() {
    // One check at a time: a claim's check replaces one still waiting for the server.
    StopCoroutine("CheckTime");
    StartCoroutine(CheckTime(), "CheckTime");
}

platform::Routine RewardColeccion::CheckTime() {
    HideButton();
    SetCaption(Localization::Translate(kCheckingTerm));
    if (TimeManager* time = TimeManager::sharedInstance())
        co_await time->getTime();
    else
        Debug::LogWarning(
            "RewardColeccion:: there is no TimeManager to ask the date; the claim waits offline.");
    const TimeManager* time = TimeManager::sharedInstance();
    if (!time || time->flymode) {
        SetCaption(Localization::Translate(kOfflineTerm));
        Debug::Log("==> No check complete!");
        co_return;
    }
    updateTime();
}

void RewardColeccion::updateTime() {
    const TimeManager& time = *TimeManager::sharedInstance();
    bool untimed = timer_ == kStandby;
    if (!untimed && !ParseTimeOfDay(timer_)) {
        // A damaged store must not keep the claim hidden for good.
        Debug::LogWarning("RewardColeccion:: the stored claim time \"" + timer_ +
                          "\" is not a time of day; the claim is timed from now.");
        untimed = true;
    }
    if (untimed) {
        timer_ = time._currentTime;
        StoredKeys::_timer.Write(timer_);
        StoredKeys::_date.Write(time.getCurrentDateNow());
        _configTimerSettings();
        return;
    }
    const int stored = StoredKeys::_date.ReadInt(), current = time.getCurrentDateNow();
    if (stored < current) {
        Debug::Log("Day has passed");
        EnableClaim();
    } else if (stored > current) {
        Debug::Log("error with date");
    } else {
        Debug::Log("Same Day - configuring now");
        _configTimerSettings();
    }
}

void RewardColeccion::_configTimerSettings() {
    const TimeManager& time = *TimeManager::sharedInstance();
    _startTime = *ParseTimeOfDay(timer_);
    _endTime = std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    // An online answer always carries a valid time of day.
    const TimeSpan elapsed = *ParseTimeOfDay(time._currentTime) - _startTime;
    _remainingTime = _endTime - elapsed;
    tcounter = static_cast<double>(_remainingTime.count());
    if (elapsed >= _endTime) {
        _timerComplete = true;
        EnableClaim();
        Debug::Log("Ajuste time a pasado");
        return;
    }
    _timerComplete = false;
    // The countdown and its progress end together, so the server is asked again as
    // the label reaches zero, however much of the wait was left when it was set up.
    UpdateProgress();
    HideButton();
    _timerIsReady = true;
    Debug::Log("Ajuste time no a pasado");
}

VELMOOR_COMPONENT(RewardColeccion, platform::Behaviour) {
    type.Field("btnReward", &RewardColeccion::btnReward)
        .Field("timeLabel", &RewardColeccion::timeLabel)
        .Field("checks", &RewardColeccion::checks)
        .Field("ticket", &RewardColeccion::ticket)
        .Field("hours", &RewardColeccion::hours)
        .Field("minutes", &RewardColeccion::minutes)
        .Field("seconds", &RewardColeccion::seconds)
        .Field("newNotify", &RewardColeccion::newNotify)
        .Operation("SumaDia", &RewardColeccion::SumaDia)
        .Operation("AddTime", &RewardColeccion::AddTime)
        .Operation("rewardClicked", &RewardColeccion::rewardClicked);
}
