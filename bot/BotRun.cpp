/*
 * Builds the loop that plays a level with the bot and reports the result. The returned function
 * adds the pilot to the engine, then steps frames until the pilot reports an outcome, a quit is
 * requested or the clock passes the limit, and prints one line.
 */
#include "bot/BotRun.h"

#include "bot/BotPilot.h"
#include "platform/core/GameObject.h"
#include "services/InstanceADS.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

platform::FrameDriver BotRun::Driver(BotLimits limits) {
    // The limits are captured by value, so the function can outlive the caller's copy.
    return [limits](platform::Engine& engine, const platform::RunOptions& options) {
        // The continue is granted by the rewards service; a run started on a level has
        // none, as the game makes it nowhere else, so the bot's run makes it.
        if (!InstanceADS::Instance()) platform::GameObject::Create("Rewards")->AddComponent<InstanceADS>();
        BotPilot* pilot = engine.AddSystem(std::make_unique<BotPilot>(limits.deaths));
        // Read before the first frame, so the report names the starting level.
        const std::string level = engine.activeScene().name();
        const double frameTime = options.frameTime.value_or(1.0 / 60.0);
        BotOutcome outcome = BotOutcome::Timeout;
        while (!engine.quitRequested() && engine.time().realtimeSinceStartup < limits.seconds) {
            engine.RunFrame(frameTime);
            if (pilot->outcome() != BotOutcome::Playing) {
                outcome = pilot->outcome();
                break;
            }
        }
        const double seconds = engine.time().realtimeSinceStartup;
        std::puts(ResultLine(level, BotOutcomeName(outcome), seconds, pilot->deaths()).c_str());
        std::fflush(stdout);
        return 0;
    };
}

std::string BotRun::ResultLine(const std::string& level, const char* outcome, double seconds, int deaths) {
    char tail[96];
    // The level name stays out of this fixed buffer, so its length cannot truncate the line.
    std::snprintf(tail, sizeof tail, ", \"outcome\": \"%s\", \"seconds\": %.1f, \"deaths\": %d}", outcome,
                  seconds, deaths);
    return "{\"level\": " + nlohmann::json(level).dump() + tail;
}
