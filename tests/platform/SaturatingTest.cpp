// Saturating sums and differences: exact inside the range, pinned to its ends outside it.
#include "platform/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

// Checks signed 32-bit and 64-bit arithmetic, then float conversion, at and beyond both ends of
// each range. Each call names its integer type, which decides where the result is pinned.
TEST(Saturating, SumsAndDifferencesStopAtTheEnds) {
    using L = std::numeric_limits<std::int64_t>;
    using I = std::numeric_limits<std::int32_t>;
    EXPECT_EQ(saturating::Add<std::int64_t>(L::max(), 5000), L::max());
    EXPECT_EQ(saturating::Add<std::int64_t>(L::max() - 1, 1), L::max());
    EXPECT_EQ(saturating::Add<std::int64_t>(L::min(), -1), L::min());
    EXPECT_EQ(saturating::Add<std::int64_t>(-5, 3), -2);
    EXPECT_EQ(saturating::Sub<std::int64_t>(L::min() + 10, 500), L::min());
    EXPECT_EQ(saturating::Sub<std::int64_t>(L::max(), -1), L::max());
    // The true result is 2^63, one more than the highest value, so even subtracting from zero can
    // overflow.
    EXPECT_EQ(saturating::Sub<std::int64_t>(0, L::min()), L::max());
    EXPECT_EQ(saturating::Sub<std::int64_t>(100, 40), 60);
    EXPECT_EQ(saturating::Add<std::int32_t>(I::max(), 20), I::max());
    EXPECT_EQ(saturating::Sub<std::int32_t>(I::min(), 1), I::min());
    // 2147483627 + 20 is exactly 2147483647: the end is reached without passing it.
    EXPECT_EQ(saturating::Add<std::int32_t>(2147483627, 20), I::max());
}

TEST(Saturating, FloatsTakenToCountsStopAtTheEnds) {
    using L = std::numeric_limits<std::int64_t>;
    using I = std::numeric_limits<std::int32_t>;
    EXPECT_EQ(saturating::FromFloat<std::int32_t>(2.9f), 2);
    EXPECT_EQ(saturating::FromFloat<std::int32_t>(-2.9f), -2);
    // This float is 2^31, one above the highest int; the nearest float below it is 2147483520.
    EXPECT_EQ(saturating::FromFloat<std::int32_t>(2147483648.0f), I::max());
    EXPECT_EQ(saturating::FromFloat<std::int32_t>(-3e9f), I::min());
    // NaN is neither above nor below an end, so comparing with the ends cannot place it; it gives
    // 0.
    EXPECT_EQ(saturating::FromFloat<std::int32_t>(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(saturating::FromFloat<std::int64_t>(16777216.0f), 16777216);
    EXPECT_EQ(saturating::FromFloat<std::int64_t>(1e19f), L::max());
    EXPECT_EQ(saturating::FromFloat<std::int64_t>(-std::numeric_limits<float>::infinity()), L::min());
}
