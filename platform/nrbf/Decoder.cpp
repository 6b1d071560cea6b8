/*
 * Reads an MS-NRBF stream in one forward pass into a Graph, and throws a DecodeError carrying the
 * byte offset when the stream breaks a rule. Run reads the header and the top-level records;
 * members and array items come through ReadRecordValue, which calls back into ReadClass and
 * ReadArray for nested records, all of them advancing the shared pos_. Objects may be referred to
 * before they are defined, so references are collected in pending_ and resolved by Link at the
 * end. Libraries and class layouts must instead come before their first use.
 */
#include "platform/nrbf/Decoder.h"

#include "platform/nrbf/DateTime.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace platform::nrbf {

// The offset goes into the message for people and into offset_ for code.
DecodeError::DecodeError(const std::string& reason, size_t offset)
    : std::runtime_error(reason + " (at byte " + std::to_string(offset) + ")"), offset_(offset) {}

namespace {

// Raw and Fixed copy stream bytes straight into integers, which gives the right number only on
// such a host.
static_assert(std::endian::native == std::endian::little, "the stream is little-endian, as is every target");

// The values are the stream's own type bytes. IsClassRecord and IsArrayRecord test ranges, so 1 to
// 5 must stay class records and 15 to 17 arrays.
enum Record : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
    kMethodCall = 21,
    kMethodReturn = 22,
};

// Null for a byte that is no record type. ReadClass and ReadArray use the name as error text
// without a test, which holds because they are entered only with known types.
const char* RecordName(uint8_t type) {
    switch (type) {
        case kHeader:
            return "SerializationHeaderRecord";
        case kClassWithId:
            return "ClassWithId";
        case kSystemClassWithMembers:
            return "SystemClassWithMembers";
        case kClassWithMembers:
            return "ClassWithMembers";
        case kSystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case kClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case kBinaryObjectString:
            return "BinaryObjectString";
        case kBinaryArray:
            return "BinaryArray";
        case kMemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case kMemberReference:
            return "MemberReference";
        case kObjectNull:
            return "ObjectNull";
        case kMessageEnd:
            return "MessageEnd";
        case kBinaryLibrary:
            return "BinaryLibrary";
        case kObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case kObjectNullMultiple:
            return "ObjectNullMultiple";
        case kArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case kArraySingleObject:
            return "ArraySingleObject";
        case kArraySingleString:
            return "ArraySingleString";
        case kMethodCall:
            return "MethodCall";
        case kMethodReturn:
            return "MethodReturn";
        default:
            return nullptr;
    }
}

bool IsClassRecord(uint8_t type) {
    return type >= kClassWithId && type <= kClassWithMembersAndTypes;
}
bool IsArrayRecord(uint8_t type) {
    return type == kBinaryArray || (type >= kArraySinglePrimitive && type <= kArraySingleString);
}

// Holds the state of one decoding. The bytes and the resolver are referred to, not copied, so both
// must outlive it, and it serves for one Run, which moves the graph out.
class Reader {
public:
    Reader(std::string_view bytes, const MemberTypeResolver& resolver) : data_(bytes), resolver_(resolver) {}

    Graph Run() {
        // Most records of a save are small structs of about 9 to 20 bytes.
        graph_.Reserve(data_.size() / 12 + 16, data_.size() / 5 + 16);
        ReadHeader();
        for (;;) {
            // The offset of the record's type byte, handed down so that errors point at the start
            // of the record.
            const size_t at = pos_;
            if (pos_ >= data_.size()) Fail("the stream ends without a MessageEnd record", at);
            const uint8_t type = data_[pos_++];
            // Bytes after MessageEnd are not looked at.
            if (type == kMessageEnd) break;
            if (type == kBinaryLibrary) {
                ReadLibrary(at);
            } else if (IsClassRecord(type)) {
                // Top-level classes are passed as not inline, so references may point at them;
                // those met inside a member are structs.
                ReadClass(type, at, 1, false);
            } else if (type == kBinaryObjectString) {
                ReadString(at);
            } else if (IsArrayRecord(type)) {
                ReadArray(type, at, 1);
            } else {
                Fail(Unexpected(type, "at the top level of the stream"), at);
            }
        }
        // Only now are all ids known, so references that ran ahead of their objects can be
        // resolved.
        Link();
        return std::move(graph_);
    }

private:
    [[noreturn]] void Fail(const std::string& reason, size_t at) const { throw DecodeError(reason, at); }

    // Tells apart a byte that is no record, a remote-call record, and a known record in the wrong
    // place; `where` completes only the last message.
    static std::string Unexpected(uint8_t type, const char* where) {
        const char* name = RecordName(type);
        if (!name) return "record type " + std::to_string(type) + " is not an MS-NRBF record";
        if (type == kMethodCall || type == kMethodReturn)
            return std::string(name) + " records (remote calls) are not part of an object graph";
        return std::string("a ") + name + " record cannot stand " + where;
    }

    size_t Remaining() const { return data_.size() - pos_; }

    // Compares with what is left instead of adding n to pos_, so a huge n cannot wrap around. pos_
    // never passes the end, which keeps Remaining from going below zero.
    void Need(size_t n, const char* what) const {
        if (Remaining() < n) [[unlikely]]
            EndsInside(what);
    }
    // Apart from Need so that the common path stays small and builds no message.
    [[noreturn, gnu::cold]] void EndsInside(const char* what) const {
        Fail(std::string("the stream ends inside ") + what, pos_);
    }

    uint8_t U8(const char* what) {
        Need(1, what);
        return static_cast<uint8_t>(data_[pos_++]);
    }

    // n little-endian bytes (n <= 8); the stream's byte order is the host's.
    uint64_t Raw(size_t n, const char* what) {
        Need(n, what);
        // Starts at zero so that bytes not copied count as zero: 34 12 with n = 2 gives 0x1234.
        // With n = 0 nothing is read, which a one-byte Char relies on.
        uint64_t v = 0;
        std::memcpy(&v, data_.data() + pos_, n);
        pos_ += n;
        return v;
    }
    template <size_t N>
    uint64_t Fixed(const char* what) {
        // Does what Raw does, but with a size known at compile time, so the copy can become a
        // single load.
        Need(N, what);
        uint64_t v = 0;
        std::memcpy(&v, data_.data() + pos_, N);
        pos_ += N;
        return v;
    }

    // Keeps the bit pattern, so FF FF FF FF reads as -1.
    int32_t I32(const char* what) { return static_cast<int32_t>(static_cast<uint32_t>(Fixed<4>(what))); }

    // LengthPrefixedString: a 7-bit varint of the UTF-8 byte count, then the bytes.
    std::string String(const char* what) {
        const size_t at = pos_;
        // Seven bits per byte, lowest first, with the top bit set when more follow: AC 02 gives 44
        // + 2 * 128 = 300.
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = U8(what);
            if (i == 4) {
                // Four bytes have given 28 bits, so the fifth may add three. Anything higher,
                // including its "more follows" bit, is refused, which keeps the length within 31
                // bits and ends the loop.
                if (b & 0xF8) Fail(std::string("the length of ") + what + " is longer than 31 bits", at);
                length |= static_cast<uint32_t>(b) << 28;
                break;
            }
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        // Checked before the string is made, so a false length cannot ask for memory the stream
        // has no bytes for.
        if (length > Remaining())
            Fail(std::string(what) + " of " + std::to_string(length) +
                     " bytes runs past the end of the stream",
                 at);
        std::string s(data_.substr(pos_, length));
        pos_ += length;
        return s;
    }

    void ReadHeader() {
        if (data_.empty() || data_[0] != kHeader)
            Fail("the stream does not start with a SerializationHeaderRecord", 0);
        pos_ = 1;
        // Kept until Link, since the root object itself comes later in the stream.
        rootId_ = I32("the SerializationHeaderRecord");
        I32("the SerializationHeaderRecord");  // HeaderId: ignored by readers
        const int32_t major = I32("the SerializationHeaderRecord");
        const int32_t minor = I32("the SerializationHeaderRecord");
        if (major != 1 || minor != 0)
            Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0", 1);
    }

    void ReadLibrary(size_t at) {
        const int32_t id = I32("a BinaryLibrary record");
        std::string name = String("a library name");
        if (id <= 0) Fail("library id " + std::to_string(id) + " is not positive", at);
        // A class without an assembly is a system class; a library must name one.
        if (name.empty()) Fail("library " + std::to_string(id) + " names no assembly", at);
        // emplace leaves the first entry alone and reports the duplicate, so a library cannot
        // change its name halfway.
        if (!libraries_.emplace(id, std::move(name)).second)
            Fail("library id " + std::to_string(id) + " is declared twice", at);
    }

    // Here `at` is the offset of the library id itself, not of the record around it.
    const std::string& LibraryName(int32_t id, size_t at) const {
        const auto it = libraries_.find(id);
        if (it == libraries_.end())
            Fail("library id " + std::to_string(id) + " is used before any BinaryLibrary declares it", at);
        return it->second;
    }

    // Makes a node known to references by its id. Strings, classes and arrays share one id space,
    // so a clash between any two of them is an error.
    void Register(int32_t id, NodeId node, size_t at) {
        if (id == 0) Fail("object id 0 is not allowed", at);
        // Negative ids belong to inline structs, which nothing can refer to.
        if (id < 0) return;
        if (!objects_.emplace(id, node).second)
            Fail("object id " + std::to_string(id) + " is defined twice", at);
    }

    // Kept apart from objects_ because an inline struct with a negative id still lends its layout
    // to later ClassWithId records, although no reference can reach it.
    void RegisterLayout(int32_t id, ClassId cls, size_t at) {
        if (!layouts_.emplace(id, cls).second)
            Fail("two class records carry the id " + std::to_string(id), at);
    }

    ClassId LayoutOf(int32_t metadataId, size_t at) {
        // A struct-heavy stream alternates between a couple of layouts.
        for (auto& [id, cls] : recentLayouts_)
            if (id == metadataId && cls != kNoClass) return cls;
        const auto it = layouts_.find(metadataId);
        if (it == layouts_.end())
            Fail("ClassWithId reuses the layout of record " + std::to_string(metadataId) +
                     ", but no class record with that id came before",
                 at);
        // The entry found last moves to the front and the older one drops out. With layouts A and
        // B taking turns, each is looked up once and then found here.
        recentLayouts_[1] = recentLayouts_[0];
        recentLayouts_[0] = {metadataId, it->second};
        return it->second;
    }

    PrimitiveType PrimitiveTypeByte(const char* what) {
        // Taken before the read, so the error points at the offending byte.
        const size_t at = pos_;
        const uint8_t p = U8(what);
        if (!IsValuePrimitive(p)) Fail("primitive type " + std::to_string(p) + " cannot type a value", at);
        return static_cast<PrimitiveType>(p);
    }

    // The additional type info that follows a BinaryTypeEnumeration.
    MemberType ReadTypeDetail(uint8_t binary) {
        switch (static_cast<BinaryType>(binary)) {
            case BinaryType::Primitive:
                return MemberType::Primitive(PrimitiveTypeByte("a member type"));
            case BinaryType::PrimitiveArray: {
                MemberType t = MemberType::Primitive(PrimitiveTypeByte("a member type"));
                // The same one-byte detail follows as for a single primitive; only the label
                // differs.
                t.binary = BinaryType::PrimitiveArray;
                return t;
            }
            case BinaryType::SystemClass:
                return MemberType::SystemClass(String("a class name"));
            case BinaryType::Class: {
                std::string name = String("a class name");
                // Taken after the name, so an unknown library is reported where its id stands.
                const size_t at = pos_;
                const int32_t library = I32("a ClassTypeInfo");
                return MemberType::Class(std::move(name), LibraryName(library, at));
            }
            // The remaining binary types have no detail in the stream, so nothing is read for
            // them.
            default: {
                MemberType t;
                t.binary = static_cast<BinaryType>(binary);
                return t;
            }
        }
    }

    uint8_t BinaryTypeByte() {
        const size_t at = pos_;
        const uint8_t b = U8("a member type");
        // This bound is what makes the later cast to BinaryType valid.
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail("binary type " + std::to_string(b) + " does not exist", at);
        return b;
    }

    // A raw primitive value (MemberPrimitiveUnTyped).
    Value ReadRaw(PrimitiveType type) {
        // Values of varying length get their own cases; the rest are copied by size. The bits are
        // stored as they stand, and the type beside them tells how to read them.
        const size_t at = pos_;
        switch (type) {
            case PrimitiveType::Char: {
                const uint8_t lead = U8("a Char value");
                // The lead byte gives the length of the UTF-8 character. E2 82 AC has lead E2, so
                // n = 3, and the bits become 0xAC82E2, with the first byte lowest.
                const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                const uint64_t rest = Raw(n - 1, "a Char value");
                return Value::Primitive(type, lead | (rest << 8));
            }
            case PrimitiveType::Decimal:
                // The stream spells a Decimal as text, so the text goes into the graph and the
                // value holds what AddText returns for it.
                return Value::Primitive(type, graph_.AddText(String("a Decimal value")));
            case PrimitiveType::DateTime: {
                const uint64_t raw = Fixed<8>("a DateTime value");
                // Used only as a range check; the raw value is stored, kind bits included.
                if (!DateTime::FromRaw(raw)) Fail("a DateTime value lies past the year 9999", at);
                return Value::Primitive(type, raw);
            }
            default:
                switch (PrimitiveSize(type)) {
                    case 1:
                        return Value::Primitive(type, Fixed<1>("a value"));
                    case 2:
                        return Value::Primitive(type, Fixed<2>("a value"));
                    case 4:
                        return Value::Primitive(type, Fixed<4>("a value"));
                    default:
                        return Value::Primitive(type, Fixed<8>("a value"));
                }
        }
    }

    // One record standing for a member or array item. `slotsLeft` is the number of
    // array items still to fill, or -1 outside arrays (where null runs are not allowed).
    Value ReadRecordValue(int depth, int64_t slotsLeft) {
        // Loops because a BinaryLibrary record may stand before the value. It fills no slot, so
        // reading goes on to the record after it.
        for (;;) {
            const size_t at = pos_;
            const uint8_t type = U8("a member value");
            switch (type) {
                case kBinaryLibrary:
                    ReadLibrary(at);
                    continue;
                case kObjectNull:
                    return Value::Null();
                case kObjectNullMultiple256:
                case kObjectNullMultiple: {
                    if (slotsLeft < 0) Fail("a run of nulls stands outside an array", at);
                    const int64_t count =
                        type == kObjectNullMultiple256 ? U8("a null run") : I32("a null run");
                    // At least one null keeps ReadArray's loop moving, and no more than the free
                    // slots keeps it from running over: with 3 items left, a run of 4 is refused.
                    if (count < 1 || count > slotsLeft)
                        Fail("a run of " + std::to_string(count) + " nulls does not fit the " +
                                 std::to_string(slotsLeft) + " array items left",
                             at);
                    // One Value stands for the whole run; its slots() tells ReadArray how many
                    // items it covers.
                    return Value::Nulls(static_cast<uint32_t>(count));
                }
                case kMemberReference: {
                    const int32_t id = I32("a MemberReference");
                    if (id <= 0)
                        Fail("a reference to object id " + std::to_string(id) + " (not positive)", at);
                    // The returned Value has room for the id only, so the offset travels beside
                    // it. The caller must pick it up before reading another record.
                    lastReferenceAt_ = at;
                    return Value::PendingReference(id);
                }
                case kBinaryObjectString:
                    return Value::Of(ReadString(at));
                case kMemberPrimitiveTyped:
                    // Here the type byte is in the stream, unlike a member whose layout already
                    // names its primitive type.
                    return ReadRaw(PrimitiveTypeByte("a MemberPrimitiveTyped"));
                default:
                    // The depth grows by one for each nested record, which is what the limit in
                    // ReadClass and ReadArray counts.
                    if (IsClassRecord(type)) return Value::Of(ReadClass(type, at, depth + 1, true));
                    if (IsArrayRecord(type)) return Value::Of(ReadArray(type, at, depth + 1));
                    Fail(Unexpected(type, "where a member value belongs"), at);
            }
        }
    }

    NodeId ReadString(size_t at) {
        const int32_t id = I32("a BinaryObjectString");
        // The string becomes a node of its own, so several members can refer to the same one by
        // id.
        const NodeId node = graph_.AddString(String("a string"));
        Register(id, node, at);
        return node;
    }

    // Reads a class description: name, member names, types when the record has them, then the
    // library id when it has one. The order is the stream's and cannot be changed. The layout is
    // then stored for the graph and, in short form, for fast reading.
    ClassId ReadLayout(uint8_t type, int32_t id, size_t at) {
        ClassInfo info;
        info.name = String("a class name");
        const int32_t count = I32("a ClassInfo");
        // Every member name takes at least a byte, so a count past that is a lie.
        if (count < 0 || static_cast<size_t>(count) > Remaining())
            Fail("member count " + std::to_string(count) + " does not fit the stream", at);
        info.members.resize(static_cast<size_t>(count));
        for (MemberInfo& m : info.members) m.name = String("a member name");
        const bool typed = type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes;
        if (typed) {
            std::vector<uint8_t> binary(info.members.size());
            // All type bytes come first and all details after them, so the two loops cannot be
            // merged.
            for (uint8_t& b : binary) b = BinaryTypeByte();
            for (size_t i = 0; i < binary.size(); ++i) info.members[i].type = ReadTypeDetail(binary[i]);
        }
        if (type == kClassWithMembers || type == kClassWithMembersAndTypes) {
            const size_t libAt = pos_;
            info.library = LibraryName(I32("a class record"), libAt);
        }
        // The record says nothing about its member types, and without them the values could not
        // even be measured. The resolver must therefore return one type per name, in the same
        // order; anything else ends the decoding.
        if (!typed) {
            std::vector<std::string> names;
            for (const MemberInfo& m : info.members) names.push_back(m.name);
            std::optional<std::vector<MemberType>> types;
            if (resolver_) types = resolver_(info.name, names);
            if (!types || types->size() != names.size())
                Fail("class '" + info.name + "' is written without member types, and its layout is unknown",
                     at);
            for (size_t i = 0; i < names.size(); ++i) info.members[i].type = std::move((*types)[i]);
        }
        // The start index is taken before the members are added. Counts of both tables grow
        // together with the layouts.
        LayoutMembers members{static_cast<uint32_t>(memberKinds_.size()),
                              static_cast<uint32_t>(info.members.size())};
        for (const MemberInfo& m : info.members) {
            const bool raw = m.type.binary == BinaryType::Primitive;
            // A DateTime has a fixed size but needs its range checked, so it gets size 0 and goes
            // through ReadRaw. One member of size 0 clears allPlain for the layout; three 4-byte
            // numbers keep it and give plainBytes 12.
            const bool plain = raw && m.type.primitive != PrimitiveType::DateTime;
            const uint8_t size = plain ? static_cast<uint8_t>(PrimitiveSize(m.type.primitive)) : 0;
            memberKinds_.push_back({raw, m.type.primitive, size});
            if (size == 0) members.allPlain = false;
            members.plainBytes += size;
        }
        // Added once per AddClass call, in step with it, because ReadClass finds the entry by
        // ClassId.
        layoutMembers_.push_back(members);
        const ClassId cls = graph_.AddClass(std::move(info));
        RegisterLayout(id, cls, at);
        return cls;
    }

    // How each member of a layout is read, copied out of its MemberType so that
    // reading a struct looks at two bytes per member instead of a type with its names.
    struct MemberKind {
        bool raw;  // a raw primitive in place, rather than a record of its own
        PrimitiveType primitive;
        uint8_t size;  // a plain number's bytes: a raw value of fixed size with nothing to check
    };
    // A layout's slice of memberKinds_ with totals worked out once, so each later struct of that
    // class can be checked in one go.
    struct LayoutMembers {
        uint32_t first;  // the layout's first entry in memberKinds_
        uint32_t count;
        bool allPlain = true;  // every member a plain number
        uint32_t plainBytes = 0;
    };

    // Reads any of the five class records. ClassWithId names an earlier layout; the others bring
    // their own and store it under this record's id. The member values follow directly.
    NodeId ReadClass(uint8_t type, size_t at, int depth, bool inlineRecord) {
        // Nested records recurse, so without a limit a deep stream could use up the call stack.
        if (depth > kMaxNesting)
            Fail("records are nested deeper than " + std::to_string(kMaxNesting) + " levels", at);
        const int32_t id = I32(RecordName(type));
        ClassId cls;
        if (type == kClassWithId) {
            cls = LayoutOf(I32("a ClassWithId"), at);
        } else {
            cls = ReadLayout(type, id, at);
        }
        // A copy, because a nested record with a new layout may grow layoutMembers_ and move its
        // entries.
        const LayoutMembers members = layoutMembers_[cls];
        // Each member takes at least a byte. Without this, a few short ClassWithId records naming
        // a large layout could ask for far more memory than the stream is long.
        if (members.count > Remaining()) [[unlikely]]
            Fail("class '" + graph_.classInfo(cls).name + "' has more members than the stream has bytes left",
                 at);
        // A class record written in place of a member is a struct (a value type).
        const NodeId node = graph_.AddObject(cls, inlineRecord);
        Register(id, node, at);
        // When bytes are missing, the loop below reads member by member instead and so reports the
        // exact place where the stream ends.
        if (members.allPlain && members.plainBytes <= Remaining()) {
            ReadPlainMembers(node, members);
            return node;
        }
        for (uint32_t i = 0; i < members.count; ++i) {
            // By index: a nested record with a new layout may grow the table.
            const MemberKind kind = memberKinds_[members.first + i];
            if (kind.raw) {
                // The right side is evaluated first, so the node's values are looked up only after
                // the read, which may add text to the graph.
                graph_.values(node)[i] = ReadRaw(kind.primitive);
                continue;
            }
            // Read into a local before values(node) is called: nested records add nodes, and that
            // may move the storage the values live in.
            const Value v = ReadRecordValue(depth, -1);
            // Remembers the member by node and index, not by address, for the same reason.
            if (v.kind() == Value::Kind::PendingReference) pending_.push_back({node, i, lastReferenceAt_});
            graph_.values(node)[i] = v;
        }
        return node;
    }

    // A struct of plain numbers (a point, say) whose bytes are all there: one check
    // for the record instead of one per member.
    void ReadPlainMembers(NodeId node, LayoutMembers members) {
        // Can be held through the loop because nothing is added to the graph here.
        const auto values = graph_.values(node);
        const char* at = data_.data() + pos_;
        for (uint32_t i = 0; i < members.count; ++i) {
            const MemberKind kind = memberKinds_[members.first + i];
            uint64_t bits = 0;
            // Constant sizes let each copy be a single load. Size 0 cannot occur, as the caller
            // has checked allPlain, so the default is 8.
            switch (kind.size) {
                case 1:
                    std::memcpy(&bits, at, 1);
                    break;
                case 2:
                    std::memcpy(&bits, at, 2);
                    break;
                case 4:
                    std::memcpy(&bits, at, 4);
                    break;
                default:
                    std::memcpy(&bits, at, 8);
                    break;
            }
            values[i] = Value::Primitive(kind.primitive, bits);
            at += kind.size;
        }
        pos_ += members.plainBytes;
    }

    // Reads all four array records into one form: a shape with lengths and an item type, then the
    // items. Only BinaryArray spells out its shape; the three single forms give a length, and the
    // record type settles the rest.
    NodeId ReadArray(uint8_t type, size_t at, int depth) {
        if (depth > kMaxNesting)
            Fail("records are nested deeper than " + std::to_string(kMaxNesting) + " levels", at);
        const int32_t id = I32(RecordName(type));
        ArrayInfo info;
        if (type == kBinaryArray) {
            const uint8_t shape = U8("a BinaryArray");
            if (shape > static_cast<uint8_t>(ArrayShape::RectangularOffset))
                Fail("array shape " + std::to_string(shape) + " does not exist", at);
            info.shape = static_cast<ArrayShape>(shape);
            const int32_t rank = I32("a BinaryArray");
            const bool rectangular =
                info.shape == ArrayShape::Rectangular || info.shape == ArrayShape::RectangularOffset;
            // More than one dimension is allowed only for the rectangular shapes; single and
            // jagged arrays have rank 1.
            if (rank < 1 || rank > 32 || (!rectangular && rank != 1))
                Fail("an array of rank " + std::to_string(rank) + " cannot have that shape", at);
            info.lengths.resize(static_cast<size_t>(rank));
            for (int32_t& len : info.lengths) len = I32("the array lengths");
            const bool offset = info.shape == ArrayShape::SingleOffset ||
                                info.shape == ArrayShape::JaggedOffset ||
                                info.shape == ArrayShape::RectangularOffset;
            // Lower bounds are in the stream only for the offset shapes, one per dimension,
            // between the lengths and the item type.
            if (offset) {
                info.lowerBounds.resize(static_cast<size_t>(rank));
                for (int32_t& lb : info.lowerBounds) lb = I32("the array lower bounds");
            }
            info.item = ReadTypeDetail(BinaryTypeByte());
        } else {
            info.lengths = {I32(RecordName(type))};
            if (type == kArraySinglePrimitive)
                info.item = MemberType::Primitive(PrimitiveTypeByte("an array"));
            else if (type == kArraySingleString)
                info.item = MemberType::String();
            else
                info.item = MemberType::Object();
        }
        // The product of all lengths, so 3 by 4 makes 12. A negative result is its sign for
        // lengths that cannot be used.
        const int64_t slots = info.slotCount();
        if (slots < 0) Fail("array lengths are negative or hold more than 2^31 - 1 items", at);
        // The array is registered only after its items, so a duplicate is caught here before the
        // work of reading them. Register checks again, in case an item has taken the id meanwhile.
        if (id > 0 && objects_.count(id)) Fail("object id " + std::to_string(id) + " is defined twice", at);

        std::vector<Value> items;
        std::vector<Pending> references;  // their node is not made yet
        if (info.item.binary == BinaryType::Primitive) {
            // Types without a fixed size count as one byte, the least a value can take. The
            // product is 64-bit, and the test precedes the reserve so that a false length costs no
            // memory.
            const int size = std::max(PrimitiveSize(info.item.primitive), 1);
            if (slots * size > static_cast<int64_t>(Remaining()))
                Fail("an array of " + std::to_string(slots) + " values runs past the end of the stream", at);
            items.reserve(static_cast<size_t>(slots));
            for (int64_t i = 0; i < slots; ++i) items.push_back(ReadRaw(info.item.primitive));
        } else {
            // Null runs let a few bytes stand for many items, so items are counted, not reserved.
            items.reserve(static_cast<size_t>(std::min<int64_t>(slots, static_cast<int64_t>(Remaining()))));
            // Counts slots, not entries. Five items written as a string, a run of three nulls and
            // a string take `filled` to 1, 4 and 5 and leave three entries in `items`.
            for (int64_t filled = 0; filled < slots;) {
                const Value v = ReadRecordValue(depth, slots - filled);
                // The index is the entry's place in `items`, taken before it is added. Node 0 is a
                // placeholder until the array exists.
                if (v.kind() == Value::Kind::PendingReference)
                    references.push_back({0, static_cast<uint32_t>(items.size()), lastReferenceAt_});
                filled += v.slots();
                items.push_back(v);
            }
        }
        // Made last because nested records add nodes of their own while the items are read. The
        // waiting references can now be given their node.
        const NodeId node = graph_.AddArray(std::move(info), items);
        for (Pending& p : references) {
            p.node = node;
            pending_.push_back(p);
        }
        Register(id, node, at);
        return node;
    }

    // Replaces each pending reference with the node it names, then settles the root. Runs once,
    // after the last record; an id nobody defined fails at the offset where the reference stood.
    void Link() {
        for (const Pending& p : pending_) {
            // Refers into the graph, so the assignment below changes the stored value. No nodes
            // are added in this loop, so it stays good.
            Value& v = graph_.values(p.node)[p.index];
            const auto it = objects_.find(v.pendingId());
            if (it == objects_.end())
                Fail("a reference to object " + std::to_string(v.pendingId()) +
                         ", which the stream never defines",
                     p.at);
            // A struct lives where it is written; a reference to one could even make it
            // contain itself.
            if (graph_.isValueType(it->second))
                Fail("a reference to object " + std::to_string(v.pendingId()) + ", a struct written in place",
                     p.at);
            v = Value::Of(it->second);
        }
        // The root follows the same rules as a reference. The offset given is 1, where the header
        // keeps its root id.
        const auto root = objects_.find(rootId_);
        if (root == objects_.end())
            Fail("the header names root object " + std::to_string(rootId_) +
                     ", which the stream never defines",
                 1);
        if (graph_.isValueType(root->second))
            Fail("the header names root object " + std::to_string(rootId_) + ", a struct written in place",
                 1);
        graph_.root = root->second;
    }

    // Marks unused entries of recentLayouts_, since their id 0 could also turn up in a stream.
    static constexpr ClassId kNoClass = ~ClassId{0};

    std::string_view data_;
    size_t pos_ = 0;
    const MemberTypeResolver& resolver_;
    Graph graph_;
    int32_t rootId_ = 0;
    // Strings, arrays and classes alike; Register is the one place that fills it.
    std::unordered_map<int32_t, NodeId> objects_;   // positive ids only
    std::unordered_map<int32_t, ClassId> layouts_;  // class record id -> its layout
    std::pair<int32_t, ClassId> recentLayouts_[2] = {{0, kNoClass}, {0, kNoClass}};
    std::vector<LayoutMembers> layoutMembers_;  // per class layout of the graph
    std::vector<MemberKind> memberKinds_;       // every layout's members, layout after layout
    std::unordered_map<int32_t, std::string> libraries_;
    // A member or item still holding a PendingReference, and where the reference stood.
    struct Pending {
        NodeId node;
        uint32_t index;
        size_t at;
    };
    std::vector<Pending> pending_;
    // Means something only right after ReadRecordValue has returned a PendingReference; the next
    // reference overwrites it.
    size_t lastReferenceAt_ = 0;
};

}  // namespace

// Each call gets a fresh Reader, so nothing carries over between streams. All text is copied out,
// so the bytes need to last only for the call.
Graph Decode(std::string_view bytes, const MemberTypeResolver& resolver) {
    return Reader(bytes, resolver).Run();
}

}  // namespace platform::nrbf
