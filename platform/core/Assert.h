#pragma once
// Assertions: checks of the engine's own invariants, for our own mistakes. Bad data
// and failed operations are not for this: those are logged and play goes on.
//
//   VELMOOR_ASSERT(slot->index < slots.size(), "a slot that is not in its vector");
//
// On in Debug and RelWithDebInfo builds (the sanitized build is one), compiled out
// of Release: the condition is then not evaluated. A failed assertion calls the
// handler, which by default prints where and why and aborts. Tests redirect it: a
// handler that throws lets a test see the failure; one that returns still aborts.

namespace platform {

struct AssertionFailure {
    const char* condition;
    const char* message;
    const char* file;
    int line;
};
using AssertionHandler = void (*)(const AssertionFailure&);

// Installs `handler` (nullptr: the default) and returns the one it replaces.
AssertionHandler SetAssertionHandler(AssertionHandler handler);

namespace detail {
[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace detail

}  // namespace platform

#if VELMOOR_ASSERTIONS
#define VELMOOR_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0)    \
                 : ::platform::detail::AssertionFailed(#condition, message, __FILE__, __LINE__))
#else
#define VELMOOR_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? true : false))
#endif
