#pragma once
// Reads an MS-NRBF stream into a Graph: the header, libraries, class records with
// and without member types, system classes, ClassWithId (negative metadata ids
// included), strings, member references (forward ones too), primitives, BinaryArray
// and the single-array forms, null runs and MessageEnd. Bytes after MessageEnd are
// ignored.
//
// Bad input never crashes and never loops: every record consumes bytes, nesting is
// capped, and a length or count is checked against the bytes left before anything
// is allocated for it, so the memory used stays proportional to the stream's size.

#include "platform/nrbf/Graph.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// What is wrong with a stream, and where: "... (at byte 1234)".
class DecodeError : public std::runtime_error {
public:
    DecodeError(const std::string& reason, size_t offset);
    size_t offset() const { return offset_; }

private:
    size_t offset_;
};

// Member types for class records written without them (ClassWithMembers and
// SystemClassWithMembers): given the class name and member names, their types in the
// same order, or nothing when the class is not known.
using MemberTypeResolver = std::function<std::optional<std::vector<MemberType>>(
    std::string_view className, std::span<const std::string> memberNames)>;

// Records nested inside one another (structs in structs) deeper than this are refused.
inline constexpr int kMaxNesting = 64;

// Throws DecodeError.
Graph Decode(std::string_view bytes, const MemberTypeResolver& resolver = {});

}  // namespace platform::nrbf
