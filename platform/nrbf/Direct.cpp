// The one-pass reader of a table laid out as our writer lays it out (Direct.h).
#include "Direct.h"

#include <algorithm>

namespace nrbf {

namespace {

// An id's entry: its kind in the low three bits; a text's holder, or the array member that
// waits for an array, above them (both are 8-byte aligned), and the number type that member
// declares in the top byte.
enum Kind : std::uint64_t { kFree = 0, kLibrary = 1, kText = 2, kRecord = 3, kWaiting = 4, kObject = 5 };
constexpr std::uint64_t kKindBits = 7;
constexpr int kTypeShift = 56;
constexpr std::uint64_t kAddressBits = (std::uint64_t{1} << kTypeShift) - 1 - kKindBits;

static_assert(alignof(Text) >= 8 && alignof(Array<std::uint8_t>) >= 8, "an entry keeps its kind in an address's low bits");

// Whether an entry can hold the address (any the machine gives a program can).
bool Packs(const void* address) { return (reinterpret_cast<std::uintptr_t>(address) & ~kAddressBits) == 0; }

std::uint64_t Pack(Kind kind, const void* address = nullptr, PrimitiveType type = PrimitiveType::Int32) {
    return kind | reinterpret_cast<std::uintptr_t>(address) | static_cast<std::uint64_t>(type) << kTypeShift;
}
Kind KindOf(std::uint64_t e) { return static_cast<Kind>(e & kKindBits); }
void* AddressOf(std::uint64_t e) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(e & kAddressBits)); }
PrimitiveType TypeOf(std::uint64_t e) { return static_cast<PrimitiveType>(e >> kTypeShift); }

template <class E>
void Fill(void* array, const std::uint8_t* bytes, std::uint32_t n) {
    static_cast<Array<E>*>(array)->SetFromBytes(bytes, n);
}

// The array member waiting at `array`, which declares `type`, takes its n numbers.
void FillNumbers(void* array, PrimitiveType type, const std::uint8_t* bytes, std::uint32_t n) {
    switch (type) {
        case PrimitiveType::Byte: return Fill<std::uint8_t>(array, bytes, n);
        case PrimitiveType::SByte: return Fill<std::int8_t>(array, bytes, n);
        case PrimitiveType::Int16: return Fill<std::int16_t>(array, bytes, n);
        case PrimitiveType::UInt16: return Fill<std::uint16_t>(array, bytes, n);
        case PrimitiveType::Int32: return Fill<std::int32_t>(array, bytes, n);
        case PrimitiveType::UInt32: return Fill<std::uint32_t>(array, bytes, n);
        case PrimitiveType::Int64: return Fill<std::int64_t>(array, bytes, n);
        case PrimitiveType::UInt64: return Fill<std::uint64_t>(array, bytes, n);
        case PrimitiveType::Single: return Fill<float>(array, bytes, n);
        case PrimitiveType::Double: return Fill<double>(array, bytes, n);
        default: break;  // no member waits for any other (Member only asks for these)
    }
}

// Texts are made in blocks of at most this much room.
constexpr std::size_t kTextRoom = 64 * 1024;

}  // namespace

// What a read works in, kept by each thread from one read to the next.
struct DirectReader::Tables {
    std::vector<std::uint64_t> ids;  // by id: zero past the ids the read in progress used
    std::vector<std::int32_t> roots;  // the ids of the root array's records, in order
    bool leased = false;
};

namespace {
thread_local DirectReader::Tables tables;
}

DirectReader::DirectReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits, std::size_t textRoom)
    : p_(bytes.data()), end_(bytes.data() + bytes.size()), limits_(limits), fileBudget_(limits.ElementBudget(bytes.size())),
      recordBudget_(fileBudget_), roomHint_(textRoom), tables_(&tables) {
    if (tables_->leased) {
        own_ = std::make_unique<Tables>();
        tables_ = own_.get();
    }
    tables_->leased = true;
    SeeIds();
}

DirectReader::~DirectReader() {
    std::fill(tables_->ids.begin(), tables_->ids.begin() + static_cast<std::ptrdiff_t>(used_), 0);
    tables_->leased = false;
}

void DirectReader::GrowIds(std::size_t i) {
    auto& ids = tables_->ids;
    ids.resize(std::max(i + 1, ids.size() * 3 / 2), 0);
    SeeIds();
}

void DirectReader::SeeIds() {
    ids_ = tables_->ids.data();
    idsSize_ = tables_->ids.size();
}

bool DirectReader::IsLibrary(std::int32_t id) {
    const std::uint64_t* e = Entry(id);
    return e && KindOf(*e) == kLibrary;
}

bool DirectReader::String(std::string_view& s) {
    std::uint32_t len = 0;
    if (p_ < end_ && *p_ < 0x80) {
        len = *p_++;
    } else {
        for (int shift = 0;; shift += 7) {
            std::uint8_t byte;
            if (!U8(byte) || (shift == 28 && (byte & 0xF8) != 0)) return false;
            len |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) break;
        }
    }
    if (len > Left()) return false;
    s = std::string_view(reinterpret_cast<const char*>(p_), len);
    if (!ValidUtf8(s)) return false;
    p_ += len;
    return true;
}

bool DirectReader::Library() {
    std::int32_t id;
    std::string_view name;
    return I32(id) && String(name) && Claim(id, Pack(kLibrary));
}

bool DirectReader::Start(std::string_view className, std::uint32_t& length) {
    const auto fileSize = static_cast<std::size_t>(end_ - p_);
    idLimit_ = fileSize / 8 + 4096;
    // Room for as many ids as a table of this size has (our tables take 30 bytes or more per
    // id), made before the read: a table that grows day by day gets its room in one step with
    // nothing to copy, not in the middle of a read beside the room it outgrew.
    auto& ids = tables_->ids;
    if (const std::size_t want = fileSize / 24 + 64; ids.size() < want) {
        std::vector<std::uint64_t>().swap(ids);
        ids.assign(want, 0);
        SeeIds();
    }
    std::uint8_t rt;
    std::int32_t headerId, major, minor;
    if (!U8(rt) || rt != 0 || !I32(rootId_) || !I32(headerId) || !I32(major) || !I32(minor) || major != 1 || minor != 0) return false;
    for (;;) {
        if (!U8(rt)) return false;
        if (rt != 12) break;
        if (!Library()) return false;
    }
    // The root: a one-dimensional array of records of the class asked for, from a library.
    std::int32_t id, rank, n, library;
    std::uint8_t kind, type;
    std::string_view name;
    if (rt != 7 || !I32(id) || id != rootId_ || !U8(kind) || kind != 0 || !I32(rank) || rank != 1 || !I32(n) || n < 0 ||
        !U8(type) || type != static_cast<std::uint8_t>(BinaryType::Class) || !String(name) || name != className || !I32(library))
        return false;
    if (!IsLibrary(library) || !Claim(id, Pack(kObject))) return false;
    length = static_cast<std::uint32_t>(n);
    // The root's frame, and each record's after it, stand one deep.
    if (length && limits_.maxDepth < 1) return false;
    if (!TakeBudget(length, fileBudget_) || !TakeBudget(length, recordBudget_)) return false;
    // Each element a reference to its record, which is still to come.
    if (static_cast<std::uint64_t>(length) * 5 > Left()) return false;
    auto& roots = tables_->roots;
    roots.resize(length);
    for (std::uint32_t k = 0; k < length; ++k) {
        if (*p_ != 9) return false;
        std::memcpy(&roots[k], p_ + 1, 4);
        p_ += 5;
    }
    return true;
}

bool DirectReader::Record(const ClassInfo& info, std::uint32_t k) {
    std::uint8_t rt;
    std::int32_t id;
    if (!U8(rt) || !I32(id) || id != tables_->roots[k]) return false;
    if (k == 0) {
        // The first record declares the class: its name, members and types exactly ours.
        std::string_view name;
        std::int32_t count;
        if (rt != 5 || !String(name) || name != info.name || !I32(count) || count < 0 ||
            static_cast<std::size_t>(count) != info.memberNames.size())
            return false;
        for (const std::string& member : info.memberNames)
            if (!String(name) || name != member) return false;
        for (const MemberType& t : info.memberTypes) {
            std::uint8_t bt;
            if (!U8(bt) || bt != static_cast<std::uint8_t>(t.type)) return false;
        }
        for (const MemberType& t : info.memberTypes) {
            if (t.type == BinaryType::Primitive || t.type == BinaryType::PrimitiveArray) {
                std::uint8_t code;
                if (!U8(code) || code != static_cast<std::uint8_t>(t.primitive)) return false;
            } else if (t.type != BinaryType::String) {
                return false;  // a member type whose value the one pass does not read
            }
        }
        std::int32_t library;
        if (!I32(library) || !IsLibrary(library)) return false;
        recordClass_ = id;
    } else {
        // The others refer to the first for their class.
        std::int32_t meta;
        if (rt != 1 || !I32(meta) || meta != recordClass_) return false;
    }
    return Claim(id, Pack(kRecord)) && TakeBudget(1, recordBudget_);
}

bool DirectReader::Member(Text& out) {
    std::uint8_t rt;
    std::int32_t id;
    if (!U8(rt)) return false;
    if (rt == 10) return true;  // null, as the record already holds
    if (!I32(id)) return false;
    if (rt == 6) {
        std::string_view s;
        if (!String(s) || !Packs(&out) || !Claim(id, Pack(kText, &out))) return false;
        const std::size_t room = TextBlock::RoomFor(s.size());
        if (!texts_.HasRoom(s.size())) {
            // The first block: as much as the table's texts took the last time, else as the file
            // has left (a text takes hardly more room than its record), up to a block's worth.
            // Later ones grow with what was made: a table that grew since its last read only
            // needs a little more. A block that a few texts outlive is kept whole.
            std::size_t block = textRoom_ == 0 ? (roomHint_ ? roomHint_ : Left() + room) : textRoom_ / 8 + 1024;
            texts_.BeginRoom(std::max(std::min(block, kTextRoom), room));
        }
        Text made = texts_.Make(s);
        textRoom_ += room;
        out.Swap(made);
        return true;
    }
    if (rt != 9) return false;
    // A text met before: the same text, shared.
    const std::uint64_t* e = Entry(id);
    if (!e || KindOf(*e) != kText) return false;
    out = *static_cast<const Text*>(AddressOf(*e));
    return true;
}

bool DirectReader::NumbersLater(void* array, PrimitiveType type) {
    std::uint8_t rt;
    std::int32_t id;
    if (!U8(rt)) return false;
    if (rt == 10) return true;  // null
    if (rt != 9 || !I32(id)) return false;
    // Only an array still to come, which nothing else refers to.
    std::uint64_t* e = Entry(id);
    if (!e || *e != kFree || !Packs(array)) return false;
    *e = Pack(kWaiting, array, type);
    ++waiting_;
    return true;
}

bool DirectReader::Numbers() {
    std::int32_t id, n;
    std::uint8_t code;
    if (!I32(id) || !I32(n) || n < 0 || !U8(code) || !IsValidPrimitive(code)) return false;
    const auto type = static_cast<PrimitiveType>(code);
    // Dates are checked one by one, and texts of digits read apart: left to the checked reader.
    const std::size_t size = PrimitiveSize(type);
    if (size == 0 || type == PrimitiveType::DateTime || type == PrimitiveType::Boolean) return false;
    const auto length = static_cast<std::uint32_t>(n);
    const std::uint64_t bytes = static_cast<std::uint64_t>(length) * size;
    if (bytes > Left() || !TakeBudget(length, fileBudget_)) return false;
    std::uint64_t* e = Entry(id);
    if (!e) return false;
    if (*e == kFree) {
        *e = Pack(kObject);  // an array no record refers to
    } else if (KindOf(*e) == kWaiting && TypeOf(*e) == type && TakeBudget(length, recordBudget_)) {
        FillNumbers(AddressOf(*e), type, p_, length);
        *e = Pack(kObject);
        --waiting_;
    } else {
        return false;
    }
    p_ += bytes;
    return true;
}

bool DirectReader::Finish() {
    for (;;) {
        std::uint8_t rt;
        if (!U8(rt)) return false;
        if (rt == 15) {
            if (!Numbers()) return false;
        } else if (rt == 12) {
            if (!Library()) return false;
        } else if (rt == 11) {
            break;
        } else {
            return false;
        }
    }
    return p_ == end_ && waiting_ == 0;
}

}  // namespace nrbf
