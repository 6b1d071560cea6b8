#pragma once
// The game played by the program itself, headless, from an input script of this
// folder, with its data under a temporary home; what a test reads back is the log.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace velmoor_test {

struct PlayedRun {
    int code = -1;
    std::string output;
    std::vector<std::string> log;  // every line of the run's log
};

// velmoor --headless --seed 7 --seconds `seconds` --input tests/content/`script`,
// from the start-up scene, with the data under `home`.
inline PlayedRun Play(const TempDir& home, const std::string& script, double seconds) {
    const std::string logFile = home.str() + "/run.log";
    const ProgramRun run =
        RunProgram(VELMOOR_EXE, "--headless --seed 7 --seconds " + std::to_string(seconds) + " --input " +
                                    std::string(VELMOOR_SOURCE_DIR) + "/tests/content/" + script + " --log " +
                                    logFile + " --home " + home.str());
    PlayedRun played{run.code, run.output, {}};
    std::ifstream in(logFile);
    for (std::string line; std::getline(in, line);) played.log.push_back(line);
    return played;
}

// The lines of `wanted` in the log in that order, with others between them.
inline testing::AssertionResult InOrder(const std::vector<std::string>& log,
                                        const std::vector<std::string>& wanted) {
    size_t next = 0;
    for (const std::string& line : log)
        if (next < wanted.size() && line == wanted[next]) ++next;
    if (next == wanted.size()) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "no \"" << wanted[next] << "\" after \"" << (next ? wanted[next - 1] : "the start") << "\"";
}

}  // namespace velmoor_test
