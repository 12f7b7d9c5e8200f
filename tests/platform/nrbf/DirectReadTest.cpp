// The one-pass read of the tables the game writes gives what the checked reader gives, and
// leaves every other file, damaged or only laid out otherwise, to the checked reader.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/Schema.h"
#include "platform/nrbf/StreamBytes.h"

namespace {

constexpr std::string_view kLib = nrbf::kLibraryName;

// A record with a member of every kind the one pass reads.
struct Row {
    Text name;
    std::int32_t count = 0;
    Array<std::int64_t> big;
    Text tag;
    DateTime when;
    bool flag = false;
    float f = 0;
    double d = 0;
    Array<std::uint8_t> small;
    Array<float> floats;
    std::int16_t s = 0;
    Text note;
    friend bool operator==(const Row&, const Row&) = default;
};

const auto& SchemaOf(nrbf::Tag<Row>) {
    using nrbf::Field;
    using nrbf::Prop;
    static const auto s = nrbf::MakeSchema<Row>(
        "Row", Prop("name", &Row::name), Field("count", &Row::count), Field("big", &Row::big), Prop("tag", &Row::tag),
        Field("when", &Row::when), Field("flag", &Row::flag), Field("f", &Row::f), Field("d", &Row::d), Field("small", &Row::small),
        Field("floats", &Row::floats), Field("s", &Row::s), Prop("note", &Row::note));
    return s;
}

// Two members, for streams written by hand.
struct Pair {
    Text name;
    Array<std::int32_t> values;
};

const auto& SchemaOf(nrbf::Tag<Pair>) {
    static const auto s = nrbf::MakeSchema<Pair>("Pair", nrbf::Field("name", &Pair::name), nrbf::Field("values", &Pair::values));
    return s;
}

// Rows as a table holds them: texts shared between rows, nulls, empty and long arrays.
Array<Row> Rows(int n, std::size_t longName = 0) {
    const Text shared("shared tag");
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) {
        Row r;
        r.name = Text("row " + std::to_string(i) + (i == 1 ? std::string(longName, 'x') : std::string()) + " \xC3\xA9");
        r.count = i * 7 - 3;
        if (i % 5 != 3) r.big = i % 4 == 0 ? Array<std::int64_t>::OfLength(0) : Array<std::int64_t>{i, -i, std::int64_t{1} << 40, 5, 6, 7};
        r.tag = i % 3 ? shared : Text();
        r.when = DateTime(2024, 1 + i % 12, 1 + i % 28);
        r.flag = i % 2 == 0;
        r.f = static_cast<float>(i) / 3.0f;
        r.d = -static_cast<double>(i) / 7.0;
        r.small = Array<std::uint8_t>{static_cast<std::uint8_t>(i), 200};
        r.floats = Array<float>::OfLength(static_cast<std::size_t>(i % 12));
        r.s = static_cast<std::int16_t>(-i);
        r.note = i % 2 ? Text::Empty() : Text("note " + std::to_string(i % 10));
        rows.push_back(std::move(r));
    }
    return Array<Row>(std::move(rows));
}

// What a read of `bytes` comes to: the table written again, or the fault named.
struct Outcome {
    std::optional<std::vector<std::uint8_t>> written;
    std::string fault;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <class Decode>
Outcome Read(const std::vector<std::uint8_t>& bytes, Decode decode) {
    Outcome o;
    try {
        o.written = nrbf::EncodeArray(decode(bytes));
    } catch (const nrbf::FormatError& e) {
        o.fault = std::to_string(e.Offset()) + ": " + e.what();
    }
    return o;
}

TEST(DirectRead, GivesTheCheckedReadersTableForOurOwnFiles) {
    // Over 64 KB of texts, one of them longer than that on its own: several blocks of texts.
    const auto table = Rows(2500, 100000);
    const auto bytes = nrbf::EncodeArray(table);
    const auto direct = nrbf::DecodeArrayDirect<Row>(bytes);
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(*direct, nrbf::DecodeArrayChecked<Row>(bytes));
    EXPECT_EQ(*direct, table);
    // A text the file holds once is one text again, so it is written once again.
    EXPECT_TRUE((*direct)[1].tag.SameObject((*direct)[2].tag));
    EXPECT_TRUE((*direct)[0].tag.IsNull());
    EXPECT_TRUE((*direct)[3].big.IsNull());
    EXPECT_EQ((*direct)[4].big.Length(), 0u);
    EXPECT_EQ(nrbf::EncodeArray(*direct), bytes);
    EXPECT_TRUE(nrbf::DecodeArrayDirect<Row>(nrbf::EncodeArray(Array<Row>(std::vector<Row>{}))).has_value());
}

TEST(DirectRead, AgreesWithTheCheckedReaderOnEveryCutAndEveryChangedByte) {
    const auto bytes = nrbf::EncodeArray(Rows(4));
    const auto direct = [](const std::vector<std::uint8_t>& b) { return nrbf::DecodeArray<Row>(b); };
    const auto checked = [](const std::vector<std::uint8_t>& b) { return nrbf::DecodeArrayChecked<Row>(b); };
    int accepted = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        ASSERT_EQ(Read(cut, direct), Read(cut, checked)) << "cut after " << at;
        for (const int change : {0x01, 0x80, 0x7F, 0x100, 0x109, 0x10A, 0x10F, 0x1FF}) {
            std::vector<std::uint8_t> changed = bytes;
            // Below 0x100 a bit pattern to flip, above it a byte to write.
            changed[at] = change < 0x100 ? static_cast<std::uint8_t>(changed[at] ^ change) : static_cast<std::uint8_t>(change);
            if (changed == bytes) continue;
            const Outcome fromDirect = Read(changed, direct);
            ASSERT_EQ(fromDirect, Read(changed, checked)) << "byte " << at << " changed by " << change;
            if (nrbf::DecodeArrayDirect<Row>(changed)) ++accepted;
        }
    }
    // Some changes leave a valid table (a count, a flag, a letter): the one pass read them too.
    EXPECT_GT(accepted, 100);
}

TEST(DirectRead, LeavesOtherLayoutsToTheCheckedReader) {
    // The class record of Pair, its members typed.
    const auto pairClass = [](StreamBytes& b, std::int32_t id) -> StreamBytes& {
        return b.U8(5).I32(id).Str("Pair").I32(2).Str("name").Str("values").U8(1).U8(7).U8(8).I32(2);
    };
    const auto numbers = [](StreamBytes& b, std::int32_t id, std::int32_t v) -> StreamBytes& { return b.U8(15).I32(id).I32(1).U8(8).I32(v); };
    const auto root = [](StreamBytes& b, std::int32_t first, std::int32_t second) -> StreamBytes& {
        return b.U8(7).I32(1).U8(0).I32(1).I32(2).U8(4).Str("Pair").I32(2).Ref(first).Ref(second);
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    {
        StreamBytes b;  // the records come in another order than the root lists them
        root(b.Header().Library(2, kLib), 3, 4);
        pairClass(b, 4).String(5, "b").Ref(6);
        b.U8(1).I32(3).I32(4).String(7, "a").Ref(8);
        numbers(b, 6, 2);
        numbers(b, 8, 1).End();
        cases.push_back({"records out of order", b.bytes()});
    }
    {
        StreamBytes b;  // both records hold one array
        root(b.Header().Library(2, kLib), 3, 4);
        pairClass(b, 3).String(5, "a").Ref(6);
        b.U8(1).I32(4).I32(3).String(7, "b").Ref(6);
        numbers(b, 6, 1).End();
        cases.push_back({"a shared array", b.bytes()});
    }
    {
        StreamBytes b;  // a text referred to before it is written
        root(b.Header().Library(2, kLib), 3, 4);
        pairClass(b, 3).Ref(7).Ref(6);
        b.U8(1).I32(4).I32(3).String(7, "a").Ref(8);
        numbers(b, 6, 1);
        numbers(b, 8, 2).End();
        cases.push_back({"a text referred to ahead", b.bytes()});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(nrbf::DecodeArrayDirect<Pair>(c.bytes).has_value());
        const auto t = nrbf::DecodeArray<Pair>(c.bytes);
        ASSERT_EQ(t.Length(), 2u);
        EXPECT_EQ(t[0].name, "a");
        EXPECT_EQ(t[0].values, (Array<std::int32_t>{1}));
        EXPECT_EQ(t[1].values.Length(), 1u);
    }
}

}  // namespace
