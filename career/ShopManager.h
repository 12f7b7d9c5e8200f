// ShopManager: the homes shop and the cars shop — one screen for the twins, whose differences
// are a ShopKind: the product names and count, the profile's cost slot and its empty sum, the
// ledger category of a purchase, the texts.
//
// Each product row shows its monthly cost and a marker button: green with the price to buy,
// red with the sell-back price (80 %) once owned. The first purchase of a product ever raises
// hype by its amount. After each purchase and sale the table is saved and the owned products'
// monthly sum goes into the profile, so the next month start charges what the player owns.
// A table that cannot be read locks the shop: nothing is changed or written over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "career/ProductsData.h"
#include "core/DailyStatDB.h"
#include "platform/ui/Widgets.h"

struct ShopKind {
    const char* kind;     // "home", "car": the products are "<kind>1" ..
    int count;            // 16, 20
    std::size_t costSlot;  // PlayerProfileDB::Costs [0] housing, [2] vehicles
    std::int32_t emptySum;  // the slot's sum when nothing is owned
    std::int64_t DailyStat::*purchase;  // where a purchase is booked (a sale is other income)
    const char* root;     // the screen's node
    const char* titleKey;
    const char* titleEnglish;
    const char* itemKey;  // a row's name: "<item> #<number>"
    const char* itemEnglish;
    const char* sumKey;   // the header's monthly line
    const char* sumEnglish;
    const char* icon;
};

namespace shops {
extern const ShopKind kHomes;
extern const ShopKind kCars;
}  // namespace shops

class ShopManager : public ui::Component {
public:
    explicit ShopManager(const ShopKind& kind) : kind_(kind) {}

    // The screen's own copy of the whole product table, read whenever the screen is shown.
    Array<ProductsData> AllProducts;
    std::string MonthLocalize;

    // Buys the product of that number, or sells it when owned.
    void ButtonClick(int number);
    // Shows the product's row as the table holds it.
    void UpdateProduct(int number);
    // Writes the owned products' monthly sum into the profile (the twin's cost slot).
    void UpdateCost();
    // The hype of the product's first purchase.
    void AddHype(int number);

    // False while the table cannot be read; the shop then changes nothing.
    bool Loaded() const { return loaded_; }
    const ShopKind& Kind() const { return kind_; }

    // The screen, filling the panel; its back control hides the panel.
    static ShopManager& Build(ui::Node& panel, const ShopKind& kind);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Row {
        ui::Text* name = nullptr;
        ui::Text* price = nullptr;  // to pay, or to get back
        ui::Text* cost = nullptr;
        ui::Text* state = nullptr;
        ui::Image* marker = nullptr;
    };
    std::string Name(int number) const;
    void Refresh();
    void ShowSum();

    const ShopKind& kind_;
    std::vector<Row> rows_;
    ui::Node* list_ = nullptr;
    ui::Node* notice_ = nullptr;
    ui::Text* sum_ = nullptr;
    bool loaded_ = false;
    std::string ownedWord_;
    std::string sumLabel_;
    std::string hypeLine_;
    std::string itemWord_;
};
