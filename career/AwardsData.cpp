// AwardsData: the certification store and the sales rules.
#include "career/AwardsData.h"

#include <algorithm>

// Reads the certification table and turns sales into awards and notices. Read keeps two cases
// apart: a missing or null table gives an empty array, while a read that throws is logged and
// gives nullopt. NewCertification and Upgrade share one platinum count, so both name the same
// level.
std::optional<Array<AwardsData>> AwardsDB::Read() {
    try {
        auto table = tables::ReadTable(game_, GetFilePath(), [](std::span<const std::uint8_t> b) { return nrbf::DecodeArray<AwardsData>(b); });
        if (table) return table->IsNull() ? Array<AwardsData>(std::vector<AwardsData>{}) : std::move(*table);
        game_.Logger().Warning(kTexts.notFound);
        return Array<AwardsData>(std::vector<AwardsData>{});
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string(kTexts.loadError) + e.what());
        return std::nullopt;
    }
}

namespace certs {

namespace {
// Capped in 64 bits before the cast: 3,700,000 gives 3 and 12,000,000 gives 9.
std::int32_t Platinum(std::int64_t sales) { return static_cast<std::int32_t>(std::min<std::int64_t>(sales / 1000000, 9)); }
std::string PlatinumNotice(std::int32_t p) { return " - " + std::to_string(p) + "x PLATINUM"; }
}  // namespace

New NewCertification(std::int64_t sales) {
    if (sales >= 10000000) return {{1, 9, 1}, " - DIAMOND"};
    if (sales > 1000000) return {{1, Platinum(sales), 0}, PlatinumNotice(Platinum(sales))};
    return {{1, 0, 0}, " - GOLD"};
}

std::string Upgrade(std::array<std::int32_t, 3>& award, std::int64_t sales) {
    if (sales <= 1000000) return "";
    const std::int32_t p = Platinum(sales);
    // Compared before award[1] is overwritten, or a rise would go unnoticed.
    std::string notice = award[1] < p ? PlatinumNotice(p) : "";
    award[1] = p;
    if (sales >= 10000001 && award[2] == 0) award[2] = 1;
    return notice;
}

}  // namespace certs
