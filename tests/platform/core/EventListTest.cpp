// Listeners added by code come off one at a time by the id they were given, even
// from inside the call they are answering; the others stay, in their order.
#include "platform/core/Events.h"
#include "platform/ui/UiValueEvent.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class EventListTest : public velmoor_test::EngineTest {};

TEST_F(EventListTest, AListenerComesOffByItsIdAndMayTakeItselfOff) {
    EventList event;
    std::vector<std::string> heard;
    ListenerId second = 0;
    event.AddListener([&] { heard.push_back("first"); });
    second = event.AddListener([&] {
        heard.push_back("second");
        event.RemoveListener(second);
    });
    event.AddListener([&] { heard.push_back("third"); });
    event.Invoke();
    event.Invoke();
    EXPECT_THAT(heard, ::testing::ElementsAre("first", "second", "third", "first", "third"));
    event.RemoveListener(second);  // gone already: nothing
    EXPECT_EQ(event.listenerCount(), 2);
}

TEST_F(EventListTest, AValueEventsListenerComesOffByItsId) {
    UiValueEvent<float> changed;
    std::vector<float> heard;
    const ListenerId id = changed.AddListener([&](const float& v) { heard.push_back(v); });
    changed.AddListener([&](const float& v) { heard.push_back(-v); });
    changed.Invoke(1);
    changed.RemoveListener(id);
    changed.Invoke(2);
    EXPECT_THAT(heard, ::testing::ElementsAre(1.0f, -1.0f, -2.0f));
}

}  // namespace
