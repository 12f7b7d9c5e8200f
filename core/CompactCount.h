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

// The decimal separator of the device's number format.
std::string DeviceSeparator(Game& game);

}  // namespace compact
