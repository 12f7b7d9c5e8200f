// Big byte buffers kept for their next use. A day reads a big table's file, writes the
// table's bytes and commits them, every day at about the same size; the room each took is
// kept on the thread that freed it and given to the next buffer that needs as much. Left to
// the allocator, the room would be carved up by the day's small blocks in between, and the
// next big buffer would take new room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rooms {

// Smaller buffers come and go with the allocator.
inline constexpr std::size_t kBig = 64 * 1024;
// Rooms kept per thread: the biggest table's file and its bytes to write, and a few more.
inline constexpr std::size_t kKept = 4;

// An empty buffer with room for at least `bytes`: the smallest kept room that is big enough
// and at most twice as big, else a new one of that room.
std::vector<std::uint8_t> Take(std::size_t bytes);

// Keeps a big buffer's room (its bytes are dropped) for a later Take on this thread. Small
// buffers are freed; beyond the rooms kept, the smallest goes.
void Give(std::vector<std::uint8_t>&& buffer);

// Frees the rooms kept on this thread.
void Clear();

}  // namespace rooms
