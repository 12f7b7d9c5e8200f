// The reader takes any valid stream and turns every damaged one into a FormatError.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/nrbf/StreamBytes.h"
#include "core/PlayerProfile.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/nrbf/Schema.h"

namespace {

constexpr std::string_view kLib = nrbf::kLibraryName;

// A small record for hand-written streams.
struct Probe {
    Text name;
    std::int32_t count = 0;
    Array<std::int32_t> values;
    Text note;
};

inline const auto& SchemaOf(nrbf::Tag<Probe>) {
    static const auto s = nrbf::MakeSchema<Probe>("Probe", nrbf::Field("name", &Probe::name), nrbf::Field("count", &Probe::count),
                                                  nrbf::Field("values", &Probe::values), nrbf::Field("note", &Probe::note));
    return s;
}

// Class record of Probe with the members in the given order, types to match.
StreamBytes& ProbeClass(StreamBytes& b, std::int32_t id, std::vector<std::string> order, std::int32_t lib = 2) {
    b.U8(5).I32(id).Str("Probe").I32(static_cast<std::int32_t>(order.size()));
    for (const auto& n : order) b.Str(n);
    for (const auto& n : order) b.U8(n == "count" ? 0 : n == "values" ? 7 : 1);
    for (const auto& n : order)
        if (n == "count" || n == "values") b.U8(8);
    return b.I32(lib);
}

TEST(NrbfReader, MatchesMembersByNameResolvesForwardReferencesAndDropsUnknowns) {
    StreamBytes b;
    b.Header().Library(2, kLib);
    b.U8(5).I32(1).Str("Probe").I32(4).Str("extra").Str("values").Str("count").Str("name");
    b.U8(0).U8(7).U8(0).U8(1).U8(9).U8(8).U8(8).I32(2);
    b.I64(77).Ref(5).I32(3).Ref(9);  // "name" refers to a text written later
    b.U8(15).I32(5).I32(2).U8(8).I32(10).I32(20);
    b.String(9, "later");
    b.End();
    const Probe p = nrbf::DecodeRecord<Probe>(b.bytes());
    EXPECT_EQ(p.name, "later");
    EXPECT_EQ(p.count, 3);
    EXPECT_EQ(p.values, (Array<std::int32_t>{10, 20}));
    // A member the file lacks keeps its zero value: no text at all, not the empty text.
    EXPECT_TRUE(p.note.IsNull());
}

TEST(NrbfReader, AcceptsInlineObjectsTypedValuesAndMembersWithoutTypes) {
    StreamBytes b;
    b.Header().Library(2, kLib);
    b.U8(3).I32(1).Str("Probe").I32(3).Str("name").Str("count").Str("values").I32(2);  // no member types
    b.String(3, "inline");
    b.U8(8).U8(8).I32(42);                           // a typed primitive
    b.U8(15).I32(4).I32(1).U8(8).I32(-5);            // an array written in place
    b.End();
    const Probe p = nrbf::DecodeRecord<Probe>(b.bytes());
    EXPECT_EQ(p.name, "inline");
    EXPECT_EQ(p.count, 42);
    EXPECT_EQ(p.values, (Array<std::int32_t>{-5}));
}

TEST(NrbfReader, FileWrittenBeforeAFieldExistedReadsItAsZero) {
    StreamBytes b;
    b.Header().Library(2, kLib);
    ProbeClass(b, 1, {"name"}).String(3, "old").End();
    const Probe p = nrbf::DecodeRecord<Probe>(b.bytes());
    EXPECT_EQ(p.name, "old");
    EXPECT_EQ(p.count, 0);
    EXPECT_TRUE(p.values.IsNull());
    EXPECT_TRUE(p.note.IsNull());
}

std::vector<std::uint8_t> ValidProbe();

// Probes written in place in an array, each with its last member in place too.
struct Nested {
    Text name;
    std::optional<Probe> probe;
};

inline const auto& SchemaOf(nrbf::Tag<Nested>) {
    static const auto s =
        nrbf::MakeSchema<Nested>("Nested", nrbf::Field("name", &Nested::name), nrbf::Field("probe", &Nested::probe));
    return s;
}

TEST(NrbfReader, AnObjectInPlaceEndsWhereItsLastValueEnds) {
    // Each Nested ends with a Probe in place, which ends with its number array in place: the
    // next element starts only after both.
    StreamBytes b;
    b.Header().Library(2, kLib);
    b.U8(7).I32(1).U8(0).I32(1).I32(2).U8(4).Str("Nested").I32(2);  // the table: two Nested
    b.U8(5).I32(3).Str("Nested").I32(2).Str("name").Str("probe").U8(1).U8(4).Str("Probe").I32(2).I32(2);
    b.String(4, "first");
    ProbeClass(b, 5, {"name", "values"}).String(6, "inner").U8(15).I32(7).I32(2).U8(8).I32(10).I32(20);
    b.U8(1).I32(8).I32(3).String(9, "second");
    b.U8(1).I32(10).I32(5).Null().U8(15).I32(11).I32(1).U8(8).I32(30);
    b.End();
    const auto table = nrbf::DecodeArray<Nested>(b.bytes());
    ASSERT_EQ(table.Length(), 2u);
    EXPECT_EQ(table[0].name, "first");
    ASSERT_TRUE(table[0].probe.has_value());
    EXPECT_EQ(table[0].probe->name, "inner");
    EXPECT_EQ(table[0].probe->values, (Array<std::int32_t>{10, 20}));
    EXPECT_EQ(table[1].name, "second");
    ASSERT_TRUE(table[1].probe.has_value());
    EXPECT_TRUE(table[1].probe->name.IsNull());
    EXPECT_EQ(table[1].probe->values, (Array<std::int32_t>{30}));
    // The tools' graph reads the same bytes the same way: written out as the reference writer
    // would (every object at the top level), it is the same table.
    const auto again = nrbf::DecodeArray<Nested>(nrbf::Encode(nrbf::Decode(b.bytes())));
    ASSERT_EQ(again.Length(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(again[i].name, table[i].name);
        EXPECT_EQ(again[i].probe->name, table[i].probe->name);
        EXPECT_EQ(again[i].probe->values, table[i].probe->values);
    }
}

TEST(NrbfReader, ARecordReferredToTwiceIsReadIntoBothPlaces) {
    // The reference writer never shares a record, but a valid file may. Both elements get all
    // of it, and its texts stay one object each.
    StreamBytes b;
    b.Header().Library(2, kLib);
    b.U8(7).I32(1).U8(0).I32(1).I32(2).U8(4).Str("Probe").I32(2).Ref(3).Ref(3);
    ProbeClass(b, 3, {"name", "count", "values", "note"}).String(4, "twice").I32(5).Ref(6).Ref(4);
    b.U8(15).I32(6).I32(2).U8(8).I32(1).I32(2);
    b.End();
    const auto table = nrbf::DecodeArray<Probe>(b.bytes());
    ASSERT_EQ(table.Length(), 2u);
    for (const Probe& p : table) {
        EXPECT_EQ(p.name, "twice");
        EXPECT_EQ(p.count, 5);
        EXPECT_EQ(p.values, (Array<std::int32_t>{1, 2}));
        EXPECT_TRUE(p.note.SameObject(table[0].name));
    }
}

TEST(NrbfReader, NothingOfOneReadCarriesIntoTheNext) {
    // Each thread's reader keeps its tables from one read to the next. A file read after a
    // larger one may not see the larger one's ids...
    StreamBytes big;
    big.Header().Library(2, kLib);
    ProbeClass(big, 1, {"name", "note"}).Ref(500).Null();
    for (int id = 3; id <= 600; ++id) big.String(id, "text " + std::to_string(id));
    big.End();
    EXPECT_EQ(nrbf::DecodeRecord<Probe>(big.bytes()).name, "text 500");
    StreamBytes small;
    small.Header().Library(2, kLib);
    ProbeClass(small, 1, {"name"}).Ref(500).End();
    try {
        nrbf::DecodeRecord<Probe>(small.bytes());
        ADD_FAILURE() << "a reference to an id of the previous file reads";
    } catch (const nrbf::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("reference to id 500"), std::string::npos) << e.what();
    }
    // ...and reads as it would on a thread that never read before.
    Probe fresh;
    std::thread([&] { fresh = nrbf::DecodeRecord<Probe>(ValidProbe()); }).join();
    const Probe again = nrbf::DecodeRecord<Probe>(ValidProbe());
    EXPECT_EQ(again.name, fresh.name);
    EXPECT_EQ(again.values, fresh.values);
}

TEST(NrbfReader, IdsFarApartRead) {
    StreamBytes b;
    b.Header(2000000000).Library(2, kLib);
    ProbeClass(b, 2000000000, {"name", "values"}).Ref(1500000000).Ref(7);
    b.String(1500000000, "far").U8(15).I32(7).I32(1).U8(8).I32(-1).End();
    const Probe p = nrbf::DecodeRecord<Probe>(b.bytes());
    EXPECT_EQ(p.name, "far");
    EXPECT_EQ(p.values, (Array<std::int32_t>{-1}));
}

TEST(NrbfReader, AnEmptyPrimitiveArrayReadsAsEmptyNotNull) {
    Probe in;
    in.name = Text("none");
    in.values = Array<std::int32_t>(std::vector<std::int32_t>{});
    const Probe out = nrbf::DecodeRecord<Probe>(nrbf::EncodeRecord(in));
    EXPECT_FALSE(out.values.IsNull());
    EXPECT_EQ(out.values.Length(), 0u);
}

// A valid Probe file, the base of the damage table.
std::vector<std::uint8_t> ValidProbe() {
    StreamBytes b;
    b.Header().Library(2, kLib);
    ProbeClass(b, 1, {"name", "count", "values", "note"});
    b.String(3, "ok").I32(1).Ref(4).Null();
    b.U8(15).I32(4).I32(2).U8(8).I32(1).I32(2);
    b.End();
    return b.bytes();
}

struct BadCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    nrbf::ErrorKind kind;
    const char* message;  // a part of the FormatError's text
};

std::vector<BadCase> BadCases() {
    using K = nrbf::ErrorKind;
    std::vector<BadCase> cases;
    auto add = [&](const char* what, const StreamBytes& b, K kind, const char* message) {
        cases.push_back({what, b.bytes(), kind, message});
    };
    {
        StreamBytes b;
        add("empty file", b, K::Truncated, "ends inside the header");
    }
    {
        StreamBytes b;
        b.U8(12);
        add("no header", b, K::Invalid, "does not start with a serialization header");
    }
    {
        StreamBytes b;
        b.U8(0).I32(1).I32(-1).I32(2).I32(0).End();
        add("unknown version", b, K::Unsupported, "unsupported format version 2.0");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        ProbeClass(b, 1, {"name", "count", "values", "note"});
        b.String(3, "ok").I32(1).Ref(40).Null().End();
        add("reference to a missing id", b, K::Invalid, "reference to id 40");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        ProbeClass(b, 1, {"name", "count", "values", "note"});
        b.String(1, "ok").I32(1).Null().Null().End();
        add("duplicate id", b, K::Invalid, "id 1 is used twice");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        ProbeClass(b, 1, {"name"}, 7);
        add("undeclared library", b, K::Invalid, "library id 7");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        b.U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07);
        add("string longer than the file", b, K::Truncated, "runs past the end");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        b.U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F);
        add("string length overflowing 32 bits", b, K::Invalid, "out of range");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(6).I32(1).Str("\xC0\xAF").End();
        add("overlong UTF-8", b, K::BadText, "not valid UTF-8");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(15).I32(1).I32(0x7FFFFFFF).U8(8).End();
        add("absurd number-array length", b, K::Truncated, "runs past the end of the file");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(17).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End();
        add("absurd run of nulls", b, K::Unsupported, "more elements than a file of this size can justify");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(15).I32(1).I32(-1).U8(8).End();
        add("negative length", b, K::Invalid, "negative array length");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(5).I32(1).Str("Probe").I32(0x40000000);
        add("absurd member count", b, K::Truncated, "larger than the rest of the file");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(17).I32(1).I32(2).U8(13).U8(3).End();
        add("run of nulls longer than its array", b, K::Invalid, "does not fit the array");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        ProbeClass(b, 1, {"name", "count", "values", "note"});
        b.U8(13).U8(2).I32(0).Null().End();
        add("run of nulls among members", b, K::Invalid, "outside an array");
    }
    {
        // Two arrays of objects that contain each other.
        StreamBytes b;
        b.Header().U8(16).I32(1).I32(1).Ref(2).U8(16).I32(2).I32(1).Ref(1).End();
        add("reference cycle", b, K::Invalid, "cycle");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(1).I32(1).I32(9).End();
        add("class record pointing to unknown metadata", b, K::Invalid, "metadata id 9");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(9).I32(1).End();
        add("reference at the top level", b, K::Invalid, "cannot stand at the top level");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(99);
        add("unknown record type", b, K::Invalid, "record type 99");
    }
    {
        StreamBytes b;
        b.Header(5).Library(2, kLib).String(1, "x").End();
        add("missing root", b, K::Invalid, "reference to id 5");
    }
    {
        StreamBytes b;
        b.Append(ValidProbe()).U8(0);
        add("bytes after the end", b, K::Invalid, "follow the end record");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        ProbeClass(b, 1, {"name", "count", "values", "note"});
        b.String(3, "ok").I32(1).Ref(3).Null().End();
        add("member of the wrong kind", b, K::Invalid, "member values of Probe: expected an array");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(5).I32(1).Str("Stranger").I32(0).I32(2).End();
        add("wrong root class", b, K::Invalid, "expected a Probe record, found Stranger");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib).U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(0).U8(8).End();
        add("rectangular array", b, K::Unsupported, "not supported");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        ProbeClass(b, 1, {"name", "count", "values", "note"});
        b.String(3, "ok").I32(1).Null().Null();
        add("no end record", b, K::Truncated, "ends inside a record");
    }
    return cases;
}

TEST(NrbfReader, DamagedStreamsAreFormatErrors) {
    ASSERT_NO_THROW(nrbf::DecodeRecord<Probe>(ValidProbe()));
    for (const auto& c : BadCases()) {
        try {
            nrbf::DecodeRecord<Probe>(c.bytes);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const nrbf::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("at byte "), std::string::npos) << c.what;
            EXPECT_EQ(e.Kind(), c.kind) << c.what << ": " << nrbf::ErrorKindName(e.Kind());
        }
    }
}

TEST(NrbfReader, EveryTruncationIsAFormatError) {
    // Real tables of each shape (an array of records, a record, a list), cut after every
    // byte: whatever was cut, the fault is that the file ends too early.
    Array<SongReleased> table{SongReleased(Text("A"), Text("Pop"), Text("Love"), DateTime(2024, 1, 2), 3, {1, 1, 1, 0}, 0,
                                           Text("%singlestatus%"), Text("false"), Text("false"), Text::Empty(),
                                           Text::Empty(), 100, Text::Empty(), 1, 7)};
    PlayerProfile profile;
    profile.Name = Text("Caf\xC3\xA9");
    profile.Descs = Array<Text>::OfLength(3);
    profile.Costs = {200, 100, 0};
    List<SongData> songs = List<SongData>::New();
    songs.Add(SongData(Text("Draft"), Text("Pop"), Text("Love"), Text("%singlestatus%"), 1.5f, Text("false"), Text("false"),
                       Text(), Text(), 0, 0, 100, 6.5f, Array<std::int32_t>{1, 2}, Array<std::int32_t>{0, 1, 2},
                       Array<std::int32_t>{0, 0, 0, 0}, DateTime(2024, 5, 6)));
    const std::vector<std::pair<std::vector<std::uint8_t>, std::function<void(std::span<const std::uint8_t>)>>> tables = {
        {nrbf::EncodeArray(table), [](std::span<const std::uint8_t> b) { nrbf::DecodeArray<SongReleased>(b); }},
        {nrbf::EncodeRecord(profile), [](std::span<const std::uint8_t> b) { nrbf::DecodeRecord<PlayerProfile>(b); }},
        {nrbf::EncodeList(songs), [](std::span<const std::uint8_t> b) { nrbf::DecodeList<SongData>(b); }},
    };
    for (const auto& [bytes, decode] : tables) {
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_THROW(decode(cut), nrbf::FormatError) << "cut at " << n;
            try {
                decode(cut);
            } catch (const nrbf::FormatError& e) {
                EXPECT_EQ(e.Kind(), nrbf::ErrorKind::Truncated) << "cut at " << n << ": " << e.what();
            }
        }
        EXPECT_NO_THROW(decode(bytes));
    }
}

TEST(NrbfReader, DeepNestingIsRefusedWithoutRecursion) {
    // Arrays of two objects whose first element is the next array, written in place: each
    // level stays open while the one inside it is read.
    StreamBytes deep;
    deep.Header();
    for (int i = 1; i <= 100000; ++i) deep.U8(16).I32(i).I32(2);
    try {
        nrbf::Decode(deep.bytes());
        FAIL() << "no error";
    } catch (const nrbf::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("nested deeper than 64"), std::string::npos) << e.what();
        EXPECT_EQ(e.Kind(), nrbf::ErrorKind::Unsupported);  // valid, only deeper than we read
    }
    // A chain whose inner object is the last element leaves nothing open behind it, so any
    // length reads in constant depth.
    StreamBytes chain;
    chain.Header();
    for (int i = 1; i <= 100000; ++i) chain.U8(16).I32(i).I32(1);
    chain.Null().End();
    EXPECT_EQ(nrbf::Decode(chain.bytes()).objects.size(), 100000u);
}

TEST(NrbfReader, CyclesAreFoundWhicheverWayTheyAreWritten) {
    struct Case {
        const char* what;
        StreamBytes bytes;
        bool cycle;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, bool cycle) -> StreamBytes& { return cases.emplace_back(Case{what, {}, cycle}).bytes.Header(); };
    add("an array that holds itself", true).U8(16).I32(1).I32(1).Ref(1).End();
    add("three arrays in a ring", true)
        .U8(16).I32(1).I32(1).Ref(2).U8(16).I32(2).I32(1).Ref(3).U8(16).I32(3).I32(1).Ref(1).End();
    add("an array in place that holds the one it is in", true).U8(16).I32(1).I32(1).U8(16).I32(2).I32(1).Ref(1).End();
    add("a later array that holds an earlier one, no ring", false)
        .U8(16).I32(1).I32(2).Ref(2).Ref(3).U8(16).I32(2).I32(0).U8(16).I32(3).I32(1).Ref(2).End();
    for (const Case& c : cases) {
        if (!c.cycle) {
            EXPECT_NO_THROW(nrbf::Decode(c.bytes.bytes())) << c.what;
            continue;
        }
        try {
            nrbf::Decode(c.bytes.bytes());
            ADD_FAILURE() << c.what << ": no error";
        } catch (const nrbf::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("cycle"), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(NrbfReader, SharedArraysCannotMultiplyPastTheBudget) {
    // Each level's array holds the next level's array twice: 2^40 elements if expanded.
    StreamBytes b;
    b.Header();
    const int levels = 40;
    for (int i = 1; i <= levels; ++i) b.U8(16).I32(i).I32(2).Ref(i + 1).Ref(i + 1);
    b.U8(16).I32(levels + 1).I32(0).End();
    const auto g = nrbf::Decode(b.bytes());  // the graph itself is small
    EXPECT_EQ(g.objects.size(), static_cast<std::size_t>(levels + 1));
}

}  // namespace

namespace {

TEST(NrbfReader, AClaimedCountCannotReserveMoreThanTheFileHolds) {
    // An array of records claiming seven million elements with one run of nulls, padded so
    // the element budget allows the claim: the read must fail on the null, not on memory.
    StreamBytes b;
    b.Header().Library(2, kLib);
    b.U8(7).I32(1).U8(0).I32(1).I32(7000000).U8(4).Str("SongReleased").I32(2);
    b.U8(14).I32(7000000);
    b.String(3, std::string(450000, 'x'));
    b.End();
    try {
        nrbf::DecodeArray<SongReleased>(b.bytes());
        FAIL() << "no error";
    } catch (const nrbf::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("is null"), std::string::npos) << e.what();
    }
}

}  // namespace
