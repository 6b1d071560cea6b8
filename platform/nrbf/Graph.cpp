/*
 * Builds the flat storage behind a graph. Adding a node first stores its text or array
 * description, then appends a node that points at it and at a fresh block at the end of the shared
 * value array. Classes keep a ready list of starting values beside their layout, which new objects
 * copy. Nodes, classes and texts are named by their index, so the order of adding fixes the ids.
 */
#include "platform/nrbf/Graph.h"

#include <limits>

namespace platform::nrbf {

MemberType MemberType::Primitive(PrimitiveType type) {
    MemberType t;
    t.binary = BinaryType::Primitive;
    t.primitive = type;
    return t;
}

MemberType MemberType::String() {
    MemberType t;
    t.binary = BinaryType::String;
    return t;
}

MemberType MemberType::Object() {
    return MemberType();
}

MemberType MemberType::SystemClass(std::string name) {
    MemberType t;
    t.binary = BinaryType::SystemClass;
    t.typeName = std::move(name);
    return t;
}

MemberType MemberType::Class(std::string name, std::string library) {
    MemberType t;
    t.binary = BinaryType::Class;
    t.typeName = std::move(name);
    t.library = std::move(library);
    return t;
}

// Searches in order, so the first of two members with the same name wins.
int ClassInfo::IndexOf(std::string_view member) const {
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return static_cast<int>(i);
    return -1;
}

int64_t ArrayInfo::slotCount() const {
    int64_t n = 1;
    for (int32_t len : lengths) {
        if (len < 0) return -1;
        n *= len;
        // Checked after each factor, so the 64-bit product cannot overflow: 65536 by 65536 stops
        // here with -1. An array with no lengths counts as 1 item.
        if (n > std::numeric_limits<int32_t>::max()) return -1;
    }
    return n;
}

NodeId Graph::NewNode(NodeKind kind, bool valueType, uint32_t info, uint32_t count) {
    // The block's start is the size of values_ before it grows, so the node has to be pushed
    // before the resize. The new values are null.
    nodes_.push_back({kind, valueType, info, static_cast<uint32_t>(values_.size()), count});
    values_.resize(values_.size() + count);
    return static_cast<NodeId>(nodes_.size() - 1);
}

NodeId Graph::AddString(std::string text) {
    texts_.push_back(std::move(text));
    return NewNode(NodeKind::String, false, static_cast<uint32_t>(texts_.size() - 1), 0);
}

uint32_t Graph::AddText(std::string text) {
    texts_.push_back(std::move(text));
    return static_cast<uint32_t>(texts_.size() - 1);
}

namespace {
// The starting value of a member or item of a declared type: zero for raw
// primitives, null for everything else.
Value ZeroOf(const MemberType& type, Graph& graph) {
    if (type.binary != BinaryType::Primitive) return Value::Null();
    // A Decimal value is an index to text, so its zero needs a stored "0" and adds one to the
    // graph.
    if (type.primitive == PrimitiveType::Decimal) return Value::Primitive(type.primitive, graph.AddText("0"));
    return Value::Primitive(type.primitive, 0);
}
}  // namespace

ClassId Graph::AddClass(ClassInfo info) {
    std::vector<Value> zeros;
    zeros.reserve(info.members.size());
    // Must run before info is moved away. The list lands at the same index in zeros_ as the class
    // in classes_, and AddObject relies on that.
    for (const MemberInfo& m : info.members) zeros.push_back(ZeroOf(m.type, *this));
    classes_.push_back(std::move(info));
    zeros_.push_back(std::move(zeros));
    return static_cast<ClassId>(classes_.size() - 1);
}

NodeId Graph::AddArray(ArrayInfo info, uint32_t itemCount) {
    arrays_.push_back(std::move(info));
    const NodeId node = NewNode(NodeKind::Array, false, static_cast<uint32_t>(arrays_.size() - 1), itemCount);
    const MemberType& item = arrays_.back().item;
    if (item.binary == BinaryType::Primitive) {
        // Made once, so the items of a Decimal array share one "0" text. Other item types keep the
        // nulls from NewNode.
        const Value zero = ZeroOf(item, *this);
        for (uint32_t i = 0; i < itemCount; ++i) values_[nodes_[node].first + i] = zero;
    }
    return node;
}

// The items may be fewer than the array's slots, as a null run covers several. They must not point
// into this graph's own values, which NewNode may move.
NodeId Graph::AddArray(ArrayInfo info, std::span<const Value> items) {
    arrays_.push_back(std::move(info));
    const NodeId node = NewNode(NodeKind::Array, false, static_cast<uint32_t>(arrays_.size() - 1),
                                static_cast<uint32_t>(items.size()));
    std::copy(items.begin(), items.end(), values_.begin() + nodes_[node].first);
    return node;
}

// Returns nullptr for strings and arrays too. The pointer holds until the next node is added.
const Value* Graph::Member(NodeId object, std::string_view name) const {
    if (!isObject(object)) return nullptr;
    const int index = classInfoOf(object).IndexOf(name);
    return index < 0 ? nullptr : &values_[nodes_[object].first + index];
}

void Graph::Reserve(size_t nodes, size_t values) {
    nodes_.reserve(nodes);
    values_.reserve(values);
}

}  // namespace platform::nrbf
