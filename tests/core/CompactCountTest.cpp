// Compact stream counts: the three members over every worked example, the separator pinned.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "core/CompactCount.h"

namespace {

struct Case {
    double count;
    const char* streams;   // the 64-bit member (the release and track-list pages)
    const char* ofFloat;   // the album page's single-precision member
    const char* widget;    // the top-songs widget
};

// Worked by hand: the count in single precision, floored to the band's step, fixed-point text.
constexpr Case kCases[] = {
    {0, "0", "0", "0"},
    {-20, "0", "0", "0"},
    {1, "1", "1", "1"},
    {999, "999", "999", "999"},
    {1234, "1.2K", "1.2K", "1.2K"},
    {4500, "4.5K", "4.5K", "4.5K"},         // an album of 1,500 + 2,500 + 500
    {9999, "9.9K", "9.9K", "9.9K"},
    {12000, "12K", "12K", "12K"},           // a whole thousand: no decimal
    {12345, "12.3K", "12.3K", "12.3K"},
    {45000, "45K", "45K", "45K"},
    {45300, "45.3K", "45.3K", "45.3K"},
    {99999, "99.9K", "99.9K", "99.9K"},
    {123456, "123K", "123K", "123K"},
    {999999, "1000K", "1000K", "1000K"},    // 999.9 with no decimals
    {1234567, "1.2M", "1.2M", "1.2M"},
    {2345678, "2.3M", "2.3M", "2.3M"},
    {123456789, "123M", "123M", "123M"},
    {1234567890, "1.2B", "1.23B", "1.23B"},
    // 1,238,999,999: the album page floors to 1.23, the widget takes 1.238 and rounds it.
    {1238999999, "1.2B", "1.23B", "1.24B"},
};

TEST(CompactCount, EveryMemberOverTheWorkedExamples) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(compact::Streams(static_cast<std::int64_t>(c.count), "."), c.streams);
        EXPECT_EQ(compact::StreamsOfFloat(static_cast<float>(c.count), "."), c.ofFloat);
        EXPECT_EQ(compact::StreamsInWidget(static_cast<float>(c.count), "."), c.widget);
    }
}

TEST(CompactCount, TheDevicesSeparatorOutsideTheLowThousands) {
    EXPECT_EQ(compact::Streams(1234, ","), "1.2K");  // always a point between 1,000 and 9,999
    EXPECT_EQ(compact::Streams(12345, ","), "12,3K");
    EXPECT_EQ(compact::Streams(1234567, ","), "1,2M");
    EXPECT_EQ(compact::StreamsOfFloat(1234567890.0f, ","), "1,23B");
    EXPECT_EQ(compact::StreamsInWidget(45300.0f, ","), "45,3K");
}

TEST(CompactCount, FloatMembersBelowOneAndNotANumber) {
    EXPECT_EQ(compact::StreamsOfFloat(0.99f, "."), "0");
    EXPECT_EQ(compact::StreamsInWidget(0.5f, "."), "0");
    EXPECT_EQ(compact::StreamsInWidget(std::numeric_limits<float>::quiet_NaN(), "."), "0");
    EXPECT_EQ(compact::StreamsOfFloat(999.9f, "."), "1000");  // the count band, no decimals
}

// The social apps' four variants differ in the decimals of the ten-thousands and of the
// hundreds of millions only; a whole thousand keeps its decimal where the variant has one.
TEST(CompactCount, TheFourSocialVariants) {
    const struct {
        std::int64_t count;
        std::array<const char*, 4> variants;
    } cases[] = {
        {-3, {"0", "0", "0", "0"}},
        {999, {"999", "999", "999", "999"}},
        {1234, {"1.2K", "1.2K", "1.2K", "1.2K"}},
        {12000, {"12K", "12.0K", "12.0K", "12K"}},
        {12345, {"12K", "12.3K", "12.3K", "12K"}},
        {999999, {"1000K", "999.9K", "999.9K", "1000K"}},  // 999.9 rounded to no decimals
        {2500000, {"2.5M", "2.5M", "2.5M", "2.5M"}},
        {123456789, {"123.0M", "123.0M", "123M", "123M"}},
        {1500000000, {"1.5B", "1.5B", "1.5B", "1.5B"}},
    };
    for (const auto& c : cases)
        for (int v = 1; v <= 4; ++v) {
            SCOPED_TRACE(std::to_string(c.count) + " variant " + std::to_string(v));
            EXPECT_EQ(compact::Social(c.count, v, "."), c.variants[static_cast<std::size_t>(v - 1)]);
        }
    EXPECT_EQ(compact::Social(1234, 2, ","), "1.2K");
    EXPECT_EQ(compact::Social(12345, 2, ","), "12,3K");
}

}  // namespace
