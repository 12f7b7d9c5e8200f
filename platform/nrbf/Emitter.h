// Emitter: the byte end of the save-file writer, shared by the graph writer (Writer.cpp) and
// the table writers that write records straight from their schema (Schema.h).
//
// It holds what one save needs: the bytes written so far, the id counter with the reference
// writer's habit of drawing ids for repeats, the ids of the texts, libraries and classes
// already written, and the queue of objects still to write. A save borrows its thread's
// emitter (Lease), so the buffers grow once and are reused by every later save.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/nrbf/Graph.h"

namespace nrbf {

class Emitter {
public:
    // Writes one queued object: its record, under the id it was given when first met.
    using WriteFn = void (*)(Emitter&, const void* object, std::int32_t id);

    // This thread's emitter for one save, emptied; a fresh one if a save is already under way
    // on this thread, so the two never share buffers.
    class Lease {
    public:
        Lease();
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Emitter& operator*() const { return *e_; }
        Emitter* operator->() const { return e_; }

    private:
        Emitter* e_;
        std::unique_ptr<Emitter> own_;
    };

    // The header of a stream whose root is id 1. `libraries` are the ones LibraryId may name.
    // `root`, when given, is the root's writer: the room is made at once for as many bytes as
    // its last stream on this thread took (a table saved again is about the same size), so a
    // big table is not copied over and over as its bytes grow.
    void Begin(std::span<const Library> libraries, WriteFn root = nullptr);
    // The end record, and the bytes as a vector of their own (a small buffer stays for the next save).
    std::vector<std::uint8_t> Finish();

    // ------------------------------------------------------------ bytes

    void U8(std::uint8_t v) { *Room(1) = v; ++size_; }
    void I32(std::int32_t v) { Raw(&v, 4); }
    void Raw(const void* p, std::size_t n) {
        if (n == 0) return;  // an empty array may have no storage to copy from
        std::memcpy(Room(n), p, n);
        size_ += n;
    }
    // The low `n` bytes of a value: a primitive as the file holds it (little-endian).
    void Low(std::uint64_t bits, std::size_t n) { Raw(&bits, n); }
    // A length-prefixed string (the length in 7-bit groups, lowest first).
    void String(std::string_view s) {
        std::uint8_t* p = Room(5 + s.size());
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            *p++ = static_cast<std::uint8_t>(n | 0x80);
            n >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(n);
        if (!s.empty()) std::memcpy(p, s.data(), s.size());
        size_ = static_cast<std::size_t>(p - buffer_.data()) + s.size();
    }
    // A reference to an object or a text by its id.
    void Reference(std::int32_t id) {
        std::uint8_t* p = Room(5);
        p[0] = 9;
        std::memcpy(p + 1, &id, 4);
        size_ += 5;
    }
    // `n` nulls of an array: one null, a short run or long runs (none for 0).
    void Nulls(std::uint64_t n) {
        if (n) NullRuns(n);
    }

    // ------------------------------------------------------------ ids

    std::int32_t NextId() { return nextId_++; }
    // The reference writer draws an id number for every object it looks up, new or not,
    // unless it is the very one it looked up last; ids of repeats are used up unseen.
    // Lookups of new objects and libraries only change what was looked up last.
    void LookedUp(const void* key) { previous_ = key; }
    void LookedUpAgain(const void* key) {
        if (key != previous_) NextId();
        previous_ = key;
    }

    // Asks for the slot of a text about to be written, so that a record's texts wait for
    // their slots together rather than one after another.
    void WillWrite(const void* identity) const {
        __builtin_prefetch(&slots_[(reinterpret_cast<std::uintptr_t>(identity) * 0x9E3779B97F4A7C15ull) >> shift_]);
    }
    // A text: in place the first time its object is met, by reference after that.
    void TextValue(const void* identity, std::string_view chars) {
        Slot& s = Find(identity);
        if (s.epoch == epoch_) {
            LookedUpAgain(identity);
            Reference(s.id);
            return;
        }
        s = {identity, NextId(), epoch_};
        ++texts_;
        LookedUp(identity);
        std::uint8_t* p = Room(5);
        p[0] = 6;
        std::memcpy(p + 1, &s.id, 4);
        size_ += 5;
        String(chars);
        if (2 * texts_ > slots_.size()) Rehash();
    }

    // The id of library `index`, written just before its first use; 0 for none (kNoLibrary).
    std::int32_t LibraryId(std::uint32_t index);
    // The start of a class record: the member list the first time the class is written,
    // a pointer to that first record after. `key` tells classes apart for the save.
    void ClassRecord(const void* key, const ClassInfo& info, std::int32_t id);
    // A member type's additional information, as a class record or an array record carries it.
    void AdditionalInfo(const MemberType& t);

    // ------------------------------------------------------------ the queue

    // Gives a newly met object its id and queues it to be written after those before it.
    std::int32_t Queue(WriteFn write, const void* object) {
        const std::int32_t id = NextId();
        LookedUp(object);
        queue_.push_back({write, object, id});
        return id;
    }
    // Writes the queued objects, breadth first, until none are left.
    void Drain() {
        while (head_ < queue_.size()) {
            const Queued q = queue_[head_++];
            q.write(*this, q.object, q.id);
        }
    }

private:
    struct Slot {
        const void* key = nullptr;
        std::int32_t id = 0;
        std::uint32_t epoch = 0;  // live only in the save whose epoch it carries
    };
    struct Queued {
        WriteFn write;
        const void* object;
        std::int32_t id;
    };

    std::uint8_t* Room(std::size_t n) {
        if (buffer_.size() - size_ < n) Grow(n);
        return buffer_.data() + size_;
    }
    void Grow(std::size_t n);
    void NullRuns(std::uint64_t n);
    Slot& Find(const void* key) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = (reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_;
        for (;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.epoch != epoch_ || s.key == key) return s;
        }
    }
    void Rehash();

    std::vector<std::uint8_t> buffer_;  // its size is the room; size_ the bytes written
    std::vector<std::pair<WriteFn, std::size_t>> lastSizes_;  // per root writer, its last stream's bytes
    std::size_t* rootSize_ = nullptr;                          // this stream's entry there, if it has a root
    std::size_t size_ = 0;
    std::int32_t nextId_ = 1;
    const void* previous_ = nullptr;
    std::vector<Slot> slots_ = std::vector<Slot>(1024);  // texts met, by identity
    unsigned shift_ = 64 - 10;
    std::uint32_t epoch_ = 0;
    std::size_t texts_ = 0;
    std::span<const Library> libraries_;
    std::vector<std::int32_t> libraryIds_;
    std::vector<std::pair<const void*, std::int32_t>> classes_;  // first record of each class
    std::vector<Queued> queue_;
    std::size_t head_ = 0;
    bool leased_ = false;
};

}  // namespace nrbf
