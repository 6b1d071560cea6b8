// Any text as a level file: read, then built into a scene with its names checked
// against the real content; a level's objects or a DataError.
#include "FuzzTargets.h"
#include "platform/core/DataError.h"
#include "platform/level/LevelBuilder.h"
#include "platform/level/LevelPlan.h"

void velmoor_fuzz::LevelFile(std::string_view input) {
    using namespace platform;
    UseEngine();
    try {
        const LevelPlan plan = LevelPlan::Parse(input, "fuzz.level");
        Scene scene("Fuzz");
        LevelBuilder::Build(plan, "Fuzz", scene);
    } catch (const DataError&) {
    }
}
