#pragma once
// Extra commands of the velmoor program ("velmoor map-dump FILE"), registered by
// the modules that provide them.

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Subcommand {
    std::string name;
    std::string usage;  // "map-dump FILE"
    std::string help;   // one line
    // Arguments after the name; returns the exit code.
    std::function<int(const std::vector<std::string>& args)> run;

    static bool Register(Subcommand command);
    static const Subcommand* Find(const std::string& name);
    static const std::vector<Subcommand>& All();
};

}  // namespace platform
