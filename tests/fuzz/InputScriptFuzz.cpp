// Any text as an input script (--input), checked against the real bindings on a
// 1280x720 screen: events or a std::runtime_error naming the file and line.
#include "FuzzTargets.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputScript.h"

#include <stdexcept>

void velmoor_fuzz::InputScript(std::string_view input) {
    using namespace platform;
    UseEngine();
    static const platform::InputBindings bindings = platform::InputBindings::LoadContent();
    try {
        platform::InputScript::Parse(std::string(input), "fuzz.txt", {bindings, {1280, 720}});
    } catch (const std::runtime_error&) {
    }
}
