// CompactCount: stream counts as the release pages and the phone's widgets show them
// ("999", "1.2K", "12K", "1.2M", "123M", "1.2B").
//
// One family with three members. All of them take the count in single precision and floor it
// to the band's step; the bands differ in what they are tested on and in the billions:
//   Streams            a 64-bit count, bands tested on the count, billions with one decimal
//   StreamsOfFloat     a single-precision value, bands tested on it, billions with two decimals
//   StreamsInWidget    as StreamsOfFloat, but billions from the millions (1,234 M reads 1.23B)
// Between 1,000 and 9,999 the decimal point is always "."; elsewhere it is the device's.
//
// The video channel counts in whole numbers (floor divisions of the 64-bit count) and has
// two members of its own:
//   ChannelViews        views, likes: whole thousands from 10,000 on ("12K", "150K"),
//                       billions from the truncated tenth
//   ChannelSubscribers  subscribers, comments: always one decimal ("12.0K", "250.0M")
//
// The social apps use the stream bands on the 64-bit count, in four variants that differ
// only in the decimals of two bands: 10,000 to 999,999 ("12K" or "12.3K") and 100,000,000 to
// 999,999,999 ("123M" or "123.0M"):
//   variant 1  12K     123.0M   photo feed; microblog followers and views
//   variant 2  12.3K   123.0M   microblog comments and likes
//   variant 3  12.3K   123M     short videos: followers and total views
//   variant 4  12K     123M     short videos: a clip's views
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Game;

namespace compact {

std::string Streams(std::int64_t count, std::string_view decimalSeparator);
std::string StreamsOfFloat(float value, std::string_view decimalSeparator);
std::string StreamsInWidget(float value, std::string_view decimalSeparator);
std::string ChannelViews(std::int64_t count, std::string_view decimalSeparator);
std::string ChannelSubscribers(std::int64_t count, std::string_view decimalSeparator);
// `variant` 1 to 4 as above; any other reads as 1.
std::string Social(std::int64_t count, int variant, std::string_view decimalSeparator);

// The decimal separator of the device's number format.
std::string DeviceSeparator(Game& game);

}  // namespace compact
