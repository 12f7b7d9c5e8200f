// Direct: a table of records read in one pass, straight into its records, when its file is laid
// out as our writer lays out a table: the header and the library, the root array of records
// and its references to them, the records in that order with their values in place (a text in
// full where it is first met, by reference after), their number arrays after all of them, and
// the end record.
//
// For such a file it checks all that the checked reader (Reader.cpp) checks: the lengths, the
// ids, the texts' UTF-8, the dates, every reference resolved to what its member declares, the
// element budgets, nothing after the end. At anything else, a fault of the file or only a
// layout of another writer, it gives up, and the table is read again from the start by the
// checked reader (Schema.h), which reads any valid layout and names any fault. So the two
// always agree: this one is only the short way for the files the game writes itself.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Graph.h"

namespace nrbf {

// Whether the bytes are UTF-8 as a managed runtime writes it: no overlong forms, no
// surrogates, nothing past U+10FFFF.
inline bool ValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* e = p + s.size();
    while (p < e) {
        // Most save texts are ASCII: eight bytes at a time while they are.
        if (e - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (!(w & 0x8080808080808080ull)) {
                p += 8;
                continue;
            }
        }
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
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

// The member types the one pass reads: numbers, dates and flags, texts, and arrays of numbers.
template <class T>
struct IsNumberArray : std::false_type {};
template <class E>
struct IsNumberArray<Array<E>> : std::bool_constant<std::is_arithmetic_v<E> && !std::is_same_v<E, bool>> {};

template <class T>
concept DirectMember = std::is_arithmetic_v<T> || std::is_same_v<T, DateTime> || std::is_same_v<T, Text> || IsNumberArray<T>::value;

class DirectReader {
public:
    struct Tables;

    // Nothing is read until Start. `textRoom`: the room the texts are likely to take (what the
    // last read of the same table took, say), or 0 for none known.
    DirectReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits, std::size_t textRoom = 0);
    ~DirectReader();
    DirectReader(const DirectReader&) = delete;
    DirectReader& operator=(const DirectReader&) = delete;

    // Each of the steps below is false where the file leaves the layout (and nothing more may
    // be read from it); the caller then gives the file to the checked reader.

    // The header, the libraries and the root array of `length` records of class `className`,
    // with its references to them.
    bool Start(std::string_view className, std::uint32_t& length);
    // The start of record k of the root array, of the class `info` describes (member names and
    // types exactly as it has them; a file's other class of that name is left to the checked
    // reader). Its values come next, one Member call each, in order.
    bool Record(const ClassInfo& info, std::uint32_t k);

    template <class T>
        requires std::is_arithmetic_v<T>
    [[gnu::always_inline]] bool Member(T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (Left() < 1) return false;
            out = *p_++ != 0;
        } else {
            if (Left() < sizeof(T)) return false;
            std::memcpy(&out, p_, sizeof(T));
            p_ += sizeof(T);
        }
        return true;
    }
    [[gnu::always_inline]] bool Member(DateTime& out) {
        std::uint64_t raw;
        if (!Member(raw) || (raw & 0x3FFFFFFFFFFFFFFFull) > static_cast<std::uint64_t>(DateTime::MaxTicks)) return false;
        out = DateTime::FromBinaryRaw(raw);
        return true;
    }
    bool Member(Text& out);
    template <class E>
    [[gnu::always_inline]] bool Member(Array<E>& out) {
        static_assert(IsNumberArray<Array<E>>::value);
        return NumbersLater(&out, PrimitiveOf<E>());
    }

    // The number arrays, the end record and nothing after it; every reference resolved.
    bool Finish();
    // The room the texts made took.
    std::size_t TextRoom() const { return textRoom_; }

private:
    template <class E>
    static constexpr PrimitiveType PrimitiveOf() {
        if constexpr (std::is_same_v<E, std::uint8_t>) return PrimitiveType::Byte;
        else if constexpr (std::is_same_v<E, std::int8_t>) return PrimitiveType::SByte;
        else if constexpr (std::is_same_v<E, std::int16_t>) return PrimitiveType::Int16;
        else if constexpr (std::is_same_v<E, std::uint16_t>) return PrimitiveType::UInt16;
        else if constexpr (std::is_same_v<E, std::int32_t>) return PrimitiveType::Int32;
        else if constexpr (std::is_same_v<E, std::uint32_t>) return PrimitiveType::UInt32;
        else if constexpr (std::is_same_v<E, std::int64_t>) return PrimitiveType::Int64;
        else if constexpr (std::is_same_v<E, std::uint64_t>) return PrimitiveType::UInt64;
        else if constexpr (std::is_same_v<E, float>) return PrimitiveType::Single;
        else {
            static_assert(std::is_same_v<E, double>, "a number array the save format has no type for");
            return PrimitiveType::Double;
        }
    }

    std::size_t Left() const { return static_cast<std::size_t>(end_ - p_); }
    bool U8(std::uint8_t& v) {
        if (p_ == end_) return false;
        v = *p_++;
        return true;
    }
    bool I32(std::int32_t& v) {
        if (Left() < 4) return false;
        std::memcpy(&v, p_, 4);
        p_ += 4;
        return true;
    }
    bool String(std::string_view& s);
    bool Library();
    // A member declared as an array of `type`: null, or a reference to an array still to come.
    bool NumbersLater(void* array, PrimitiveType type);
    bool Numbers();

    // What an id stands for: a kind in the low bits, an address above them (see Direct.cpp).
    // Ids as the checked reader keeps in its dense table: a hostile id costs no more than the
    // file's size in entries' bytes. A file with others is read the checked way.
    [[gnu::always_inline]] std::uint64_t* Entry(std::int32_t id) {
        if (id <= 0 || static_cast<std::uint64_t>(id) > idLimit_) return nullptr;
        const auto i = static_cast<std::size_t>(id);
        if (i >= idsSize_) GrowIds(i);
        if (i >= used_) used_ = i + 1;
        return ids_ + i;
    }
    [[gnu::always_inline]] bool Claim(std::int32_t id, std::uint64_t entry) {
        std::uint64_t* e = Entry(id);
        if (!e || *e != 0) return false;  // an id not yet given (its kind is 0)
        *e = entry;
        return true;
    }
    // Room in the table of ids for id `i`.
    void GrowIds(std::size_t i);
    // The reader's own view of the table of ids, after it was made or grew.
    void SeeIds();
    // Whether a library was declared under the id.
    bool IsLibrary(std::int32_t id);
    bool TakeBudget(std::uint64_t n, std::uint64_t& budget) {
        if (n > budget) return false;
        budget -= n;
        return true;
    }

    const std::uint8_t* p_;
    const std::uint8_t* end_;
    ReadLimits limits_;
    std::uint64_t fileBudget_;    // elements the file's arrays may hold, as the checked reader counts them
    std::uint64_t recordBudget_;  // elements the records may take, as the checked reader's records count them
    std::uint64_t idLimit_ = 0;     // the highest id read (set by Start, from the file's size)
    std::int32_t rootId_ = 0;
    std::int32_t recordClass_ = 0;  // the id of the first record, which declares the class
    std::uint32_t waiting_ = 0;     // references to arrays still to come
    std::size_t roomHint_;          // the room for the first block of texts, 0 when not known
    std::size_t textRoom_ = 0;
    Tables* tables_;
    // The table of ids, as the reader's own: where its entries are, how many, and up to where
    // this read has used them (they are cleared up to there when it ends).
    std::uint64_t* ids_ = nullptr;
    std::size_t idsSize_ = 0;
    std::size_t used_ = 0;
    std::unique_ptr<Tables> own_;
    TextBlock texts_;
};

}  // namespace nrbf
