#pragma once
// The client of the game's date service, one for the whole run (kept across scene
// loads). The daily reward times itself by the server's date and time of day, never
// by the device's clock: getTime() fetches them once, and a caller's routine awaits
// it and then reads the answer, or flymode when there is none.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <string>

class TimeManager : public platform::Behaviour {
public:
    static TimeManager* sharedInstance() { return instance; }

    // Where the date is fetched; left empty, the address of the "dateServer" setting
    // (or the built-in one) is taken at creation.
    std::string _url;
    std::string _timeData;     // the last answer as received
    std::string _currentDate;  // "yyyy-mm-dd" of the last answer
    std::string _currentTime;  // "hh:mm:ss" of the last answer
    bool flymode = true;       // offline: no good answer yet, or the last request failed

    // Fetches the date once; the caller awaits it (co_await time->getTime()). Safe
    // to await even if this object is destroyed meanwhile: the answer then reads
    // as offline.
    platform::Routine getTime();
    // The date number of the last answer (yyyymmdd), 0 while offline.
    int getCurrentDateNow() const { return currentDateNumber_; }

    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Routine Request(platform::Ref<TimeManager> self);

    static TimeManager* instance;
    int currentDateNumber_ = 0;
};
