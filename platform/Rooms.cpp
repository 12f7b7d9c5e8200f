/*
 * Give passes emptied byte buffers to Take through a per-thread list, so neither needs a lock.
 */
#include "Rooms.h"

namespace rooms {

namespace {
thread_local std::vector<std::vector<std::uint8_t>> kept;
}  // namespace

std::vector<std::uint8_t> Take(std::size_t bytes) {
    std::vector<std::uint8_t> room;
    if (!rule::Pick(kept, bytes, room)) room.reserve(bytes);
    return room;
}

void Give(std::vector<std::uint8_t>&& buffer) {
    // Taken over first, so a small buffer's memory is freed on the early return.
    std::vector<std::uint8_t> room = std::move(buffer);
    if (room.capacity() < kBig) return;
    room.clear();
    rule::Keep(kept, std::move(room), kKept);
}

void Clear() { kept.clear(); }

std::size_t KeptBytes() {
    std::size_t bytes = 0;
    // Kept rooms were cleared, so their sizes would total 0.
    for (const auto& r : kept) bytes += r.capacity();
    return bytes;
}

}  // namespace rooms
