// Big buffers kept for their next use. A day reads a big table's file, decodes its records,
// writes the table's bytes and commits them, every day at about the same size; the room each
// took is kept on the thread that freed it and given to the next buffer that needs as much.
// Left to the allocator, the room would be carved up by the day's small blocks in between, and
// the next big buffer would take new room.
//
// Sections: bytes - records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace rooms {

// Smaller buffers come and go with the allocator.
inline constexpr std::size_t kBig = 64 * 1024;
// Rooms kept per thread: the biggest table's file and its bytes to write, and a few more.
inline constexpr std::size_t kKept = 4;

// The rule both kinds of room follow, for a thread's kept rooms of one kind (vectors whose
// capacity is their room).
namespace rule {

// Takes out the room a buffer of `n` gets, into `room`: the smallest kept room that is big
// enough and at most twice as big (a bigger one is left for a buffer of its size: a small
// table written after a big one is read would clear and hold all of it). A kept room too small
// for it but more than half as big is the room its table had before it grew: it goes, rather
// than stay kept beside the new one for good. False when none fits.
template <class Room>
bool Pick(std::vector<Room>& kept, std::size_t n, Room& room) {
    std::erase_if(kept, [n](const Room& r) { return r.capacity() < n && r.capacity() > n / 2; });
    auto best = kept.end();
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->capacity() >= n && it->capacity() / 2 <= n && (best == kept.end() || it->capacity() < best->capacity())) best = it;
    if (best == kept.end()) return false;
    room = std::move(*best);
    kept.erase(best);
    return true;
}

// Keeps an emptied room; beyond `most` rooms, the smallest goes.
template <class Room>
void Keep(std::vector<Room>& kept, Room&& room, std::size_t most) {
    kept.push_back(std::move(room));
    if (kept.size() > most)
        kept.erase(std::min_element(kept.begin(), kept.end(), [](const Room& a, const Room& b) { return a.capacity() < b.capacity(); }));
}

}  // namespace rule

// ---------------------------------------------------------------- bytes

// An empty buffer with room for at least `bytes`: a kept room, as rule::Pick picks it, else a
// new one of that room.
std::vector<std::uint8_t> Take(std::size_t bytes);

// Keeps a big buffer's room (its bytes are dropped) for a later Take on this thread. Small
// buffers are freed; beyond the rooms kept, the smallest goes.
void Give(std::vector<std::uint8_t>&& buffer);

// Frees the rooms kept on this thread.
void Clear();

// The room the thread keeps, in bytes.
std::size_t KeptBytes();

// ---------------------------------------------------------------- records

// Arrays of records kept per thread, for each kind of record: the big table's decoded rows.
inline constexpr std::size_t kKeptRecords = 2;

// The same for arrays of records of one kind: the day decodes the release table into an array
// of about the same length each day, and frees it at the day's end.
template <class T>
class RecordRooms {
public:
    // Empty, with room for at least `n` records, as Take gives bytes. A new one has room for a
    // few records more, for the rows a table gains from one day to the next.
    static std::vector<T> Take(std::size_t n) {
        std::vector<T> room;
        if (n * sizeof(T) < kBig) {
            room.reserve(n);  // a small array's room is its own
            return room;
        }
        if (!kept || !rule::Pick(*kept, n, room)) room.reserve(n + n / 32 + 16);
        return room;
    }

    // Keeps a big array's room for a later Take on this thread; its records go now. A small
    // one is left as it is. Beyond the rooms kept, the smallest goes.
    static void Give(std::vector<T>&& records) noexcept {
        if (records.capacity() * sizeof(T) < kBig || ended) return;
        try {
            if (!kept) {
                static thread_local Ender ender;
                kept = new std::vector<std::vector<T>>();
                kept->reserve(kKeptRecords + 1);
            }
            std::vector<T> room = std::move(records);
            room.clear();
            rule::Keep(*kept, std::move(room), kKeptRecords);
        } catch (...) {
            // No room to keep it in: it just goes.
        }
    }

    // Frees the rooms kept on this thread for this kind.
    static void Clear() {
        if (kept) kept->clear();
    }

private:
    // Plain values, with no end of their own: an array that outlives the thread's other
    // objects can still ask whether there is anywhere to keep its room.
    static inline thread_local std::vector<std::vector<T>>* kept = nullptr;
    static inline thread_local bool ended = false;
    struct Ender {
        ~Ender() {
            ended = true;
            delete std::exchange(kept, nullptr);
        }
    };
};

}  // namespace rooms
