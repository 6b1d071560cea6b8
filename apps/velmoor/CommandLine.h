#pragma once
// The velmoor command line.

#include "platform/core/RunOptions.h"

#include <string>
#include <variant>
#include <vector>

namespace velmoor {

struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    std::string message;
};
using ParsedCommandLine = std::variant<platform::RunOptions, ShowHelp, ShowVersion, UsageError>;

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace velmoor
