// savetool: the JSON dump of our own tables, number formatting, byte-exact copies and the
// one-line failures, run in-process on files in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "core/PlayerProfileDB.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/nrbf/Schema.h"
#include "support/TestGame.h"
#include "tests/platform/nrbf/StreamBytes.h"
#include "tools/savetool/Dump.h"

namespace {

// What one in-process run of the tool leaves behind. The tests expect status 0 for success, 1 for
// a file that can't be processed and 2 for wrong arguments.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool with string streams in place of the console. The views point into args, which is
// taken by value and so outlives the call.
Outcome RunTool(std::vector<std::string> args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    const int status = savetool::Run(views, out, err);
    return {status, out.str(), err.str()};
}

// Replaces the file's contents without newline translation. The stream is closed on return, so a
// tool run that follows sees all the bytes.
void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads raw bytes, whitespace included. A file that can't be opened gives an empty vector, which
// then fails a comparison with a table that has bytes.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The dump of a file holding these bytes; the command must succeed.
std::string DumpOf(const std::vector<std::uint8_t>& bytes) {
    // The folder goes away on return, but the dump is already held in r.out. The checks are
    // EXPECTs, so a failed run still returns its text and the caller's comparison fails too.
    TempDir dir;
    const auto path = dir.path() / "table.dat";
    WriteBytes(path, bytes);
    const Outcome r = RunTool({"dump", path.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return r.out;
}

// JSON text without its line breaks and indentation, for short values.
std::string Flat(const std::string& text) {
    // Drops each line break together with the spaces right after it, so an array of 1 and 2 spread
    // over four lines becomes [1,2]. The space after a key's colon is not at a line start and
    // stays, which is why expected objects below have it. Line breaks inside JSON strings are
    // escaped and are not touched.
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') s += text[i];
        else while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
    return s;
}

// Takes the record from a fresh run; it is returned by value and does not depend on the run, which
// ends here.
PlayerProfile DefaultProfile() {
    TestGame game;
    return PlayerProfileDB(game.game()).ToRecord();
}

// One release filled with values that are easy to lose, and one left at its defaults except for
// the name. 9007199254740993 is 2^53 + 1, which a double can't hold, so a dump that went through
// double would show ...992. The quotes and the backslash in the name need JSON escapes, and the
// last text has a two-byte character.
Array<SongReleased> TwoReleases() {
    SongReleased first(Text("Night Drive"), Text("Synthwave"), Text("Love"), DateTime(2024, 3, 15, 12, 30, 45, 123),
                       9007199254740993, Array<std::int64_t>{1, 2, 3, 4}, 10, Text("%singlestatus%"), Text("false"),
                       Text("true"), Text("Mika \"MK\" Berg\\"), Text(), 100, Text("Caf\xC3\xA9"), 0.1f, 7.3f);
    // Set after construction: a negative count, the lowest 64-bit value and a negative zero, whose
    // sign must survive as -0 in the dump.
    first.sales = -5;
    first.AllIncome = std::numeric_limits<std::int64_t>::min();
    first.remainder = -0.0f;
    // Its unset texts, arrays and date give the nulls and the 0001-01-01 date of the second object
    // in the expected dump.
    SongReleased second;
    second.SongName = Text("B-Side");
    return Array<SongReleased>{first, second};
}

// A filled draft and a default one, so that the copied list holds set values as well as defaults.
List<SongData> TwoDrafts() {
    List<SongData> songs = List<SongData>::New();
    songs.Add(SongData(Text("Draft"), Text("Pop"), Text("Party"), Text("%singlestatus%"), 1.5f, Text("false"), Text("false"),
                       Text(), Text(), 0, 0, 100, 6.25f, Array<std::int32_t>{1, 2}, Array<std::int32_t>{0, 1, 2},
                       Array<std::int32_t>{0, 0, 0, 0}, DateTime(2024, 1, 1)));
    songs.Add(SongData());
    return songs;
}

// The whole text is compared, so key order, indentation and the final line break count too. Keys
// are the recorded field names, not tidied ones, and an unset date shows as the first day of year
// 1 with seven decimals.
TEST(SavetoolDump, DefaultProfileShowsEveryMemberAsRecordedInOrder) {
    EXPECT_EQ(DumpOf(nrbf::EncodeRecord(DefaultProfile())), R"({
  "$class": "PlayerProfile",
  "<Name>k__BackingField": "Name",
  "<FullName>k__BackingField": "Full Name",
  "<Age>k__BackingField": 18,
  "<Year>k__BackingField": 2024,
  "<YearOfBirth>k__BackingField": 2006,
  "<Country>k__BackingField": "Norway",
  "<FailureStatus>k__BackingField": 0,
  "<FailureLevel>k__BackingField": 0,
  "<Descs>k__BackingField": [
    null,
    null,
    null,
    null
  ],
  "<Costs>k__BackingField": [
    200,
    100,
    0
  ],
  "<Merchs>k__BackingField": [
    0,
    0,
    0,
    0,
    0
  ],
  "<Date>k__BackingField": "0001-01-01T00:00:00.0000000",
  "<EnergySystem>k__BackingField": 100,
  "<LevelComplexity>k__BackingField": 0,
  "<EnergyBonusFood>k__BackingField": 0
}
)");
}

// The raw string is interrupted around \xC3\xA9 because escapes are not processed inside R"(...)";
// the adjacent pieces join into one literal. The dump writes that character as plain UTF-8 and
// escapes the quotes and the backslash. The 123 milliseconds appear as .1230000, and the float
// 0.1f as 0.1 rather than its longer double expansion.
TEST(SavetoolDump, ReleasesTableShowsExactNumbersEscapedTextsAndNulls) {
    EXPECT_EQ(DumpOf(nrbf::EncodeArray(TwoReleases())), R"([
  {
    "$class": "SongReleased",
    "<SongName>k__BackingField": "Night Drive",
    "<Genre>k__BackingField": "Synthwave",
    "<Theme>k__BackingField": "Love",
    "<ReleaseDate>k__BackingField": "2024-03-15T12:30:45.1230000",
    "<Streams>k__BackingField": [
      1,
      2,
      3,
      4
    ],
    "<AllStreams>k__BackingField": 9007199254740993,
    "<TotalStreams>k__BackingField": 10,
    "<TotalStreamsPlat>k__BackingField": [
      0,
      0,
      0,
      0
    ],
    "<DayStreams>k__BackingField": [
      0,
      0,
      0,
      0
    ],
    "<TotalDayStreams>k__BackingField": 0,
    "<albumStatus>k__BackingField": "%singlestatus%",
    "<Remixed>k__BackingField": "false",
    "<VideoStatus>k__BackingField": "true",
    "<Feat1>k__BackingField": "Mika \"MK\" Berg\\",
    "<Feat2>k__BackingField": null,
    "<YourShare>k__BackingField": 100,
    "<Collaborate>k__BackingField": "Caf)" "\xC3\xA9" R"(",
    "<sales>k__BackingField": -5,
    "<salesDay>k__BackingField": 0,
    "<AllIncome>k__BackingField": -9223372036854775808,
    "<remainder>k__BackingField": -0,
    "<StatusChart>k__BackingField": [
      -1,
      -1,
      -1,
      -1
    ],
    "<LastPlace>k__BackingField": [
      -1,
      -1,
      -1,
      -1
    ],
    "<CoverName>k__BackingField": "null",
    "<ListnsUnbaff>k__BackingField": 0.1,
    "<SongOVR>k__BackingField": 7.3,
    "<SingleInALB>k__BackingField": ""
  },
  {
    "$class": "SongReleased",
    "<SongName>k__BackingField": "B-Side",
    "<Genre>k__BackingField": null,
    "<Theme>k__BackingField": null,
    "<ReleaseDate>k__BackingField": "0001-01-01T00:00:00.0000000",
    "<Streams>k__BackingField": null,
    "<AllStreams>k__BackingField": 0,
    "<TotalStreams>k__BackingField": 0,
    "<TotalStreamsPlat>k__BackingField": null,
    "<DayStreams>k__BackingField": null,
    "<TotalDayStreams>k__BackingField": 0,
    "<albumStatus>k__BackingField": null,
    "<Remixed>k__BackingField": null,
    "<VideoStatus>k__BackingField": null,
    "<Feat1>k__BackingField": null,
    "<Feat2>k__BackingField": null,
    "<YourShare>k__BackingField": 0,
    "<Collaborate>k__BackingField": null,
    "<sales>k__BackingField": 0,
    "<salesDay>k__BackingField": 0,
    "<AllIncome>k__BackingField": 0,
    "<remainder>k__BackingField": 0,
    "<StatusChart>k__BackingField": null,
    "<LastPlace>k__BackingField": null,
    "<CoverName>k__BackingField": null,
    "<ListnsUnbaff>k__BackingField": 0,
    "<SongOVR>k__BackingField": 0,
    "<SingleInALB>k__BackingField": null
  }
]
)");
}

// One Add leaves a storage array of four slots with one in use. The dump shows the storage as
// recorded, with the spare slots as null, and _size tells how many count.
TEST(SavetoolDump, ListIsAnOrdinaryRecordWithItsStorageArray) {
    List<Text> names = List<Text>::New();
    names.Add(Text("a"));
    EXPECT_EQ(Flat(DumpOf(nrbf::EncodeList(names))),
              std::string(R"({"$class": ")") + std::string(nrbf::kTextListClass) +
                  R"(","_items": ["a",null,null,null],"_size": 1,"_version": 1})");
}

// Every primitive, as a typed value and in number arrays (signed elements must come back
// sign-extended), in one object[] root.
TEST(SavetoolDump, PrimitivesAndNumberArraysFormatExactly) {
    // The bytes of one element of the root array and the JSON expected for it, without line
    // breaks.
    struct Case {
        StreamBytes element;
        const char* json;
    };
    // A typed value is the byte 8, a type code and then the value, which the case appends.
    auto typed = [](std::uint8_t type) { StreamBytes b; b.U8(8).U8(type); return b; };
    // These append the eight bytes of a value as they lie in memory. The builder comes in by
    // value, so each case has its own.
    auto u64 = [](StreamBytes b, std::uint64_t v) { return b.Raw(&v, 8); };
    auto f64 = [](StreamBytes b, double v) { return b.Raw(&v, 8); };
    // Ids start at 2 because the root array below takes 1. Each array case takes the next one,
    // which keeps the ids distinct within the stream.
    std::int32_t nextId = 2;
    auto array = [&](std::uint8_t type, std::int32_t length) { StreamBytes b; b.U8(15).I32(nextId++).I32(length).U8(type); return b; };
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    // The low 62 bits of a stored date hold the ticks and the top two its kind. MaxTicks is below
    // 2^62, so the two don't overlap; setting bit 62 marks the date as UTC. The expected text is
    // the plain date, so the kind must be masked off before formatting.
    const std::uint64_t maxDateUtc = static_cast<std::uint64_t>(DateTime::MaxTicks) | (1ull << 62);
    const std::int16_t shorts[] = {-2, 300};
    // All 64 bits are set, so read as unsigned it must print as 2^64 - 1, 18446744073709551615.
    const std::int64_t minusOne = -1;
    // Pairs a value near the limits of its type with its exact text. NaN and the infinities are
    // quoted because JSON has no such numbers, and characters and decimals are strings too. The
    // same float or date must come out alike as a typed value and inside an array, and the empty
    // array must give [] and not null.
    const std::vector<Case> cases = {
        {typed(1).U8(1), "true"},
        {typed(2).U8(255), "255"},
        {typed(3).U8(0xC3).U8(0xA9), "\"\xC3\xA9\""},
        {typed(3).U8(0xE2).U8(0x82).U8(0xAC), "\"\xE2\x82\xAC\""},
        {typed(5).Str("-79228162514264337593543950335"), "\"-79228162514264337593543950335\""},
        {f64(typed(6), 0.1), "0.1"},
        {f64(typed(6), 0.1 + 0.2), "0.30000000000000004"},
        {f64(typed(6), 5e-324), "5e-324"},
        {f64(typed(6), 1e21), "1e+21"},
        {f64(typed(6), -0.0), "-0"},
        {f64(typed(6), std::numeric_limits<double>::quiet_NaN()), "\"NaN\""},
        {f64(typed(6), -std::numeric_limits<double>::infinity()), "\"-Infinity\""},
        {typed(7).Raw(&shorts[0], 2), "-2"},
        {typed(8).I32(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {typed(9).I64(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {typed(10).U8(0x80), "-128"},
        {typed(11).F32(0.1f), "0.1"},
        {typed(11).F32(std::numeric_limits<float>::denorm_min()), "1e-45"},
        {typed(11).F32(-0.0f), "-0"},
        {typed(11).F32(16777216.0f), "16777216"},
        {typed(11).F32(std::numeric_limits<float>::max()), "3.4028235e+38"},
        {typed(11).F32(nanF), "\"NaN\""},
        {typed(11).F32(std::numeric_limits<float>::infinity()), "\"Infinity\""},
        {typed(12).I64(36000000000), "36000000000"},
        {u64(typed(13), maxDateUtc), "\"9999-12-31T23:59:59.9999999\""},
        {typed(14).U8(0xFF).U8(0xFF), "65535"},
        {typed(15).I32(-1), "4294967295"},
        {u64(typed(16), std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {array(10, 2).U8(0xFF).U8(0x7F), "[-1,127]"},
        {array(7, 2).Raw(shorts, 4), "[-2,300]"},
        {array(8, 1).I32(-3), "[-3]"},
        {array(9, 1).I64(-4), "[-4]"},
        {array(12, 1).I64(-5), "[-5]"},
        {array(2, 1).U8(200), "[200]"},
        {array(14, 1).U8(0xFF).U8(0xFF), "[65535]"},
        {array(15, 1).I32(-1), "[4294967295]"},
        {array(16, 1).Raw(&minusOne, 8), "[18446744073709551615]"},
        {array(1, 2).U8(1).U8(0), "[true,false]"},
        {array(11, 2).F32(0.1f).F32(nanF), "[0.1,\"NaN\"]"},
        {f64(array(6, 1), -0.0), "[-0]"},
        {u64(array(13, 1), maxDateUtc), "[\"9999-12-31T23:59:59.9999999\"]"},
        {array(3, 2).U8('A').U8(0xC3).U8(0xA9), "[\"A\",\"\xC3\xA9\"]"},
        {array(5, 1).Str("1.5"), "[\"1.5\"]"},
        {array(8, 0), "[]"},
    };
    StreamBytes b;
    // The root declares as many elements as there are cases, so each case must append exactly one;
    // a missing or extra element would shift those after it.
    b.Header().U8(16).I32(1).I32(static_cast<std::int32_t>(cases.size()));
    for (const Case& c : cases) b.Append(c.element.bytes());
    b.End();
    const nrbf::Graph g = nrbf::Decode(b.bytes());
    const nlohmann::ordered_json json = savetool::ToJson(g);
    // An ASSERT, because the loop below indexes json by case number.
    ASSERT_EQ(json.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Flat(savetool::ToText(json[i])), std::string(cases[i].json)) << "case " << i;
}

// A float is held in the tree as a double; it must still print as the float's own shortest text.
TEST(SavetoolDump, FloatsPrintAsTheirOwnShortestTextAcrossTheRange) {
    // The graph is built by hand, with no stream to decode, so the test covers just the conversion
    // to JSON and to text.
    nrbf::Graph g;
    nrbf::Object array;
    array.kind = nrbf::Object::Kind::ObjectArray;
    array.type = nrbf::kNoType;
    std::vector<float> samples;
    // The step 0x10001 puts the same number in both halves of the bits, so each of the 65536 upper
    // halves, with sign, exponent and leading mantissa bits, comes up once. The last value is
    // exactly 0xFFFFFFFF. The counter has 64 bits because a 32-bit one would wrap there and the
    // loop would not end.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 0x10001) {
        const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // NaNs and infinities print as quoted words, so they are left out. They are the 256
        // patterns with all exponent bits set, which leaves 65280 samples.
        if (std::isfinite(f)) samples.push_back(f);
    }
    for (float f : samples) g.values.push_back(nrbf::Value::Single(f));
    // The array covers all the values pushed so far, and as the first object pushed it has index
    // 0, which the root names.
    array.count = array.length = static_cast<std::uint32_t>(samples.size());
    g.objects.push_back(array);
    g.root = nrbf::Value::OfObject(0);
    // The second limit, 1u << 20, is 1048576 and leaves ample room for the 65280 samples.
    const nlohmann::ordered_json json = savetool::ToJson(g, {512, 1u << 20});
    ASSERT_EQ(json.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        char buf[32];
        // For a float, to_chars gives the shortest digits that read back as the same float.
        // Formatting 0.1f as a double would give 0.10000000149011612 instead. It writes no
        // terminating zero, so the string is built up to r.ptr.
        const auto r = std::to_chars(buf, buf + sizeof buf, samples[i]);
        // Stops at the first mismatch instead of reporting thousands, and shows the float's bit
        // pattern.
        ASSERT_EQ(Flat(savetool::ToText(json[i])), std::string(buf, r.ptr)) << std::bit_cast<std::uint32_t>(samples[i]);
    }
}

// Takes a single record, an array, an empty array and a list through the copy command, so each
// root shape our writer makes here must come back byte for byte.
TEST(SavetoolCopy, ReproducesTheBytesOurWriterProduced) {
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> tables = {
        {"PlayerProfile1.dat", nrbf::EncodeRecord(DefaultProfile())},
        {"SongsReleased1.dat", nrbf::EncodeArray(TwoReleases())},
        {"SongsReleased2.dat", nrbf::EncodeArray(Array<SongReleased>(std::vector<SongReleased>{}))},
        {"songsData1.dat", nrbf::EncodeList(TwoDrafts())},
    };
    TempDir dir;
    for (const auto& [name, bytes] : tables) {
        WriteBytes(dir.path() / name, bytes);
        const auto out = dir.path() / (std::string(name) + ".copy");
        const Outcome r = RunTool({"copy", (dir.path() / name).string(), out.string()});
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        EXPECT_EQ(ReadBytes(out), bytes) << name;
        // No temporary file may stay beside a finished copy.
        EXPECT_FALSE(std::filesystem::exists(out.string() + ".tmp")) << name;
    }
}

TEST(SavetoolCopy, KeepsASharedTextSharedWhenItRewritesTheOrder) {
    // The text is defined after both uses; the writer puts it in place at the first.
    StreamBytes b;
    // An array of three: a reference to text 5, a null and the same reference again, with text 5
    // itself following the array.
    b.Header().U8(17).I32(1).I32(3).Ref(5).Null().Ref(5).String(5, "shared").End();
    TempDir dir;
    WriteBytes(dir.path() / "in.dat", b.bytes());
    const Outcome r = RunTool({"copy", (dir.path() / "in.dat").string(), (dir.path() / "out.dat").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto out = ReadBytes(dir.path() / "out.dat");
    // The bytes must differ, which shows that the copy was written in the writer's own order and
    // that the checks below look at a rewritten stream.
    EXPECT_NE(out, b.bytes());
    const nrbf::Graph g = nrbf::Decode(out);
    // One text in the graph, and the same index in items 0 and 2, show that it was not written out
    // twice. The null between them must keep its place, hence three items.
    ASSERT_EQ(g.texts.size(), 1u);
    const auto items = g.MemberValues(g.objects[g.root.index]);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, nrbf::Value::Kind::Text);
    EXPECT_EQ(items[2].kind, nrbf::Value::Kind::Text);
    EXPECT_EQ(items[0].index, items[2].index);
    EXPECT_EQ(g.texts[0], "shared");
}

// A failure is one line naming the file and the byte, with status 1, and copy leaves no output.
TEST(SavetoolErrors, DamagedOrMissingFilesGiveOneLineAndStatusOne) {
    TempDir dir;
    auto releases = nrbf::EncodeArray(TwoReleases());
    // Half of a valid table: it starts well and then ends early. The exact byte is left open here
    // and checked in the truncation test below.
    releases.resize(releases.size() / 2);
    StreamBytes newlineInName;
    // The class declares one member and the file ends before its value. The record starts right
    // after the 17-byte header, hence "at byte 17". The line break in the class name must be shown
    // as \n in two characters, or the message would take two lines.
    newlineInName.Header().U8(4).I32(1).Str("Bad\nName").I32(1).Str("m").U8(0).U8(8);
    StreamBytes shared;  // each array holds the next one twice: 2^40 paths from the root
    shared.Header();
    // Forty arrays with two references each and an empty one at the end. The file is small and
    // only 41 levels deep, so it is the limit on the dump's size that must stop it, not the one on
    // depth.
    for (std::int32_t i = 1; i <= 40; ++i) shared.U8(16).I32(i).I32(2).Ref(i + 1).Ref(i + 1);
    shared.U8(16).I32(41).I32(0).End();
    // A chain of 601 arrays, each holding the next, goes past the depth limit of 512 without any
    // sharing.
    StreamBytes deep;
    deep.Header();
    for (std::int32_t i = 1; i <= 600; ++i) deep.U8(16).I32(i).I32(1).Ref(i + 1);
    deep.U8(16).I32(601).I32(0).End();

    // One damaged or absent file and a part of the message it must give; the wording after that
    // part is not fixed.
    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes;  // nullopt: no file
        const char* message;                              // what follows "savetool: PATH: "
    };
    const std::vector<Case> cases = {
        {"SongsReleased1.dat", releases, "at byte "},
        {"Missing.dat", std::nullopt, "cannot open: No such file or directory"},
        {"Newline.dat", newlineInName.bytes(), "at byte 17: the file ends inside the members of Bad\\nName"},
        {"Shared.dat", shared.bytes(), "the objects are shared so often that the dump would hold more than"},
        {"Deep.dat", deep.bytes(), "the objects refer to one another more than 512 deep"},
    };
    for (const Case& c : cases) {
        const auto path = (dir.path() / c.name).string();
        if (c.bytes) WriteBytes(path, *c.bytes);
        const Outcome dump = RunTool({"dump", path});
        EXPECT_EQ(dump.status, 1) << c.name;
        EXPECT_EQ(dump.out, "") << c.name;
        const std::string prefix = "savetool: " + path + ": ";
        // rfind with position 0 matches just at the start, so this checks that the line begins
        // with the tool's name and the path.
        EXPECT_EQ(dump.err.rfind(prefix, 0), 0u) << dump.err;
        EXPECT_NE(dump.err.find(c.message), std::string::npos) << dump.err;
        // One line break in all, and the next check puts it at the very end, so the message is a
        // single complete line.
        EXPECT_EQ(std::count(dump.err.begin(), dump.err.end(), '\n'), 1) << dump.err;
        EXPECT_EQ(dump.err.back(), '\n');
    }
    // Copy decodes without dumping: only the unreadable files fail it, and they leave nothing behind.
    for (const Case& c : {cases[0], cases[1], cases[2]}) {
        // The shared and the deep file are left out because they decode; it is the dump that
        // refuses them.
        const auto out = dir.path() / (std::string(c.name) + ".copy");
        const Outcome copy = RunTool({"copy", (dir.path() / c.name).string(), out.string()});
        EXPECT_EQ(copy.status, 1) << c.name;
        EXPECT_EQ(std::count(copy.err.begin(), copy.err.end(), '\n'), 1) << copy.err;
        // Neither the output nor its temporary file may exist after a failure, so a damaged table
        // can't leave a partial copy.
        EXPECT_FALSE(std::filesystem::exists(out)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(out.string() + ".tmp")) << c.name;
    }
}

TEST(SavetoolErrors, TruncatedTableNamesTheByteWhereItEnds) {
    // Cut inside a text of the first release, late enough that its members could still fit.
    const auto whole = nrbf::EncodeArray(TwoReleases());
    const std::string name = "Caf";  // of "Caf\xC3\xA9", five bytes
    // The offset of the text's first byte. If the text were not found, at would be the size of the
    // table and the ASSERT below would stop the test before the cut.
    const auto at = std::search(whole.begin(), whole.end(), name.begin(), name.end()) - whole.begin();
    ASSERT_LT(at + 3, static_cast<std::ptrdiff_t>(whole.size()));
    // Keeps three of the text's five bytes, so the length in front of it promises two more than
    // the file has.
    std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + at + 3);
    TempDir dir;
    WriteBytes(dir.path() / "SongsReleased1.dat", cut);
    const Outcome r = RunTool({"dump", (dir.path() / "SongsReleased1.dat").string()});
    EXPECT_EQ(r.status, 1);
    // The length 5 fits in one byte right before the text, so the error names at - 1, where the
    // string's length stands, and not the end of the file.
    EXPECT_EQ(r.err, "savetool: " + (dir.path() / "SongsReleased1.dat").string() + ": at byte " + std::to_string(at - 1) +
                         ": the length of a string (5) runs past the end of the file\n");
}

// Covers no command, too few and too many arguments, an unknown command and an unknown option.
// Status 2 and not 1 for "dump a b" shows that the arguments are judged before a file is opened.
TEST(SavetoolUsage, WrongArgumentsGiveTheUsageLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"dump"}, {"copy", "a"}, {"dump", "a", "b"}, {"copy", "a", "b", "c"}, {"show", "a"}, {"--version"}};
    for (const auto& args : wrong) {
        const Outcome r = RunTool(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "usage: savetool dump FILE | savetool copy IN OUT | savetool --help\n");
    }
    // Help that was asked for is a success: it goes to the normal output with status 0, and the
    // error stream stays empty. Just the start of the text is checked, so the rest may change
    // freely.
    const Outcome help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: savetool dump FILE", 0), 0u);
}

}  // namespace
