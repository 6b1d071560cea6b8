/*
 * Keeps extra commands in one table, built on first use so static initialisers can register in any
 * order.
 */
#include "platform/app/Subcommand.h"

namespace platform {

namespace {
std::vector<Subcommand>& Table() {
    static std::vector<Subcommand> table;
    return table;
}
}  // namespace

bool Subcommand::Register(Subcommand command) {
    Table().push_back(std::move(command));
    return true;
}

// The first registered match wins; a later Register may invalidate the pointer.
const Subcommand* Subcommand::Find(const std::string& name) {
    for (const auto& c : Table())
        if (c.name == name) return &c;
    return nullptr;
}

const std::vector<Subcommand>& Subcommand::All() {
    return Table();
}

}  // namespace platform
