#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Straight to stderr: the log may be muted, or be what broke.
void PrintAndAbort(const AssertionFailure& failure) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", failure.file, failure.line, failure.condition,
                 failure.message);
    std::fflush(stderr);
    std::abort();
}

AssertionHandler handler = &PrintAndAbort;

}  // namespace

AssertionHandler SetAssertionHandler(AssertionHandler next) {
    const AssertionHandler previous = handler;
    handler = next ? next : &PrintAndAbort;
    return previous;
}

namespace detail {

void AssertionFailed(const char* condition, const char* message, const char* file, int line) {
    handler({condition, message, file, line});
    std::abort();
}

}  // namespace detail

}  // namespace platform
