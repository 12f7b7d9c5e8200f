#include "Rooms.h"

#include <algorithm>

namespace rooms {

namespace {
thread_local std::vector<std::vector<std::uint8_t>> kept;
}  // namespace

std::vector<std::uint8_t> Take(std::size_t bytes) {
    std::erase_if(kept, [bytes](const auto& r) { return r.capacity() < bytes && r.capacity() > bytes / 2; });
    auto best = kept.end();
    // A room more than twice as big is left for a buffer of its size: a small table written
    // after a big one is read would clear and hold all of it.
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->capacity() >= bytes && it->capacity() / 2 <= bytes && (best == kept.end() || it->capacity() < best->capacity())) best = it;
    std::vector<std::uint8_t> room;
    if (best != kept.end()) {
        room = std::move(*best);
        kept.erase(best);
    } else {
        room.reserve(bytes);
    }
    return room;
}

void Give(std::vector<std::uint8_t>&& buffer) {
    std::vector<std::uint8_t> room = std::move(buffer);
    if (room.capacity() < kBig) return;
    room.clear();
    kept.push_back(std::move(room));
    if (kept.size() > kKept) {
        auto smallest = std::min_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
        kept.erase(smallest);
    }
}

void Clear() { kept.clear(); }

std::size_t KeptBytes() {
    std::size_t bytes = 0;
    for (const auto& r : kept) bytes += r.capacity();
    return bytes;
}

}  // namespace rooms
