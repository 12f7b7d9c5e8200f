// ProductsData: the homes and cars the artist can own ("ProductsData{0}.dat"): 20 cars and
// 16 homes, each with its price, monthly cost and whether it is owned or was ever bought.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Tables.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct ProductsData {
    Text ProductName;               // "car1" .. "car20", "home1" .. "home16"
    std::int32_t Price = 0;
    std::int32_t Costs = 0;         // per month
    std::int32_t PurchaseStatus = 0;  // 1 owned
    std::int32_t LastStatus = 0;    // 1 once ever bought; stays after a sale

    ProductsData() = default;
    ProductsData(Text productName, std::int32_t price, std::int32_t costs, std::int32_t purchaseStatus)
        : ProductName(std::move(productName)), Price(price), Costs(costs), PurchaseStatus(purchaseStatus), LastStatus(0) {}
    friend bool operator==(const ProductsData&, const ProductsData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<ProductsData>) {
    using nrbf::Prop;
    using R = ProductsData;
    static const auto s = nrbf::MakeSchema<R>("ProductsData", Prop("ProductName", &R::ProductName), Prop("Price", &R::Price),
                                              Prop("Costs", &R::Costs), Prop("PurchaseStatus", &R::PurchaseStatus),
                                              Prop("LastStatus", &R::LastStatus));
    return s;
}

namespace products {

// A product of the default table, with the hype its first purchase brings.
struct Default {
    const char* name;
    std::int32_t price;
    std::int32_t costs;
    float hype;
};
// The 36 products in table order: the cars, then the homes.
extern const std::array<Default, 36> kDefaults;

// What a product sells back for: ceil(price x 0.8) in single precision.
std::int32_t SellPrice(std::int32_t price);
// The hype of the first purchase of "<kind><number>" ("home", 16); 0 for any other product.
float FirstPurchaseHype(std::string_view kind, int number);
// The monthly costs of the owned rows whose name contains `kind`.
std::int32_t OwnedCosts(const Array<ProductsData>& table, std::string_view kind);
// The row named `name`, or nullptr.
ProductsData* Find(Array<ProductsData>& table, std::string_view name);

}  // namespace products

class ProductsDataDB : public tables::ArrayStore<ProductsData> {
public:
    static constexpr const char* kFile = "ProductsData{0}.dat";
    static constexpr tables::ArrayTexts kTexts{
        "Product data file not found. Initializing default data.", "Error loading Product data: ", "Error saving Product data: ",
        "All Product cleared from the database.", "Error clearing Product from the database: "};

    explicit ProductsDataDB(Game& game) : ArrayStore(game, kFile, kTexts) {}

    // The table; without a file the defaults, written once (a failed write is logged and the
    // defaults are used as they stand). An unreadable table gives an empty one.
    Array<ProductsData> Load() { return Read().value_or(Array<ProductsData>(std::vector<ProductsData>{})); }
    // As Load, but nullopt when the table is there and cannot be read: nothing may then be
    // changed or written over it.
    std::optional<Array<ProductsData>> Read();
    // Builds the 36 default rows, none owned, and saves them; returns them.
    Array<ProductsData> InitializeDefaultData();
    static Array<ProductsData> DefaultTable();
};
