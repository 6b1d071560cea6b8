#pragma once
// Writes a Graph the way .NET's BinaryFormatter writes an object graph (its default
// TypesAlways format), so that the same graph built in the same order gives the same
// bytes as that writer:
// - the header names root id 1; the root record comes first, then every reference
//   object (class objects, arrays) in the order it was first referred to;
// - strings are written in place where first used, and referred to afterwards;
// - value types (structs) are written inline where used, under negative ids;
// - the first record of a class name carries its whole layout; later records of that
//   name with the same layout point back at it (ClassWithId), others repeat theirs;
// - a BinaryLibrary goes out just before the first record that needs it;
// - ids come from one counter in the order BinaryFormatter asks for them, including
//   the counter values it burns when it asks again for an object it already knows;
// - consecutive null array items become one null run; single-dimension arrays of
//   primitives, strings or objects take the compact array records.

#include "platform/nrbf/Graph.h"

#include <string>

namespace platform::nrbf {

// Throws std::invalid_argument when the graph breaks its own layouts (a raw
// primitive member without a value of that type, a null run outside an array...).
std::string Encode(const Graph& graph);

}  // namespace platform::nrbf
