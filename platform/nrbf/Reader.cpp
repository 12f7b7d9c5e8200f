// The save-file reader: any valid stream of the record kinds the tables use, in any order.
//
// Hardened for damaged files: every length is checked against the bytes that are left
// before anything is allocated from it, nesting is walked with an explicit stack of
// bounded depth, every id is checked (no duplicates, no dangling references), references
// are resolved after the whole stream is read, cycles are refused, and every failure is a
// FormatError naming the byte where it was found and the kind of fault.
//
// Strict where the reference writer is: before each record, the set of record types that
// may stand there is checked (a header only first, the end record only at the top level,
// runs of nulls only in arrays, a library only where a class may follow); a value's object
// must fit its member's declared type, in place at once, by reference once all is read;
// a class may not name a member twice.
//
// What it keeps is a Layout (Layout.h): where each object's values lie, not the values, so
// a table is made from the file's own bytes; the tools' graph is made from it the same way.
//
// Sections: errors - what may come where - Cursor (bytes and strings) - Parser (records,
// frames) - resolution and checks - the tools' graph.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "Direct.h"
#include "FormatError.h"
#include "Graph.h"
#include "Layout.h"

static_assert(std::endian::native == std::endian::little, "the save format is little-endian, as is every target we build for");

namespace nrbf {

std::size_t PrimitiveSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: case PrimitiveType::Byte: case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16: case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32: case PrimitiveType::UInt32: case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64: case PrimitiveType::UInt64: case PrimitiveType::Double:
        case PrimitiveType::TimeSpan: case PrimitiveType::DateTime: return 8;
        case PrimitiveType::Char: case PrimitiveType::Decimal: return 0;
    }
    return 0;
}

bool IsValidPrimitive(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

const char* PrimitiveName(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
    }
    return "?";
}

namespace {

enum Record : std::uint8_t {
    kHeader = 0, kClassWithId = 1, kSystemClassWithMembers = 2, kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4, kClassWithMembersAndTypes = 5, kObjectString = 6, kBinaryArray = 7,
    kMemberPrimitiveTyped = 8, kMemberReference = 9, kObjectNull = 10, kMessageEnd = 11, kLibrary = 12,
    kObjectNullMultiple256 = 13, kObjectNullMultiple = 14, kArraySinglePrimitive = 15, kArraySingleObject = 16,
    kArraySingleString = 17,
    // Remoting records: part of the format, never in a save file.
    kMethodCall = 21, kMethodReturn = 22,
};

constexpr std::uint64_t kMaxDateTicks = 3155378975999999999ull;

// ---------------------------------------------------------------- errors

// One helper per kind of fault, so every throw site says which it is (Truncated comes by
// Fail, below: every one of them is on a path that valid files take).
[[noreturn]] void Invalid(std::size_t at, const std::string& what) { throw FormatError(ErrorKind::Invalid, at, what); }
[[noreturn]] void Unsupported(std::size_t at, const std::string& what) { throw FormatError(ErrorKind::Unsupported, at, what); }
[[noreturn]] void BadText(std::size_t at, const std::string& what) { throw FormatError(ErrorKind::BadText, at, what); }

// A fault whose message is put together only when it happens, out of the way of the paths
// every valid file takes, which stay small enough to be inlined.
template <class Message>
[[noreturn, gnu::cold, gnu::noinline]] void Fail(ErrorKind kind, std::size_t at, Message&& message) {
    throw FormatError(kind, at, message());
}

const char* RecordName(std::uint8_t rt) {
    switch (rt) {
        case kHeader: return "a header";
        case kClassWithId: case kSystemClassWithMembers: case kClassWithMembers:
        case kSystemClassWithMembersAndTypes: case kClassWithMembersAndTypes: return "a class record";
        case kObjectString: return "a string";
        case kBinaryArray: case kArraySinglePrimitive: case kArraySingleObject: case kArraySingleString: return "an array";
        case kMemberPrimitiveTyped: return "a typed value";
        case kMemberReference: return "a reference";
        case kObjectNull: return "a null";
        case kMessageEnd: return "the end record";
        case kLibrary: return "a library record";
        case kObjectNullMultiple256: case kObjectNullMultiple: return "a run of nulls";
        case kMethodCall: return "a method call";
        case kMethodReturn: return "a method return";
        default: return "cross-domain data";  // 18 to 20
    }
}

// ---------------------------------------------------------------- what may come where

// A set of record types, a bit each: what may stand at one place of the stream.
using RecordSet = std::uint32_t;
constexpr RecordSet Bit(Record r) { return RecordSet{1} << r; }

constexpr RecordSet kClassRecords = Bit(kClassWithId) | Bit(kSystemClassWithMembers) | Bit(kClassWithMembers) |
                                    Bit(kSystemClassWithMembersAndTypes) | Bit(kClassWithMembersAndTypes);
constexpr RecordSet kArrayRecords = Bit(kBinaryArray) | Bit(kArraySinglePrimitive) | Bit(kArraySingleObject) | Bit(kArraySingleString);
constexpr RecordSet kObjectRecords = kClassRecords | kArrayRecords | Bit(kObjectString);  // records with an id of their own
constexpr RecordSet kTopLevel = kObjectRecords | Bit(kLibrary) | Bit(kMessageEnd);
constexpr RecordSet kNullOrReference = Bit(kObjectNull) | Bit(kMemberReference);
constexpr RecordSet kNullRuns = Bit(kObjectNullMultiple256) | Bit(kObjectNullMultiple);
constexpr RecordSet kAnyValue = kObjectRecords | Bit(kMemberPrimitiveTyped) | kNullOrReference;
// A class without member types may hold anything, a nested struct with its library too.
constexpr RecordSet kUntypedMember = kAnyValue | Bit(kLibrary);

// The records that may stand for a value declared as `t` (a primitive has none: it is bare).
// The reference writer puts only texts, boxed numbers and structs in place, and a struct's
// library just before it; every other object is written once at the top level and referred to.
constexpr RecordSet ValueRecords(BinaryType t) {
    switch (t) {
        case BinaryType::Primitive: return 0;
        case BinaryType::String: return kNullOrReference | Bit(kObjectString);
        case BinaryType::Object: return kAnyValue;
        // An interface a text or a number implements is a system class; so is a generic
        // system struct over one of our classes, which comes as our class.
        case BinaryType::SystemClass:
            return kNullOrReference | Bit(kLibrary) | kClassRecords | Bit(kObjectString) | Bit(kMemberPrimitiveTyped);
        case BinaryType::Class:
            return kNullOrReference | Bit(kLibrary) | Bit(kClassWithId) | Bit(kClassWithMembers) | Bit(kClassWithMembersAndTypes);
        case BinaryType::ObjectArray: return kNullOrReference | Bit(kArraySingleObject);
        case BinaryType::StringArray: return kNullOrReference | Bit(kArraySingleString);
        case BinaryType::PrimitiveArray: return kNullOrReference | Bit(kArraySinglePrimitive);
    }
    return 0;
}

// A class type written as an array's name: "SongReleased[]", "System.DateTime[]", "T[,]".
bool NamesArray(std::string_view name) {
    if (name.empty() || name.back() != ']') return false;
    std::size_t i = name.size() - 1;
    while (i > 0 && (name[i - 1] == ',' || name[i - 1] == '*')) --i;
    return i > 0 && name[i - 1] == '[';
}

// What the object of a value must be, from the value's declared type.
struct Expect {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;
    bool array = false;  // a class type naming an array
};

Expect ExpectOf(const MemberType& t) {
    Expect x;
    x.type = t.type;
    x.primitive = t.primitive;
    x.array = (t.type == BinaryType::Class || t.type == BinaryType::SystemClass) && NamesArray(t.className);
    return x;
}

// True when any object fits, so that a reference there needs no check.
bool Unconstrained(const Expect& x) {
    return x.type == BinaryType::Object || (x.type == BinaryType::SystemClass && !x.array);
}

// Whether an object (null: a text) may stand for a value declared as `x`. Only what a
// variable of that type can hold: an object[] may hold a string[] or a T[], a system
// interface a text or an array, one of our classes only a record of ours.
bool Fits(const Expect& x, const Object* o) {
    switch (x.type) {
        case BinaryType::Object: return true;
        case BinaryType::String: return !o;
        case BinaryType::SystemClass: return !x.array || (o && o->kind != Object::Kind::Class);
        case BinaryType::Class: return o && o->kind == (x.array ? Object::Kind::ObjectArray : Object::Kind::Class);
        case BinaryType::StringArray: return o && o->kind == Object::Kind::StringArray;
        case BinaryType::PrimitiveArray: return o && o->kind == Object::Kind::PrimitiveArray && o->primitive == x.primitive;
        case BinaryType::ObjectArray:
            return o && (o->kind == Object::Kind::ObjectArray || o->kind == Object::Kind::StringArray);
        case BinaryType::Primitive: return false;
    }
    return false;
}

std::string Declared(const MemberType& t) {
    switch (t.type) {
        case BinaryType::Primitive: return std::string("a bare ") + PrimitiveName(t.primitive);
        case BinaryType::String: return "a text";
        case BinaryType::Object: return "an object";
        case BinaryType::SystemClass: case BinaryType::Class: return "a " + t.className;
        case BinaryType::ObjectArray: return "an array of objects";
        case BinaryType::StringArray: return "an array of texts";
        case BinaryType::PrimitiveArray: return std::string("an array of ") + PrimitiveName(t.primitive);
    }
    return "?";
}

// ---------------------------------------------------------------- Cursor

// The small helpers on the paths every value takes are always inlined: GCC at -O2 would
// otherwise call most of them, at a cost close to their own for a table's many values.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : begin_(bytes.data()), p_(begin_), end_(begin_ + bytes.size()) {}
    std::size_t Pos() const { return static_cast<std::size_t>(p_ - begin_); }
    std::size_t Left() const { return static_cast<std::size_t>(end_ - p_); }
    bool AtEnd() const { return p_ == end_; }

    [[gnu::always_inline]] void Need(std::size_t n, const char* what) const {
        if (n > Left()) Fail(ErrorKind::Truncated, Pos(), [what] { return std::string("the file ends inside ") + what; });
    }
    [[gnu::always_inline]] std::uint8_t U8(const char* what) {
        Need(1, what);
        return *p_++;
    }
    std::uint8_t Peek() const { return *p_; }
    template <class T>
    [[gnu::always_inline]] T Fixed(const char* what) {
        Need(sizeof(T), what);
        T v;
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return v;
    }
    [[gnu::always_inline]] std::int32_t I32(const char* what) { return Fixed<std::int32_t>(what); }
    [[gnu::always_inline]] void Skip(std::size_t n, const char* what) {
        Need(n, what);
        p_ += n;
    }

    // A length-prefixed UTF-8 string (length in 7-bit groups, lowest first).
    std::string_view StringBytes(const char* what) {
        const std::size_t start = Pos();
        std::uint32_t len = 0;
        if (p_ < end_ && *p_ < 0x80) {
            len = *p_++;  // the usual: shorter than 128 bytes
        } else {
            for (int shift = 0;; shift += 7) {
                std::uint8_t byte = U8(what);
                if (shift == 28 && (byte & 0xF8) != 0)
                    Fail(ErrorKind::Invalid, start, [what] { return std::string("the length of ") + what + " is out of range"; });
                len |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
                if (!(byte & 0x80)) break;
            }
        }
        if (len > Left())
            Fail(ErrorKind::Truncated, start, [what, len] {
                return std::string("the length of ") + what + " (" + std::to_string(len) + ") runs past the end of the file";
            });
        std::string_view s(reinterpret_cast<const char*>(p_), len);
        if (!ValidUtf8(s)) Fail(ErrorKind::BadText, Pos(), [what] { return std::string(what) + " is not valid UTF-8"; });
        p_ += len;
        return s;
    }

private:
    const std::uint8_t* begin_;
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// ---------------------------------------------------------------- Parser

// How one member of a class is read, worked out once per class rather than per object.
struct MemberSlot {
    RecordSet records;   // 0: a bare primitive
    Expect expect;
    std::uint32_t fit;   // expect, packed for references (PackExpect)
    std::uint8_t skip;   // a bare primitive with nothing to check: its size, else 0
};

struct Frame {
    std::uint32_t object = 0;
    bool isClass = false;
    std::uint32_t next = 0;        // class: next member
    std::uint32_t members = 0;     // class: member count
    const MemberSlot* slots = nullptr;  // class: how each member is read (the class's own row)
    std::uint64_t remaining = 0;   // array: elements still to read
    bool bare = false;             // array: elements are bare primitives of `primitive`
    PrimitiveType primitive = PrimitiveType::Int32;
    RecordSet records = 0;         // array: what may stand for an element
    Expect expect;                 // array: what an element's object must be
    std::uint32_t fit = 0;         // array: expect, packed for references
};

// A reference to an id not read yet (or not an object or a text), resolved once all is read.
// Whose value it is only a message needs, and the message finds it again (Locate).
struct Pending {
    std::int32_t id;
    std::uint32_t at;      // where the reference starts
    std::uint32_t expect;  // what the target must be (PackExpect)
};
}  // namespace

// What a read works in, kept by each thread from one read to the next so that a read
// allocates only what it makes (texts, records) once its thread has read a file that size.
struct CheckedFile::Tables {
    Layout layout;
    std::vector<Frame> stack;
    std::vector<std::vector<MemberSlot>> slots;  // per class in the layout
    std::vector<Pending> pending;
    std::vector<std::uint8_t> referred;
    bool leased = false;

    void Clear(std::span<const std::uint8_t> bytes) {
        layout.Clear(bytes);
        stack.clear();
        slots.clear();
        pending.clear();
        referred.clear();
    }
};

namespace {

class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits, CheckedFile::Tables& t)
        : c_(bytes), limits_(limits), budget_(limits.ElementBudget(bytes.size())), l_(t.layout), stack_(t.stack),
          memberSlots_(t.slots), pending_(t.pending), referred_(t.referred) {
        t.Clear(bytes);
    }

    void Run() {
        ReadHeader();
        for (;;) {
            if (!stack_.empty()) {
                Step();
                continue;
            }
            const std::size_t at = c_.Pos();
            const std::uint8_t rt = c_.U8("a record");
            if (rt == kArraySinglePrimitive) {
                ReadNumbers(at);  // most of a table's records
                continue;
            }
            Admit(rt, kTopLevel, at, [] { return std::string("at the top level"); });
            if (rt == kMessageEnd) break;
            if (rt == kLibrary) {
                ReadLibrary(at);
                continue;
            }
            ReadObject(rt, at);
        }
        if (!c_.AtEnd()) Invalid(c_.Pos(), std::to_string(c_.Left()) + " bytes follow the end record");
        ResolveEnds();
        Resolve();
        CheckAcyclic();
    }

private:
    // One place where a value is read: what may stand there and whose value it is.
    struct Slot {
        RecordSet records;
        Expect expect;
        std::uint32_t fit;     // expect, packed for references
        std::uint32_t owner;   // the object the value belongs to
        std::uint32_t member;  // class: the member's index
        std::uint64_t room;    // array: elements still to read
    };

    static constexpr std::uint32_t kChecked = 1u << 17;
    static std::uint32_t PackExpect(const Expect& x) {
        if (Unconstrained(x)) return 0;
        return kChecked | static_cast<std::uint32_t>(x.type) | static_cast<std::uint32_t>(x.primitive) << 8 |
               static_cast<std::uint32_t>(x.array) << 16;
    }
    static Expect UnpackExpect(std::uint32_t f) {
        Expect x;
        x.type = static_cast<BinaryType>(f & 0xFF);
        x.primitive = static_cast<PrimitiveType>((f >> 8) & 0xFF);
        x.array = ((f >> 16) & 1) != 0;
        return x;
    }

    // The first reference in the file whose target does not fit its place. Named only once
    // all is read, so that a fault met later in the stream, or a dangling reference, comes first
    // whichever way the references point.
    struct Misplaced {
        std::uint32_t at = UINT32_MAX;
        std::uint32_t owner = 0;  // kSomewhere: still to be found
        std::uint32_t member = 0;
        Value target;
    };
    static constexpr std::uint32_t kSomewhere = UINT32_MAX;
    [[gnu::always_inline]] void CheckFit(std::uint32_t expect, const Value& target, std::uint32_t owner, std::uint32_t member, std::uint32_t at) {
        if (!(expect & kChecked) || at >= misfit_.at) return;
        if (target.kind == Value::Kind::Text && (expect & 0xFF) == static_cast<std::uint32_t>(BinaryType::String)) return;
        const Object* o = target.kind == Value::Kind::Object ? &g().objects[target.index] : nullptr;
        if (!Fits(UnpackExpect(expect), o)) misfit_ = {at, owner, member, target};
    }

    // While the stream is read, an object's count is where its values end, or (kFollows) the
    // object in place whose end is also its own; ResolveEnds makes it a byte count.
    static constexpr std::uint32_t kFollows = 1u << 31;

    // Refuses a record type that is unknown, unsupported or out of place; `place` says
    // where, for the message.
    template <class Place>
    static void Admit(std::uint8_t rt, RecordSet allowed, std::size_t at, Place&& place) {
        if (rt > kMethodReturn) Invalid(at, "record type " + std::to_string(rt) + " is unknown");
        if (rt > kArraySingleString)
            Unsupported(at, "record type " + std::to_string(rt) + " (" + RecordName(rt) + ") is not supported");
        if (!(allowed & Bit(static_cast<Record>(rt))))
            Invalid(at, "record type " + std::to_string(rt) + " (" + RecordName(rt) + ") cannot stand " + place());
    }

    void ReadHeader() {
        const std::uint8_t rt = c_.U8("the header");
        if (rt != kHeader) Invalid(0, "the file does not start with a serialization header");
        rootId_ = c_.I32("the header");
        c_.I32("the header");  // header id: unused
        const std::int32_t major = c_.I32("the header");
        const std::int32_t minor = c_.I32("the header");
        if (major != 1 || minor != 0)
            Unsupported(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }

    [[gnu::always_inline]] void Register(std::int32_t id, IdEntry e, std::size_t at) {
        if (id == 0) Fail(ErrorKind::Invalid, at, [] { return std::string("object id 0 is not allowed"); });
        if (e.index >= 0x3FFFFFFFu) Fail(ErrorKind::Unsupported, at, [] { return std::string("too many objects"); });
        if (!l_.ids.Insert(id, e)) Fail(ErrorKind::Invalid, at, [id] { return "id " + std::to_string(id) + " is used twice"; });
    }

    std::uint32_t LibraryIndex(std::int32_t id, std::size_t at) {
        IdEntry e;
        if (!l_.ids.Find(id, e) || e.kind != IdEntry::Kind::Library)
            Invalid(at, "library id " + std::to_string(id) + " was not declared before its use");
        return e.index;
    }

    void ReadLibrary(std::size_t at) {
        const std::int32_t id = c_.I32("a library record");
        std::string_view name = c_.StringBytes("a library name");
        Register(id, {IdEntry::Kind::Library, static_cast<std::uint32_t>(g().libraries.size())}, at);
        g().libraries.push_back({std::string(name)});
    }

    [[gnu::always_inline]] std::uint32_t CheckedCount(const char* what, std::size_t minBytesEach) {
        const std::size_t at = c_.Pos();
        const std::int32_t n = c_.I32(what);
        if (n < 0) Fail(ErrorKind::Invalid, at, [what] { return std::string("negative ") + what; });
        if (minBytesEach && static_cast<std::uint64_t>(n) * minBytesEach > c_.Left())
            Fail(ErrorKind::Truncated, at, [what, n] {
                return std::string(what) + " (" + std::to_string(n) + ") is larger than the rest of the file can hold";
            });
        return static_cast<std::uint32_t>(n);
    }

    void ReadAdditionalInfo(MemberType& t, std::size_t at) {
        switch (t.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const std::uint8_t p = c_.U8("a primitive type code");
                if (!IsValidPrimitive(p)) Invalid(c_.Pos() - 1, "unknown primitive type " + std::to_string(p));
                t.primitive = static_cast<PrimitiveType>(p);
                break;
            }
            case BinaryType::SystemClass:
                t.className = std::string(c_.StringBytes("a class name"));
                break;
            case BinaryType::Class: {
                t.className = std::string(c_.StringBytes("a class name"));
                t.library = LibraryIndex(c_.I32("a library id"), at);
                break;
            }
            default:
                break;
        }
    }

    MemberType ReadBinaryType(std::size_t at) {
        const std::uint8_t bt = c_.U8("a member type");
        if (bt > 7) Invalid(c_.Pos() - 1, "unknown member type " + std::to_string(bt));
        MemberType t;
        t.type = static_cast<BinaryType>(bt);
        ReadAdditionalInfo(t, at);
        return t;
    }

    // Records 2 to 5: a class with its member list (and, in 4 and 5, the member types).
    std::uint32_t ReadClassInfo(std::uint8_t rt, std::size_t at, std::int32_t& id) {
        id = c_.I32("a class record");
        ClassInfo info;
        info.name = std::string(c_.StringBytes("a class name"));
        const std::uint32_t n = CheckedCount("member count", 1);
        info.memberNames.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) info.memberNames.emplace_back(c_.StringBytes("a member name"));
        CheckDistinct(info, at);
        info.hasTypes = rt == kClassWithMembersAndTypes || rt == kSystemClassWithMembersAndTypes;
        if (info.hasTypes) {
            info.memberTypes.resize(n);
            for (std::uint32_t i = 0; i < n; ++i) {
                const std::uint8_t bt = c_.U8("the member types");
                if (bt > 7) Invalid(c_.Pos() - 1, "unknown member type " + std::to_string(bt));
                info.memberTypes[i].type = static_cast<BinaryType>(bt);
            }
            for (std::uint32_t i = 0; i < n; ++i) ReadAdditionalInfo(info.memberTypes[i], at);
        }
        if (rt == kClassWithMembersAndTypes || rt == kClassWithMembers)
            info.library = LibraryIndex(c_.I32("a class record"), at);
        std::vector<MemberSlot>& slots = memberSlots_.emplace_back(n, MemberSlot{kUntypedMember, Expect{}, 0, 0});
        std::vector<std::uint8_t>& bare = l_.bare.emplace_back(n, 0);
        if (info.hasTypes) {
            for (std::uint32_t i = 0; i < n; ++i) {
                const MemberType& t = info.memberTypes[i];
                if (t.type == BinaryType::Primitive) bare[i] = static_cast<std::uint8_t>(t.primitive);
                const Expect x = ExpectOf(t);
                const bool plain = t.type == BinaryType::Primitive && t.primitive != PrimitiveType::DateTime;
                slots[i] = {ValueRecords(t.type), x, PackExpect(x), static_cast<std::uint8_t>(plain ? PrimitiveSize(t.primitive) : 0)};
            }
        }
        g().classes.push_back(std::move(info));
        return static_cast<std::uint32_t>(g().classes.size() - 1);
    }

    // Members are matched by name: two of one name would make the match a guess.
    static void CheckDistinct(const ClassInfo& info, std::size_t at) {
        if (info.memberNames.size() < 2) return;
        std::vector<std::string_view> names(info.memberNames.begin(), info.memberNames.end());
        std::sort(names.begin(), names.end());
        const auto twice = std::adjacent_find(names.begin(), names.end());
        if (twice != names.end()) Invalid(at, "class " + info.name + " names its member " + std::string(*twice) + " twice");
    }

    [[gnu::always_inline]] std::uint32_t NewObject(Object o, std::int32_t id, std::size_t at) {
        o.offset = static_cast<std::uint32_t>(at);
        const auto index = static_cast<std::uint32_t>(g().objects.size());
        Register(id, {IdEntry::Kind::Object, index}, at);
        g().objects.push_back(o);
        referred_.push_back(0);
        return index;
    }

    void Push(const Frame& f, std::size_t at) {
        if (stack_.size() >= limits_.maxDepth)
            Fail(ErrorKind::Unsupported, at, [this] { return "objects are nested deeper than " + std::to_string(limits_.maxDepth); });
        stack_.push_back(f);
    }

    void StartClass(std::uint32_t cls, std::int32_t id, std::size_t at) {
        const auto members = static_cast<std::uint32_t>(g().classes[cls].memberNames.size());
        if (members > c_.Left())
            Fail(ErrorKind::Truncated, at, [this, cls] { return "the file ends inside the members of " + g().classes[cls].name; });
        Object o;
        o.kind = Object::Kind::Class;
        o.type = cls;
        o.first = static_cast<std::uint32_t>(c_.Pos());
        o.count = o.first;  // ends where it starts until a member is read
        const std::uint32_t index = NewObject(o, id, at);
        if (members) {
            Frame f;
            f.object = index;
            f.isClass = true;
            f.members = members;
            // The rows of later classes may move the outer list, never this row's storage.
            f.slots = memberSlots_[cls].data();
            Push(f, at);
        }
        last_ = index;
    }

    [[gnu::always_inline]] void TakeBudget(std::uint64_t n, std::size_t at) {
        if (n > budget_)
            Fail(ErrorKind::Unsupported, at, [] { return std::string("the arrays hold more elements than a file of this size can justify"); });
        budget_ -= n;
    }

    // An array record of one primitive type whose type byte has been read.
    [[gnu::always_inline]] void ReadNumbers(std::size_t at) {
        const std::int32_t id = c_.I32("an array record");
        const std::uint32_t length = CheckedCount("array length", 0);
        const std::uint8_t p = c_.U8("a primitive type code");
        if (!IsValidPrimitive(p)) Fail(ErrorKind::Invalid, c_.Pos() - 1, [p] { return "unknown primitive type " + std::to_string(p); });
        const auto primitive = static_cast<PrimitiveType>(p);
        if (PrimitiveSize(primitive)) return StartNumbers(primitive, length, id, at);
        MemberType t;
        t.type = BinaryType::Primitive;
        t.primitive = primitive;
        StartArray(Object::Kind::PrimitiveArray, std::move(t), length, id, at);
    }

    // An array of fixed-size numbers: its bytes are its values, checked and passed over.
    [[gnu::always_inline]] void StartNumbers(PrimitiveType primitive, std::uint32_t length, std::int32_t id, std::size_t at) {
        const std::size_t size = PrimitiveSize(primitive);
        if (static_cast<std::uint64_t>(length) * size > c_.Left())
            Fail(ErrorKind::Truncated, at, [length, primitive] {
                return "an array of " + std::to_string(length) + " " + PrimitiveName(primitive) + " runs past the end of the file";
            });
        TakeBudget(length, at);
        Object o;
        o.kind = Object::Kind::PrimitiveArray;
        o.primitive = primitive;
        o.raw = true;
        o.length = length;
        o.type = kNoType;
        o.first = static_cast<std::uint32_t>(c_.Pos());
        o.count = o.first + static_cast<std::uint32_t>(length * size);
        last_ = NewObject(o, id, at);
        if (primitive == PrimitiveType::DateTime) CheckDates(length);
        else c_.Skip(o.count - o.first, "an array");
    }

    void StartArray(Object::Kind kind, MemberType elementType, std::uint32_t length, std::int32_t id, std::size_t at) {
        if (kind == Object::Kind::PrimitiveArray && PrimitiveSize(elementType.primitive))
            return StartNumbers(elementType.primitive, length, id, at);
        TakeBudget(length, at);
        Object o;
        o.kind = kind;
        o.length = length;
        o.type = kNoType;
        o.first = static_cast<std::uint32_t>(c_.Pos());
        o.count = o.first;
        if (kind == Object::Kind::PrimitiveArray) o.primitive = elementType.primitive;
        Frame f;
        f.remaining = length;
        f.bare = kind == Object::Kind::PrimitiveArray;
        f.primitive = o.primitive;
        f.records = ValueRecords(elementType.type) | kNullRuns;
        f.expect = ExpectOf(elementType);
        f.fit = PackExpect(f.expect);
        if (kind == Object::Kind::ObjectArray && elementType.type != BinaryType::Object) {
            o.type = static_cast<std::uint32_t>(g().elementTypes.size());
            g().elementTypes.push_back(std::move(elementType));
        }
        last_ = NewObject(o, id, at);
        if (!length) return;
        f.object = last_;
        Push(f, at);
    }

    void CheckDates(std::uint32_t n) {
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::size_t at = c_.Pos();
            if ((c_.Fixed<std::uint64_t>("a date") & 0x3FFFFFFFFFFFFFFFull) > kMaxDateTicks) Invalid(at, "a date-time is out of range");
        }
    }

    // A string record whose type byte has been read; sets lastText_ to the new text.
    void ReadString(std::size_t at) {
        const std::int32_t id = c_.I32("a string record");
        const auto offset = static_cast<std::uint32_t>(c_.Pos());
        c_.StringBytes("a string");
        const auto index = static_cast<std::uint32_t>(l_.texts.size());
        Register(id, {IdEntry::Kind::Text, index}, at);
        l_.texts.push_back({offset, 1, Text()});
        lastText_ = index;
    }

    // An object record whose type byte has been read; sets last_ to the new object.
    void ReadObject(std::uint8_t rt, std::size_t at) {
        switch (rt) {
            case kClassWithId: {
                const std::int32_t id = c_.I32("a class record");
                const std::int32_t meta = c_.I32("a class record");
                IdEntry e;
                if (!l_.ids.Find(meta, e) || e.kind != IdEntry::Kind::Object || g().objects[e.index].kind != Object::Kind::Class)
                    Fail(ErrorKind::Invalid, at, [meta] {
                        return "class record refers to metadata id " + std::to_string(meta) + ", which was not read before";
                    });
                StartClass(g().objects[e.index].type, id, at);
                return;
            }
            case kSystemClassWithMembers: case kClassWithMembers:
            case kSystemClassWithMembersAndTypes: case kClassWithMembersAndTypes: {
                std::int32_t id = 0;
                const std::uint32_t cls = ReadClassInfo(rt, at, id);
                StartClass(cls, id, at);
                return;
            }
            case kObjectString:
                ReadString(at);
                last_ = kNoType;
                return;
            case kArraySinglePrimitive:
                ReadNumbers(at);
                return;
            case kArraySingleObject: case kArraySingleString: {
                const std::int32_t id = c_.I32("an array record");
                const std::uint32_t length = CheckedCount("array length", 0);
                MemberType t;
                t.type = rt == kArraySingleString ? BinaryType::String : BinaryType::Object;
                StartArray(rt == kArraySingleString ? Object::Kind::StringArray : Object::Kind::ObjectArray, std::move(t), length, id, at);
                return;
            }
            case kBinaryArray: {
                const std::int32_t id = c_.I32("an array record");
                const std::uint8_t kind = c_.U8("an array record");
                const std::int32_t rank = c_.I32("an array record");
                // 0 single, 1 jagged; 2 rectangular and 3 to 5 the same with lower bounds.
                if (kind > 5) Invalid(at, "unknown array kind " + std::to_string(kind));
                if (kind > 1) Unsupported(at, "array kind " + std::to_string(kind) + " is not supported");
                if (rank != 1) Invalid(at, "a single-dimension array of rank " + std::to_string(rank));
                const std::uint32_t length = CheckedCount("array length", 0);
                MemberType t = ReadBinaryType(at);
                Object::Kind k = Object::Kind::ObjectArray;
                if (t.type == BinaryType::Primitive) {
                    k = Object::Kind::PrimitiveArray;
                } else if (t.type == BinaryType::String) {
                    k = Object::Kind::StringArray;
                }
                StartArray(k, std::move(t), length, id, at);
                return;
            }
            default:
                Invalid(at, "record type " + std::to_string(rt) + " is not an object");
        }
    }

    // A bare primitive, checked; the value itself is read again later where it is needed.
    void ReadPrimitive(PrimitiveType t, std::size_t at) {
        switch (t) {
            case PrimitiveType::Boolean: case PrimitiveType::Byte: case PrimitiveType::SByte:
                c_.Skip(1, "a value");
                return;
            case PrimitiveType::Int16: case PrimitiveType::UInt16:
                c_.Skip(2, "a value");
                return;
            case PrimitiveType::Int32: case PrimitiveType::UInt32: case PrimitiveType::Single:
                c_.Skip(4, "a value");
                return;
            case PrimitiveType::Int64: case PrimitiveType::UInt64: case PrimitiveType::Double: case PrimitiveType::TimeSpan:
                c_.Skip(8, "a value");
                return;
            case PrimitiveType::DateTime: {
                const std::uint64_t raw = c_.Fixed<std::uint64_t>("a date");
                if ((raw & 0x3FFFFFFFFFFFFFFFull) > kMaxDateTicks) Invalid(at, "a date-time is out of range");
                return;
            }
            case PrimitiveType::Char: {
                // One UTF-16 unit, written as UTF-8 (one to three bytes).
                const std::uint8_t b0 = c_.U8("a character");
                std::uint32_t cp = b0;
                int more = 0;
                if (b0 >= 0x80) {
                    if ((b0 & 0xE0) == 0xC0) { more = 1; cp = b0 & 0x1F; }
                    else if ((b0 & 0xF0) == 0xE0) { more = 2; cp = b0 & 0x0F; }
                    else BadText(at, "a character is not valid UTF-8");
                    for (int i = 0; i < more; ++i) {
                        const std::uint8_t b = c_.U8("a character");
                        if ((b & 0xC0) != 0x80) BadText(at, "a character is not valid UTF-8");
                        cp = (cp << 6) | (b & 0x3F);
                    }
                    if ((more == 1 && cp < 0x80) || (more == 2 && cp < 0x800) || (cp >= 0xD800 && cp <= 0xDFFF))
                        BadText(at, "a character is not valid UTF-8");
                }
                return;
            }
            case PrimitiveType::Decimal:
                c_.StringBytes("a decimal");
                return;
        }
        Invalid(at, "unknown primitive type");
    }

    // A reference to `id` at `at`, for member `member` of `owner`.
    [[gnu::always_inline]] void Reference(std::int32_t id, std::uint32_t fit, std::uint32_t owner, std::uint32_t member, std::size_t at) {
        const auto offset = static_cast<std::uint32_t>(at);
        IdEntry e;
        if (l_.ids.Find(id, e) && e.kind != IdEntry::Kind::Library) {
            // Read already: resolved at once. Objects read later come after every object
            // read so far, so only a reference like this one can point back to an object
            // that is open or done, the way into a cycle.
            const Value target = e.kind == IdEntry::Kind::Object ? Value::OfObject(e.index) : Value::OfText(e.index);
            CheckFit(fit, target, owner, member, offset);
            ReferTo(target);
            if (e.kind == IdEntry::Kind::Object && e.index <= owner) pointsBack_ = true;
        } else {
            pending_.push_back({id, offset, fit});
        }
    }

    // One more value is a text or an object (see Layout::shared).
    [[gnu::always_inline]] void ReferTo(const Value& target) {
        if (target.kind == Value::Kind::Text) ++l_.texts[target.index].uses;
        else if (referred_[target.index]++) l_.shared = true;
    }

    // Nulls, references and texts where texts are declared: nearly every value of a table,
    // read here without the setup of ReadRecordValue. False when the next value is none of
    // these, with nothing read; every refusal is left to ReadRecordValue.
    [[gnu::always_inline]] bool ReadCommonValue(RecordSet records, std::uint32_t fit, BinaryType declared, std::uint32_t owner, std::uint32_t member) {
        if (c_.AtEnd()) return false;
        const std::size_t at = c_.Pos();
        const std::uint8_t rt = c_.Peek();
        if (rt > kArraySingleString || !(records & Bit(static_cast<Record>(rt)))) return false;
        switch (rt) {
            case kObjectNull:
                c_.Skip(1, "a value");
                return true;
            case kMemberReference:
                c_.Skip(1, "a value");
                Reference(c_.I32("a reference"), fit, owner, member, at);
                return true;
            case kObjectString:
                if (declared != BinaryType::String) return false;
                c_.Skip(1, "a value");
                ReadString(at);
                return true;
            default:
                return false;
        }
    }

    // One member or element value that is written as a record (anything but a bare
    // primitive). Objects in place come back as Object, references as Ref (id in index).
    Value ReadRecordValue(const Slot& s) {
        for (;;) {
            const std::size_t at = c_.Pos();
            const std::uint8_t rt = c_.U8("a value");
            // One test on the way every valid file takes; the refusals are worked out apart.
            if (rt > kArraySingleString || !(s.records & Bit(static_cast<Record>(rt)))) {
                if (rt == kObjectNullMultiple256 || rt == kObjectNullMultiple)
                    Invalid(at, Where(s.owner, s.member) + ": a run of nulls outside an array");
                Admit(rt, s.records, at, [&] { return "for " + Where(s.owner, s.member); });
            }
            switch (rt) {
                case kLibrary:
                    ReadLibrary(at);
                    continue;
                case kObjectNull:
                    return Value::Null();
                case kObjectNullMultiple256: case kObjectNullMultiple: {
                    const std::uint32_t n = rt == kObjectNullMultiple256 ? c_.U8("a run of nulls")
                                                                          : static_cast<std::uint32_t>(c_.I32("a run of nulls"));
                    if (n == 0 || n > s.room) Invalid(at, "a run of " + std::to_string(static_cast<std::int32_t>(n)) + " nulls does not fit the array");
                    return Value::NullRun(n);
                }
                case kMemberReference: {
                    Reference(c_.I32("a reference"), s.fit, s.owner, s.member, at);
                    Value v;
                    v.kind = Value::Kind::Ref;
                    return v;
                }
                case kMemberPrimitiveTyped: {
                    const std::uint8_t p = c_.U8("a typed value");
                    if (!IsValidPrimitive(p)) Invalid(at, "unknown primitive type " + std::to_string(p));
                    ReadPrimitive(static_cast<PrimitiveType>(p), at);
                    return Value::Prim(static_cast<PrimitiveType>(p), 0);
                }
                case kObjectString:
                    ReadString(at);
                    // A text where one is declared is by far the most common value.
                    if (s.expect.type != BinaryType::String && !Fits(s.expect, nullptr)) Misfit(at, s.owner, s.member, nullptr);
                    return Value::OfText(lastText_);
                default:
                    ReadObject(rt, at);  // may push a frame for the new object, read next
                    if (!Fits(s.expect, &g().objects[last_])) Misfit(at, s.owner, s.member, &g().objects[last_]);
                    ReferTo(Value::OfObject(last_));
                    return Value::OfObject(last_);
            }
        }
    }

    // The value just read was the last of `object`: it ends here, or where the object that
    // value opened in place ends.
    void Close(std::uint32_t object, const Value& last) {
        g().objects[object].count = last.kind == Value::Kind::Object ? kFollows | last.index : static_cast<std::uint32_t>(c_.Pos());
    }

    // Reads values of the innermost open object until it is done or opens an object in place.
    void Step() {
        const std::size_t mine = stack_.size() - 1;
        if (stack_[mine].isClass) StepClass(mine);
        else StepArray(mine);
    }

    void StepClass(std::size_t mine) {
        const Frame& f = stack_[mine];
        const std::uint32_t object = f.object, last = f.members - 1;  // a class with no members has no frame
        const MemberSlot* slots = f.slots;
        for (std::uint32_t member = f.next; member < last; ++member) {
            const Value v = ReadMember(slots[member], object, member);
            if (v.kind == Value::Kind::Object && stack_.size() != mine + 1) {
                // An object opened in place: it comes first, then our next member.
                stack_[mine].next = member + 1;
                return;
            }
        }
        // Pop before reading the last: a nested object's frame must come after ours is gone.
        stack_.pop_back();
        Close(object, ReadMember(slots[last], object, last));
    }

    // One member's value; an Object when it opened one in place.
    [[gnu::always_inline]] Value ReadMember(const MemberSlot& m, std::uint32_t object, std::uint32_t member) {
        const std::size_t at = c_.Pos();
        if (!m.records) {
            if (m.skip) c_.Skip(m.skip, "a value");
            else ReadPrimitive(m.expect.primitive, at);
            return Value::Null();
        }
        if (ReadCommonValue(m.records, m.fit, m.expect.type, object, member)) return Value::Null();
        return ReadRecordValue(Slot{m.records, m.expect, m.fit, object, member, 0});
    }

    void StepArray(std::size_t mine) {
        for (;;) {
            const Frame& f = stack_[mine];
            const std::uint32_t object = f.object;
            Value v;
            if (f.bare) {
                ReadPrimitive(f.primitive, c_.Pos());
                v = Value::Prim(f.primitive, 0);
            } else if (ReadCommonValue(f.records, f.fit, f.expect.type, object, 0)) {
                v = Value::Null();  // one element, and not an object that is still open
            } else {
                v = ReadRecordValue(Slot{f.records, f.expect, f.fit, object, 0, f.remaining});
            }
            // Reading may have pushed a frame and moved the stack.
            Frame& now = stack_[mine];
            now.remaining -= v.kind == Value::Kind::NullRun ? v.index : 1;
            if (now.remaining == 0) {
                Close(object, v);
                stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(mine));
                return;
            }
            if (stack_.size() != mine + 1) return;
        }
    }

    // ------------------------------------------------------------ places and types, for messages

    // The declared type of a member, or of an element of an array.
    const MemberType& DeclaredAt(std::uint32_t owner, std::uint32_t member) const {
        static const MemberType kText = [] { MemberType t; t.type = BinaryType::String; return t; }();
        static const MemberType kAny;
        const Object& o = g().objects[owner];
        if (o.kind == Object::Kind::Class) {
            const ClassInfo& info = g().classes[o.type];
            return info.hasTypes ? info.memberTypes[member] : kAny;
        }
        if (o.kind == Object::Kind::StringArray) return kText;
        if (o.kind == Object::Kind::ObjectArray && o.type != kNoType) return g().elementTypes[o.type];
        return kAny;
    }

    std::string Found(const Object& o) const {
        switch (o.kind) {
            case Object::Kind::Class: return "a " + g().classes[o.type].name + " record";
            case Object::Kind::PrimitiveArray: return std::string("an array of ") + PrimitiveName(o.primitive);
            case Object::Kind::StringArray: return "an array of texts";
            case Object::Kind::ObjectArray: {
                if (o.type == kNoType) return "an array of objects";
                // Typed elements that are neither texts, objects nor bare numbers: classes or arrays.
                const MemberType& t = g().elementTypes[o.type];
                switch (t.type) {
                    case BinaryType::StringArray: return "an array of text arrays";
                    case BinaryType::PrimitiveArray: return std::string("an array of ") + PrimitiveName(t.primitive) + " arrays";
                    case BinaryType::ObjectArray: return "an array of object arrays";
                    default: return "an array of " + t.className;
                }
            }
        }
        return "?";
    }

    std::string Where(std::uint32_t owner, std::uint32_t member) const {
        const Object& o = g().objects[owner];
        if (o.kind != Object::Kind::Class) return "an element of " + Found(o);
        const ClassInfo& info = g().classes[o.type];
        return "member " + info.memberNames[member] + " of " + info.name;
    }

    // `found` null: a text.
    [[noreturn]] void Misfit(std::size_t at, std::uint32_t owner, std::uint32_t member, const Object* found) const {
        Invalid(at, Where(owner, member) + ": expected " + Declared(DeclaredAt(owner, member)) + ", found " +
                        (found ? Found(*found) : std::string("a text")));
    }

    // ------------------------------------------------------------ resolution and checks

    Value ResolveId(std::int32_t id, std::size_t at) const {
        IdEntry e;
        if (!l_.ids.Find(id, e)) Invalid(at, "reference to id " + std::to_string(id) + ", which the file does not hold");
        switch (e.kind) {
            case IdEntry::Kind::Object: return Value::OfObject(e.index);
            case IdEntry::Kind::Text: return Value::OfText(e.index);
            case IdEntry::Kind::Library: break;
        }
        Invalid(at, "reference to id " + std::to_string(id) + ", which is a library");
    }

    // Every object's count becomes the length of its values in bytes. An object in place
    // comes after the one it is in, so going backwards finds each end already made.
    void ResolveEnds() {
        auto& objects = g().objects;
        for (std::size_t i = objects.size(); i-- > 0;) {
            Object& o = objects[i];
            std::uint32_t end = o.count;
            if (end & kFollows) {
                const Object& inner = objects[end & ~kFollows];
                end = inner.first + inner.count;
            }
            o.count = end - o.first;
        }
    }

    // Every reference must name an object or a text, which must fit its place as an object
    // written there would. The first misfit named is the first in the file.
    void Resolve() {
        for (const Pending& p : pending_) {
            const Value target = ResolveId(p.id, p.at);
            CheckFit(p.expect, target, kSomewhere, 0, p.at);
            ReferTo(target);
        }
        pending_.clear();
        if (misfit_.at != UINT32_MAX) {
            if (misfit_.owner == kSomewhere) Locate(misfit_);
            const Value& t = misfit_.target;
            Misfit(misfit_.at, misfit_.owner, misfit_.member, t.kind == Value::Kind::Object ? &g().objects[t.index] : nullptr);
        }
        g().root = ResolveId(rootId_, 1);
    }

    // Rare: the object and member whose value is the reference at m.at, read again.
    void Locate(Misplaced& m) const {
        const auto& objects = g().objects;
        for (std::uint32_t i = 0; i < objects.size(); ++i) {
            const Object& o = objects[i];
            if (o.raw) continue;
            ValueReader r(l_, o);
            if (o.kind == Object::Kind::Class) {
                const auto& bare = l_.bare[o.type];
                for (std::uint32_t k = 0; k < bare.size(); ++k) {
                    r.Member(bare, k);
                    if (!bare[k] && r.Start() == m.at) {
                        m.owner = i;
                        m.member = k;
                        return;
                    }
                }
            } else {
                for (std::uint64_t left = o.length; left > 0;) {
                    const Value v = r.Element(o);
                    if (o.kind != Object::Kind::PrimitiveArray && r.Start() == m.at) {
                        m.owner = i;
                        m.member = 0;
                        return;
                    }
                    left -= v.kind == Value::Kind::NullRun ? v.index : 1;
                }
            }
        }
    }

    // Objects in place and references to objects read later all point to higher indices, and
    // no cycle can climb all the way: only a file with a reference back down needs the walk.
    void CheckAcyclic() {
        if (!pointsBack_) return;
        const auto& objects = g().objects;
        const std::size_t n = objects.size();
        // Each object's links to objects, in the order of its values.
        std::vector<std::uint32_t> start(n + 1, 0);
        std::vector<std::uint32_t> targets;
        for (std::size_t i = 0; i < n; ++i) {
            const Object& o = objects[i];
            if (!o.raw) {
                ValueReader r(l_, o);
                auto add = [&](const Value& v) {
                    if (v.kind == Value::Kind::Object) targets.push_back(v.index);
                };
                if (o.kind == Object::Kind::Class) {
                    const auto& bare = l_.bare[o.type];
                    for (std::size_t m = 0; m < bare.size(); ++m) add(r.Member(bare, m));
                } else {
                    for (std::uint64_t left = o.length; left > 0;) {
                        const Value v = r.Element(o);
                        left -= v.kind == Value::Kind::NullRun ? v.index : 1;
                        add(v);
                    }
                }
            }
            start[i + 1] = static_cast<std::uint32_t>(targets.size());
        }

        // Iterative depth-first walk: 0 unseen, 1 on the current path, 2 done.
        std::vector<std::uint8_t> state(n, 0);
        struct Visit {
            std::uint32_t object;
            std::uint32_t next;
        };
        std::vector<Visit> path;
        for (std::uint32_t first = 0; first < n; ++first) {
            if (state[first]) continue;
            state[first] = 1;
            path.push_back({first, start[first]});
            while (!path.empty()) {
                Visit& top = path.back();
                if (top.next == start[top.object + 1]) {
                    state[top.object] = 2;
                    path.pop_back();
                    continue;
                }
                const std::uint32_t to = targets[top.next++];
                if (state[to] == 1) Invalid(objects[to].offset, "the objects refer to each other in a cycle");
                if (state[to] == 0) {
                    state[to] = 1;
                    path.push_back({to, start[to]});
                }
            }
        }
    }

    Graph& g() { return l_.g; }
    const Graph& g() const { return l_.g; }

    Cursor c_;
    ReadLimits limits_;
    std::uint64_t budget_;
    Layout& l_;
    std::vector<Frame>& stack_;
    std::vector<std::vector<MemberSlot>>& memberSlots_;  // per class in the layout
    std::vector<Pending>& pending_;
    std::vector<std::uint8_t>& referred_;  // per object: the values that are it or refer to it (wraps)
    Misplaced misfit_;
    bool pointsBack_ = false;
    std::int32_t rootId_ = 0;
    std::uint32_t last_ = 0;
    std::uint32_t lastText_ = 0;
};

// The values of every object, read again from the bytes, make the tools' graph.
Graph Expand(const Layout& l) {
    Graph g;
    g.UseExternalBytes(l.g.Bytes());
    g.libraries = l.g.libraries;
    g.classes = l.g.classes;
    g.elementTypes = l.g.elementTypes;
    g.objects = l.g.objects;
    g.texts.reserve(l.texts.size());
    for (const TextEntry& t : l.texts) g.texts.emplace_back(ValueReader::StringAt(l, t.offset));
    g.root = l.g.root;
    for (std::size_t i = 0; i < g.objects.size(); ++i) {
        Object& o = g.objects[i];
        if (o.raw) continue;
        ValueReader r(l, l.g.objects[i]);
        const auto first = static_cast<std::uint32_t>(g.values.size());
        auto keep = [&](Value v) {
            if (v.kind == Value::Kind::Primitive && v.primitive == PrimitiveType::Decimal) {
                const std::string_view digits = ValueReader::StringAt(l, v.index);
                v.index = static_cast<std::uint32_t>(g.texts.size());
                g.texts.emplace_back(digits);
            }
            g.values.push_back(v);
        };
        if (o.kind == Object::Kind::Class) {
            const auto& bare = l.bare[o.type];
            for (std::size_t m = 0; m < bare.size(); ++m) keep(r.Member(bare, m));
        } else {
            for (std::uint64_t left = o.length; left > 0;) {
                const Value v = r.Element(o);
                left -= v.kind == Value::Kind::NullRun ? v.index : 1;
                keep(v);
            }
        }
        o.first = first;
        o.count = static_cast<std::uint32_t>(g.values.size()) - first;
    }
    return g;
}

// One per thread, like the writer's emitter.
thread_local CheckedFile::Tables tables;

}  // namespace

CheckedFile::CheckedFile(std::span<const std::uint8_t> bytes, const ReadLimits& limits) : tables_(&tables) {
    if (tables_->leased) {
        own_ = std::make_unique<Tables>();
        tables_ = own_.get();
    }
    tables_->leased = true;
    try {
        // Offsets are kept in 32 bits; no table comes anywhere near this.
        if (bytes.size() > 0x7FFFFFFFu) Unsupported(0, "the file is larger than 2 GiB");
        Parser(bytes, limits, *tables_).Run();
    } catch (...) {
        Release();
        throw;
    }
}

CheckedFile::~CheckedFile() { Release(); }

Layout& CheckedFile::operator*() const { return tables_->layout; }

void CheckedFile::Release() {
    // The texts go with the records that hold them; the tables keep their room.
    tables_->layout.texts.clear();
    tables_->layout.EndTexts();
    tables_->leased = false;
}

Graph Decode(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    const CheckedFile file(bytes, limits);
    return Expand(*file);
}

}  // namespace nrbf
