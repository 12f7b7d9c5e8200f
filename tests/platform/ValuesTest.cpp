// Text, Array and List behave like the managed values the tables were written with.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Array.h"
#include "platform/List.h"
#include "platform/Text.h"

namespace {

TEST(Text, NullEmptyAndValueAreDifferent) {
    const Text null, empty(""), value("x");
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(null.IsNullOrEmpty() && empty.IsNullOrEmpty());
    EXPECT_FALSE(null == empty);
    EXPECT_TRUE(null == Text());
    EXPECT_TRUE(value == "x");
    EXPECT_THROW(null.Str(), NullReferenceError);
    EXPECT_EQ((null + "a").View(), "a");
}

TEST(Text, CopiesShareTheObjectAndEqualTextsNeedNot) {
    const Text a("cover");
    Text b = a;
    const Text c("cover");
    EXPECT_TRUE(a.SameObject(b));
    EXPECT_FALSE(a.SameObject(c));
    EXPECT_TRUE(a == c);
    EXPECT_TRUE(TextLiteral<"null">().SameObject(TextLiteral<"null">()));
    EXPECT_TRUE(Text::Empty().SameObject(Text::Empty()));
    b = Text("other");
    EXPECT_EQ(a.View(), "cover");
}

TEST(Text, TextsOfABlockOutliveItsMakerAndOneAnother) {
    std::vector<Text> kept;
    {
        TextBlock block;
        block.Begin(3, 6);  // "ab", "", "cdef"
        Text a = block.Make("ab");
        kept.push_back(block.Make(""));
        kept.push_back(block.Make("cdef"));
        // Beyond what was planned: a text of its own, not a write past the block.
        kept.push_back(block.Make("more than planned"));
        kept.push_back(a);
        EXPECT_TRUE(kept[3].SameObject(a));
        EXPECT_FALSE(kept[0].IsNull());
        // Released while the maker still makes: the block stays.
        a = Text();
        kept.pop_back();
        kept.push_back(block.Make("x"));
    }
    EXPECT_EQ(kept[0].View(), "");
    EXPECT_EQ(kept[1].View(), "cdef");
    EXPECT_EQ(kept[2].View(), "more than planned");
    EXPECT_EQ(kept[3].View(), "x");
    kept.erase(kept.begin());
    EXPECT_EQ(kept[0].View(), "cdef");
    Text copy = kept[0];
    kept.clear();
    EXPECT_EQ(copy.View(), "cdef");
    // A block never begun, and one of no texts, make texts of their own.
    TextBlock none;
    EXPECT_EQ(none.Make("own").View(), "own");
    none.Begin(0, 0);
    EXPECT_EQ(none.Make("own").View(), "own");
}

TEST(Array, NullAndBoundsAreChecked) {
    Array<int> null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_THROW(null.Length(), NullReferenceError);
    Array<int> a{1, 2, 3};
    EXPECT_EQ(a[2], 3);
    EXPECT_THROW(a[3], IndexOutOfRangeError);
    EXPECT_FALSE(null == Array<int>(std::vector<int>{}));  // null is not empty
}

// Up to four 64-bit numbers sit in the array itself, more in storage of their own: copies,
// moves, assignments and resizes across that line keep every value and the null.
TEST(Array, NumbersInPlaceAndBeyondCopyMoveAndResize) {
    using A = Array<std::int64_t>;
    static_assert(A::kInline == 4);
    const std::vector<std::vector<std::int64_t>> cases{{}, {7}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {9, 8, 7, 6, 5, 4, 3, 2, 1}};
    for (const auto& from : cases) {
        for (const auto& to : cases) {
            SCOPED_TRACE(std::to_string(from.size()) + " over " + std::to_string(to.size()));
            const A source(from);
            A target(to);
            target = source;
            EXPECT_EQ(target.ToVector(), from);
            EXPECT_EQ(target, source);
            if (!from.empty()) {
                target[0] = -1;
                EXPECT_EQ(source.ToVector(), from) << "a copy shares nothing with its source";
            }
            A moved(to);
            moved = A(from);
            EXPECT_EQ(moved.ToVector(), from);
            A resized(from);
            resized.Resize(to.size());
            std::vector<std::int64_t> expect(from);
            expect.resize(to.size(), 0);
            EXPECT_EQ(resized.ToVector(), expect);
        }
    }
    A null;
    A alsoNull(null);
    EXPECT_TRUE(alsoNull.IsNull());
    EXPECT_EQ(null, alsoNull);
    A filled{1, 2, 3, 4, 5, 6};
    filled = null;
    EXPECT_TRUE(filled.IsNull());
    EXPECT_THROW(filled.Resize(2), NullReferenceError);
    EXPECT_THROW(filled.begin(), NullReferenceError);
    EXPECT_FALSE(A::OfLength(5) == (A{0, 0, 0, 0}));
    EXPECT_EQ(A::OfLength(5), (A{0, 0, 0, 0, 0}));
    EXPECT_THROW((A{1, 2, 3, 4, 5})[5], IndexOutOfRangeError);
}

TEST(List, CapacityAndCounterFollowTheManagedRules) {
    auto l = List<int>::New();
    EXPECT_EQ(l.Capacity(), 0);
    std::vector<int> caps;
    for (int i = 0; i < 9; ++i) {
        l.Add(i);
        caps.push_back(l.Capacity());
    }
    EXPECT_EQ(caps, (std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 16}));
    EXPECT_EQ(l.Version(), 9);
    l.RemoveAt(0);
    l.Clear();
    EXPECT_EQ(l.Capacity(), 16);  // removing never shrinks
    EXPECT_EQ(l.Version(), 11);
    EXPECT_THROW(List<int>().Count(), NullReferenceError);
    EXPECT_EQ(List<int>::FromVector({1, 2, 3}).Capacity(), 3);
}

}  // namespace
