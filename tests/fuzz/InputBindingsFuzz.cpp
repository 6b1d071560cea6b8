// Any text as the input bindings: bindings (bad entries logged and left out) or a
// DataError; every axis they keep has a reach an input script can be checked against,
// and what they keep saves as a player's file that reads back, strictly, the same.
#include "FuzzTargets.h"
#include "platform/core/DataError.h"
#include "platform/core/JsonReader.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputDevices.h"

#include <cmath>

void velmoor_fuzz::InputBindings(std::string_view input) {
    using namespace platform;
    UseEngine();
    try {
        const platform::InputBindings bindings =
            platform::InputBindings::Parse(JsonReader::Parse(input, "bindings.json"), "bindings.json");
        for (const AxisBinding& axis : bindings.axes) Require(std::isfinite(HeldAxisLimit(axis)));
        const Json saved = bindings.ToJson();
        bool readBack = false;
        try {
            readBack = platform::InputBindings::ParseStrict(saved, "saved.json").ToJson() == saved;
        } catch (const DataError&) {
        }
        Require(readBack);
    } catch (const DataError&) {
    }
}
