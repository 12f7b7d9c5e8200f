// LabelManager: the effects of the contract in force.
#include "industry/LabelManager.h"

#include "industry/LabelDatabase.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"

namespace {

std::string S(float v) { return NumberFormat::ToString(v); }

// The signed label's percent of one term as a factor: 1 - percent / 100 for what the label
// keeps, 1 + percent / 100 for what it adds; 1 without a signed contract. The log line names
// the term the way the contract screen does.
float Factor(Game& game, std::int32_t LabelData::*term, float sign, const char* logFormat) {
    const auto labels = game.Get<LabelDatabase>().LoadLabels();
    const LabelData* signedLabel = LabelDatabase::FirstSigned(labels);
    const float percent = signedLabel ? static_cast<float>(signedLabel->*term) : 0;
    const float v = signedLabel ? 1 + sign * percent / 100 : 1.0f;
    game.Logger().Info(Fmt(logFormat, S(v), S(percent)));
    return v;
}

}  // namespace

float LabelManager::CalculateDiscounts(Game& game) { return Factor(game, &LabelData::Discount, -1, "(discount){0} = 1f - ({1} / 100f)"); }

float LabelManager::CalculateLabelStreams(Game& game) {
    return Factor(game, &LabelData::IncomeStreams, -1, "(income){0} = 1f - ({1} / 100f)");
}

float LabelManager::CalculateLabelConcerts(Game& game) {
    return Factor(game, &LabelData::IncomeConcerts, -1, "(incomeTour){0} = 1f - ({1} / 100f)");
}

float LabelManager::CalculatePromo(Game& game) { return Factor(game, &LabelData::Promotion, 1, "{0}(promo) = {1} / 10f"); }
