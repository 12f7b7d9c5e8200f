// BeatDatabase: the count of beats on sale.
#include "core/BeatDatabase.h"

#include <algorithm>

std::int32_t BeatDatabase::AmountOnSale() {
    const auto beats = LoadBeats();
    return static_cast<std::int32_t>(std::count_if(beats.begin(), beats.end(), [](const BeatData& b) { return b.OnSale(); }));
}
