// The writer produces exactly the reference serializer's stream for the game's tables.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/nrbf/StreamBytes.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "platform/nrbf/Schema.h"

namespace {

// Checks the encoder by building the expected stream by hand with StreamBytes and comparing it
// with what EncodeRecord, EncodeArray and EncodeList return. Small outputs are compared whole.
// Longer ones are compared by their opening bytes, or by counting how often a byte run occurs in
// them. Several tests then decode the result and encode it again, which shows that sharing,
// lengths and capacity survive the trip. Object ids in the expected streams are written out as
// numbers, so a change in the order in which the writer hands out ids breaks these tests.
constexpr std::string_view kLib = nrbf::kLibraryName;

// Record members are stored under the name of the property's backing field, so "Age" must appear
// in the stream as "<Age>k__BackingField".
std::string Backing(const char* n) { return std::string("<") + n + ">k__BackingField"; }

// Fields not set here are expected as zeros in the stream below. Descs gets a length but no texts,
// so its four entries are null, not empty.
PlayerProfile NewSlotProfile() {
    PlayerProfile p;
    p.Name = Text("Name");
    p.FullName = Text("Full Name");
    p.Age = 18;
    p.Year = 2024;
    p.YearOfBirth = 2006;
    p.Country = Text("Norway");
    p.Descs = Array<Text>::OfLength(4);
    p.Costs = {200, 100, 0};
    p.Merchs = {0, 0, 0, 0, 0};
    p.EnergySystem = 100;
    return p;
}

TEST(NrbfWriter, NewSlotProfileIsByteExact) {
    StreamBytes want;
    want.Header().Library(2, kLib);
    // Record kind 5 carries the class's full layout: object id 1, the class name and 15 members,
    // whose names follow in the order their values are written.
    want.U8(5).I32(1).Str("PlayerProfile").I32(15);
    for (const char* n : {"Name", "FullName", "Age", "Year", "YearOfBirth", "Country", "FailureStatus", "FailureLevel",
                          "Descs", "Costs", "Merchs", "Date", "EnergySystem", "LevelComplexity", "EnergyBonusFood"})
        want.Str(Backing(n));
    // One type code for each member, in the order of the names: 1 a string, 0 a primitive, 6 an
    // array of strings, 7 an array of primitives.
    for (int t : {1, 1, 0, 0, 0, 1, 0, 0, 6, 7, 7, 0, 0, 0, 0}) want.U8(static_cast<std::uint8_t>(t));
    // Only members with code 0 or 7 have a further byte, hence 11 entries for 15 members. 8 is a
    // 32-bit integer and 13, for Date, a date and time.
    for (int a : {8, 8, 8, 8, 8, 8, 8, 13, 8, 8, 8}) want.U8(static_cast<std::uint8_t>(a));
    // The id of the library that owns the class, the same 2 given to Library above.
    want.I32(2);
    want.String(3, "Name").String(4, "Full Name").I32(18).I32(2024).I32(2006).String(5, "Norway").I32(0).I32(0);
    // Arrays are not written in place: the members hold references 6, 7 and 8, and the arrays
    // follow after the record in that order. Text ids 3 to 5 were used up first.
    want.Ref(6).Ref(7).Ref(8).I64(0).I32(100).I32(0).I32(0);
    // The four null texts take one record: 13 followed by a count of 4 in a single byte.
    want.U8(17).I32(6).I32(4).U8(13).U8(4);
    want.U8(15).I32(7).I32(3).U8(8).I32(200).I32(100).I32(0);
    want.U8(15).I32(8).I32(5).U8(8).I32(0).I32(0).I32(0).I32(0).I32(0);
    want.End();

    EXPECT_EQ(nrbf::EncodeRecord(NewSlotProfile()), want.bytes());
}

// The cover comes in as a Text, not as characters, so the caller decides whether two releases
// share one text object or hold equal but separate ones.
SongReleased Release(const char* name, const Text& cover) {
    SongReleased r(Text(name), Text("Pop"), Text("Love"), DateTime(2024, 3, 1), 300, {100, 100, 50, 50}, 0,
                   Text("%singlestatus%"), Text("false"), Text("false"), Text::Empty(), Text::Empty(), 100, Text::Empty(),
                   1.0f, 6.5f);
    r.CoverName = cover;
    return r;
}

// Each search resumes one byte after the last match, so overlapping matches count too. The end is
// tested before the step, which keeps the iterator from moving past it.
std::size_t CountOf(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& part) {
    std::size_t n = 0;
    for (auto it = bytes.begin();; ++it) {
        it = std::search(it, bytes.end(), part.begin(), part.end());
        if (it == bytes.end()) return n;
        ++n;
    }
}
// Looks for the bare characters without their length prefix, so a longer text that contains them
// would be counted as well.
std::size_t CountOf(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    return CountOf(bytes, std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(NrbfWriter, SharedCoverIsWrittenOnceAndStaysSharedAfterRoundTrip) {
    const Text cover("20240301120000_17");
    Array<SongReleased> table{Release("First", cover), Release("Second", cover)};
    const auto bytes = nrbf::EncodeArray(table);
    EXPECT_EQ(CountOf(bytes, "20240301120000_17"), 1u);
    // A text built apart with the same characters is a second object, written twice.
    Array<SongReleased> apart{Release("First", Text("20240301120000_17")), Release("Second", Text("20240301120000_17"))};
    EXPECT_EQ(CountOf(nrbf::EncodeArray(apart), "20240301120000_17"), 2u);

    auto back = nrbf::DecodeArray<SongReleased>(bytes);
    ASSERT_EQ(back.Length(), 2u);
    EXPECT_TRUE(back[0].CoverName.SameObject(back[1].CoverName));
    // Equal bytes also prove the sharing: a decoder that made two separate covers would lead to a
    // longer stream, as with the table built apart.
    EXPECT_EQ(nrbf::EncodeArray(back), bytes);
}

TEST(NrbfWriter, ArrayTableLayout) {
    Array<SongReleased> table{Release("First", Text("a")), Release("Second", Text("b"))};
    const auto bytes = nrbf::EncodeArray(table);
    StreamBytes head;
    // The array has id 1 and the library id 2, so the two releases get 3 and 4. The array lists
    // only references to them.
    head.Header().Library(2, kLib).U8(7).I32(1).U8(0).I32(1).I32(2).U8(4).Str("SongReleased").I32(2).Ref(3).Ref(4);
    // std::equal is given no end for the second range, so the output must first be known to be at
    // least as long as the expected opening.
    ASSERT_GE(bytes.size(), head.bytes().size());
    EXPECT_TRUE(std::equal(head.bytes().begin(), head.bytes().end(), bytes.begin()));
    // The second release points to the first one's member list.
    StreamBytes second;
    // Kind 1 gives the object its own id, 4, then the id of the object whose layout it reuses, 3.
    second.U8(1).I32(4).I32(3);
    EXPECT_EQ(CountOf(bytes, second.bytes()), 1u);

    StreamBytes empty;
    // With no elements the header still names the class and its library, and the end mark follows
    // at once.
    empty.Header().Library(2, kLib).U8(7).I32(1).U8(0).I32(1).I32(0).U8(4).Str("SongReleased").I32(2).End();
    EXPECT_EQ(nrbf::EncodeArray(Array<SongReleased>(std::vector<SongReleased>{})), empty.bytes());
}

TEST(NrbfWriter, ListOfThreeHasStorageOfFourAndSizeThree) {
    auto list = List<SongData>::New();
    for (const char* n : {"A", "B", "C"})
        list.Add(SongData(Text(n), Text("Pop"), Text("Love"), Text("%singlestatus%"), 0, Text("false"), Text("false"),
                          Text::Empty(), Text::Empty(), 0, 0, 100, 5, {0, 0}, {0, 0, 0}, {0, 0, 0, 0}, DateTime(2024, 1, 1)));
    const auto bytes = nrbf::EncodeList(list);
    StreamBytes head;
    head.Header().Library(2, kLib).U8(4).I32(1).Str(nrbf::ListClassName("SongData")).I32(3).Str("_items").Str("_size").Str("_version");
    head.U8(4).U8(0).U8(0).Str("SongData[]").I32(2).U8(8).U8(8);
    // The storage is array 3, then come the size and the version, which is also 3 after three
    // calls of Add.
    head.Ref(3).I32(3).I32(3);
    // The storage is written at its full length of 4: three references and a null for the unused
    // place.
    head.U8(7).I32(3).U8(0).I32(1).I32(4).U8(4).Str("SongData").I32(2).Ref(4).Ref(5).Ref(6).Null();
    ASSERT_GE(bytes.size(), head.bytes().size());
    EXPECT_TRUE(std::equal(head.bytes().begin(), head.bytes().end(), bytes.begin()));

    auto back = nrbf::DecodeList<SongData>(bytes);
    EXPECT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Capacity(), 4);
    EXPECT_EQ(back[2].songName, "C");
    // The stream holds size, version and storage length, so a decoder that trimmed the storage to
    // three would fail here.
    EXPECT_EQ(nrbf::EncodeList(back), bytes);
}

TEST(NrbfWriter, NullRunsInTextArrays) {
    struct Case {
        std::size_t nulls;
        std::vector<std::uint8_t> encoded;
    };
    StreamBytes one, few, many;
    // The encoding depends on the length of the run: a single null has its own record, up to 255
    // take a one-byte count, and from 256 on the count needs four bytes.
    one.U8(10);
    few.U8(13).U8(255);
    many.U8(14).I32(256);
    for (const auto& c : {Case{1, one}, Case{255, few}, Case{256, many}}) {
        PlayerProfile p = NewSlotProfile();
        p.Descs = Array<Text>::OfLength(c.nulls);
        const auto bytes = nrbf::EncodeRecord(p);
        StreamBytes arr;
        // 6 is the id Descs also has in the byte-exact test, since nothing written before it
        // changes with its length.
        arr.U8(17).I32(6).I32(static_cast<std::int32_t>(c.nulls)).Append(c.encoded);
        EXPECT_EQ(CountOf(bytes, arr.bytes()), 1u)
            << c.nulls << " nulls";
        EXPECT_EQ(nrbf::DecodeRecord<PlayerProfile>(bytes).Descs.Length(), c.nulls);
    }
}

// Each thread's writer keeps its buffers, and the size of each kind of table it wrote last,
// from one save to the next: nothing of one save, not its size, nor the texts it met, may
// show in the next (a small table after a big one of the same kind, then the big one again).
TEST(NrbfWriter, ASaveAfterALargerOneIsTheSameAsOnAFreshThread) {
    const Text cover("20240301120000_17");
    const Array<SongReleased> small{Release("First", cover), Release("Second", cover)};
    std::vector<SongReleased> many;
    // Thousands of texts of their own: more than the writer's text table starts with.
    for (int i = 0; i < 3000; ++i) many.push_back(Release(("Song " + std::to_string(i)).c_str(), cover));
    const Array<SongReleased> big(std::move(many));

    std::vector<std::uint8_t> fresh;
    // A new thread has a writer that has saved nothing yet, so its output is the reference. The
    // join must come before any use of fresh.
    std::thread([&] { fresh = nrbf::EncodeArray(small); }).join();
    const auto bigBytes = nrbf::EncodeArray(big);
    EXPECT_EQ(nrbf::EncodeArray(small), fresh) << "the cover met in the large save must be written in place again";
    EXPECT_EQ(nrbf::EncodeArray(big), bigBytes);

    // The shared cover is referred to across the text table's growth; the graph writer, which
    // keeps no buffers, writes the same stream.
    EXPECT_EQ(CountOf(bigBytes, "20240301120000_17"), 1u);
    EXPECT_EQ(nrbf::Encode(nrbf::Decode(bigBytes)), bigBytes);
    const auto back = nrbf::DecodeArray<SongReleased>(bigBytes);
    ASSERT_EQ(back.Length(), 3000u);
    EXPECT_TRUE(back[0].CoverName.SameObject(back[2999].CoverName));
    EXPECT_EQ(back[2999].SongName, "Song 2999");
}

}  // namespace
