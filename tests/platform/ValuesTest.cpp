// Text, Array and List behave like the managed values the tables were written with.
#include <gtest/gtest.h>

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

TEST(Array, NullAndBoundsAreChecked) {
    Array<int> null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_THROW(null.Length(), NullReferenceError);
    Array<int> a{1, 2, 3};
    EXPECT_EQ(a[2], 3);
    EXPECT_THROW(a[3], IndexOutOfRangeError);
    EXPECT_FALSE(null == Array<int>(std::vector<int>{}));  // null is not empty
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
