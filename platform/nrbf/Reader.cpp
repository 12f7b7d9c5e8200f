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
// Sections: errors - what may come where - Cursor (bytes and strings) - Parser (records,
// frames) - resolution and checks.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "FormatError.h"
#include "Graph.h"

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

// One helper per kind of fault, so every throw site says which it is.
[[noreturn]] void Truncated(std::size_t at, const std::string& what) { throw FormatError(ErrorKind::Truncated, at, what); }
[[noreturn]] void Invalid(std::size_t at, const std::string& what) { throw FormatError(ErrorKind::Invalid, at, what); }
[[noreturn]] void Unsupported(std::size_t at, const std::string& what) { throw FormatError(ErrorKind::Unsupported, at, what); }
[[noreturn]] void BadText(std::size_t at, const std::string& what) { throw FormatError(ErrorKind::BadText, at, what); }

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

// A reference carries what its target must be until it is resolved, packed beside its offset
// in the value's bits: no list of pending checks, and one id lookup per reference.
constexpr std::uint64_t kChecked = std::uint64_t{1} << 63;
std::uint64_t PackRef(std::size_t at, const Expect& x) {
    std::uint64_t u = static_cast<std::uint32_t>(at);
    if (Unconstrained(x)) return u;
    return u | kChecked | (std::uint64_t{static_cast<std::uint8_t>(x.type)} << 32) |
           (std::uint64_t{static_cast<std::uint8_t>(x.primitive)} << 40) | (std::uint64_t{x.array} << 48);
}
std::size_t RefOffset(std::uint64_t u) { return static_cast<std::uint32_t>(u); }
Expect RefExpect(std::uint64_t u) {
    Expect x;
    x.type = static_cast<BinaryType>((u >> 32) & 0xFF);
    x.primitive = static_cast<PrimitiveType>((u >> 40) & 0xFF);
    x.array = ((u >> 48) & 1) != 0;
    return x;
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

class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : b_(bytes) {}
    std::size_t Pos() const { return pos_; }
    std::size_t Left() const { return b_.size() - pos_; }
    bool AtEnd() const { return pos_ == b_.size(); }

    void Need(std::size_t n, const char* what) const {
        if (n > Left()) Truncated(pos_, std::string("the file ends inside ") + what);
    }
    std::uint8_t U8(const char* what) {
        Need(1, what);
        return b_[pos_++];
    }
    template <class T>
    T Fixed(const char* what) {
        Need(sizeof(T), what);
        T v;
        std::memcpy(&v, b_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    std::int32_t I32(const char* what) { return Fixed<std::int32_t>(what); }
    void Skip(std::size_t n, const char* what) {
        Need(n, what);
        pos_ += n;
    }

    // A length-prefixed UTF-8 string (length in 7-bit groups, lowest first).
    std::string_view StringBytes(const char* what) {
        const std::size_t start = pos_;
        std::uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t byte = U8(what);
            if (shift == 28 && (byte & 0xF8) != 0) Invalid(start, std::string("the length of ") + what + " is out of range");
            len |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) break;
        }
        if (len > Left()) Truncated(start, std::string("the length of ") + what + " (" + std::to_string(len) + ") runs past the end of the file");
        std::string_view s(reinterpret_cast<const char*>(b_.data() + pos_), len);
        if (!ValidUtf8(s)) BadText(pos_, std::string(what) + " is not valid UTF-8");
        pos_ += len;
        return s;
    }

    static bool ValidUtf8(std::string_view s) {
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const auto* e = p + s.size();
        while (p < e) {
            unsigned c = *p;
            if (c < 0x80) { ++p; continue; }
            int n;
            std::uint32_t cp;
            if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
            else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
            else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
            else return false;
            if (e - p <= n) return false;
            for (int i = 1; i <= n; ++i) {
                if ((p[i] & 0xC0) != 0x80) return false;
                cp = (cp << 6) | (p[i] & 0x3F);
            }
            static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
            if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
            p += n + 1;
        }
        return true;
    }

private:
    std::span<const std::uint8_t> b_;
    std::size_t pos_ = 0;
};

// ---------------------------------------------------------------- Parser

class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : c_(bytes), limits_(limits), budget_(limits.ElementBudget(bytes.size())) {
        g_.UseExternalBytes(bytes);
    }

    Graph Run() {
        ReadHeader();
        for (;;) {
            if (!stack_.empty()) {
                Step();
                continue;
            }
            const std::size_t at = c_.Pos();
            const std::uint8_t rt = c_.U8("a record");
            Admit(rt, kTopLevel, at, [] { return std::string("at the top level"); });
            if (rt == kMessageEnd) break;
            if (rt == kLibrary) {
                ReadLibrary(at);
                continue;
            }
            ReadObject(rt, at);
        }
        if (!c_.AtEnd()) Invalid(c_.Pos(), std::to_string(c_.Left()) + " bytes follow the end record");
        Resolve();
        CheckAcyclic();
        return std::move(g_);
    }

private:
    struct IdEntry {
        enum class Kind : std::uint8_t { Object, Text, Library } kind;
        std::uint32_t index;
    };

    // Ids are usually small and consecutive: a dense table for those, a map for the rest.
    class IdTable {
    public:
        bool Insert(std::int32_t id, IdEntry e) {
            const std::uint32_t packed = (static_cast<std::uint32_t>(e.kind) << 30) | (e.index + 1);
            const bool inDense = id > 0 && static_cast<std::size_t>(id) < dense_.size() && dense_[static_cast<std::size_t>(id)];
            const bool inFar = !far_.empty() && far_.count(id);
            if (inDense || inFar) return false;
            if (id > 0 && static_cast<std::uint64_t>(id) <= 4 * count_ + 4096) {
                const auto i = static_cast<std::size_t>(id);
                if (i >= dense_.size()) dense_.resize(std::max(i + 1, dense_.size() * 3 / 2), 0);
                dense_[i] = packed;
            } else {
                far_.emplace(id, packed);
            }
            ++count_;
            return true;
        }
        const IdEntry* Find(std::int32_t id) {
            std::uint32_t packed = 0;
            if (id > 0 && static_cast<std::size_t>(id) < dense_.size()) packed = dense_[static_cast<std::size_t>(id)];
            if (!packed) {
                auto it = far_.find(id);
                if (it == far_.end()) return nullptr;
                packed = it->second;
            }
            found_ = {static_cast<IdEntry::Kind>(packed >> 30), (packed & 0x3FFFFFFFu) - 1};
            return &found_;
        }

    private:
        std::vector<std::uint32_t> dense_;
        std::unordered_map<std::int32_t, std::uint32_t> far_;
        std::uint64_t count_ = 0;
        IdEntry found_{};
    };

    // How one member of a class is read, worked out once per class rather than per object.
    struct MemberSlot {
        RecordSet records;  // 0: a bare primitive
        Expect expect;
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
        std::vector<Value> buffer;     // array: elements read so far
    };

    // One place where a value is read: what may stand there and whose value it is.
    struct Slot {
        RecordSet records;
        Expect expect;
        std::uint32_t owner;   // the object the value belongs to
        std::uint32_t member;  // class: the member's index
        std::uint64_t room;    // array: elements still to read
    };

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

    void Register(std::int32_t id, IdEntry e, std::size_t at) {
        if (id == 0) Invalid(at, "object id 0 is not allowed");
        if (e.index >= 0x3FFFFFFFu) Unsupported(at, "too many objects");
        if (!ids_.Insert(id, e)) Invalid(at, "id " + std::to_string(id) + " is used twice");
    }

    std::uint32_t LibraryIndex(std::int32_t id, std::size_t at) {
        const IdEntry* e = ids_.Find(id);
        if (!e || e->kind != IdEntry::Kind::Library)
            Invalid(at, "library id " + std::to_string(id) + " was not declared before its use");
        return e->index;
    }

    void ReadLibrary(std::size_t at) {
        const std::int32_t id = c_.I32("a library record");
        std::string_view name = c_.StringBytes("a library name");
        Register(id, {IdEntry::Kind::Library, static_cast<std::uint32_t>(g_.libraries.size())}, at);
        g_.libraries.push_back({std::string(name)});
    }

    std::uint32_t CheckedCount(const char* what, std::size_t minBytesEach) {
        const std::size_t at = c_.Pos();
        const std::int32_t n = c_.I32(what);
        if (n < 0) Invalid(at, std::string("negative ") + what);
        if (minBytesEach && static_cast<std::uint64_t>(n) * minBytesEach > c_.Left())
            Truncated(at, std::string(what) + " (" + std::to_string(n) + ") is larger than the rest of the file can hold");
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
        std::vector<MemberSlot>& slots = memberSlots_.emplace_back(n, MemberSlot{kUntypedMember, Expect{}});
        if (info.hasTypes)
            for (std::uint32_t i = 0; i < n; ++i) slots[i] = {ValueRecords(info.memberTypes[i].type), ExpectOf(info.memberTypes[i])};
        g_.classes.push_back(std::move(info));
        return static_cast<std::uint32_t>(g_.classes.size() - 1);
    }

    // Members are matched by name: two of one name would make the match a guess.
    static void CheckDistinct(const ClassInfo& info, std::size_t at) {
        if (info.memberNames.size() < 2) return;
        std::vector<std::string_view> names(info.memberNames.begin(), info.memberNames.end());
        std::sort(names.begin(), names.end());
        const auto twice = std::adjacent_find(names.begin(), names.end());
        if (twice != names.end()) Invalid(at, "class " + info.name + " names its member " + std::string(*twice) + " twice");
    }

    std::uint32_t NewObject(Object o, std::int32_t id, std::size_t at) {
        o.offset = static_cast<std::uint32_t>(at);
        const auto index = static_cast<std::uint32_t>(g_.objects.size());
        Register(id, {IdEntry::Kind::Object, index}, at);
        g_.objects.push_back(o);
        return index;
    }

    void Push(Frame f, std::size_t at) {
        if (stack_.size() >= limits_.maxDepth)
            Unsupported(at, "objects are nested deeper than " + std::to_string(limits_.maxDepth));
        stack_.push_back(std::move(f));
    }

    void StartClass(std::uint32_t cls, std::int32_t id, std::size_t at) {
        const auto members = static_cast<std::uint32_t>(g_.classes[cls].memberNames.size());
        if (members > c_.Left()) Truncated(at, "the file ends inside the members of " + g_.classes[cls].name);
        Object o;
        o.kind = Object::Kind::Class;
        o.type = cls;
        o.first = static_cast<std::uint32_t>(g_.values.size());
        o.count = members;
        const std::uint32_t index = NewObject(o, id, at);
        g_.values.resize(g_.values.size() + members);
        if (members) {
            Frame f;
            f.object = index;
            f.isClass = true;
            f.members = members;
            // The rows of later classes may move the outer list, never this row's storage.
            f.slots = memberSlots_[cls].data();
            Push(std::move(f), at);
        }
        last_ = index;
    }

    void TakeBudget(std::uint64_t n, std::size_t at) {
        if (n > budget_) Unsupported(at, "the arrays hold more elements than a file of this size can justify");
        budget_ -= n;
    }

    void StartArray(Object::Kind kind, MemberType elementType, std::uint32_t length, std::int32_t id, std::size_t at) {
        const std::size_t fixedSize = kind == Object::Kind::PrimitiveArray ? PrimitiveSize(elementType.primitive) : 0;
        if (fixedSize && static_cast<std::uint64_t>(length) * fixedSize > c_.Left())
            Truncated(at, "an array of " + std::to_string(length) + " " + PrimitiveName(elementType.primitive) +
                              " runs past the end of the file");
        TakeBudget(length, at);
        Object o;
        o.kind = kind;
        o.length = length;
        o.type = kNoType;
        if (kind == Object::Kind::PrimitiveArray) o.primitive = elementType.primitive;
        if (kind == Object::Kind::ObjectArray && elementType.type != BinaryType::Object) {
            o.type = static_cast<std::uint32_t>(g_.elementTypes.size());
            g_.elementTypes.push_back(elementType);
        }
        if (fixedSize) {
            const std::size_t size = fixedSize;
            o.raw = true;
            o.first = static_cast<std::uint32_t>(c_.Pos());
            o.count = static_cast<std::uint32_t>(length * size);
            last_ = NewObject(o, id, at);
            if (elementType.primitive == PrimitiveType::DateTime) CheckDates(length);
            else c_.Skip(o.count, "an array");
            return;
        }
        last_ = NewObject(o, id, at);
        if (!length) return;
        Frame f;
        f.object = last_;
        f.remaining = length;
        f.bare = kind == Object::Kind::PrimitiveArray;
        f.primitive = elementType.primitive;
        f.records = ValueRecords(elementType.type) | kNullRuns;
        f.expect = ExpectOf(elementType);
        Push(std::move(f), at);
    }

    void CheckDates(std::uint32_t n) {
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::size_t at = c_.Pos();
            if ((c_.Fixed<std::uint64_t>("a date") & 0x3FFFFFFFFFFFFFFFull) > kMaxDateTicks) Invalid(at, "a date-time is out of range");
        }
    }

    // An object record whose type byte has been read; sets last_ to the new object.
    void ReadObject(std::uint8_t rt, std::size_t at) {
        switch (rt) {
            case kClassWithId: {
                const std::int32_t id = c_.I32("a class record");
                const std::int32_t meta = c_.I32("a class record");
                const IdEntry* e = ids_.Find(meta);
                if (!e || e->kind != IdEntry::Kind::Object || g_.objects[e->index].kind != Object::Kind::Class)
                    Invalid(at, "class record refers to metadata id " + std::to_string(meta) + ", which was not read before");
                StartClass(g_.objects[e->index].type, id, at);
                return;
            }
            case kSystemClassWithMembers: case kClassWithMembers:
            case kSystemClassWithMembersAndTypes: case kClassWithMembersAndTypes: {
                std::int32_t id = 0;
                const std::uint32_t cls = ReadClassInfo(rt, at, id);
                StartClass(cls, id, at);
                return;
            }
            case kObjectString: {
                const std::int32_t id = c_.I32("a string record");
                std::string_view s = c_.StringBytes("a string");
                const auto index = static_cast<std::uint32_t>(g_.texts.size());
                Register(id, {IdEntry::Kind::Text, index}, at);
                g_.texts.emplace_back(s);
                lastText_ = index;
                last_ = kNoType;
                return;
            }
            case kArraySinglePrimitive: {
                const std::int32_t id = c_.I32("an array record");
                const std::uint32_t length = CheckedCount("array length", 0);
                MemberType t;
                t.type = BinaryType::Primitive;
                ReadAdditionalInfo(t, at);
                StartArray(Object::Kind::PrimitiveArray, std::move(t), length, id, at);
                return;
            }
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

    Value ReadPrimitive(PrimitiveType t, std::size_t at) {
        switch (t) {
            case PrimitiveType::Boolean: return Value::Prim(t, c_.U8("a value") != 0 ? 1 : 0);
            case PrimitiveType::Byte: return Value::Prim(t, c_.U8("a value"));
            case PrimitiveType::SByte: return Value::Prim(t, static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int8_t>(c_.U8("a value")))));
            case PrimitiveType::Int16: return Value::Prim(t, static_cast<std::uint64_t>(static_cast<std::int64_t>(c_.Fixed<std::int16_t>("a value"))));
            case PrimitiveType::UInt16: return Value::Prim(t, c_.Fixed<std::uint16_t>("a value"));
            case PrimitiveType::Int32: return Value::Prim(t, static_cast<std::uint64_t>(static_cast<std::int64_t>(c_.Fixed<std::int32_t>("a value"))));
            case PrimitiveType::UInt32: return Value::Prim(t, c_.Fixed<std::uint32_t>("a value"));
            case PrimitiveType::Single: {
                Value v = Value::Prim(t, 0);
                v.bits.f = c_.Fixed<float>("a value");
                return v;
            }
            case PrimitiveType::Int64: case PrimitiveType::UInt64: case PrimitiveType::Double: case PrimitiveType::TimeSpan:
                return Value::Prim(t, c_.Fixed<std::uint64_t>("a value"));
            case PrimitiveType::DateTime: {
                const std::uint64_t raw = c_.Fixed<std::uint64_t>("a date");
                if ((raw & 0x3FFFFFFFFFFFFFFFull) > kMaxDateTicks) Invalid(at, "a date-time is out of range");
                return Value::Prim(t, raw);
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
                return Value::Prim(t, cp);
            }
            case PrimitiveType::Decimal: {
                std::string_view s = c_.StringBytes("a decimal");
                Value v = Value::Prim(t, 0);
                v.index = static_cast<std::uint32_t>(g_.texts.size());
                g_.texts.emplace_back(s);
                return v;
            }
        }
        Invalid(at, "unknown primitive type");
    }

    // One member or element value that is written as a record (anything but a bare primitive).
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
                    const std::int32_t id = c_.I32("a reference");
                    Value v;
                    v.kind = Value::Kind::Ref;
                    v.index = static_cast<std::uint32_t>(id);
                    v.bits.u = PackRef(at, s.expect);
                    return v;
                }
                case kMemberPrimitiveTyped: {
                    const std::uint8_t p = c_.U8("a typed value");
                    if (!IsValidPrimitive(p)) Invalid(at, "unknown primitive type " + std::to_string(p));
                    return ReadPrimitive(static_cast<PrimitiveType>(p), at);
                }
                case kObjectString:
                    ReadObject(rt, at);
                    if (!Fits(s.expect, nullptr)) Misfit(at, s.owner, s.member, nullptr);
                    return Value::OfText(lastText_);
                default:
                    ReadObject(rt, at);  // may push a frame for the new object, read next
                    if (!Fits(s.expect, &g_.objects[last_])) Misfit(at, s.owner, s.member, &g_.objects[last_]);
                    return Value::OfObject(last_);
            }
        }
    }

    // Reads the next member or element of the innermost open object.
    void Step() {
        const std::size_t at = c_.Pos();
        Frame& f = stack_.back();
        if (f.isClass) {
            const std::uint32_t object = f.object;
            const std::uint32_t member = f.next++;
            const bool done = f.next == f.members;
            const MemberSlot m = f.slots[member];
            // Pop before reading: a nested object's frame must come after ours is gone.
            if (done) stack_.pop_back();
            const Value v = m.records ? ReadRecordValue(Slot{m.records, m.expect, object, member, 0})
                                      : ReadPrimitive(m.expect.primitive, at);
            g_.values[g_.objects[object].first + member] = v;
            return;
        }
        Value v;
        if (f.bare) {
            v = ReadPrimitive(f.primitive, at);
        } else {
            const Slot slot{f.records, f.expect, f.object, 0, f.remaining};
            v = ReadRecordValue(slot);
        }
        // ReadRecordValue may have pushed a frame: find ours again.
        Frame& mine = *FindFrameBelowTop(v);
        mine.remaining -= v.kind == Value::Kind::NullRun ? v.index : 1;
        mine.buffer.push_back(v);
        if (mine.remaining == 0) FinishArray(mine);
    }

    Frame* FindFrameBelowTop(const Value& v) {
        // A value that opened an object pushed its frame on top of the array's.
        const bool pushed = v.kind == Value::Kind::Object && !stack_.empty() && stack_.back().object == v.index &&
                            stack_.size() >= 2;
        return pushed ? &stack_[stack_.size() - 2] : &stack_.back();
    }

    void FinishArray(Frame& f) {
        Object& o = g_.objects[f.object];
        o.first = static_cast<std::uint32_t>(g_.values.size());
        o.count = static_cast<std::uint32_t>(f.buffer.size());
        g_.values.insert(g_.values.end(), f.buffer.begin(), f.buffer.end());
        // The frame is the top one, or the one just below a child that was pushed.
        for (auto it = stack_.end(); it != stack_.begin();) {
            --it;
            if (&*it == &f) {
                stack_.erase(it);
                break;
            }
        }
    }

    // ------------------------------------------------------------ places and types, for messages

    // The declared type of a member, or of an element of an array.
    const MemberType& DeclaredAt(std::uint32_t owner, std::uint32_t member) const {
        static const MemberType kText = [] { MemberType t; t.type = BinaryType::String; return t; }();
        static const MemberType kAny;
        const Object& o = g_.objects[owner];
        if (o.kind == Object::Kind::Class) {
            const ClassInfo& info = g_.classes[o.type];
            return info.hasTypes ? info.memberTypes[member] : kAny;
        }
        if (o.kind == Object::Kind::StringArray) return kText;
        if (o.kind == Object::Kind::ObjectArray && o.type != kNoType) return g_.elementTypes[o.type];
        return kAny;
    }

    std::string Found(const Object& o) const {
        switch (o.kind) {
            case Object::Kind::Class: return "a " + g_.classes[o.type].name + " record";
            case Object::Kind::PrimitiveArray: return std::string("an array of ") + PrimitiveName(o.primitive);
            case Object::Kind::StringArray: return "an array of texts";
            case Object::Kind::ObjectArray: {
                if (o.type == kNoType) return "an array of objects";
                // Typed elements that are neither texts, objects nor bare numbers: classes or arrays.
                const MemberType& t = g_.elementTypes[o.type];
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
        const Object& o = g_.objects[owner];
        if (o.kind != Object::Kind::Class) return "an element of " + Found(o);
        const ClassInfo& info = g_.classes[o.type];
        return "member " + info.memberNames[member] + " of " + info.name;
    }

    // `found` null: a text.
    [[noreturn]] void Misfit(std::size_t at, std::uint32_t owner, std::uint32_t member, const Object* found) const {
        Invalid(at, Where(owner, member) + ": expected " + Declared(DeclaredAt(owner, member)) + ", found " +
                        (found ? Found(*found) : std::string("a text")));
    }

    // ------------------------------------------------------------ resolution and checks

    Value ResolveId(std::int32_t id, std::size_t at) {
        const IdEntry* e = ids_.Find(id);
        if (!e) Invalid(at, "reference to id " + std::to_string(id) + ", which the file does not hold");
        switch (e->kind) {
            case IdEntry::Kind::Object: return Value::OfObject(e->index);
            case IdEntry::Kind::Text: return Value::OfText(e->index);
            case IdEntry::Kind::Library: break;
        }
        Invalid(at, "reference to id " + std::to_string(id) + ", which is a library");
    }

    // Every reference becomes its target, which must fit its place as an object written there
    // would. The references are checked in the order of the file, so the first misfit named
    // is the first in the file.
    void Resolve() {
        struct Misplaced {
            std::size_t at = SIZE_MAX;
            std::size_t value = 0;
            Value target;
        } first;
        for (std::size_t i = 0; i < g_.values.size(); ++i) {
            Value& v = g_.values[i];
            if (v.kind != Value::Kind::Ref) continue;
            const std::uint64_t packed = v.bits.u;
            v = ResolveId(static_cast<std::int32_t>(v.index), RefOffset(packed));
            if (!(packed & kChecked) || RefOffset(packed) >= first.at) continue;
            const Object* o = v.kind == Value::Kind::Object ? &g_.objects[v.index] : nullptr;
            if (!Fits(RefExpect(packed), o)) first = {RefOffset(packed), i, v};
        }
        if (first.at != SIZE_MAX) {
            // Rare: find whose value it was, for the message.
            for (std::uint32_t k = 0; k < g_.objects.size(); ++k) {
                const Object& o = g_.objects[k];
                if (o.raw || first.value < o.first || first.value >= o.first + o.count) continue;
                const Object* found = first.target.kind == Value::Kind::Object ? &g_.objects[first.target.index] : nullptr;
                Misfit(first.at, k, static_cast<std::uint32_t>(first.value - o.first), found);
            }
        }
        g_.root = ResolveId(rootId_, 1);
    }

    void CheckAcyclic() {
        // Iterative depth-first walk: 0 unseen, 1 on the current path, 2 done.
        std::vector<std::uint8_t> state(g_.objects.size(), 0);
        struct Visit {
            std::uint32_t object;
            std::uint32_t next;
        };
        std::vector<Visit> path;
        for (std::uint32_t start = 0; start < g_.objects.size(); ++start) {
            if (state[start]) continue;
            state[start] = 1;
            path.push_back({start, 0});
            while (!path.empty()) {
                Visit& top = path.back();
                const Object& o = g_.objects[top.object];
                const std::uint32_t n = o.raw ? 0 : o.count;
                if (top.next == n) {
                    state[top.object] = 2;
                    path.pop_back();
                    continue;
                }
                const Value& v = g_.values[o.first + top.next++];
                if (v.kind != Value::Kind::Object) continue;
                if (state[v.index] == 1) Invalid(g_.objects[v.index].offset, "the objects refer to each other in a cycle");
                if (state[v.index] == 0) {
                    state[v.index] = 1;
                    path.push_back({v.index, 0});
                }
            }
        }
    }

    Cursor c_;
    ReadLimits limits_;
    std::uint64_t budget_;
    Graph g_;
    IdTable ids_;
    std::vector<Frame> stack_;
    std::vector<std::vector<MemberSlot>> memberSlots_;  // per class in g_.classes
    std::int32_t rootId_ = 0;
    std::uint32_t last_ = 0;
    std::uint32_t lastText_ = 0;
};

}  // namespace

Graph Decode(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    // Offsets are kept in 32 bits; no table comes anywhere near this.
    if (bytes.size() > 0x7FFFFFFFu) Unsupported(0, "the file is larger than 2 GiB");
    return Parser(bytes, limits).Run();
}

}  // namespace nrbf
