#pragma once
// An MS-NRBF stream (what .NET's BinaryFormatter writes) as a graph of records:
// class objects with their member layouts, strings and arrays, linked by node ids.
// The decoder (Decoder.h) fills one from bytes, the encoder (Encoder.h) writes one
// back the way a BinaryFormatter writer would, and game code maps its own records
// onto it by member name.
//
// Storage is flat: nodes and member values live in arrays and refer to each other by
// index, so a save with a hundred thousand small structs costs no allocation per
// struct. Spans returned by values() stay valid until the next node is added.

#include <bit>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// PrimitiveTypeEnumeration. Null and String exist in the format but never name the
// type of a raw value.
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// BinaryTypeEnumeration: how a member's or an array item's declared type is described.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// BinaryArrayTypeEnumeration.
enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// True for the primitive types a raw value can have (not Null, String or a gap).
constexpr bool IsValuePrimitive(uint8_t type) {
    return type >= 1 && type <= 16 && type != 4;
}

// Size in bytes of a raw value; 0 for the variable-length ones (Char, Decimal).
constexpr int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

// The declared type of a class member or of an array's items.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string typeName;                            // SystemClass and Class only
    std::string library;                             // Class only: the assembly it lives in

    static MemberType Primitive(PrimitiveType type);
    static MemberType String();
    static MemberType Object();
    static MemberType SystemClass(std::string name);
    static MemberType Class(std::string name, std::string library);
    friend bool operator==(const MemberType&, const MemberType&) = default;
};

struct MemberInfo {
    std::string name;
    MemberType type;
    friend bool operator==(const MemberInfo&, const MemberInfo&) = default;
};

// A class layout: its full type name, its assembly ("" for the system library,
// mscorlib) and its members in stream order.
struct ClassInfo {
    std::string name;
    std::string library;
    std::vector<MemberInfo> members;

    // Index of a member by name; -1 when the class has none of that name.
    int IndexOf(std::string_view member) const;
    friend bool operator==(const ClassInfo&, const ClassInfo&) = default;
};

struct ArrayInfo {
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;      // one per dimension
    std::vector<int32_t> lowerBounds;  // the *Offset shapes only
    MemberType item;

    // Number of items: the product of the lengths.
    int64_t slotCount() const;
};

using NodeId = uint32_t;
using ClassId = uint32_t;

// One member value or array item: null, a run of null array items, a raw primitive,
// or a node (a string, object or array of the graph).
class Value {
public:
    // PendingReference only exists while the decoder has not linked a reference yet;
    // a graph it returns never holds one.
    enum class Kind : uint8_t { Null, NullRun, Primitive, Node, PendingReference };

    Value() = default;
    static Value Null() { return {}; }
    // `count` consecutive null array items (as ObjectNullMultiple stores them).
    static Value Nulls(uint32_t count) { return Value(Kind::NullRun, PrimitiveType::Null, count); }
    static Value Of(NodeId node) { return Value(Kind::Node, PrimitiveType::Null, node); }
    // A raw value: the little-endian bits of the number; for Char the UTF-8 bytes
    // (first byte lowest); for Decimal the index of its text (Graph::AddText).
    static Value Primitive(PrimitiveType type, uint64_t bits) { return Value(Kind::Primitive, type, bits); }
    static Value Boolean(bool v) { return Primitive(PrimitiveType::Boolean, v ? 1 : 0); }
    static Value Int32(int32_t v) { return Primitive(PrimitiveType::Int32, static_cast<uint32_t>(v)); }
    static Value Int64(int64_t v) { return Primitive(PrimitiveType::Int64, static_cast<uint64_t>(v)); }
    static Value Single(float v) { return Primitive(PrimitiveType::Single, std::bit_cast<uint32_t>(v)); }
    static Value Double(double v) { return Primitive(PrimitiveType::Double, std::bit_cast<uint64_t>(v)); }
    // The raw 64 bits of a System.DateTime (see DateTime.h).
    static Value DateTime(uint64_t raw) { return Primitive(PrimitiveType::DateTime, raw); }
    static Value PendingReference(int32_t objectId) {
        return Value(Kind::PendingReference, PrimitiveType::Null, static_cast<uint32_t>(objectId));
    }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null || kind_ == Kind::NullRun; }
    bool isNode() const { return kind_ == Kind::Node; }
    bool isPrimitive(PrimitiveType type) const { return kind_ == Kind::Primitive && primitive_ == type; }
    PrimitiveType primitive() const { return primitive_; }
    uint64_t bits() const { return bits_; }
    NodeId node() const { return static_cast<NodeId>(bits_); }
    // How many array items this value stands for (a null run stands for several).
    uint32_t slots() const { return kind_ == Kind::NullRun ? static_cast<uint32_t>(bits_) : 1; }
    int32_t pendingId() const { return static_cast<int32_t>(static_cast<uint32_t>(bits_)); }

    int32_t asInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits_)); }
    int64_t asInt64() const { return static_cast<int64_t>(bits_); }
    float asSingle() const { return std::bit_cast<float>(static_cast<uint32_t>(bits_)); }
    double asDouble() const { return std::bit_cast<double>(bits_); }
    bool asBoolean() const { return bits_ != 0; }

    friend bool operator==(const Value&, const Value&) = default;

private:
    Value(Kind kind, PrimitiveType type, uint64_t bits) : kind_(kind), primitive_(type), bits_(bits) {}
    Kind kind_ = Kind::Null;
    PrimitiveType primitive_ = PrimitiveType::Null;
    uint64_t bits_ = 0;
};

enum class NodeKind : uint8_t { String, Object, Array };

class Graph {
public:
    // Layouts are shared: every object of a class points at one ClassInfo, and a
    // reference to one stays valid while more are added.
    ClassId AddClass(ClassInfo info);
    const ClassInfo& classInfo(ClassId id) const { return classes_[id]; }
    size_t classCount() const { return classes_.size(); }

    NodeId AddString(std::string text);
    // A class object whose members start as null (raw primitives as zero). Value
    // types (structs) are written inline where they are used, reference objects once
    // and referred to.
    NodeId AddObject(ClassId cls, bool valueType = false);
    // An array whose `itemCount` items start as null (raw primitives as zero).
    NodeId AddArray(ArrayInfo info, uint32_t itemCount);
    NodeId AddArray(ArrayInfo info, std::span<const Value> items);
    // Text held for Decimal values; returns the index a Decimal Value carries.
    uint32_t AddText(std::string text);

    size_t nodeCount() const { return nodes_.size(); }
    NodeKind kind(NodeId node) const { return nodes_[node].kind; }
    bool isString(NodeId node) const { return nodes_[node].kind == NodeKind::String; }
    bool isObject(NodeId node) const { return nodes_[node].kind == NodeKind::Object; }
    bool isArray(NodeId node) const { return nodes_[node].kind == NodeKind::Array; }
    bool isValueType(NodeId node) const { return nodes_[node].valueType; }
    // String nodes' text; also the text of a Decimal value (by its index).
    const std::string& text(NodeId node) const { return texts_[nodes_[node].info]; }
    const std::string& textAt(uint32_t index) const { return texts_[index]; }
    ClassId classOf(NodeId node) const { return nodes_[node].info; }
    const ClassInfo& classInfoOf(NodeId node) const { return classes_[nodes_[node].info]; }
    const ArrayInfo& arrayInfo(NodeId node) const { return arrays_[nodes_[node].info]; }

    // Members of an object in layout order, or the items of an array.
    std::span<const Value> values(NodeId node) const {
        return {values_.data() + nodes_[node].first, nodes_[node].count};
    }
    std::span<Value> values(NodeId node) { return {values_.data() + nodes_[node].first, nodes_[node].count}; }
    // A member by name; nullptr when the object's class has none of that name.
    const Value* Member(NodeId object, std::string_view name) const;

    // Pre-sizes the storage for a graph of about this many nodes and values.
    void Reserve(size_t nodes, size_t values);

    NodeId root = 0;

private:
    struct Node {
        NodeKind kind;
        bool valueType;
        uint32_t info;   // text, class or array index
        uint32_t first;  // first value
        uint32_t count;  // number of values
    };
    NodeId NewNode(NodeKind kind, bool valueType, uint32_t info, uint32_t count);
    // All values of every node, back to back; a node's values are contiguous.
    std::vector<Value> values_;
    std::vector<Node> nodes_;
    std::deque<ClassInfo> classes_;          // a deque, so layouts stay put while more are added
    std::vector<std::vector<Value>> zeros_;  // per class: the members a new object starts with
    std::vector<ArrayInfo> arrays_;
    std::vector<std::string> texts_;
};

// Inline: a save adds an object for every struct, from the decoder and from game code.
inline NodeId Graph::AddObject(ClassId cls, bool valueType) {
    const std::vector<Value>& zeros = zeros_[cls];
    nodes_.push_back({NodeKind::Object, valueType, cls, static_cast<uint32_t>(values_.size()),
                      static_cast<uint32_t>(zeros.size())});
    values_.insert(values_.end(), zeros.begin(), zeros.end());
    return static_cast<NodeId>(nodes_.size() - 1);
}

}  // namespace platform::nrbf
