// The engine's assertions: a handler tests can redirect, assertions that fire in
// the builds that keep them, and the engine's one fatal mistake going the same way.
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/detail/SlotVector.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// What a redirected handler saw; it throws, so the failing code goes no further.
struct Failed {
    std::string condition, message, file;
};
void Throw(const AssertionFailure& f) {
    throw Failed{f.condition, f.message, f.file};
}

class AssertTest : public velmoor_test::EngineTest {
protected:
    AssertTest() : previous(SetAssertionHandler(&Throw)) {}
    ~AssertTest() override { SetAssertionHandler(previous); }
    AssertionHandler previous;
};

struct Slot {
    size_t index = 0;
};

TEST_F(AssertTest, ASecondEngineGoesToTheHandlerAndLeavesTheFirstRunning) {
    try {
        Engine second;
        FAIL() << "a second engine was made";
    } catch (const Failed& f) {
        EXPECT_EQ(f.message, "a second engine was created while one is running");
        EXPECT_THAT(f.file, HasSubstr("Engine.cpp"));
    }
    EXPECT_EQ(Engine::Current(), engine.get());
}

TEST_F(AssertTest, ASlotWithAStaleIndexFailsBeforeItSwapsAnotherOut) {
    std::vector<std::unique_ptr<Slot>> slots;
    for (size_t i = 0; i < 3; ++i) slots.push_back(std::make_unique<Slot>(Slot{i}));
    Slot stale{1};  // says it is at 1, where another slot is
#if VELMOOR_ASSERTIONS
    try {
        detail::EraseSlot(slots, &stale);
        FAIL() << "the stale slot was erased";
    } catch (const Failed& f) {
        EXPECT_EQ(f.message, "the slot is not at the index it keeps");
        EXPECT_THAT(f.condition, HasSubstr("slots[i].get() == slot"));
    }
    ASSERT_EQ(slots.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(slots[i]->index, i);
#else
    static_cast<void>(stale);
    GTEST_SKIP() << "assertions are compiled out of this build";
#endif
}

TEST_F(AssertTest, OnlyTheBuildsThatKeepAssertionsEvaluateThem) {
    int evaluated = 0;
    const auto check = [&] {
        ++evaluated;
        return true;
    };
    VELMOOR_ASSERT(check(), "always holds");
#if VELMOOR_ASSERTIONS
    EXPECT_EQ(evaluated, 1);
#else
    EXPECT_EQ(evaluated, 0);
#endif
}

}  // namespace
