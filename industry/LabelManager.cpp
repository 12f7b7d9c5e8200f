// LabelManager: the effects of the contract in force.
#include "industry/LabelManager.h"

#include "industry/LabelDatabase.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"

namespace {
template <class F>
float FromSigned(Game& game, F f, float none) {
    const auto labels = game.Get<LabelDatabase>().LoadLabels();
    const LabelData* signedLabel = LabelDatabase::FirstSigned(labels);
    return signedLabel ? f(*signedLabel) : none;
}
std::string S(float v) { return NumberFormat::ToString(v); }
}  // namespace

float LabelManager::CalculateDiscounts(Game& game) {
    float percent = 0;
    const float v = FromSigned(game, [&](const LabelData& l) { percent = static_cast<float>(l.Discount); return 1 - percent / 100; }, 1.0f);
    game.Logger().Info(Fmt("(discount){0} = 1f - ({1} / 100f)", S(v), S(percent)));
    return v;
}

float LabelManager::CalculateLabelStreams(Game& game) {
    float percent = 0;
    const float v = FromSigned(game, [&](const LabelData& l) { percent = static_cast<float>(l.IncomeStreams); return 1 - percent / 100; }, 1.0f);
    game.Logger().Info(Fmt("(income){0} = 1f - ({1} / 100f)", S(v), S(percent)));
    return v;
}

float LabelManager::CalculateLabelConcerts(Game& game) {
    float percent = 0;
    const float v = FromSigned(game, [&](const LabelData& l) { percent = static_cast<float>(l.IncomeConcerts); return 1 - percent / 100; }, 1.0f);
    game.Logger().Info(Fmt("(incomeTour){0} = 1f - ({1} / 100f)", S(v), S(percent)));
    return v;
}

float LabelManager::CalculatePromo(Game& game) {
    float percent = 0;
    const float v = FromSigned(game, [&](const LabelData& l) { percent = static_cast<float>(l.Promotion); return 1 + percent / 100; }, 1.0f);
    game.Logger().Info(Fmt("{0}(promo) = {1} / 10f", S(v), S(percent)));
    return v;
}
