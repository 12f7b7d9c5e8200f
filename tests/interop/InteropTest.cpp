// Our save files against the standard .NET serializer (Mono, Peer.cs), both ways and byte for byte.
//
// Both sides build the same tables with the same text sharing and print them in one
// canonical form (see Peer.cs); a table read on one side must print exactly as the other
// side held it, and our bytes must be the serializer's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "platform/Base64.h"
#include "platform/nrbf/Schema.h"
#include "production/TempSongData.h"
#include "shell/CharacterDB.h"
#include "support/TestGame.h"

// Failures show a text's characters.
static void PrintTo(const Text& t, std::ostream* os) {
    // A null text prints without quotes, which keeps it apart from an empty text and from one that
    // spells null.
    if (t.IsNull()) *os << "null";
    else *os << '"' << t.View() << '"';
}

namespace {

// ---------------------------------------------------------------- test records (as in Peer.cs)

struct Shelf {
    // The smallest record, used on its own, inside arrays and inside lists. Its Label may be null,
    // as in the second of the Kitchen's Shelves.
    Text Label;
    std::int32_t Slot = 0;
};

// The class name, the member names and their order take part in the byte comparison, so they must
// agree with the peer's class.
inline const auto& SchemaOf(nrbf::Tag<Shelf>) {
    // Built on the first call and then handed out by reference, so every user of the schema sees
    // the same object.
    static const auto s = nrbf::MakeSchema<Shelf>("Shelf", nrbf::Prop("Label", &Shelf::Label), nrbf::Field("Slot", &Shelf::Slot));
    return s;
}

// One record with a member for each kind of value the format has to carry, and near twins that are
// easily mixed up: null and empty, zero and negative zero, one text used twice and equal texts
// built apart. A new member has to be added here, in VisitMembers, in the schema and in the peer,
// at the same place in each.
struct Kitchen {
    Text Shared1, Shared2, NullText, EmptyText, Unicode;
    bool Yes = false, No = false;
    std::uint8_t U8 = 0;
    std::int8_t I8 = 0;
    std::int16_t I16 = 0;
    std::uint16_t U16 = 0;
    std::int32_t I32 = 0;
    std::uint32_t U32 = 0;
    std::int64_t I64 = 0;
    std::uint64_t U64 = 0;
    float F32 = 0, F32NegZero = 0, F32NaN = 0, F32Inf = 0, F32Subnormal = 0;
    double F64 = 0, F64NegZero = 0, F64NaN = 0, F64NegInf = 0, F64Subnormal = 0;
    // A date carries its kind as well as its ticks, so there are separate members for the
    // unspecified, UTC and local kinds.
    DateTime DateNone, DateUtc, DateLocal, DateMax;
    Array<bool> Bools;
    Array<std::uint8_t> U8s;
    Array<std::int8_t> I8s;
    Array<std::int16_t> I16s;
    Array<std::uint16_t> U16s;
    Array<std::int32_t> I32s;
    Array<std::uint32_t> U32s;
    Array<std::int64_t> I64s;
    Array<std::uint64_t> U64s;
    Array<float> F32s;
    Array<double> F64s;
    Array<DateTime> Dates;
    Array<Text> Names;
    // An empty array and a null one are different values in the file; the same pairing returns
    // below for lists.
    Array<std::int32_t> EmptyInts;
    Array<Text> EmptyNames;
    Array<std::int32_t> NullInts;
    // An empty optional stands for a null record. Top gets filled and Bottom stays empty, so both
    // forms are written.
    std::optional<Shelf> Top, Bottom;
    Array<Shelf> Shelves, EmptyShelves;
    List<Shelf> ShelfList;
    List<Text> Labels;
    List<Shelf> NoShelves;
    List<Text> NoLabels, NullLabels;
};

// Calls f(name, member) for each member of a record, in the file's order.
template <class F>
void VisitMembers(const Kitchen& k, F&& f) {
    // These names become the paths in the printed form, and dumps are compared line by line, so
    // both the spelling and the order have to match the peer's printing. A member left out here
    // would show up as a difference at the line where the peer prints it.
    f("Shared1", k.Shared1); f("Shared2", k.Shared2); f("NullText", k.NullText); f("EmptyText", k.EmptyText);
    f("Unicode", k.Unicode); f("Yes", k.Yes); f("No", k.No); f("U8", k.U8); f("I8", k.I8); f("I16", k.I16);
    f("U16", k.U16); f("I32", k.I32); f("U32", k.U32); f("I64", k.I64); f("U64", k.U64); f("F32", k.F32);
    f("F32NegZero", k.F32NegZero); f("F32NaN", k.F32NaN); f("F32Inf", k.F32Inf); f("F32Subnormal", k.F32Subnormal);
    f("F64", k.F64); f("F64NegZero", k.F64NegZero); f("F64NaN", k.F64NaN); f("F64NegInf", k.F64NegInf);
    f("F64Subnormal", k.F64Subnormal); f("DateNone", k.DateNone); f("DateUtc", k.DateUtc); f("DateLocal", k.DateLocal);
    f("DateMax", k.DateMax); f("Bools", k.Bools); f("U8s", k.U8s); f("I8s", k.I8s); f("I16s", k.I16s);
    f("U16s", k.U16s); f("I32s", k.I32s); f("U32s", k.U32s); f("I64s", k.I64s); f("U64s", k.U64s);
    f("F32s", k.F32s); f("F64s", k.F64s); f("Dates", k.Dates); f("Names", k.Names); f("EmptyInts", k.EmptyInts);
    f("EmptyNames", k.EmptyNames); f("NullInts", k.NullInts); f("Top", k.Top); f("Bottom", k.Bottom);
    f("Shelves", k.Shelves); f("EmptyShelves", k.EmptyShelves); f("ShelfList", k.ShelfList); f("Labels", k.Labels);
    f("NoShelves", k.NoShelves); f("NoLabels", k.NoLabels); f("NullLabels", k.NullLabels);
}

inline const auto& SchemaOf(nrbf::Tag<Kitchen>) {
    using nrbf::Field;
    using nrbf::Prop;
    using K = Kitchen;
    // This list is separate from the one in VisitMembers: this one drives reading and writing, the
    // other the printing. Keeping them apart lets a slip in one show up against the other.
    static const auto s = nrbf::MakeSchema<K>(
        "Kitchen", Prop("Shared1", &K::Shared1), Prop("Shared2", &K::Shared2), Prop("NullText", &K::NullText),
        Prop("EmptyText", &K::EmptyText), Prop("Unicode", &K::Unicode), Field("Yes", &K::Yes), Field("No", &K::No),
        Field("U8", &K::U8), Field("I8", &K::I8), Field("I16", &K::I16), Field("U16", &K::U16), Field("I32", &K::I32),
        Field("U32", &K::U32), Field("I64", &K::I64), Field("U64", &K::U64), Field("F32", &K::F32),
        Field("F32NegZero", &K::F32NegZero), Field("F32NaN", &K::F32NaN), Field("F32Inf", &K::F32Inf),
        Field("F32Subnormal", &K::F32Subnormal), Field("F64", &K::F64), Field("F64NegZero", &K::F64NegZero),
        Field("F64NaN", &K::F64NaN), Field("F64NegInf", &K::F64NegInf), Field("F64Subnormal", &K::F64Subnormal),
        Field("DateNone", &K::DateNone), Field("DateUtc", &K::DateUtc), Field("DateLocal", &K::DateLocal),
        Field("DateMax", &K::DateMax), Field("Bools", &K::Bools), Field("U8s", &K::U8s), Field("I8s", &K::I8s),
        Field("I16s", &K::I16s), Field("U16s", &K::U16s), Field("I32s", &K::I32s), Field("U32s", &K::U32s),
        Field("I64s", &K::I64s), Field("U64s", &K::U64s), Field("F32s", &K::F32s), Field("F64s", &K::F64s),
        Field("Dates", &K::Dates), Field("Names", &K::Names), Field("EmptyInts", &K::EmptyInts),
        Field("EmptyNames", &K::EmptyNames), Field("NullInts", &K::NullInts), Field("Top", &K::Top),
        Field("Bottom", &K::Bottom), Field("Shelves", &K::Shelves), Field("EmptyShelves", &K::EmptyShelves),
        Field("ShelfList", &K::ShelfList), Field("Labels", &K::Labels), Field("NoShelves", &K::NoShelves),
        Field("NoLabels", &K::NoLabels), Field("NullLabels", &K::NullLabels));
    return s;
}

// Two lists of the same element type, needed for the case where the peer's empty lists share one
// storage array. It is read from the peer but is not among the files we write, because our bytes
// for it differ.
struct Pantry {
    List<Shelf> First, Second;
};

inline const auto& SchemaOf(nrbf::Tag<Pantry>) {
    static const auto s = nrbf::MakeSchema<Pantry>("Pantry", nrbf::Field("First", &Pantry::First),
                                                   nrbf::Field("Second", &Pantry::Second));
    return s;
}

template <class F>
void VisitMembers(const Shelf& s, F&& f) { f("Label", s.Label); f("Slot", s.Slot); }

template <class F>
void VisitMembers(const Pantry& p, F&& f) { f("First", p.First); f("Second", p.Second); }

// From here on the records are the game's own. A member added to one of them needs a line here
// too, otherwise our printing says nothing about it.
template <class F>
void VisitMembers(const PlayerProfile& p, F&& f) {
    f("Name", p.Name); f("FullName", p.FullName); f("Age", p.Age); f("Year", p.Year); f("YearOfBirth", p.YearOfBirth);
    f("Country", p.Country); f("FailureStatus", p.FailureStatus); f("FailureLevel", p.FailureLevel); f("Descs", p.Descs);
    f("Costs", p.Costs); f("Merchs", p.Merchs); f("Date", p.Date); f("EnergySystem", p.EnergySystem);
    f("LevelComplexity", p.LevelComplexity); f("EnergyBonusFood", p.EnergyBonusFood);
}

template <class F>
void VisitMembers(const TempSongData& r, F&& f) { f("songName", r.songName); f("genre", r.genre); f("theme", r.theme); }

template <class F>
void VisitMembers(const SongData& s, F&& f) {
    f("songName", s.songName); f("genre", s.genre); f("theme", s.theme); f("albumStatus", s.albumStatus);
    f("PrePromo", s.PrePromo); f("PrePromoPoints", s.PrePromoPoints); f("Remixed", s.Remixed);
    f("VideoStatus", s.VideoStatus); f("Feat1", s.Feat1); f("Feat2", s.Feat2); f("FeatPrice1", s.FeatPrice1);
    f("FeatPrice2", s.FeatPrice2); f("YourShare", s.YourShare); f("SongOVR", s.SongOVR); f("PointsUpg", s.PointsUpg);
    f("IndexesUpg", s.IndexesUpg); f("CreateDate", s.CreateDate);
}

// The names follow the record's own mixed spelling, such as albumStatus beside StatusChart,
// because they are compared as text with the peer's printing.
template <class F>
void VisitMembers(const SongReleased& s, F&& f) {
    f("SongName", s.SongName); f("Genre", s.Genre); f("Theme", s.Theme); f("ReleaseDate", s.ReleaseDate);
    f("Streams", s.Streams); f("AllStreams", s.AllStreams); f("TotalStreams", s.TotalStreams);
    f("TotalStreamsPlat", s.TotalStreamsPlat); f("DayStreams", s.DayStreams); f("TotalDayStreams", s.TotalDayStreams);
    f("albumStatus", s.albumStatus); f("Remixed", s.Remixed); f("VideoStatus", s.VideoStatus); f("Feat1", s.Feat1);
    f("Feat2", s.Feat2); f("YourShare", s.YourShare); f("Collaborate", s.Collaborate); f("sales", s.sales);
    f("salesDay", s.salesDay); f("AllIncome", s.AllIncome); f("remainder", s.remainder); f("StatusChart", s.StatusChart);
    f("LastPlace", s.LastPlace); f("CoverName", s.CoverName); f("ListnsUnbaff", s.ListnsUnbaff); f("SongOVR", s.SongOVR);
    f("SingleInALB", s.SingleInALB);
}

template <class F>
void VisitMembers(const ClothesData& c, F&& f) { f("ID", c.ID); f("PurchaseStatus", c.PurchaseStatus); f("Price", c.Price); }

template <class F>
void VisitMembers(const JewelryData& j, F&& f) {
    f("ID", j.ID); f("PurchaseStatus", j.PurchaseStatus); f("Price", j.Price); f("Type", j.Type);
}

template <class F>
void VisitMembers(const CharacterData& c, F&& f) {
    f("SkinColor", c.SkinColor); f("Chest", c.Chest); f("Eyes", c.Eyes); f("EyesColor", c.EyesColor); f("Nose", c.Nose);
    f("Lips", c.Lips); f("Hairstyle", c.Hairstyle); f("Brows", c.Brows); f("Beard", c.Beard); f("Cloth", c.Cloth);
    f("Jewelry", c.Jewelry); f("HairColor", c.HairColor); f("AllClothes", c.AllClothes); f("AllJewelry", c.AllJewelry);
}

// ---------------------------------------------------------------- the canonical form (as Peer.cs prints it)

class Canon {
public:
    // Each table gets a new Canon, so text numbers start again at 0 and two dumps can be compared
    // whatever was printed before. All paths start at "t", which the lookups through ValueOf rely
    // on.
    template <class T>
    static std::string Of(const T& table) {
        Canon c;
        c.Member("t", table);
        return c.out_;
    }

private:
    // One value takes exactly one line. TextValue escapes line breaks inside texts, so a text
    // can't split its line and upset the comparison.
    void Line(const std::string& path, const std::string& value) { out_ += path + "=" + value + "\n"; }

    // Prints the characters and then a number for the text object, which makes sharing visible. In
    // the Kitchen, Shared1 and Shared2 both print "shared counter"#0, EmptyText prints ""#1 and
    // Unicode gets #2. Null has no number.
    std::string TextValue(const Text& t) {
        if (t.IsNull()) return "null";
        // The number is the count of objects met so far, taken before the insertion, so the first
        // is 0. For an object seen before, try_emplace keeps the old number. Both sides must
        // therefore walk the members in the same order.
        const auto [it, isNew] = textIds_.try_emplace(t.Identity(), static_cast<int>(textIds_.size()));
        std::string s = "\"";
        for (const char ch : t.View()) {
            // Without the cast, a byte above 0x7F could be negative and would print with extra F
            // digits. As it is, the two bytes of é come out as \xC3\xA9. Quotes and backslashes
            // are escaped too, so the form stays unambiguous.
            const auto c = static_cast<unsigned char>(ch);
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
                s += ch;
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                s += hex;
            }
        }
        return s + "\"#" + std::to_string(it->second);
    }

    // Floats and doubles are printed as their bits, not as decimals: 0.1f is f3DCCCCCD and -0.0f
    // is f80000000. That keeps negative zero and the payload of a NaN visible and avoids
    // differences in how the two runtimes round decimals.
    template <nrbf::PrimitiveField T>
    static std::string Scalar(T v) {
        char buf[24];
        if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, float>) std::snprintf(buf, sizeof buf, "f%08X", std::bit_cast<std::uint32_t>(v));
        else if constexpr (std::is_same_v<T, double>)
            std::snprintf(buf, sizeof buf, "d%016llX", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
        else if constexpr (std::is_same_v<T, DateTime>) {
            // Indexed by the numeric value of the kind, so the order must stay 0 Unspecified, 1
            // Utc, 2 Local.
            static constexpr const char* kinds[] = {"Unspecified", "Utc", "Local"};
            return std::to_string(v.Ticks()) + "/" + kinds[static_cast<int>(v.Kind())];
        } else if constexpr (sizeof(T) == 1) return std::to_string(static_cast<int>(v));
        else return std::to_string(v);
        // Just the float and double branches fill the buffer and arrive here; the others have
        // returned. The longest form is d with 16 digits, which fits in the 24 characters.
        return buf;
    }

    // Puts all elements on one line and folds a run of nulls into a count. The Kitchen's Names
    // starts "a"#3, null, "b"#4, null*2, "shared counter"#0, null*255, and ends in null*1000
    // instead of a thousand words.
    template <class E>
    std::string Elements(const std::vector<E>& items) {
        std::string s = "[";
        std::size_t nulls = 0;
        // A length of 1 means that only the opening bracket is there, so the first part gets no
        // comma.
        auto add = [&](const std::string& part) { s += (s.size() > 1 ? "," : "") + part; };
        auto flush = [&] {
            if (nulls) add(nulls == 1 ? std::string("null") : "null*" + std::to_string(nulls));
            nulls = 0;
        };
        for (const E& e : items) {
            if constexpr (std::is_same_v<E, Text>) {
                // A null is only counted here; the run is written when the next real text comes.
                if (e.IsNull()) { ++nulls; continue; }
                flush();
                add(TextValue(e));
            } else {
                add(Scalar(e));
            }
        }
        // Writes a run that reaches the end of the array, which no later element would have
        // flushed.
        flush();
        return s + "]";
    }

    void Member(const std::string& path, const Text& t) { Line(path, TextValue(t)); }

    template <nrbf::PrimitiveField T>
    void Member(const std::string& path, const T& v) { Line(path, Scalar(v)); }

    // A record prints its class name on its own line and then each member under a longer path,
    // such as t.Top.Label. The call inside the lambda picks the overload for each member's type,
    // so nested records and lists unfold by recursion.
    template <nrbf::Record R>
    void Member(const std::string& path, const R& r) {
        Line(path, nrbf::ClassNameOf<R>());
        VisitMembers(r, [&](const char* name, const auto& m) { Member(path + "." + name, m); });
    }

    template <class R>
    void Member(const std::string& path, const std::optional<R>& r) {
        if (r) Member(path, *r);
        else Line(path, "null");
    }

    // Arrays of records give one path per element, so a difference points at the exact field.
    // Other arrays fit on one line through Elements.
    template <class E>
    void Member(const std::string& path, const Array<E>& a) {
        // Null is settled first, so an array that is null and one of length 0 never print alike.
        if (a.IsNull()) return Line(path, "null");
        if constexpr (nrbf::Record<E>) {
            Line(path, "array " + std::to_string(a.Length()));
            for (std::size_t i = 0; i < a.Length(); ++i) Member(path + "[" + std::to_string(i) + "]", a.Vec()[i]);
        } else {
            Line(path, Elements(std::vector<E>(a.begin(), a.end())));
        }
    }

    // A .NET list is saved with its storage, its size and its version, so two lists with equal
    // elements can still differ in the file. The capacity and version are printed for that reason:
    // the Kitchen's ShelfList gives "list 2/8 v4".
    template <class E>
    void Member(const std::string& path, const List<E>& l) {
        if (l.IsNull()) return Line(path, "null");
        Line(path, "list " + std::to_string(l.Count()) + "/" + std::to_string(l.Capacity()) + " v" + std::to_string(l.Version()));
        if constexpr (std::is_same_v<E, Text>) Line(path + ".items", Elements(l.Items()));
        else
            for (std::size_t i = 0; i < l.Items().size(); ++i) Member(path + "[" + std::to_string(i) + "]", l.Items()[i]);
    }

    std::string out_;
    // The keys are addresses of text objects, so they hold good only while the table being printed
    // keeps its texts alive. Of borrows the table for its whole run, which covers that.
    std::unordered_map<const void*, int> textIds_;
};

// ---------------------------------------------------------------- the tables (as Peer.cs builds them)

// A literal shared by every use, as the peer's interned literals are.
template <FixedString S>
const Text& Lit() { return TextLiteral<S>(); }

// The choice between Lit and Text matters here. Lit gives one object for every use, while Text
// builds a new one, and the file records which texts are the same object. Swapping one for the
// other changes the bytes even though the characters stay equal.
List<SongData> Drafts() {
    auto list = List<SongData>::New();
    list.Add(SongData(Text("Midnight Drive"), Text("Pop"), Text("Love"), Lit<"%singlestatus%">(), 0, Lit<"false">(),
                      Lit<"false">(), Text::Empty(), Text::Empty(), 0, 0, 100, 6.5f, {3, 4}, {1, 0, 2}, {0, 0, 0, 0},
                      DateTime(2024, 1, 1, 9, 30, 0)));
    // Fills what the first song leaves at its defaults: an album name, promotion points, a guest
    // with a price, and a date on 29 February.
    list.Add(SongData(Text("Glass Hearts (Remix)"), Text("Electronic"), Text("Heartbreak"), Text("Night Tapes"), 12.5f,
                      Lit<"true">(), Lit<"false">(), Text("Nova"), Text::Empty(), 25000, 0, 70, 8.25f, {10, 12}, {2, 2, 1},
                      {5, 0, 10, 2}, DateTime(2024, 2, 29, 23, 59, 59)));
    // A title whose byte count differs from its character count. The format writes a text's length
    // in UTF-8 bytes, so counting characters would spoil everything after it.
    list.Add(SongData(Text("Café Noir — 東京"), Text("Jazz"), Text("City"), Lit<"%singlestatus%">(), 0.1f, Lit<"false">(),
                      Lit<"false">(), Text::Empty(), Text::Empty(), 0, 0, 100, 0.1f, {0, 0}, {0, 0, 0}, {0, 0, 0, 1},
                      DateTime(2025, 12, 31)));
    return list;
}

Array<SongReleased> Releases() {
    // One object for both covers. A later check expects both to print the same text number on the
    // peer's side.
    const Text cover("20240301120000_17");
    SongReleased first(Text("Midnight Drive"), Text("Pop"), Text("Love"), DateTime(2024, 3, 1), 300, {100, 100, 50, 50}, 0,
                       Lit<"%singlestatus%">(), Lit<"false">(), Lit<"false">(), Text::Empty(), Text::Empty(), 100,
                       Text::Empty(), 1.0f, 6.5f);
    first.CoverName = cover;
    first.sales = 12;
    // Too large for 32 bits, so a narrowing anywhere on the way would show.
    first.AllIncome = 3456789012345;
    first.remainder = 0.375f;
    first.StatusChart = {0, 3, -1, 2};
    first.LastPlace = {12, 3, -1, 40};
    // Feat1 and Collaborate are both "Nova" but built apart on purpose; they have to stay two
    // objects in the file.
    SongReleased second(Text("Glass Hearts (Remix)"), Text("Electronic"), Text("Heartbreak"), DateTime(2024, 3, 8, 18, 0, 0),
                        0, {0, 0, 0, 0}, 0, Text("Night Tapes"), Lit<"Remixed">(), Lit<"true">(), Text("Nova"),
                        Text::Empty(), 70, Text("Nova"), 0.5f, 8.25f);
    second.CoverName = cover;
    second.TotalStreams = 9000000000;
    // A negative number and the largest 64-bit value sit in one array, which checks the sign and
    // the full width together.
    second.DayStreams = {-1, std::numeric_limits<std::int64_t>::max(), 0, 7};
    return Array<SongReleased>({std::move(first), std::move(second)});
}

Kitchen MakeKitchen() {
    const Text shared("shared counter");
    const Text d("d");
    // Text() is a null, and the resize calls add more of them. The format has one record for a
    // single null, one with a one-byte count and one with a four-byte count. Runs of 1, 2, 255,
    // 256 and 1000 cover all three and both sides of the 255 limit.
    std::vector<Text> names{Text("a"), Text(), Text("b"), Text(), Text(), shared};
    names.resize(names.size() + 255);
    names.push_back(Text("c"));
    names.resize(names.size() + 256);
    names.push_back(d);
    names.push_back(d);
    names.resize(names.size() + 1000);

    // What is not set below keeps its default on purpose: NullText, No, DateNone, NullInts, Bottom
    // and NullLabels are the null, false and zero cases.
    Kitchen k;
    k.Shared1 = shared;
    k.Shared2 = shared;
    k.EmptyText = Text::Empty();
    k.Unicode = Text("Beyoncé – 東京 🎤 Ω");
    k.Yes = true;
    k.U8 = 255;
    k.I8 = -128;
    k.I16 = std::numeric_limits<std::int16_t>::min();
    k.U16 = 65535;
    k.I32 = std::numeric_limits<std::int32_t>::min();
    k.U32 = std::numeric_limits<std::uint32_t>::max();
    k.I64 = std::numeric_limits<std::int64_t>::min();
    k.U64 = std::numeric_limits<std::uint64_t>::max();
    k.F32 = 0.1f;
    k.F32NegZero = -0.0f;
    // Built from bits because the payload matters: a NaN made in the ordinary way would not show
    // whether its lower bits survive the trip.
    k.F32NaN = std::bit_cast<float>(0x7FC00123u);
    k.F32Inf = std::numeric_limits<float>::infinity();
    k.F32Subnormal = std::bit_cast<float>(0x00012345u);
    k.F64 = 3.141592653589793;
    k.F64NegZero = -0.0;
    k.F64NaN = std::bit_cast<double>(0xFFF8000000000ABCull);
    k.F64NegInf = -std::numeric_limits<double>::infinity();
    // The largest subnormal double, one step below the smallest normal one.
    k.F64Subnormal = std::bit_cast<double>(0x000FFFFFFFFFFFFFull);
    // A tick is 100 nanoseconds, so this adds 0.1234567 of a second and a date cut to milliseconds
    // would be noticed.
    k.DateUtc = DateTime(2024, 3, 1, 12, 30, 45, DateTimeKind::Utc).AddTicks(1234567);
    k.DateLocal = DateTime(2025, 7, 14, 9, 5, 0, DateTimeKind::Local);
    k.DateMax = DateTime::MaxValue();
    k.Bools = {true, false, true, true};
    k.U8s = {0, 1, 127, 128, 255};
    k.I8s = {-128, -1, 0, 1, 127};
    k.I16s = {-32768, -1, 0, 1, 32767};
    k.U16s = {0, 1, 32768, 65535};
    k.I32s = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, std::numeric_limits<std::int32_t>::max()};
    k.U32s = {0, 1, 0x80000000u, 0xFFFFFFFFu};
    k.I64s = {std::numeric_limits<std::int64_t>::min(), -1, 0, 1, std::numeric_limits<std::int64_t>::max()};
    k.U64s = {0, 1, 0x8000000000000000ull, std::numeric_limits<std::uint64_t>::max()};
    k.F32s = {-0.0f, std::bit_cast<float>(0xFFC00001u), std::numeric_limits<float>::infinity(),
              -std::numeric_limits<float>::infinity(), std::bit_cast<float>(1u), std::numeric_limits<float>::max(), 1.5f};
    // The second value is a signalling NaN. Arithmetic or a conversion on its way to the file
    // would normally set its quiet bit and change the bytes, so it has to be moved as plain bits.
    k.F64s = {-0.0, std::bit_cast<double>(0x7FF0000000000001ull), std::numeric_limits<double>::infinity(),
              std::bit_cast<double>(1ull), std::numeric_limits<double>::max(), 0.1};
    // The largest tick count appears with two kinds and tick 0 with the local kind, so the kind
    // must be stored beside the ticks and not worked out from them.
    k.Dates = {DateTime(), DateTime::MaxValue(), DateTime::FromTicks(DateTime::MaxTicks, DateTimeKind::Utc),
               DateTime::FromTicks(0, DateTimeKind::Local), DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc)};
    k.Names = Array<Text>(std::move(names));
    // The empty vector is passed on purpose: an array left at its default is null, which is what
    // NullInts is for.
    k.EmptyInts = Array<std::int32_t>(std::vector<std::int32_t>{});
    k.EmptyNames = Array<Text>(std::vector<Text>{});
    // The same object as Shared1, now reached from inside a nested record, so sharing has to work
    // across the whole file and not just within one record.
    k.Top = Shelf{shared, 7};
    k.Shelves = {Shelf{Text("left"), 1}, Shelf{Text(), -2}};
    k.EmptyShelves = Array<Shelf>(std::vector<Shelf>{});
    // Three added to a list made with room for eight, then the middle one removed.
    k.ShelfList = List<Shelf>::FromStorage({Shelf{Text("one"), 1}, Shelf{Text("three"), 3}}, 8, 4);
    // Four elements in storage for six, holding a null, the shared text and the empty text, so a
    // list's storage is checked for references and unused slots as well.
    k.Labels = List<Text>::FromStorage({Text("x"), Text(), shared, Text::Empty()}, 6, 4);
    k.NoShelves = List<Shelf>::New();
    k.NoLabels = List<Text>::New();
    return k;
}

// ---------------------------------------------------------------- running the peer

std::string Quote(const std::string& s) {
    // Wraps an argument for the shell. Inside single quotes everything but the quote itself is
    // plain, so a quote closes the string, adds an escaped one and opens it again: a'b becomes
    // 'a'\''b'.
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the peer and returns what it printed; throws when it fails.
std::string RunPeer(const std::vector<std::string>& args) {
    // popen passes the whole string to a shell, so the two programs' paths and every argument are
    // quoted; a space in a path would otherwise split it.
    std::string command = Quote(MONO_EXE) + " " + Quote(PEER_EXE);
    for (const auto& a : args) command += " " + Quote(a);
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    std::string out;
    char buf[65536];
    // Reads to the end of the output before pclose, since a peer with much to print would
    // otherwise be stuck on a full pipe. Error output is not captured and goes where the test's
    // own goes.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    // This is a wait status and not the bare exit code, so an exit code of 1 usually appears as
    // 256 in the message. Zero alone means success.
    const int status = ::pclose(pipe);
    if (status != 0) throw std::runtime_error("the peer failed (status " + std::to_string(status) + "): " + command);
    return out;
}

// The peer's "== kind" sections.
std::map<std::string, std::string> Sections(const std::string& printed) {
    // The line "== songs" opens the section "songs", and what follows belongs to it up to the next
    // heading. Lines before the first heading are dropped.
    std::map<std::string, std::string> sections;
    std::istringstream in(printed);
    // Points into the map. That holds while more sections are added, because a std::map doesn't
    // move its elements.
    std::string* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("== ", 0) == 0) current = &sections[line.substr(3)];
        else if (current) *current += line + "\n";
    }
    return sections;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file throws instead of giving an empty vector, which could pass for an empty file.
    if (!in) throw std::runtime_error("no file " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

::testing::AssertionResult SameDump(const std::string& want, const std::string& got) {
    std::vector<std::string> a, b;
    std::istringstream wa(want), gb(got);
    for (std::string l; std::getline(wa, l);) a.push_back(l);
    for (std::string l; std::getline(gb, l);) b.push_back(l);
    // Runs to the end of the longer dump, so lines missing from one side show up as "(end)"
    // instead of going unnoticed.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
        if (x != y)
            return ::testing::AssertionFailure() << "first difference at line " << i + 1 << " of " << a.size() << "/"
                                                 << b.size() << "\n  want: " << x << "\n   got: " << y;
    }
    return ::testing::AssertionSuccess();
}

// The value printed for one path, with its text identity.
std::string ValueOf(const std::string& printed, const std::string& path) {
    // The line break and the equals sign tie the match to a whole path at the start of a line, so
    // t[1].Feat1 can't match inside a longer path. The very first line has no break before it and
    // can't be found this way.
    const auto at = printed.find("\n" + path + "=");
    if (at == std::string::npos) return "(missing " + path + ")";
    // The 2 skips the line break in front of the path and the equals sign after it.
    const auto from = at + path.size() + 2;
    return printed.substr(from, printed.find('\n', from) - from);
}

std::string Hex(std::span<const std::uint8_t> bytes, std::size_t from) {
    std::string s;
    // Shows up to 24 bytes from the first difference. If one side ended there, the loop doesn't
    // run and the text is empty.
    for (std::size_t i = from; i < std::min(bytes.size(), from + 24); ++i) {
        char h[4];
        std::snprintf(h, sizeof h, "%02X ", bytes[i]);
        s += h;
    }
    return s;
}

::testing::AssertionResult SameBytes(std::span<const std::uint8_t> ours, std::span<const std::uint8_t> peer) {
    // This form of mismatch stops at the end of the shorter side, so equality needs both iterators
    // at their ends. If one file is the beginning of the other, the reported offset is the shorter
    // file's length.
    const auto [a, b] = std::mismatch(ours.begin(), ours.end(), peer.begin(), peer.end());
    if (a == ours.end() && b == peer.end()) return ::testing::AssertionSuccess();
    const auto at = static_cast<std::size_t>(a - ours.begin());
    return ::testing::AssertionFailure() << "sizes " << ours.size() << " (ours) and " << peer.size()
                                         << " (peer); first difference at byte " << at << "\n  ours: " << Hex(ours, at)
                                         << "\n  peer: " << Hex(peer, at);
}

// ---------------------------------------------------------------- the peer writes, we read

// Every table the peer writes, with how we read it and print what we got.
struct PeerTable {
    // Serves both as the heading of the peer's section and as the file name before ".dat".
    const char* kind;
    std::function<std::string(std::span<const std::uint8_t>)> readAndPrint;
};

const std::vector<PeerTable>& PeerTables() {
    // The call must fit the root object of each file: a single record, a list or an array. Each
    // reader prints its result through Canon, which lets one loop handle tables of different
    // types.
    static const std::vector<PeerTable> tables{
        {"profile", [](auto b) { return Canon::Of(nrbf::DecodeRecord<PlayerProfile>(b)); }},
        {"songs", [](auto b) { return Canon::Of(nrbf::DecodeList<SongData>(b)); }},
        {"releases", [](auto b) { return Canon::Of(nrbf::DecodeArray<SongReleased>(b)); }},
        {"kitchen", [](auto b) { return Canon::Of(nrbf::DecodeRecord<Kitchen>(b)); }},
        {"pantry", [](auto b) { return Canon::Of(nrbf::DecodeRecord<Pantry>(b)); }},
        {"temp", [](auto b) { return Canon::Of(nrbf::DecodeRecord<TempSongData>(b)); }},
        {"look", [](auto b) { return Canon::Of(nrbf::DecodeRecord<CharacterData>(b)); }},
    };
    return tables;
}

// One peer run for the whole program: its files and what it printed of them.
struct PeerWrite {
    PeerWrite() : printed(Sections(RunPeer({"write", dir.path().string()}))) {}
    std::vector<std::uint8_t> File(const std::string& kind) const { return ReadBytes(dir.path() / (kind + ".dat")); }

    // Must stay declared before printed: members are initialized in this order, and the
    // constructor uses this folder while filling the other.
    TempDir dir;
    std::map<std::string, std::string> printed;  // kind, the peer's printing
};

const PeerWrite& WrittenByPeer() {
    // The first caller starts the peer and later ones reuse the result. If the run throws, the
    // static stays unset and the next test that asks tries again.
    static const PeerWrite run;
    return run;
}

TEST(PeerWritesWeRead, EveryTableReadsAsThePeerHeldIt) {
    const auto& peer = WrittenByPeer();
    // Equal counts together with the lookup of each kind below mean that neither side has a table
    // the other lacks.
    ASSERT_EQ(peer.printed.size(), PeerTables().size());
    for (const auto& t : PeerTables()) {
        ASSERT_TRUE(peer.printed.count(t.kind)) << t.kind;
        EXPECT_TRUE(SameDump(peer.printed.at(t.kind), t.readAndPrint(peer.File(t.kind)))) << t.kind;
    }
}

// The same values asserted one by one, so a fault in the printing cannot hide them.
TEST(PeerWritesWeRead, KitchenEdgeValues) {
    const Kitchen k = nrbf::DecodeRecord<Kitchen>(WrittenByPeer().File("kitchen"));
    // Equal characters are not enough here; a text written once and referred to again has to come
    // back as one object.
    EXPECT_TRUE(k.Shared1.SameObject(k.Shared2));
    ASSERT_TRUE(k.Top.has_value());
    EXPECT_TRUE(k.Top->Label.SameObject(k.Shared1));
    EXPECT_TRUE(k.Names[5].SameObject(k.Shared1));
    // The first six entries and 255 nulls put "c" at 261, and 256 more nulls put the two "d" at
    // 518 and 519.
    EXPECT_TRUE(k.Names[518].SameObject(k.Names[519]));
    EXPECT_EQ(k.Labels[2], "shared counter");
    EXPECT_TRUE(k.Labels[2].SameObject(k.Shared1));
    EXPECT_TRUE(k.Labels[3].SameObject(k.EmptyText));

    EXPECT_TRUE(k.NullText.IsNull());
    EXPECT_FALSE(k.EmptyText.IsNull());
    EXPECT_EQ(k.EmptyText.View(), "");
    EXPECT_EQ(k.Unicode, "Beyoncé – 東京 🎤 Ω");
    EXPECT_TRUE(k.NullInts.IsNull());
    EXPECT_FALSE(k.EmptyInts.IsNull());
    EXPECT_EQ(k.EmptyInts.Length(), 0u);
    EXPECT_FALSE(k.Bottom.has_value());
    EXPECT_TRUE(k.NullLabels.IsNull());
    // The calls on the list that follow need it to be there, so this one stops the test on
    // failure.
    ASSERT_FALSE(k.NoShelves.IsNull());
    EXPECT_EQ(k.NoShelves.Count(), 0);
    EXPECT_EQ(k.NoShelves.Capacity(), 0);

    // Compared as bits because -0.0f equals 0.0f and a NaN doesn't equal even itself, so comparing
    // the values would prove nothing.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(k.F32NegZero), 0x80000000u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(k.F32NaN), 0x7FC00123u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(k.F32Subnormal), 0x00012345u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(k.F64NaN), 0xFFF8000000000ABCull);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(k.F32s[1]), 0xFFC00001u);
    EXPECT_EQ(k.I8, -128);
    EXPECT_EQ(k.I16s[0], -32768);
    EXPECT_EQ(k.U64, std::numeric_limits<std::uint64_t>::max());

    EXPECT_EQ(k.DateLocal.Kind(), DateTimeKind::Local);
    EXPECT_EQ(k.DateUtc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(k.DateMax.Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(k.Dates[2].Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(k.Dates[2].Kind(), DateTimeKind::Utc);

    // 6 + 255 + 1 + 256 + 2 + 1000 = 1520. A wrong count for one run of nulls would shift
    // everything behind it, which the checks on 261 and 1519 would catch.
    ASSERT_EQ(k.Names.Length(), 1520u);
    EXPECT_TRUE(k.Names[1].IsNull());
    EXPECT_TRUE(k.Names[1519].IsNull());
    EXPECT_EQ(k.Names[261], "c");
    EXPECT_EQ(k.ShelfList.Count(), 2);
    EXPECT_EQ(k.ShelfList.Capacity(), 8);
    // Three additions and one removal each raise the version by one, which gives 4 although two
    // elements are left.
    EXPECT_EQ(k.ShelfList.Version(), 4);
    EXPECT_EQ(k.ShelfList[1].Label, "three");
    EXPECT_EQ(k.Labels.Capacity(), 6);
}

TEST(PeerWritesWeRead, EmptyListsSharingTheirStorageReadAsTwoLists) {
    const auto bytes = WrittenByPeer().File("pantry");
    const Pantry p = nrbf::DecodeRecord<Pantry>(bytes);
    ASSERT_FALSE(p.First.IsNull());
    ASSERT_FALSE(p.Second.IsNull());
    EXPECT_EQ(p.First.Capacity(), 0);
    EXPECT_EQ(p.Second.Count(), 0);
    // The runtime's new lists of one element type share a single empty storage array, which
    // the file records as one array and a reference to it. A list here owns its storage, so
    // we write two empty arrays: the same values, but not the same bytes.
    EXPECT_NE(nrbf::EncodeRecord(p), bytes);
    // The difference in bytes must not be one of content, so our own encoding is read back and has
    // to print the same.
    EXPECT_EQ(Canon::Of(nrbf::DecodeRecord<Pantry>(nrbf::EncodeRecord(p))), Canon::Of(p));
}

// ---------------------------------------------------------------- we write, the peer reads

// Our tables as the game's stores save them, and the peer's reading of them.
struct OurWrite {
    OurWrite();

    // Owns the folder with the written files. It has to outlive the constructor, because the byte
    // comparison reads them again later.
    TestGame game;
    std::vector<std::pair<std::string, std::string>> files;  // kind, file name
    std::map<std::string, std::string> expected;             // kind, our printing
    std::map<std::string, std::string> printed;              // kind, the peer's printing
};

OurWrite::OurWrite() {
    Game& g = game.game();
    // The stores write their files themselves, so this covers the path the game takes and not just
    // the encoder.
    auto& profile = g.Get<PlayerProfileDB>();  // a new slot: the defaults
    profile.Save();
    expected["profile"] = Canon::Of(profile.ToRecord());

    auto& drafts = g.Get<SongDataManager>();
    for (const auto& s : Drafts()) drafts.AddSong(s);
    drafts.SaveSongsToFile();
    // Printed from the store's own list and not from Drafts(), so the expected capacity and
    // version are those that adding the songs one by one produced.
    expected["songs"] = Canon::Of(drafts.songsList);

    const auto releases = Releases();
    g.Get<ReleasesDatabase>().SaveSongs(releases);
    expected["releases"] = Canon::Of(releases);

    const Kitchen kitchen = MakeKitchen();
    // No store owns this record, so it is encoded here and written straight into the game's
    // folder.
    game.WriteFile("Kitchen.dat", nrbf::EncodeRecord(kitchen));
    expected["kitchen"] = Canon::Of(kitchen);

    // The step-by-step creators' carried record, as its preference holds it (Base64 of the bytes).
    const TempSongData carried{Text("Caf\u00e9 Noir \u2014 \u6771\u4eac"), Text("Jazz"), Text("City")};
    // Decoding the preference text gives the raw bytes, so this record can go through the same
    // file checks as the others. If the text were not valid Base64, value() would throw.
    game.WriteFile("Temp.dat", Base64Decode(carried.ToBase64()).value());
    expected["temp"] = Canon::Of(carried);

    auto& look = g.Get<CharacterDB>();  // a new slot's look, written at once
    look.ClearData();
    expected["look"] = Canon::Of(look.ToRecord());

    // Ties each kind to the file that was just written. The kinds must be the keys used in
    // expected, and the peer answers under the same names.
    files = {{"profile", "PlayerProfile1.dat"}, {"songs", "songsData1.dat"}, {"releases", "SongsReleased1.dat"},
             {"kitchen", "Kitchen.dat"}, {"temp", "Temp.dat"}, {"look", "CharacterDB1.dat"}};
    std::vector<std::string> args{"read"};
    // Each argument looks like songs=<folder>/songsData1.dat. The peer runs last, when all the
    // files are in place, and its own version of each is later read from the same path with
    // ".peer" added.
    for (const auto& [kind, name] : files) args.push_back(kind + "=" + (game.dir() / name).string());
    printed = Sections(RunPeer(args));
}

const OurWrite& WrittenByUs() {
    static const OurWrite run;
    return run;
}

TEST(WeWritePeerReads, EveryTableReadsAsWeHeldIt) {
    const auto& ours = WrittenByUs();
    // A table the peer skipped, or printed without being asked, is caught here before the single
    // dumps are compared.
    ASSERT_EQ(ours.printed.size(), ours.files.size());
    for (const auto& [kind, name] : ours.files) {
        ASSERT_TRUE(ours.printed.count(kind)) << kind;
        EXPECT_TRUE(SameDump(ours.expected.at(kind), ours.printed.at(kind))) << kind << " (" << name << ")";
    }
    // The two releases' cover is one text object on the peer's side too (same #n).
    const std::string& releases = ours.printed.at("releases");
    // ValueOf returns the number along with the characters, so this compares object identity as
    // well as the text.
    EXPECT_EQ(ValueOf(releases, "t[0].CoverName"), ValueOf(releases, "t[1].CoverName"));
    // Equal characters built apart stay two objects.
    EXPECT_NE(ValueOf(releases, "t[1].Feat1"), ValueOf(releases, "t[1].Collaborate"));
}

// The byte comparison below needs both sides to build the same graphs, sharing included.
TEST(WeWritePeerReads, BothSidesBuildTheSameTables) {
    const auto& ours = WrittenByUs();
    const auto& peer = WrittenByPeer();
    // Goes through our files and so leaves out the pantry, which only the peer writes. Here
    // neither dump depends on reading the other side's file: each side prints the tables it built
    // itself.
    for (const auto& [kind, name] : ours.files) {
        ASSERT_TRUE(peer.printed.count(kind)) << kind;
        EXPECT_TRUE(SameDump(ours.expected.at(kind), peer.printed.at(kind))) << kind;
    }
}

TEST(WeWritePeerReads, OurBytesAreThePeersBytes) {
    const auto& ours = WrittenByUs();
    for (const auto& [kind, name] : ours.files) {
        const auto path = ours.game.dir() / name;
        // Failures are expectations and not assertions, so one differing table still lets the
        // remaining ones be compared in the same run.
        EXPECT_TRUE(SameBytes(ReadBytes(path), ReadBytes(path.string() + ".peer"))) << kind << " (" << name << ")";
    }
}

}  // namespace
