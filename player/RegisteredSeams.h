#pragma once
// The seams to classes still to come: every type and member of another subsystem
// that game code reaches by its registered name (through RegisteredCalls.h), in one
// table. Call sites name a seam from here, never a string. The seam test checks each
// seam whose type is registered against the registry, so a typo or a renamed member
// fails as soon as the class exists; at run time such a seam logs once and reads as
// absent.
//
// One line per seam. When a class lands, its callers use it directly and its lines
// go from the table.

#include "platform/core/Reflection.h"

#include <string_view>

namespace orvane::seams {

// One line per seam: TYPE(Type) for a component looked up by type, BOOL_FIELD and
// REF_FIELD (Type, member) for fields, OPERATION(Type, member, argument kind).
#define ORVANE_SEAMS(TYPE, BOOL_FIELD, REF_FIELD, OPERATION)            \
    /* The in-game menu. */                                             \
    TYPE(OrvMenu)                                                       \
    OPERATION(OrvMenu, activateMenu, None)                              \
    OPERATION(OrvMenu, deactivateMenu, None)                            \
    /* The pressure panel, on the object a "Security" surface names. */ \
    OPERATION(GestorPanel, Pisando, None)                               \
    /* Every row above ends in a backslash, so any one of them can go alone. */

enum class Kind { Type, BoolField, RefField, Operation };

// Where a seam stands once checked against the registry at its first use.
enum class State { Unchecked, TypeMissing, Usable, Broken };

struct Seam {
    Kind kind;
    std::string_view type;
    std::string_view member;                          // empty for a type seam
    platform::ArgKind arg = platform::ArgKind::None;  // an operation's argument
    mutable State state = State::Unchecked;
};

// One type per kind, so a call site cannot read a bool through an operation.
struct Type : Seam {
    constexpr explicit Type(std::string_view typeName) : Seam{Kind::Type, typeName, {}} {}
};
struct BoolField : Seam {
    constexpr BoolField(std::string_view typeName, std::string_view field)
        : Seam{Kind::BoolField, typeName, field} {}
};
struct RefField : Seam {
    constexpr RefField(std::string_view typeName, std::string_view field)
        : Seam{Kind::RefField, typeName, field} {}
};
struct Operation : Seam {
    constexpr Operation(std::string_view typeName, std::string_view operation, platform::ArgKind argument)
        : Seam{Kind::Operation, typeName, operation, argument} {}
};

// Each seam by name: seams::OrvMenu, seams::OrvMenu_activateMenu.
#define ORVANE_SEAM_TYPE(T) inline const Type T{#T};
#define ORVANE_SEAM_BOOL_FIELD(T, m) inline const BoolField T##_##m{#T, #m};
#define ORVANE_SEAM_REF_FIELD(T, m) inline const RefField T##_##m{#T, #m};
#define ORVANE_SEAM_OPERATION(T, m, arg) inline const Operation T##_##m{#T, #m, platform::ArgKind::arg};
ORVANE_SEAMS(ORVANE_SEAM_TYPE, ORVANE_SEAM_BOOL_FIELD, ORVANE_SEAM_REF_FIELD, ORVANE_SEAM_OPERATION)
#undef ORVANE_SEAM_TYPE
#undef ORVANE_SEAM_BOOL_FIELD
#undef ORVANE_SEAM_REF_FIELD
#undef ORVANE_SEAM_OPERATION

// Every seam, for the test that checks them all.
#define ORVANE_SEAM_TYPE_ENTRY(T) &T,
#define ORVANE_SEAM_MEMBER_ENTRY(T, m, ...) &T##_##m,
inline const Seam* const kAll[] = {ORVANE_SEAMS(ORVANE_SEAM_TYPE_ENTRY, ORVANE_SEAM_MEMBER_ENTRY,
                                                ORVANE_SEAM_MEMBER_ENTRY, ORVANE_SEAM_MEMBER_ENTRY)};
#undef ORVANE_SEAM_TYPE_ENTRY
#undef ORVANE_SEAM_MEMBER_ENTRY
#undef ORVANE_SEAMS

}  // namespace orvane::seams
