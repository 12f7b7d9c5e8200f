// ShopManager: the homes and cars shops.
//
// Sections: the twins - showing - buying and selling - layout.
#include "career/ShopManager.h"

#include <exception>

#include "career/LifeRules.h"
#include "core/AudienceTables.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

// ---------------------------------------------------------------- the twins

const ShopKind shops::kHomes{"home",        16,          0,          life::kStudioApartmentCost, &DailyStat::Purchases,
                             "HomesShop",   "ShopHomes", "Homes",    "Home",                     "Home",
                             "Housing", "Housing",   "fa:house"};
// Slot 2 gets 0 when no car is owned, whereas the homes entry falls back to the studio apartment's
// cost in slot 0. The initializers follow the field order of ShopKind, so a new field there needs
// a value in both entries.
const ShopKind shops::kCars{"car",           20,         2,         0, &DailyStat::OtherSpend, "CarsShop", "ShopCars", "Cars", "Car", "Car",
                            "Vehicles", "Vehicles", "fa:car"};

namespace {
std::string Dollars(std::int32_t amount) { return "$" + NumberFormat::Format(amount, "N0"); }
}  // namespace

// Builds the key a product is looked up by: the kind's word and the number counted from 1, such as
// "car7". It has to match the names in the product table, or the lookups in UpdateProduct and
// ButtonClick find nothing.
std::string ShopManager::Name(int number) const { return kind_.kind + std::to_string(number); }

// ---------------------------------------------------------------- showing

void ShopManager::Awake() {
    // The words are looked up once here and kept, so row updates only join strings.
    MonthLocalize = LocalizationCont::UpdateTextStatic(game(), "Month", "month").ToString();
    ownedWord_ = LocalizationCont::UpdateTextStatic(game(), "ShopOwned", "Owned").ToString();
    itemWord_ = LocalizationCont::UpdateTextStatic(game(), kind_.itemKey, kind_.itemEnglish).ToString();
    hypeLine_ = LocalizationCont::UpdateTextStatic(game(), "ShopHype", "+{0} hype").ToString();
    sumLabel_ = LocalizationCont::UpdateTextStatic(game(), kind_.sumKey, kind_.sumEnglish).ToString();
}

void ShopManager::OnEnable() { Refresh(); }

// Writes the sum once more as the screen goes away. UpdateCost leaves at once if the table was not
// loaded and saves only a changed value, so this is usually cheap.
void ShopManager::OnDisable() { UpdateCost(); }

void ShopManager::Refresh() {
    auto table = game().Get<ProductsDataDB>().Read();
    // Set before anything else is refreshed, because UpdateCost and ButtonClick both refuse to
    // work while it is false.
    loaded_ = table.has_value();
    // After a failed read the array is emptied, so products from an earlier showing do not linger
    // behind the notice.
    AllProducts = loaded_ ? std::move(*table) : Array<ProductsData>(std::vector<ProductsData>{});
    if (notice_) notice_->SetActive(!loaded_);
    if (list_) list_->SetActive(loaded_);
    if (!loaded_) {
        // The sums stay as they were: a table that cannot be read says nothing of what is owned.
        if (sum_) sum_->SetText("");
        return;
    }
    // UpdateCost also refreshes the header's sum, unless it stops early because the profile lacks
    // the cost slot.
    UpdateCost();
    for (int n = 1; n <= kind_.count; ++n) UpdateProduct(n);
}

void ShopManager::UpdateProduct(int number) {
    // Numbers count from 1 and rows_ from 0. Checking against rows_ rather than the kind's count
    // means a number whose row was not built is ignored.
    if (number < 1 || static_cast<std::size_t>(number) > rows_.size()) return;
    const Row& row = rows_[static_cast<std::size_t>(number - 1)];
    // The heading comes before the lookup, so a product missing from the table still shows its
    // number, with "-" as its price.
    row.name->SetText(itemWord_ + " #" + std::to_string(number));
    const ProductsData* p = products::Find(AllProducts, Name(number));
    if (!p) {
        game().Logger().Warning("Product is null!");
        row.price->SetText("-");
        row.cost->SetText("");
        row.state->SetText("");
        return;
    }
    row.cost->SetText(Dollars(p->Costs) + "\n<size=26>/" + MonthLocalize);
    const bool owned = p->PurchaseStatus != 0;
    // Colour and price both follow the same flag, so the button shows what the next click will do:
    // pay the full price or get the sell price back.
    row.marker->SetColor(owned ? life::kOwnedMarker : life::kForSaleMarker);
    row.price->SetText(Dollars(owned ? products::SellPrice(p->Price) : p->Price));
    // Until a product is first bought, its line says what hype the purchase brings.
    std::string state;
    // LastStatus becomes 1 at the first purchase and a sale leaves it so. A product bought and
    // sold again therefore matches neither case, and its line stays empty.
    if (owned) state = ownedWord_;
    else if (p->LastStatus != 1) state = Fmt(hypeLine_, NumberFormat::ToString(products::FirstPurchaseHype(kind_.kind, number)));
    row.state->SetText(state);
}

void ShopManager::UpdateCost() {
    if (!loaded_) return;
    const std::int32_t owned = products::OwnedCosts(AllProducts, kind_.kind);
    // A total of 0 is read as owning nothing, and the kind's empty sum takes its place.
    const std::int32_t sum = owned == 0 ? kind_.emptySum : owned;
    auto& profile = game().Get<PlayerProfileDB>();
    try {
        profile.Load();
        // The slot is an index, so slot 2 needs at least three entries. With fewer, the method
        // leaves before ShowSum and the header keeps its old text.
        if (profile.Costs.IsNull() || profile.Costs.Length() <= kind_.costSlot) {
            game().Logger().Error("The profile has no monthly costs to write the shop's sum into.");
            return;
        }
        // Saving only on a difference keeps opening and closing the shop without a trade from
        // rewriting the profile.
        if (profile.Costs[kind_.costSlot] != sum) {
            profile.Costs[kind_.costSlot] = sum;
            profile.Save();
        }
    } catch (const std::exception& e) {
        // After an exception the method still goes on to ShowSum, so the header follows the
        // product table even when the profile could not be written.
        game().Logger().Error(std::string("The monthly costs could not be written: ") + e.what());
    }
    ShowSum();
}

void ShopManager::ShowSum() {
    if (!sum_) return;
    // Repeats the fallback of UpdateCost on the same table. The two must stay alike, or the header
    // would show another sum than the profile holds.
    const std::int32_t owned = products::OwnedCosts(AllProducts, kind_.kind);
    sum_->SetText(sumLabel_ + ": " + Dollars(owned == 0 ? kind_.emptySum : owned) + "/" + MonthLocalize);
}

void ShopManager::AddHype(int number) {
    // A number outside 1 to the kind's count adds 0 hype instead of asking for an unknown
    // product's amount.
    const float amount = number >= 1 && number <= kind_.count ? products::FirstPurchaseHype(kind_.kind, number) : 0.0f;
    game().Get<HypeRepDatabase>().AddHype(amount);
}

// ---------------------------------------------------------------- buying and selling

void ShopManager::ButtonClick(int number) {
    if (!loaded_) return;
    // The pointer leads into AllProducts itself, so the changes made through it below are what
    // gets saved.
    ProductsData* p = products::Find(AllProducts, Name(number));
    if (!p) {
        game().Logger().Warning("Product is null!");
        return;
    }
    auto& db = game().Get<ProductsDataDB>();
    auto& wallet = game().Get<::Wallet>();
    const bool selling = p->PurchaseStatus != 0;
    // Checked before anything changes, and for purchases only. Money equal to the price is enough:
    // 500 buys a product that costs 500.
    if (!selling && wallet.money() < p->Price) {
        wallet.FlashMoney(0.5f);
        return;
    }
    const ProductsData before = *p;
    // Has to be worked out before LastStatus is set to 1 below; afterwards no purchase would count
    // as the first one.
    const bool first = !selling && p->LastStatus != 1;
    if (selling) {
        p->PurchaseStatus = 0;
    } else {
        p->PurchaseStatus = 1;
        p->LastStatus = 1;
    }
    // The table is written before the money moves, so a failed write costs nothing.
    if (!tables::SaveNow(game(), [&] { return db.Save(AllProducts); })) {
        *p = before;
        // The product in memory has its old values back, so it does not show a trade that was not
        // saved, and the wallet has not been touched.
        return;
    }
    // One amount serves both the wallet and the ledger, so the two agree. It is positive for a
    // sale as well.
    const std::int32_t amount = selling ? products::SellPrice(p->Price) : p->Price;
    if (selling) wallet.AddMoney(amount);
    else wallet.SpendMoney(amount);
    // The month start must charge what is owned now, whatever happens next.
    UpdateCost();
    UpdateProduct(number);
    // Ledger and hype come last: if either throws, the trade stands and the error is logged. A
    // failed booking also skips the hype, as both share this block.
    try {
        game().Get<DailyStatDB>().Book(selling ? &DailyStat::Other : kind_.purchase, amount);
        if (first) AddHype(number);
    } catch (const std::exception& e) {
        game().Logger().Error(std::string("The purchase could not be booked in full: ") + e.what());
    }
}

// ---------------------------------------------------------------- layout

namespace {
constexpr float kWidth = 984;
constexpr float kHeaderHeight = 160;
constexpr float kSumHeight = 72;
// The list begins under the header and the sum line, plus a gap: 160 + 72 + kSpace3.
constexpr float kListTop = kHeaderHeight + kSumHeight + theme::kSpace3;
constexpr float kRowHeight = theme::kRowHeight;
constexpr float kBadge = theme::kRowCover;
constexpr float kMarkerWidth = 300;
}  // namespace

ShopManager& ShopManager::Build(ui::Node& panel, const ShopKind& kind) {
    // The scope object lives until Build returns, so it spans the creation of all nodes and the
    // setting of the pointers below.
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, kind.root);
    auto& m = root.Add<ShopManager>(kind);

    kit::ScreenHeader(root, panel, kind.titleKey, kind.titleEnglish, kHeaderHeight);
    ui::Text& sum = kit::Label(root, "Sum", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    sum.tabularFigures = true;
    sum.wrap = false;
    sum.node().Place({0.5f, 1}, {0, -kHeaderHeight}, {kWidth, kSumHeight}, {0.5f, 1});
    m.sum_ = &sum;

    ui::Node& view = kit::Fill(root, "Products", 0, 0, 0, kListTop);
    // The side padding centres the rows in a width of 1080: (1080 - 984) / 2 leaves 48 on each
    // side.
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap, ui::Padding{(1080 - kWidth) / 2, (1080 - kWidth) / 2, 0, theme::kSpace5});
    // Rows are made in number order and each is appended at the end of the loop, so product n sits
    // at rows_[n - 1], as UpdateProduct expects.
    for (int n = 1; n <= kind.count; ++n) {
        ui::Node& row = content.AddChild("Product" + std::to_string(n));
        row.Add<ui::LayoutElement>().preferredHeight = kRowHeight;
        row.SetSizeDelta({kWidth, kRowHeight});
        kit::Card(row);
        ui::Node& badge = row.AddChild("Badge");
        badge.Place({0, 0.5f}, {theme::kSpace3 + kBadge / 2, 0}, {kBadge, kBadge});
        // A corner radius of half the side turns the square card into a circle.
        kit::Card(badge, theme::kRaised, kBadge / 2).raycastTarget = false;
        kit::Icon(badge, "Picture", kind.icon, 52, theme::kAccent).node().SetAnchor({0.5f, 0.5f});
        const float textLeft = theme::kSpace3 + kBadge + theme::kSpace3;
        ui::Text& name = kit::Label(row, "Name", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        name.bold = true;
        name.wrap = false;
        name.autoSize = true;
        name.node().Place({0, 0.5f}, {textLeft, 26}, {250, 56}, {0, 0.5f});
        ui::Text& state = kit::Label(row, "State", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        state.wrap = false;
        state.node().Place({0, 0.5f}, {textLeft, -30}, {250, 44}, {0, 0.5f});
        ui::Text& cost = kit::Label(row, "Cost", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
        cost.tabularFigures = true;
        // The right edge is moved in past the marker, its 300 width and a gap on both sides, so
        // cost and price do not overlap.
        cost.node().Place({1, 0.5f}, {-theme::kSpace3 - kMarkerWidth - theme::kSpace3, 0}, {220, kRowHeight - theme::kSpace2}, {1, 0.5f});

        ui::Node& marker = row.AddChild("Marker");
        marker.Place({1, 0.5f}, {-theme::kSpace3, 0}, {kMarkerWidth, theme::kTouch}, {1, 0.5f});
        ui::Image& image = kit::Card(marker, life::kForSaleMarker, theme::kChipRadius);
        ui::Text& price = kit::Label(marker, "Price", "", theme::kBody, theme::kText);
        price.bold = true;
        price.tabularFigures = true;
        price.wrap = false;
        price.autoSize = true;
        price.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);
        // n is captured by value so each button keeps its own number; by reference, they would all
        // share a loop variable that is gone when a click arrives.
        marker.Add<ui::Button>().onClick.AddListener([&m, n] { m.ButtonClick(n); });
        m.rows_.push_back(Row{&name, &price, &cost, &state, &image});
    }
    ui::Text& notice = kit::LocalLabel(root, "Notice", "ShopUnreadable",
                                       "The homes and cars save file cannot be read, so nothing can be bought or sold.", theme::kBody,
                                       theme::kTextSecondary);
    notice.node().Place({0.5f, 1}, {0, -kListTop}, {kWidth - 2 * theme::kMargin, 200}, {0.5f, 1});
    notice.node().SetActive(false);
    m.notice_ = &notice.node();
    m.list_ = &view;
    return m;
}
