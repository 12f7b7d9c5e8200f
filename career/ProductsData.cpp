// ProductsData: the product table's defaults, its store and the figures the shops share.
#include "career/ProductsData.h"

#include <cmath>
#include <string>

// The columns are name, price, monthly cost and first-purchase hype. Names must stay unique, as
// lookups stop at the first match. Changed prices or costs reach only newly created tables,
// because Read prefers an existing file, while hype is taken from here each time.
const std::array<products::Default, 36> products::kDefaults{{
    {"car1", 1600, 40, 0.5f},          {"car2", 3800, 90, 1},           {"car3", 5500, 120, 2},
    {"car4", 8000, 165, 3},            {"car5", 12500, 220, 4},         {"car6", 20000, 310, 5},
    {"car7", 26000, 390, 7},           {"car8", 34000, 550, 9},         {"car9", 46000, 850, 11},
    {"car10", 68000, 1100, 13},        {"car11", 89000, 1300, 15},      {"car12", 112000, 1700, 17},
    {"car13", 165000, 2000, 19},       {"car14", 198000, 2700, 21},     {"car15", 243000, 4500, 23},
    {"car16", 335000, 6600, 25},       {"car17", 410000, 9800, 28},     {"car18", 490000, 11500, 31},
    {"car19", 2400000, 64000, 33},     {"car20", 18700000, 252000, 37}, {"home1", 48000, 150, 1},
    {"home2", 98000, 250, 2},          {"home3", 156000, 350, 4},       {"home4", 198000, 500, 6},
    {"home5", 290000, 650, 8},         {"home6", 385000, 950, 10},      {"home7", 545000, 1600, 13},
    {"home8", 610000, 2300, 16},       {"home9", 790000, 3900, 19},     {"home10", 995000, 5300, 22},
    {"home11", 1410000, 6600, 25},     {"home12", 2750000, 17000, 29},  {"home13", 4200000, 41000, 33},
    {"home14", 15800000, 195000, 37},  {"home15", 49000000, 430000, 40}, {"home16", 225000000, 910000, 46},
}};

// Rounds up, so a fraction favours the seller: 1600 gives 1280, and 1601 gives 1281 from 1280.8.
std::int32_t products::SellPrice(std::int32_t price) {
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(price) * 0.8f));
}

float products::FirstPurchaseHype(std::string_view kind, int number) {
    // The whole name is compared, so "car" with 1 finds "car1" and not "car10".
    const std::string name = std::string(kind) + std::to_string(number);
    for (const Default& d : kDefaults)
        if (name == d.name) return d.hype;
    return 0;
}

// The name test is a substring match: "car" or "home" selects a whole group, but "car1" would also
// take in "car10" to "car19".
std::int32_t products::OwnedCosts(const Array<ProductsData>& table, std::string_view kind) {
    std::int32_t sum = 0;
    for (const ProductsData& p : table)
        if (p.PurchaseStatus == 1 && p.ProductName.View().find(kind) != std::string_view::npos) sum += p.Costs;
    return sum;
}

// The pointer leads into the caller's table, so it lasts only as long as that table's rows, and
// changes made through it reach the file only when the table is saved.
ProductsData* products::Find(Array<ProductsData>& table, std::string_view name) {
    for (ProductsData& p : table)
        if (p.ProductName == name) return &p;
    return nullptr;
}

// Every row starts unowned and never bought. The hype is not copied, as rows have no field for it.
Array<ProductsData> ProductsDataDB::DefaultTable() {
    std::vector<ProductsData> rows;
    rows.reserve(products::kDefaults.size());
    for (const auto& d : products::kDefaults) rows.emplace_back(Text(std::string(d.name)), d.price, d.costs, 0);
    return Array<ProductsData>(std::move(rows));
}

Array<ProductsData> ProductsDataDB::InitializeDefaultData() {
    Array<ProductsData> table = DefaultTable();
    // One attempt: a folder that refuses the write still gets a working table for this run.
    if (!Save(table)) game_.Logger().Warning("The default products could not be written; they are used unsaved.");
    return table;
}

// Has three outcomes: the stored rows, nullopt for a table that cannot be read, or new defaults
// when there is none.
std::optional<Array<ProductsData>> ProductsDataDB::Read() {
    const auto path = GetFilePath();
    try {
        auto table = tables::ReadTable(game_, path, [](std::span<const std::uint8_t> b) { return nrbf::DecodeArray<ProductsData>(b); });
        if (table && !table->IsNull()) return std::move(*table);
        // A table that decodes to null counts as unreadable, so the defaults are not written over
        // it.
        if (table) {
            game_.Logger().Error(std::string(kTexts.loadError) + "the table holds no rows at all");
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string(kTexts.loadError) + e.what());
        return std::nullopt;
    }
    // Reached only when the read gave no table and raised no error, the one case in which writing
    // defaults is allowed.
    game_.Logger().Warning(kTexts.notFound);
    return InitializeDefaultData();
}
