#pragma once
// The seven-day reward calendar of the main menu. Each claim ticks the next day's
// check mark and greys its ticket; the claim button then stays hidden until the
// game's date service says that a new day has begun, or that the waiting time
// (hours:minutes:seconds) has passed since the claim. Every date and time comes
// from the server (TimeManager), never from the device's clock.
//
// The claim clock lives in the stored keys: _timer is "" before the first claim,
// "Standby" after a claim the server has not yet timed (a claim made offline counts
// at once and is timed by the next good answer), and then the server's time of day
// of the claim, with its date number in _date.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <chrono>
#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class AppNotificationManager;

class RewardColeccion : public platform::Behaviour {
public:
    using TimeSpan = std::chrono::milliseconds;

    static constexpr int kDays = 7;

    int diaCogido = 0;  // claims made, from the stored key DiaCogido
    platform::Ref<platform::Button> btnReward;
    platform::Ref<platform::Text> timeLabel;             // the claim caption and the countdown
    std::vector<platform::Ref<platform::Image>> checks;  // one per day, shown once claimed
    std::vector<platform::Ref<platform::Image>> ticket;  // one per day, greyed once claimed
    // The waiting time after a claim, on the same server date.
    int hours = 12;
    int minutes = 0;
    int seconds = 0;
    platform::Ref<AppNotificationManager> newNotify;  // rescheduled after each claim

    bool puedeSumar = false;  // a claim is allowed now
    TimeSpan _startTime{0};   // server time of day of the last claim
    TimeSpan _endTime{0};     // the waiting time
    TimeSpan _remainingTime{0};
    double tcounter = 0.0;  // the countdown shown, in milliseconds
    // What is left of the waiting time, 1 to 0; the server is asked again at 0.
    float _value = 1.0f;
    bool _timerIsReady = false;  // the countdown is running
    bool _timerComplete = false;
    std::string Timeformat;  // the countdown as last formatted

    // The claim, bound to the claim button.
    void SumaDia();
    // The claim's steps: marks the claim for timing, checks the server and pushes
    // the return notification a day on.
    void AddTime();
    void rewardClicked();
    // `x` milliseconds as "hh:mm:ss" (hours without whole days), kept in Timeformat.
    const std::string& GetRemainingTime(double x);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DrawDays();
    void UpdateProgress();
    void EnableClaim();
    void HideButton();
    void SetCaption(const std::string& text);
    void StartCheck();
    platform::Routine CheckTime();
    void updateTime();
    void _configTimerSettings();

    // The stored _timer, mirrored so the countdown needs no store reads per frame.
    std::string timer_;
    int shownSecond_ = -1;  // the countdown's whole second last drawn
};
