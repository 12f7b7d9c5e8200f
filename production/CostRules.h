// CostRules: what the creators' carousels and summaries show — the own options' labels, the
// label studio's entry, the discounted totals and the money texts of the one-screen and the
// step-by-step summaries — as plain functions of values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace production {

// The carousel position after a step of +1 or -1 over n entries, wrapping both ways.
int Step(int index, int delta, int n);

// The own option's label: the name and the value with one decimal and a point ("Vera Nova (3.7)").
std::string OwnLabel(std::string_view name, float value);
// The same for points on the 0..100 scale, shown over 10 ("MY STUDIO (3.4)" for 34).
std::string OwnPointsLabel(std::string_view name, std::int32_t points);
// "LABEL STUDIO (8.5)": the label's studio points over 10, in the default number form.
std::string LabelStudioLabel(std::int32_t studio);
// The studio carousel's names and prices with the label's studio as an eleventh entry while
// a label is signed (studio points given), and without it otherwise.
void FitStudioNames(std::vector<std::string>& names, std::optional<std::int32_t> labelStudio);
void FitStudioPrices(std::vector<std::string>& prices, bool labelSigned);

// ---------------------------------------------------------------- the one-screen summaries

// The discounted total: ceil(discount x (sum as a float)). Negative fees count as 0; a
// total past what a cost holds is held at its largest.
std::int32_t TotalCost(std::int64_t lyrics, std::int64_t producer, std::int64_t studio, std::int64_t feat1, std::int64_t feat2,
                       float discount);
// "$1,200". From 100,000 on the summary shows money_text::OneScreenSummaryCost ("$100K").
std::string CostText(std::int64_t amount);
// " <size=80%><color=#007906>(-20%)", after the total while a label is signed.
std::string DiscountTag(std::int32_t discount);

// ---------------------------------------------------------------- the step-by-step summaries

// A price text as a number: commas dropped, the first character (the "$") dropped, the rest
// read as a decimal number; no text, or one that does not read, is 0.
float ParseMoneyValue(std::string_view text);
// "$" followed by the text without its first character.
std::string GetMoneyValue(std::string_view text);
// A chosen price as the summary shows it: "$1,200"; the own options' "0$" reads "$0".
std::string SummaryPrice(std::string_view priceText);
// The feats' line: "$" + the fee in thousands form up to 99,999, money_text::StepSummaryMoney above.
std::string FeatsCostText(std::int64_t featsCost);
// The total to pay: ceil(discount x sum) in single precision, held to what a cost holds.
std::int32_t TotalAmount(float sum, float discount);
// The total's text: the plain sum without a discount ("$99,999", "$100K"), else the
// discounted total with the green tag ("$11,111 <size=80%><color=#007906>(-10%)").
std::string TotalText(float sum, float discount);

}  // namespace production
