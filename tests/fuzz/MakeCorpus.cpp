// MakeCorpus: writes the reader fuzzer's seed files: our own tables and small hand-made
// streams that reach the record kinds our writer never produces.
//
//   build/fuzz/tests/fuzz/make_fuzz_corpus tests/fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/PlayerProfile.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/nrbf/Schema.h"
#include "tests/platform/nrbf/StreamBytes.h"

namespace {

constexpr std::string_view kLib = nrbf::kLibraryName;

// The profile a new slot starts with.
PlayerProfile DefaultProfile() {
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

Array<SongReleased> Releases() {
    SongReleased a(Text("First"), Text("Pop"), Text("Love"), DateTime(2024, 3, 15, 12, 30, 45), 1200, Array<std::int64_t>{500, 300, 200, 200},
                   1200, Text("%singlestatus%"), Text("false"), Text("true"), Text("Guest"), Text::Empty(), 80, Text::Empty(), 0.5f, 7.25f);
    a.StatusChart = {0, 1, 2, 3};
    a.LastPlace = {1, 10, -1, 100};
    SongReleased b(Text("Second (Remix)"), Text("Rock"), Text("Party"), DateTime(2025, 1, 1), 0, Array<std::int64_t>{0, 0, 0, 0}, 0,
                   Text("Album"), Text("Remixed"), Text("false"), Text(), Text(), 100, Text("Crew"), 0, 10);
    return Array<SongReleased>{a, b};
}

List<SongData> Songs() {
    List<SongData> l = List<SongData>::New();
    l.Add(SongData(Text("Draft"), Text("Pop"), Text("Love"), Text("%singlestatus%"), 1.5f, Text("false"), Text("false"), Text(), Text(),
                   0, 0, 100, 6.5f, Array<std::int32_t>{1, 2}, Array<std::int32_t>{0, 1, 2}, Array<std::int32_t>{0, 0, 0, 0},
                   DateTime(2024, 5, 6)));
    l.Add(SongData(Text("Remix"), Text("Rap"), Text("Money"), Text("Tape"), 0, Text("true"), Text("false"), Text("A"), Text("B"),
                   5000, 7000, 60, 9.75f, Array<std::int32_t>{0, 0}, Array<std::int32_t>{2, 2, 2}, Array<std::int32_t>{1, 2, 3, 4},
                   DateTime(2024, 5, 7)));
    return l;
}

// Inline objects: a class without member types holding a text, a typed value and an array in
// place; a typed class holding another class in place, its record reused by id; system
// classes with and without types; a library declared where a value stands (just before a
// class, as the reference writer puts a struct's library).
std::vector<std::uint8_t> InlineObjects() {
    StreamBytes b;
    b.Header().Library(2, kLib).U8(16).I32(1).I32(4);
    b.U8(3).I32(3).Str("Probe").I32(3).Str("name").Str("count").Str("values").I32(2);
    b.String(4, "inline").U8(8).U8(8).I32(42).U8(15).I32(5).I32(1).U8(8).I32(-5);
    b.U8(5).I32(6).Str("Outer").I32(2).Str("inner").Str("n").U8(4).U8(0).Str("Probe").I32(2).U8(8).I32(2);
    b.Library(11, "Other, Version=1.0.0.0").U8(1).I32(7).I32(3).String(8, "again").U8(8).U8(8).I32(7).Null();
    b.I32(9);
    b.U8(4).I32(9).Str("System.Version").I32(2).Str("_Major").Str("_Minor").U8(0).U8(0).U8(8).U8(8).I32(1).I32(0);
    b.U8(2).I32(10).Str("System.Object").I32(1).Str("x").Ref(4);
    b.End();
    return b;
}

// Null runs of every form, in a text array and an object array.
std::vector<std::uint8_t> NullRuns() {
    StreamBytes b;
    b.Header().U8(16).I32(1).I32(3).Ref(2).Ref(3).Null();
    b.U8(17).I32(2).I32(300).String(4, "a").Null().U8(13).U8(2).Ref(4).U8(14).I32(294).Null();
    b.U8(16).I32(3).I32(5).U8(13).U8(5);
    b.End();
    return b;
}

// One value of each primitive type, as the file holds it.
StreamBytes& Primitive(StreamBytes& b, std::uint8_t type) {
    const double d = 0.1;
    const std::int16_t i16 = -2;
    const std::uint16_t u16 = 65535;
    const std::uint32_t u32 = 4000000000u;
    const std::uint64_t u64 = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t date = DateTime(2024, 3, 15, 12, 0, 0, DateTimeKind::Local).ToBinaryRaw();
    switch (type) {
        case 1: return b.U8(1);
        case 2: return b.U8(200);
        case 3: return b.U8(0xC3).U8(0xA9);
        case 5: return b.Str("-12.5");
        case 6: return b.Raw(&d, 8);
        case 7: return b.Raw(&i16, 2);
        case 8: return b.I32(-3);
        case 9: return b.I64(-4);
        case 10: return b.U8(0x80);
        case 11: return b.F32(0.1f);
        case 12: return b.I64(36000000000);
        case 13: return b.Raw(&date, 8);
        case 14: return b.Raw(&u16, 2);
        case 15: return b.Raw(&u32, 4);
        default: return b.Raw(&u64, 8);
    }
}

constexpr std::uint8_t kPrimitiveTypes[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Every primitive as a typed value, as a typed class member and in a number array.
std::vector<std::uint8_t> Primitives() {
    StreamBytes b;
    b.Header().Library(2, kLib).U8(16).I32(1).I32(31);
    for (std::uint8_t t : kPrimitiveTypes) Primitive(b.U8(8).U8(t), t);
    b.U8(5).I32(3).Str("Primitives").I32(15);
    for (std::uint8_t t : kPrimitiveTypes) b.Str("p" + std::to_string(t));
    for (std::size_t i = 0; i < std::size(kPrimitiveTypes); ++i) b.U8(0);
    for (std::uint8_t t : kPrimitiveTypes) b.U8(t);
    b.I32(2);
    for (std::uint8_t t : kPrimitiveTypes) Primitive(b, t);
    std::int32_t id = 4;
    for (std::uint8_t t : kPrimitiveTypes) Primitive(Primitive(b.U8(15).I32(id++).I32(2).U8(t), t), t);
    b.End();
    return b;
}

// Arrays of every element type, one of them jagged.
std::vector<std::uint8_t> BinaryArrays() {
    StreamBytes b;
    b.Header().Library(7, kLib).U8(16).I32(1).I32(8);
    b.U8(7).I32(2).U8(0).I32(1).I32(2).U8(0).U8(8).I32(1).I32(2);
    b.U8(7).I32(3).U8(0).I32(1).I32(2).U8(1).String(4, "s").Null();
    b.U8(7).I32(5).U8(0).I32(1).I32(2).U8(2).U8(8).U8(8).I32(9).Null();
    b.U8(7).I32(6).U8(0).I32(1).I32(1).U8(3).Str("System.Object").Null();
    b.U8(7).I32(8).U8(0).I32(1).I32(1).U8(4).Str("SongReleased").I32(7).Null();
    b.U8(7).I32(9).U8(0).I32(1).I32(1).U8(5).U8(16).I32(10).I32(0);
    b.U8(7).I32(11).U8(0).I32(1).I32(1).U8(6).U8(17).I32(12).I32(1).Ref(4);
    b.U8(7).I32(13).U8(1).I32(1).I32(1).U8(7).U8(6).U8(15).I32(14).I32(1).U8(6).I64(0);
    b.End();
    return b;
}

// A text as the whole file.
std::vector<std::uint8_t> TextRoot() {
    StreamBytes b;
    b.Header().String(1, "root").End();
    return b;
}

// References to records further on: a text, and one array shared by two members.
std::vector<std::uint8_t> ForwardReferences() {
    StreamBytes b;
    b.Header().Library(2, kLib).U8(5).I32(1).Str("Pair").I32(3).Str("a").Str("b").Str("c").U8(1).U8(2).U8(2).I32(2);
    b.Ref(5).Ref(3).Ref(3);
    b.U8(15).I32(3).I32(1).U8(9).I64(-1).String(5, "later").End();
    return b;
}

// Arrays held open inside one another, a few levels short of the reader's depth limit.
std::vector<std::uint8_t> DeepNesting() {
    StreamBytes b;
    b.Header();
    for (std::int32_t i = 1; i <= 60; ++i) b.U8(16).I32(i).I32(2);
    b.U8(16).I32(61).I32(0);
    for (std::int32_t i = 1; i <= 60; ++i) b.Null();
    b.End();
    return b;
}

// A text long enough for a two-byte length, with characters of two, three and four bytes.
std::vector<std::uint8_t> LongText() {
    std::string text;
    while (text.size() < 300) text += "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5 ";
    StreamBytes b;
    b.Header().U8(17).I32(1).I32(2).String(2, text).Ref(2).End();
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_corpus DIR\n");
        return 2;
    }
    List<Text> texts = List<Text>::New();
    texts.Add(Text("a"));
    texts.Add(Text());
    texts.Add(Text::Empty());
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> seeds = {
        {"profile_default", nrbf::EncodeRecord(DefaultProfile())},
        {"profile_zero", nrbf::EncodeRecord(PlayerProfile{})},
        {"releases_two", nrbf::EncodeArray(Releases())},
        {"releases_empty", nrbf::EncodeArray(Array<SongReleased>(std::vector<SongReleased>{}))},
        {"songs_two", nrbf::EncodeList(Songs())},
        {"songs_empty", nrbf::EncodeList(List<SongData>::New())},
        {"texts_list", nrbf::EncodeList(texts)},
        {"inline_objects", InlineObjects()},
        {"null_runs", NullRuns()},
        {"primitives", Primitives()},
        {"binary_arrays", BinaryArrays()},
        {"text_root", TextRoot()},
        {"forward_references", ForwardReferences()},
        {"deep_nesting", DeepNesting()},
        {"long_text", LongText()},
    };
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (const auto& [name, bytes] : seeds) {
        nrbf::Decode(bytes);  // a seed that does not read is a mistake here
        std::ofstream out(dir / (std::string(name) + ".bin"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "make_fuzz_corpus: cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
