// LabelData: a record-label offer, or the signed contract it became (the same row).
#pragma once

#include <cstdint>

#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct LabelData {
    Text LabelName;                   // the key
    std::int32_t LPs = 0;             // albums of more than 8 tracks released under the contract
    std::int32_t EPs = 0;             // albums of 8 tracks or fewer
    std::int32_t Singles = 0;
    std::int32_t AmountLPs = 0;       // the quotas
    std::int32_t AmountEPs = 0;
    std::int32_t AmountSingles = 0;
    std::int64_t Prepayment = 0;      // the advance; the fine for unmet quotas derives from it
    std::int32_t IncomeStreams = 0;   // percent of streaming income the label keeps
    std::int32_t IncomeConcerts = 0;  // percent of concert income the label keeps
    std::int32_t Promotion = 0;       // percent added to daily streams and streaming income
    std::int32_t Discount = 0;        // percent off production costs
    std::int32_t Studio = 0;          // the label studio's rating in tenths
    std::int32_t Duration = 0;        // years of 365 days
    std::int32_t SuggestionStatus = 0;  // 1 once the one counter-proposal was used
    Text Status;                      // "offer" or "signed"
    DateTime StartDate;
    DateTime EndDate;

    LabelData() = default;
    LabelData(Text labelName, std::int32_t lps, std::int32_t eps, std::int32_t singles, std::int32_t amountLPs,
              std::int32_t amountEPs, std::int32_t amountSingles, std::int64_t prepayment, std::int32_t incomeStreams,
              std::int32_t incomeConcerts, std::int32_t promotion, std::int32_t discount, std::int32_t studio,
              std::int32_t duration, std::int32_t suggestionStatus, Text status, DateTime startDate, DateTime endDate)
        : LabelName(std::move(labelName)), LPs(lps), EPs(eps), Singles(singles), AmountLPs(amountLPs), AmountEPs(amountEPs),
          AmountSingles(amountSingles), Prepayment(prepayment), IncomeStreams(incomeStreams), IncomeConcerts(incomeConcerts),
          Promotion(promotion), Discount(discount), Studio(studio), Duration(duration), SuggestionStatus(suggestionStatus),
          Status(std::move(status)), StartDate(startDate), EndDate(endDate) {}

    friend bool operator==(const LabelData&, const LabelData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<LabelData>) {
    using nrbf::Prop;
    using R = LabelData;
    static const auto s = nrbf::MakeSchema<R>(
        "LabelData", Prop("LabelName", &R::LabelName), Prop("LPs", &R::LPs), Prop("EPs", &R::EPs),
        Prop("Singles", &R::Singles), Prop("AmountLPs", &R::AmountLPs), Prop("AmountEPs", &R::AmountEPs),
        Prop("AmountSingles", &R::AmountSingles), Prop("Prepayment", &R::Prepayment),
        Prop("IncomeStreams", &R::IncomeStreams), Prop("IncomeConcerts", &R::IncomeConcerts),
        Prop("Promotion", &R::Promotion), Prop("Discount", &R::Discount), Prop("Studio", &R::Studio),
        Prop("Duration", &R::Duration), Prop("SuggestionStatus", &R::SuggestionStatus), Prop("Status", &R::Status),
        Prop("StartDate", &R::StartDate), Prop("EndDate", &R::EndDate));
    return s;
}
