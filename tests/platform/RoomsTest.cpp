// Big buffers' room is kept for the next buffer that needs as much; small ones go back to the
// allocator.
#include "platform/Rooms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

std::vector<std::uint8_t> Buffer(std::size_t room, std::size_t bytes) {
    std::vector<std::uint8_t> b;
    b.reserve(room);
    b.resize(bytes, 7);
    return b;
}

// Whatever earlier tests on this thread left kept goes.
void Drain() { rooms::Clear(); }

}  // namespace

TEST(Rooms, TheSmallestKeptRoomThatIsBigEnoughIsTakenEmpty) {
    Drain();
    auto big = Buffer(400 * 1024, 300 * 1024), bigger = Buffer(900 * 1024, 10);
    const std::uint8_t* bigRoom = big.data();
    const std::uint8_t* biggerRoom = bigger.data();
    rooms::Give(std::move(bigger));
    rooms::Give(std::move(big));

    // Taken empty, from the smaller room that holds it.
    auto first = rooms::Take(350 * 1024);
    EXPECT_EQ(first.data(), bigRoom);
    EXPECT_TRUE(first.empty());
    // A room more than twice as big as asked for is left for a bigger buffer: a new one is made.
    auto second = rooms::Take(350 * 1024);
    EXPECT_GE(second.capacity(), 350u * 1024);
    EXPECT_NE(second.data(), biggerRoom);
    auto third = rooms::Take(600 * 1024);
    EXPECT_EQ(third.data(), biggerRoom);
    // None kept now: a new room of what is asked.
    auto fourth = rooms::Take(600 * 1024);
    EXPECT_GE(fourth.capacity(), 600u * 1024);
    EXPECT_NE(fourth.data(), biggerRoom);
}

TEST(Rooms, SmallRoomsAreNotKeptAndOnlyTheBiggestFewAre) {
    Drain();
    // A small buffer's room goes back to the allocator.
    auto small = Buffer(rooms::kBig - 1, 10);
    rooms::Give(std::move(small));
    auto taken = rooms::Take(1);
    EXPECT_EQ(taken.capacity(), 1u);

    // Beyond the rooms kept, the smallest goes.
    std::vector<const std::uint8_t*> given;
    for (std::size_t k = 0; k <= rooms::kKept; ++k) {
        auto b = Buffer((k + 1) * rooms::kBig, 1);
        given.push_back(b.data());
        rooms::Give(std::move(b));
    }
    std::vector<const std::uint8_t*> back;
    for (std::size_t k = 1; k <= rooms::kKept; ++k) back.push_back(rooms::Take((k + 1) * rooms::kBig).data());
    EXPECT_EQ(back, std::vector<const std::uint8_t*>(given.begin() + 1, given.end()));
    EXPECT_EQ(rooms::Take(rooms::kBig).capacity(), rooms::kBig);

    // Each thread keeps its own.
    auto mine = Buffer(2 * rooms::kBig, 1);
    const std::uint8_t* room = mine.data();
    rooms::Give(std::move(mine));
    const std::uint8_t* seenThere = nullptr;
    std::thread([&] { seenThere = rooms::Take(rooms::kBig).data(); }).join();
    EXPECT_NE(seenThere, room);
    EXPECT_EQ(rooms::Take(rooms::kBig).data(), room);
}
