#pragma once
// The registration tables of the game's component types: a row names a type, its own
// fields in declaration order and its operations in registration order; a scene with
// one object of each row's type shows that scene files reach them all.

#include "platform/core/Reflection.h"

#include <string>
#include <vector>

namespace velmoor_test {

struct TypeRow {
    const char* type;
    std::vector<std::string> fields;
    std::vector<std::string> operations;
};

// The text of a scene "S" with one object per type, named after it and carrying one
// component of it.
std::string SceneOfEachType(const std::vector<const char*>& types);
// The same for each row of a table (any row with a `type`).
template <class Row>
std::string SceneOfEachType(const std::vector<Row>& rows) {
    std::vector<const char*> types;
    for (const Row& row : rows) types.push_back(row.type);
    return SceneOfEachType(types);
}

std::vector<std::string> FieldNames(const platform::TypeInfo& type);
std::vector<std::string> OperationNames(const platform::TypeInfo& type);

// The object named `type` in the loaded scene carries a component registered under
// that name, on `base`, with these fields and operations.
void ExpectRegisteredAs(const char* type, const std::string& base, const std::vector<std::string>& fields,
                        const std::vector<std::string>& operations);
// The same for each row of a table; a row without a `base` is on "Behaviour".
template <class Row>
void ExpectRegisteredAsRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        std::string base = "Behaviour";
        if constexpr (requires { row.base; }) base = row.base;
        ExpectRegisteredAs(row.type, base, row.fields, row.operations);
    }
}

}  // namespace velmoor_test
