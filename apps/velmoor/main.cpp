/*
 * Either runs a registered command or starts the game, and returns the outcome as the exit status.
 * Game options go through the parser, and each alternative of its result is handled in turn. Usage
 * errors go to stderr with status 2; help and version go to stdout with 0.
 */
#include "CommandLine.h"
#include "bot/BotRun.h"
#include "platform/app/Runner.h"
#include "platform/app/Subcommand.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // A first word that is not an option ("-h", "--headless") names a command.
    if (!args.empty() && args[0].rfind('-', 0) != 0) {
        const platform::Subcommand* command = platform::Subcommand::Find(args[0]);
        if (!command) {
            std::fprintf(stderr, "velmoor: unknown command '%s' (try --help)\n", args[0].c_str());
            return 2;
        }
        // The command receives only the words after its own name.
        return command->run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    const velmoor::ParsedCommandLine parsed = velmoor::ParseCommandLine(args);
    if (std::holds_alternative<velmoor::ShowHelp>(parsed)) {
        std::fputs(velmoor::HelpText().c_str(), stdout);
        return 0;
    }
    if (std::holds_alternative<velmoor::ShowVersion>(parsed)) {
        std::puts("velmoor 0.1.0");
        return 0;
    }
    if (const auto* error = std::get_if<velmoor::UsageError>(&parsed)) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 2;
    }
    if (const auto* bot = std::get_if<velmoor::BotRequest>(&parsed))
        return platform::Runner::Run(bot->options, BotRun::Driver({bot->limitSeconds}));
    // The other four alternatives have returned by now, so std::get finds RunOptions and cannot
    // throw.
    return platform::Runner::Run(std::get<platform::RunOptions>(parsed));
}
