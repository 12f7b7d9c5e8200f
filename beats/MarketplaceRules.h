// MarketplaceRules: the marketplace app's rules as plain functions — price texts, reactions,
// the rating and its stars, the price entries, the dialogue of a conversation, a counter-price,
// the payment of a delivered order, a client's review, the unread badge and client names.
//
// Sections: beats and prices - rating - price entries - dialogue - delivery and review - inbox.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "beats/BeatReviewData.h"
#include "beats/ReruVeriData.h"
#include "core/BeatData.h"

class Log;
class RandomSource;

namespace marketplace {

// ------------------------------------------------------------ beats and prices
// The list's price of tier 0, without "$": from 10,001 the compact form ("10K"), from 1,001
// grouped whole dollars ("1,001"), else a cent lower with two decimals ("999.99").
std::string ListPrice(std::int32_t price);
// "$" and the price a cent lower with two decimals ("$9.99").
std::string CentLower(std::int32_t price);
// floor(TotalPlays x rate) by the stored rating band; kind 0 or 1 (any other reads as 1).
std::int32_t Reactions(const BeatData& beat, int kind);

// ------------------------------------------------------------ rating
// Ten times the mean of the stars, rounded half to even; 0 without reviews or stars.
std::int32_t Rating10(const Array<BeatReviewData>& reviews);
// "4.7".
std::string RatingText(std::int32_t rating10);
// The fill of star i (0..4): rating10 / 10 - i below the star's top, else 1.
float StarFill(std::int32_t rating10, int i);

// ------------------------------------------------------------ price entries
// A typed counter-price: its digits as "$1 234" (French groups) and the price; nothing left
// gives an empty entry of 0. Digits past 32 bits are refused: the entry stays as it was.
struct PriceEntry {
    std::string text;
    std::int32_t price = 0;
};
PriceEntry ReadCounterPrice(std::string_view typed, const PriceEntry& before);
// The edited prices: every typed price that is not 0 replaces its tier.
void ApplyEdited(Array<std::int32_t>& prices, const std::array<std::int32_t, 4>& typed);

// ------------------------------------------------------------ dialogue
inline constexpr const char* kPayment = "Payment";
inline constexpr const char* kNotEndOrder = "NotEndOrder";
inline constexpr const char* kOrderSaled = "OrderSaled";
inline constexpr const char* kRefuse = "refuse";

bool IsOrder(const ReruVeriData& m);
enum class Event { Yes, No, CounterAccepted, CounterRejected, Delivery };
// Where an answer takes a conversation: its new state and whether it closes; nothing when
// the conversation does not take that answer (its beat gone, an order already answered).
struct Step {
    std::string status;
    bool closes = false;
};
std::optional<Step> Answer(const ReruVeriData& m, bool beatExists, Event e);
// How an opened conversation shows: in the open or the closed view, and its controls
// (0 none, 1 yes, no and propose, 3 choose a beat and deliver).
struct Shown {
    bool open = false;
    int controls = 0;
};
Shown Show(const ReruVeriData& m, bool beatExists);

// x = ceil(agreePrice / base x 100) (single precision); accepted when RandInt(0, x) is at
// most 100 (no draw for x = 0). A base of 0 or less takes no counter-price above 0.
bool CounterAccepted(RandomSource& random, std::int32_t agreePrice, std::int32_t base);

// ------------------------------------------------------------ delivery and review
// What a delivered beat is paid: the client's answer (entry 4 wrong genre and too weak, 7
// wrong genre, 5 as asked, 6 too weak), the amount and, for entry 6, the percent.
struct Payment {
    int answer = 5;
    std::int32_t amount = 0;
    std::int32_t percent = 0;
};
Payment Deliver(float ovr, const Text& beatGenre, std::int32_t quality, const Text& genre, std::int32_t price);

struct Review {
    std::vector<std::int32_t> indexes;  // basis, quality, speed; or basis alone at 2 stars or fewer
    std::int32_t stars = 1;             // as stored: 1 to 5
    float score = 0;                    // the score before rounding
};
// The client's review of a delivered beat; draws in the order base score, quality, basis, speed.
Review MakeReview(RandomSource& random, Log& log, float ovr, const Text& beatGenre, std::int32_t quality, const Text& genre,
                  std::int32_t answerDate);

// ------------------------------------------------------------ inbox
// The conversations not yet read.
std::int32_t CountUnread(const std::vector<ReruVeriData>& messages);
// The badge's text: nothing at 0 (hidden), the count below 100, " 99+" from 100.
std::optional<std::string> BadgeText(std::int32_t unread);
// "user" + RandInt(10, 10000), drawn again while the inbox holds that name; after kNameDraws
// taken names, the first number free.
inline constexpr int kNameDraws = 32;
Text NewClientName(RandomSource& random, const std::vector<ReruVeriData>& inbox);
// The other clients' conversations about a sold beat leave the inbox.
void DeleteOtherSMS(std::vector<ReruVeriData>& messages, const Text& beatName, const Text& client);
// Moves the first conversation of the client to the top; false when it was first or absent.
bool FirstMessage(std::vector<ReruVeriData>& messages, const Text& client, Log& log);

}  // namespace marketplace
