// Big buffers' room is kept for the next buffer that needs as much; small ones go back to the
// allocator.
#include "platform/Rooms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/Array.h"
#include "platform/Text.h"

namespace {

std::vector<std::uint8_t> Buffer(std::size_t room, std::size_t bytes) {
    std::vector<std::uint8_t> b;
    b.reserve(room);
    b.resize(bytes, 7);
    return b;
}

// Whatever earlier tests on this thread left kept goes.
void Drain() { rooms::Clear(); }

// A record with a text, as a table's are: its room is a kilobyte.
struct Row {
    Text name;
    char figures[1016] = {};
};
static_assert(sizeof(Row) == 1024);

Array<Row> Rows(std::size_t n) {
    std::vector<Row> rows = rooms::RecordRooms<Row>::Take(n);
    for (std::size_t k = 0; k < n; ++k) rows.push_back(Row{Text("row " + std::to_string(k))});
    return Array<Row>(std::move(rows));
}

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

TEST(Rooms, ARoomItsTableOutgrewGoesWhenTheBiggerOneIsTaken) {
    Drain();
    rooms::Give(Buffer(400 * 1024, 10));
    rooms::Give(Buffer(100 * 1024, 10));  // another table's, far smaller
    EXPECT_EQ(rooms::KeptBytes(), 500u * 1024);
    // The table grew past its room: a new room, and the old one does not stay beside it.
    auto grown = rooms::Take(420 * 1024);
    EXPECT_GE(grown.capacity(), 420u * 1024);
    EXPECT_EQ(rooms::KeptBytes(), 100u * 1024);
    rooms::Give(std::move(grown));
    EXPECT_EQ(rooms::Take(410 * 1024).capacity(), 420u * 1024);
}

// A big array of records leaves its room when it goes, and the next array of that kind takes
// it, a copy too, with a few records to spare when new; a small array keeps none.
TEST(RecordRooms, ABigArraysRoomIsTakenByTheNextArrayOfItsKind) {
    rooms::RecordRooms<Row>::Clear();
    const Row* room = nullptr;
    {
        Array<Row> day = Rows(100);
        EXPECT_GE(day.Vec().capacity(), 100u + 100 / 32 + 16);
        room = day.Vec().data();
    }
    Array<Row> next = Rows(100);
    EXPECT_EQ(next.Vec().data(), room);
    EXPECT_EQ(next[99].name, "row 99");
    EXPECT_EQ(next.Vec().size(), 100u);

    const Row* spareRoom = nullptr;
    {
        Array<Row> spare = Rows(100);
        spareRoom = spare.Vec().data();
    }
    Array<Row> copy = next;
    EXPECT_EQ(copy.Vec().data(), spareRoom);
    EXPECT_EQ(copy[42].name, "row 42");

    // An array moved over leaves its room as well.
    next = Array<Row>(nullptr);
    EXPECT_EQ(Rows(80).Vec().data(), room);

    // Eight records are not a big array: their room is their own, and a new one is as big as
    // they need.
    { Array<Row> few = Rows(8); }
    EXPECT_EQ(Rows(8).Vec().capacity(), 8u);
}

// Each thread keeps its own rooms, and they go with it.
TEST(RecordRooms, EachThreadKeepsItsOwnRooms) {
    rooms::RecordRooms<Row>::Clear();
    Array<Row> here = Rows(100);
    const Row* room = here.Vec().data();
    here = Array<Row>(nullptr);
    const Row* seenThere = nullptr;
    std::thread([&] {
        seenThere = Rows(100).Vec().data();
        Array<Row> left = Rows(100);  // kept when it goes, and freed as the thread ends
    }).join();
    EXPECT_NE(seenThere, room);
    EXPECT_EQ(Rows(100).Vec().data(), room);
}
