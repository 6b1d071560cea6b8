#include "services/TimeManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/DateService.h"

#include <memory>

using platform::DateAnswer;
using platform::DateService;

TimeManager* TimeManager::instance = nullptr;

void TimeManager::Awake() {
    if (instance && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(gameObject());
    if (_url.empty()) _url = DateService::Address();
}

void TimeManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

platform::Routine TimeManager::getTime() {
    return Request(this);
}

// A static routine holding a weak reference: it runs nested in the caller's
// routine, which may outlive this object.
platform::Routine TimeManager::Request(platform::Ref<TimeManager> self) {
    if (!self) co_return;
    self->_currentDate.clear();
    self->_currentTime.clear();
    const std::shared_ptr<const DateAnswer> answer = DateService::Fetch(self->_url, {}, self.get());
    // Named, not a temporary of the co_await: GCC 12 destroys a temporary awaiter's
    // captures twice.
    const platform::WaitUntil answered{[answer, self] { return answer->isDone || !self; }};
    co_await answered;
    TimeManager* time = self.get();
    if (!time) co_return;
    // The reason has been logged by the date service.
    if (!answer->online) {
        time->flymode = true;
        time->currentDateNumber_ = 0;
        platform::Debug::Log("Error");
        co_return;
    }
    time->flymode = false;
    time->_timeData = answer->text;
    time->_currentDate = answer->date;
    time->_currentTime = answer->timeOfDay;
    time->currentDateNumber_ = answer->dateNumber;
}

VELMOOR_COMPONENT(TimeManager, platform::Behaviour) {
    type.Field("_url", &TimeManager::_url).Field("flymode", &TimeManager::flymode);
}
