/*
 * Turns a graph of nodes into one .NET binary serialization stream held in a string. After the
 * header comes the root, then a work queue is drained: a member or item that refers to a class
 * object or array puts only a reference in place and queues its target when that is new, while
 * structs and first-used strings go out on the spot. One id counter serves objects, strings,
 * structs and libraries alike, so the order of id requests is part of the output, and moving one
 * changes the bytes. Input that fails a check throws, and no partial stream is returned.
 */
#include "platform/nrbf/Encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace platform::nrbf {

namespace {

// PutFixed and WriteClass copy integers to the output byte for byte, which matches the stream's
// byte order only on such a machine.
static_assert(std::endian::native == std::endian::little, "the stream is little-endian, as is every target");

class Writer {
public:
    explicit Writer(const Graph& graph)
        : graph_(graph), ids_(graph.nodeCount(), 0), layouts_(graph.classCount()) {
        // Flattens the members of the classes into one array. With classes of 3 and 2 members,
        // firstMember becomes 0 and 3. Nothing is added to members_ or layouts_ later, so
        // WriteClass can hold pointers into both while it recurses.
        for (ClassId cls = 0; cls < graph.classCount(); ++cls) {
            layouts_[cls].firstMember = static_cast<uint32_t>(members_.size());
            for (const MemberInfo& m : graph.classInfo(cls).members)
                members_.push_back({m.type.binary == BinaryType::Primitive, m.type.primitive});
        }
    }

    // Good for one call per Writer: the ids, queue and libraries gathered here belong to this
    // stream, and the buffer is moved out at the end.
    std::string Run() {
        if (graph_.root >= graph_.nodeCount()) Bad("the graph has no root node");
        // A save's records are mostly small structs of about 15 bytes.
        out_.resize(graph_.nodeCount() * 16 + 1024);
        Put8(0);  // SerializationHeaderRecord: root 1, no headers, version 1.0
        Put32(1);
        Put32(-1);
        Put32(1);
        Put32(0);
        bool isNew = false;
        // Has to be the first id request, so that the root gets id 1, the root id already written
        // in the header.
        const int32_t rootId = RequestReference(graph_.root, isNew);
        WriteTopLevel(graph_.root, rootId);
        // Runs by index and reads the size again each round, because writing a record can append
        // to queue_ and move its storage.
        for (size_t next = 0; next < queue_.size(); ++next) WriteTopLevel(queue_[next], ids_[queue_[next]]);
        Put8(11);  // MessageEnd
        // Cuts off the spare room, since out_ is kept larger than what has been written.
        out_.resize(length_);
        return std::move(out_);
    }

private:
    [[noreturn]] static void Bad(const std::string& what) {
        throw std::invalid_argument("nrbf::Encode: " + what);
    }

    // The output grows by doubling; length_ is how much of it is written.
    char* Room(size_t n) {
        if (out_.size() - length_ < n) [[unlikely]]
            Grow(n);
        char* at = out_.data() + length_;
        length_ += n;
        return at;
    }
    // Taking the larger of the two sizes covers a single string longer than the doubled buffer.
    [[gnu::noinline]] void Grow(size_t n) { out_.resize(std::max(out_.size() * 2, length_ + n)); }
    template <size_t N>
    void PutFixed(uint64_t v) {
        // Copies the low N bytes of v, which come first in memory on a little-endian machine.
        std::memcpy(Room(N), &v, N);
    }
    void Put8(uint8_t v) { *Room(1) = static_cast<char>(v); }
    void Put32(int32_t v) { PutFixed<4>(static_cast<uint32_t>(v)); }
    void PutString(const std::string& s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        // The length goes out in groups of 7 bits, lowest first, with the high bit set on each
        // byte but the last. A length of 300 gives 0xAC, then 0x02; an empty string is the single
        // byte 0.
        while (n >= 0x80) {
            Put8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        Put8(static_cast<uint8_t>(n));
        std::memcpy(Room(s.size()), s.data(), s.size());
    }

    // BinaryFormatter's id request for a reference object or string: a second request
    // in a row for the same object is free; otherwise the counter always moves on,
    // and a known object keeps its old id (the new counter value is burned).
    int32_t RequestReference(NodeId node, bool& isNew) {
        // Requests for A, B, A, C return 1, 2, 1, 4: the second A burns 3. For A, A, B they return
        // 1, 1, 2. A struct's id in between does not end the repeat, as RequestValueType leaves
        // previous_ alone.
        if (hasPrevious_ && previous_ == node) {
            isNew = false;
            return ids_[node];
        }
        const int32_t candidate = counter_++;
        isNew = ids_[node] == 0;
        if (isNew) ids_[node] = candidate;
        previous_ = node;
        hasPrevious_ = true;
        return ids_[node];
    }

    // Value types are never looked up: each use is a fresh box with a fresh id.
    int32_t RequestValueType() { return -(counter_++); }

    // Writes a complete record at once, so it must be called before the first byte of the record
    // that needs the library. An empty name stands for the system library, which gets neither a
    // record nor an id.
    void EnsureLibrary(const std::string& name) {
        if (name.empty()) return;
        if (libraries_.count(name)) return;
        const int32_t id = counter_++;
        hasPrevious_ = false;  // the library's key is a new object of its own
        libraries_.emplace(name, id);
        Put8(12);
        Put32(id);
        PutString(name);
    }

    // Relies on EnsureLibrary having run for this name; at() throws otherwise.
    int32_t LibraryId(const std::string& name) const { return libraries_.at(name); }

    void WriteTopLevel(NodeId node, int32_t id) {
        switch (graph_.kind(node)) {
            case NodeKind::String:
                Put8(6);
                Put32(id);
                PutString(graph_.text(node));
                break;
            case NodeKind::Object:
                WriteClass(node, id);
                break;
            case NodeKind::Array:
                WriteArray(node, id);
                break;
        }
    }

    // Writes the extra data that follows a type's BinaryType byte. The types in the default case
    // have none, so nothing may be written for them.
    void WriteTypeDetail(const MemberType& t) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Put8(static_cast<uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                PutString(t.typeName);
                break;
            case BinaryType::Class:
                PutString(t.typeName);
                Put32(LibraryId(t.library));
                break;
            default:
                break;
        }
    }

    void EnsureTypeLibrary(const MemberType& t) {
        if (t.binary != BinaryType::Class) return;
        if (t.library.empty()) Bad("class type '" + t.typeName + "' names no library");
        EnsureLibrary(t.library);
    }

    // Writes the record head, then the member values in layout order. A struct member comes back
    // here through WriteRecordValue and is written whole before the next member. The id is
    // requested by the caller, so an object's id is lower than that of a library first written for
    // it, although the library record comes first in the stream.
    void WriteClass(NodeId node, int32_t id) {
        const ClassId cls = graph_.classOf(node);
        Layout& layout = layouts_[cls];
        if (layout.state == Layout::Unknown) [[unlikely]]
            Classify(cls);
        if (layout.state == Layout::Reuse) {
            char* at = Room(9);
            at[0] = 1;  // ClassWithId
            std::memcpy(at + 1, &id, 4);
            std::memcpy(at + 5, &layout.metadataId, 4);
        } else {
            WriteLayoutRecord(cls, id);
        }
        const auto values = graph_.values(node);
        const MemberKind* kinds = members_.data() + layout.firstMember;
        for (size_t i = 0; i < values.size(); ++i) {
            if (kinds[i].raw) {
                // The layout promises a bare value of this type with no tag, so any other value
                // would shift everything a reader takes after it.
                if (!values[i].isPrimitive(kinds[i].primitive)) BadRawMember(cls, i);
                WriteRaw(values[i]);
            } else {
                WriteRecordValue(values[i]);
            }
        }
    }

    // Decided at a class's first record: whether an earlier record of its name carries
    // the same layout.
    void Classify(ClassId cls) {
        const ClassInfo& info = graph_.classInfo(cls);
        Layout& layout = layouts_[cls];
        const auto first = firstOfName_.find(info.name);
        if (first == firstOfName_.end()) {
            layout.state = Layout::FirstOfItsName;
        } else if (graph_.classInfo(first->second.cls) == info) {
            layout.state = Layout::Reuse;
            layout.metadataId = first->second.id;
        } else {
            layout.state = Layout::AlwaysFull;
        }
    }

    // A class record with its whole layout.
    void WriteLayoutRecord(ClassId cls, int32_t id) {
        const ClassInfo& info = graph_.classInfo(cls);
        Layout& layout = layouts_[cls];
        EnsureLibrary(info.library);
        // Member types can name libraries of their own, and these must also be out before the
        // record's first byte.
        for (const MemberInfo& m : info.members) EnsureTypeLibrary(m.type);
        Put8(info.library.empty() ? 4 : 5);
        Put32(id);
        PutString(info.name);
        Put32(static_cast<int32_t>(info.members.size()));
        // The layout is stored by column: the names, then the type bytes, then the type details.
        for (const MemberInfo& m : info.members) PutString(m.name);
        for (const MemberInfo& m : info.members) Put8(static_cast<uint8_t>(m.type.binary));
        for (const MemberInfo& m : info.members) WriteTypeDetail(m.type);
        if (!info.library.empty()) Put32(LibraryId(info.library));
        // Registered before the member values are written, so a record nested among them can
        // already point here. The id is negative when the first record was a struct.
        if (layout.state == Layout::FirstOfItsName) {
            firstOfName_.emplace(info.name, FirstRecord{id, cls});
            layout.state = Layout::Reuse;
            layout.metadataId = id;
        }
    }

    [[noreturn, gnu::cold]] void BadRawMember(ClassId cls, size_t member) const {
        const ClassInfo& info = graph_.classInfo(cls);
        Bad("member '" + info.members[member].name + "' of '" + info.name +
            "' holds no raw value of its type");
    }

    void WriteRaw(const Value& v) {
        switch (v.primitive()) {
            case PrimitiveType::Char: {
                const auto lead = static_cast<uint8_t>(v.bits());
                // The lead byte of UTF-8 tells the length: 0xC3 0xA9 is held as bits 0xA9C3, the
                // lead 0xC3 lies below 0xE0, so 2 bytes go out.
                const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                const uint64_t bits = v.bits();
                std::memcpy(Room(n), &bits, n);
                break;
            }
            case PrimitiveType::Decimal:
                // The bits of a Decimal are an index into the graph's texts, and the number is
                // written as a string.
                PutString(graph_.textAt(static_cast<uint32_t>(v.bits())));
                break;
            default:
                switch (PrimitiveSize(v.primitive())) {
                    case 1:
                        PutFixed<1>(v.bits());
                        break;
                    case 2:
                        PutFixed<2>(v.bits());
                        break;
                    case 4:
                        PutFixed<4>(v.bits());
                        break;
                    default:
                        PutFixed<8>(v.bits());
                        break;
                }
        }
    }

    void WriteRecordValue(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Null:
                Put8(10);
                return;
            case Value::Kind::Primitive:
                Put8(8);  // MemberPrimitiveTyped: a boxed primitive where an object is declared
                Put8(static_cast<uint8_t>(v.primitive()));
                WriteRaw(v);
                return;
            case Value::Kind::Node:
                break;
            default:
                // Null runs are gathered by WriteArray before they get here, so one that arrives
                // stands in a class member, where it cannot fill a single slot.
                Bad("a null run or an unlinked reference stands outside an array");
        }
        const NodeId node = v.node();
        bool isNew = false;
        if (graph_.isString(node)) {
            const int32_t id = RequestReference(node, isNew);
            if (isNew) {
                Put8(6);
                Put32(id);
                PutString(graph_.text(node));
            } else {
                Put8(9);
                Put32(id);
            }
        } else if (graph_.isObject(node) && graph_.isValueType(node)) {
            WriteClass(node, RequestValueType());
        } else {
            const int32_t id = RequestReference(node, isNew);
            // Queued only when its id is new, so a shared object or a cycle of references yields
            // one record. The record follows later even on first use; here there is just the
            // reference.
            if (isNew) queue_.push_back(node);
            Put8(9);
            Put32(id);
        }
    }

    // Writes the pending nulls in the shortest form: one takes a lone byte, 2 to 255 a one-byte
    // count, 256 and up a four-byte count. Zero writes nothing, so it can be called before each
    // item.
    void FlushNulls(uint64_t& nulls) {
        if (nulls == 1) {
            Put8(10);
        } else if (nulls > 1 && nulls < 256) {
            Put8(13);
            Put8(static_cast<uint8_t>(nulls));
        } else if (nulls >= 256) {
            Put8(14);
            Put32(static_cast<int32_t>(nulls));
        }
        nulls = 0;
    }

    void WriteArray(NodeId node, int32_t id) {
        const ArrayInfo& info = graph_.arrayInfo(node);
        const auto items = graph_.values(node);
        int64_t slots = 0;
        for (const Value& v : items) slots += v.slots();
        // A null run counts for its full length: a 2 by 3 array may hold a node, a run of 4 and a
        // node. slotCount() gives -1 for unusable lengths, which no sum matches.
        if (slots != info.slotCount()) Bad("an array holds a different number of items than its lengths say");
        const BinaryType item = info.item.binary;
        const bool compact =
            info.shape == ArrayShape::Single && info.lengths.size() == 1 &&
            (item == BinaryType::Primitive || item == BinaryType::String || item == BinaryType::Object);
        if (compact) {
            Put8(item == BinaryType::Primitive ? 15 : item == BinaryType::String ? 17 : 16);
            Put32(id);
            Put32(info.lengths[0]);
            if (item == BinaryType::Primitive) Put8(static_cast<uint8_t>(info.item.primitive));
        } else {
            // Must come before the array's record byte, as it may write a library record.
            EnsureTypeLibrary(info.item);
            Put8(7);
            Put32(id);
            Put8(static_cast<uint8_t>(info.shape));
            Put32(static_cast<int32_t>(info.lengths.size()));
            for (int32_t len : info.lengths) Put32(len);
            for (int32_t lb : info.lowerBounds) Put32(lb);
            Put8(static_cast<uint8_t>(item));
            WriteTypeDetail(info.item);
        }
        // Raw items follow each other with no record bytes between them. Nulls cannot occur here,
        // since the type check turns them away.
        if (item == BinaryType::Primitive) {
            for (const Value& v : items) {
                if (!v.isPrimitive(info.item.primitive))
                    Bad("an array item holds no raw value of the array's type");
                WriteRaw(v);
            }
            return;
        }
        uint64_t nulls = 0;
        for (const Value& v : items) {
            if (v.isNull()) {
                // Single nulls and runs add up: a null, a run of 3 and a null become one run of 5.
                nulls += v.slots();
                continue;
            }
            FlushNulls(nulls);
            WriteRecordValue(v);
        }
        // Writes the nulls at the end of the array, which no later item would flush.
        FlushNulls(nulls);
    }

    struct Layout {
        // Unknown lasts until the class's first record. FirstOfItsName turns into Reuse as soon as
        // that layout is out; Reuse and AlwaysFull are final.
        enum State : uint8_t { Unknown, FirstOfItsName, Reuse, AlwaysFull } state = Unknown;
        int32_t metadataId = 0;    // Reuse: the record whose layout ClassWithId points at
        uint32_t firstMember = 0;  // the class's first entry in members_
    };
    // How one member is written, copied out of its MemberType so that writing a
    // struct reads two bytes per member instead of a type with its names.
    struct MemberKind {
        bool raw;  // a raw primitive in place, rather than a record of its own
        PrimitiveType primitive;
    };
    struct FirstRecord {
        int32_t id;
        ClassId cls;
    };

    const Graph& graph_;
    std::string out_;
    size_t length_ = 0;
    // Starts at 1, which leaves 0 free to mean "no id yet" in ids_.
    int32_t counter_ = 1;
    NodeId previous_ = 0;
    bool hasPrevious_ = false;
    std::vector<int32_t> ids_;  // per node; 0 until first requested
    // Objects and arrays that have an id and a reference in the stream, in the order their records
    // are due.
    std::vector<NodeId> queue_;
    std::vector<Layout> layouts_;      // per class layout of the graph
    std::vector<MemberKind> members_;  // every class's members, class after class
    std::unordered_map<std::string, FirstRecord> firstOfName_;
    std::unordered_map<std::string, int32_t> libraries_;
};

}  // namespace

std::string Encode(const Graph& graph) {
    return Writer(graph).Run();
}

}  // namespace platform::nrbf
