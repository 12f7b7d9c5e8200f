// DayState: the difficulty's rate tables.
#include "core/DayState.h"

#include "core/PlayerProfileDB.h"
#include "platform/Game.h"

void DayState::LoadIncomeComplexity(Game& game) {
    auto& s = game.Get<DayState>();
    const int level = game.Get<PlayerProfileDB>().LevelComplexity;
    // Normal is installed explicitly: a Normal slot played after an Easy or Hard one in the
    // same run must not keep that slot's rates.
    if (level == -1) {
        s.IncomePlatforms = {0.0036f, 0.0067f, 0.0039f, 0.0023f};
        s.IncomeYT = {0.0021f, 0.0031f, 0.0044f};
    } else if (level == 1) {
        s.IncomePlatforms = {0.0026f, 0.0049f, 0.0029f, 0.0017f};
        s.IncomeYT = {0.0016f, 0.0024f, 0.0034f};
    } else if (level == 0) {
        s.IncomePlatforms = {0.0032f, 0.0059f, 0.0035f, 0.0021f};
        s.IncomeYT = {0.0019f, 0.0028f, 0.0039f};
    }
}

void DayState::LoadTaxesComplexity(Game& game) {
    auto& s = game.Get<DayState>();
    const int level = game.Get<PlayerProfileDB>().LevelComplexity;
    if (level == -1) s.TaxesIncome = {0.20f, 0.18f, 0.15f, 0.12f, 0.08f};
    else if (level == 1) s.TaxesIncome = {0.30f, 0.26f, 0.22f, 0.18f, 0.12f};
    else if (level == 0) s.TaxesIncome = {0.24f, 0.21f, 0.18f, 0.14f, 0.10f};
}
