// CostsManager: the living-costs screen.
//
// Sections: texts - showing - food plans - homes - layout.
#include "career/CostsManager.h"

#include <exception>
#include <optional>

#include "career/CreditDB.h"
#include "career/CreditManager.h"
#include "career/LifeRules.h"
#include "career/ProductsData.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Tables.h"
#include "core/PlayerProfileDB.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

namespace {
// The chosen plan is the selection (the accent); the others are raised cards to press.
const ui::Color kChosenTint = theme::kAccent;
const ui::Color kFreeTint = theme::kRaised;
}  // namespace

// ---------------------------------------------------------------- texts

void CostsManager::Awake() {
    Game& g = game();
    LocalizeTexts = {LocalizationCont::UpdateTextStatic(g, "Home", "Home").ToString(),
                     LocalizationCont::UpdateTextStatic(g, "Quality", "Quality").ToString(),
                     LocalizationCont::UpdateTextStatic(g, "Month", "month").ToString(),
                     LocalizationCont::UpdateTextStatic(g, "StudioApartament", "STUDIO APARTAMENT").ToString()};
}

// The minus is written literally and N0 groups the thousands, so a cost of 1200 with the word
// "month" reads -$1,200/month.
void CostsManager::UpdateTextCosts() {
    if (TextFoodCost) TextFoodCost->SetText("-$" + NumberFormat::Format(monthIncome, "N0") + "/" + LocalizeTexts[2]);
}

void CostsManager::UpdateTextCostsRE() {
    if (TextFoodCostRE)
        TextFoodCostRE->SetText("-$" + MoneyManager::FormatString(static_cast<float>(monthIncomeRE)) + "/" + LocalizeTexts[2]);
}

// Uses the credit already in CreditDB's memory, so Refresh loads it first. The amount is what must
// be repaid, not what was borrowed: tier 2 shows $360, and without a credit the status -1 gives
// $0.
void CostsManager::UpdateTextCostsCredit() {
    if (!TextCreditMoney) return;
    const auto& credit = game().Get<CreditDB>();
    TextCreditMoney->SetText("$" + std::to_string(CreditManager::RepayCredit(credit.creditStatus)));
}

int CostsManager::QualityCompiler(int n) { return life::HomeGrade(n); }

// ---------------------------------------------------------------- showing

void CostsManager::OnEnable() { Refresh(); }

// Works in a set order: the homes come from the product table, then the credit and the profile are
// loaded, and only after that are the food buttons and the amounts set, since they read
// monthIncome, monthIncomeRE and CreditDB. A failed load is logged and the rest is still shown.
void CostsManager::Refresh() {
    const std::string energyWord = LocalizationCont::UpdateTextStatic(game(), "CostsEnergyBonus", "energy a day").ToString();
    for (std::size_t k = 0; k < kPlans; ++k)
        if (bonusTexts_[k]) bonusTexts_[k]->SetText("+" + std::to_string(life::kFoodPlans[k].bonus) + " " + energyWord);
    // UpdateRE adds rows under ContentContainer without testing it, so this check is its guard.
    if (ContentContainer) UpdateRE();
    for (std::size_t k = 0; k < kPlans; ++k)
        if (CostsButton[k] && ImagesButton[k] && !CostsButton[k]->Interactable()) ImagesButton[k]->SetColor(kChosenTint);
    Game& g = game();
    try {
        // CreditDB turns a damaged file into no credit by itself; what can arrive here is another
        // failure, such as a file that cannot be opened. The text then shows what CreditDB held
        // before.
        g.Get<CreditDB>().Load();
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("The credit cannot be read: ") + e.what());
    }
    auto& profile = g.Get<PlayerProfileDB>();
    try {
        profile.Load();
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("The profile cannot be read: ") + e.what());
    }
    // Costs holds housing in [0] and food in [1]. With a missing or shorter array both fields keep
    // their last values, 0 on a first showing.
    if (!profile.Costs.IsNull() && profile.Costs.Length() >= 2) {
        monthIncome = profile.Costs[1];
        monthIncomeRE = profile.Costs[0];
    }
    CheckFood();
    UpdateTextCosts();
    UpdateTextCostsRE();
    UpdateTextCostsCredit();
}

// ---------------------------------------------------------------- food plans

void CostsManager::CheckFood() {
    // FoodTier turns the stored cost back into a plan's index. With a negative result no plan is
    // marked here and the buttons stay as they are.
    const int tier = life::FoodTier(monthIncome);
    if (tier >= 0) DisableOtherButtons(static_cast<std::size_t>(tier));
}

// The disabled button doubles as the mark of the chosen plan: it cannot be pressed again and takes
// the accent colour. With chosen at 2, buttons 0, 1, 3, 4 and 5 become pressable and raised.
void CostsManager::DisableOtherButtons(std::size_t chosen) {
    for (std::size_t k = 0; k < 5; ++k)
        if (!CostsButton[k]) return;
    for (std::size_t k = 0; k < kPlans; ++k)
        if (CostsButton[k]) CostsButton[k]->SetInteractable(k != chosen);
    // Runs after the loop above because the colour is taken from each button's new state.
    for (std::size_t k = 0; k < kPlans; ++k)
        if (ImagesButton[k] && CostsButton[k]) ImagesButton[k]->SetColor(CostsButton[k]->Interactable() ? kFreeTint : kChosenTint);
}

// Writes the plan into the profile first and changes the screen only when that succeeded. An index
// beyond the six plans is ignored before the plan table is read.
void CostsManager::ButtonCLickCosts(std::size_t k) {
    if (k >= kPlans) return;
    const std::int32_t cost = life::kFoodPlans[k].cost;
    auto& profile = game().Get<PlayerProfileDB>();
    const bool saved = tables::SaveNow(game(), [&] {
        try {
            // The profile is read again inside the save so that the new cost goes onto the stored
            // state, not onto an older copy in memory.
            profile.Load();
            // Costs[1] is written below, so an array with fewer than two entries must be refused;
            // nothing is saved then.
            if (profile.Costs.IsNull() || profile.Costs.Length() < 2) {
                game().Logger().Error("The profile has no monthly costs to write the food plan into.");
                return false;
            }
            profile.Costs[1] = cost;
            profile.Save();
            return true;
        } catch (const std::exception& e) {
            game().Logger().Error(std::string("The food plan could not be saved: ") + e.what());
            return false;
        }
    });
    if (!saved) return;
    monthIncome = cost;
    DisableOtherButtons(k);
}

void CostsManager::OnOffHelpFood(int i) {
    if (!foodHelp) return;
    if (i == 1) foodHelp->SetActive(true);
    else if (i == -1) foodHelp->SetActive(false);
}

// ---------------------------------------------------------------- homes

void CostsManager::ClearContentContainer() {
    if (ContentContainer) ContentContainer->DestroyChildren();
    homeRows_ = 0;
}

void CostsManager::UpdateRE() {
    // The table is held in a local because the loop below walks it in place. It has no value when
    // the products cannot be read, which must stay apart from a table without homes: the first
    // shows a notice, the second the studio apartment.
    const std::optional<Array<ProductsData>> table = game().Get<ProductsDataDB>().Read();
    ClearContentContainer();
    const std::string& month = LocalizeTexts[2];
    if (!table) {
        AddHomeRow(LocalizationCont::UpdateTextStatic(game(), "HomesUnreadable", "Your homes cannot be read").ToString(), "", "");
        return;
    }
    int n = 0;
    for (const ProductsData& p : *table) {
        // A product counts only when its status is 1 and its name contains "home" in lower case. n
        // advances for these alone: an owned home, a car and a second owned home give #1 and #2,
        // and the grades follow the same numbers.
        if (p.PurchaseStatus != 1 || p.ProductName.View().find("home") == std::string_view::npos) continue;
        ++n;
        AddHomeRow(Fmt("{0} #{1}", LocalizeTexts[0], std::to_string(n)), "$" + NumberFormat::Format(p.Costs, "N0") + "/" + month,
                   LocalizeTexts[1] + ": " + std::to_string(QualityCompiler(n)));
    }
    // Without an owned home the list shows the studio apartment, at its fixed cost and with grade
    // 1 written in directly, not through QualityCompiler.
    if (n == 0)
        AddHomeRow(LocalizeTexts[3], "$" + std::to_string(life::kStudioApartmentCost) + "/" + month, LocalizeTexts[1] + ": 1");
}

namespace {
constexpr float kWidth = 984;
constexpr float kHeaderHeight = 160;
constexpr float kHomeRowHeight = 128;
}  // namespace

void CostsManager::AddHomeRow(const std::string& name, const std::string& cost, const std::string& quality) {
    auto scope = ui().Building();
    ui::Node& row = ContentContainer->AddChild("Home" + std::to_string(++homeRows_));
    row.Add<ui::LayoutElement>().preferredHeight = kHomeRowHeight;
    row.SetSizeDelta({kWidth, kHomeRowHeight});
    kit::Card(row, theme::kSurface, theme::kChipRadius);
    kit::Icon(row, "Icon", "fa:house", 44, theme::kAccent).node().Place({0, 0.5f}, {theme::kSpace4 + 22, 0}, {44, 44});
    ui::Text& title = kit::Label(row, "Name", name, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.autoSize = true;
    // Both labels start right of the icon. Measured from the row's middle, the name is 52 high
    // around 22 and reaches from -4 to 48; the grade is 44 high around -26 and reaches from -48 to
    // -4, so they meet without overlapping inside the 128 high row.
    title.node().Place({0, 0.5f}, {theme::kSpace4 + 44 + theme::kSpace3, 22}, {480, 52}, {0, 0.5f});
    ui::Text& grade = kit::Label(row, "Quality", quality, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    grade.wrap = false;
    grade.node().Place({0, 0.5f}, {theme::kSpace4 + 44 + theme::kSpace3, -26}, {480, 44}, {0, 0.5f});
    ui::Text& value = kit::Label(row, "Cost", cost, theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
    value.tabularFigures = true;
    value.wrap = false;
    value.autoSize = true;
    value.node().Place({1, 0.5f}, {-theme::kSpace4, 0}, {340, 56}, {1, 0.5f});
}

// ---------------------------------------------------------------- layout

namespace {
constexpr float kSummaryTop = 176, kSummaryHeight = 290, kLine = 64;
// Each top is built from the one above it, so a changed height moves the sections below along. The
// food section starts at 176 + 290 = 466 plus the spacing.
constexpr float kFoodTop = kSummaryTop + kSummaryHeight + theme::kSpace4;
constexpr float kHeading = 72;
constexpr float kCellHeight = 150;
constexpr float kGridTop = kFoodTop + kHeading + theme::kSpace2;
// Six plans in three columns make two rows, hence two cell heights and one gap between them: 300
// plus the gap.
constexpr float kHomesTop = kGridTop + 2 * kCellHeight + theme::kCardGap + theme::kSpace4;
constexpr float kShopsTop = kHomesTop + kHeading + theme::kSpace2;
constexpr float kListTop = kShopsTop + theme::kSecondaryButton + theme::kSpace3;

ui::Text& SummaryLine(ui::Node& card, int index, const char* name, const char* key, const char* english) {
    ui::Node& line = card.AddChild(name);
    // Lines stack downward by 64 each: index 2 starts 128 below the first. Three take 192 of the
    // card's 290, which leaves room for the 40 high note at the bottom.
    line.Place({0.5f, 1}, {0, -theme::kSpace3 - static_cast<float>(index) * kLine}, {kWidth - 2 * theme::kSpace5, kLine}, {0.5f, 1});
    kit::LocalLabel(line, "Label", key, english, theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft).node().SetStretch();
    ui::Text& value = kit::Label(line, "Value", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
    value.bold = true;
    value.tabularFigures = true;
    value.wrap = false;
    value.node().SetStretch();
    return value;
}

ui::Text& Heading(ui::Node& root, const char* name, float top, const char* key, const char* english) {
    ui::Text& h = kit::LocalLabel(root, name, key, english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::LowerLeft);
    h.bold = true;
    h.node().Place({0.5f, 1}, {0, -top}, {kWidth, kHeading}, {0.5f, 1});
    return h;
}
}  // namespace

CostsManager& CostsManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "LivingCosts");
    auto& m = root.Add<CostsManager>();

    kit::ScreenHeader(root, panel, "LivingCosts", "Living costs", kHeaderHeight);

    ui::Node& summary = root.AddChild("Summary");
    summary.Place({0.5f, 1}, {0, -kSummaryTop}, {kWidth, kSummaryHeight}, {0.5f, 1});
    kit::Card(summary);
    m.TextFoodCost = &SummaryLine(summary, 0, "Food", "Food", "Food");
    m.TextFoodCostRE = &SummaryLine(summary, 1, "Housing", "Housing", "Housing");
    m.TextCreditMoney = &SummaryLine(summary, 2, "Credit", "CostsCredit", "Credit owed");
    kit::LocalLabel(summary, "Note", "CostsNote", "Charged on the 1st of every month", theme::kTiny, theme::kTextSecondary,
                    ui::TextAnchor::MiddleLeft)
        .node().Place({0.5f, 0}, {0, theme::kSpace2}, {kWidth - 2 * theme::kSpace5, 40}, {0.5f, 0});

    Heading(root, "FoodHeading", kFoodTop, "CostsFoodPlan", "Food plan");
    ui::Button& help = kit::IconButton(root, "FoodHelpButton", "fa:circle-question", 96);
    // Half of the button's 96 is taken off so that its right edge lies on the column's edge: 492 -
    // 48 = 444 from the middle. Vertically it is centred on the heading.
    help.node().Place({0.5f, 1}, {kWidth / 2 - 48, -kFoodTop - kHeading / 2}, {96, 96});
    help.onClick.AddListener([&m] { m.OnOffHelpFood(1); });

    ui::Node& grid = root.AddChild("Plans");
    grid.Place({0.5f, 1}, {0, -kGridTop}, {kWidth, 2 * kCellHeight + theme::kCardGap}, {0.5f, 1});
    auto& g = grid.Add<ui::GridLayout>();
    g.cellSize = {(kWidth - 2 * theme::kCardGap) / 3, kCellHeight};
    g.spacing = {theme::kCardGap, theme::kCardGap};
    g.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    g.constraintCount = 3;
    for (std::size_t k = 0; k < kPlans; ++k) {
        const life::FoodPlan& plan = life::kFoodPlans[k];
        ui::Node& cell = grid.AddChild("Plan" + std::to_string(k + 1));
        ui::Image& image = kit::Card(cell, theme::kRaised, theme::kChipRadius);
        ui::Text& cost = kit::Label(cell, "Cost", "$" + NumberFormat::Format(plan.cost, "N0"), theme::kHeading, theme::kText);
        cost.bold = true;
        cost.tabularFigures = true;
        cost.wrap = false;
        cost.node().Place({0.5f, 0.5f}, {0, 26}, {280, 60});
        // Left empty because Refresh writes the bonus with its localized word on each showing.
        ui::Text& bonus = kit::Label(cell, "Bonus", "", theme::kCaption, theme::kTextSecondary);
        bonus.wrap = false;
        bonus.autoSize = true;
        bonus.node().Place({0.5f, 0.5f}, {0, -32}, {280, 44});
        auto& button = cell.Add<ui::Button>();
        // k is captured by value: the loop variable is gone when the button is pressed, and each
        // button must keep its own index.
        button.onClick.AddListener([&m, k] { m.ButtonCLickCosts(k); });
        m.CostsButton[k] = &button;
        m.ImagesButton[k] = &image;
        m.bonusTexts_[k] = &bonus;
    }

    Heading(root, "HomesHeading", kHomesTop, "CostsHomes", "Your homes");
    ui::Node& shops = root.AddChild("Shops");
    shops.Place({0.5f, 1}, {0, -kShopsTop}, {kWidth, theme::kSecondaryButton}, {0.5f, 1});
    const float half = (kWidth - theme::kCardGap) / 2;
    ui::Button& homes = kit::SecondaryButton(shops, "OpenHomes", "ShopHomes", "Homes");
    homes.node().Place({0, 0.5f}, {0, 0}, {half, theme::kSecondaryButton}, {0, 0.5f});
    // openHomes is tested at the press, not here, since the scene may set it after Build; calling
    // an empty std::function would throw.
    homes.onClick.AddListener([&m] {
        if (m.openHomes) m.openHomes();
    });
    ui::Button& cars = kit::SecondaryButton(shops, "OpenCars", "ShopCars", "Cars");
    cars.node().Place({1, 0.5f}, {0, 0}, {half, theme::kSecondaryButton}, {1, 0.5f});
    cars.onClick.AddListener([&m] {
        if (m.openCars) m.openCars();
    });

    ui::Node& view = kit::Fill(root, "Homes", 0, 0, 0, kListTop);
    // The side padding centres the rows in a 1080 wide view: (1080 - 984) / 2 = 48 on each side.
    m.ContentContainer = &kit::ScrollColumn(view, theme::kRowGap, ui::Padding{(1080 - kWidth) / 2, (1080 - kWidth) / 2, 0, theme::kSpace5});

    // What the plans do, over the whole scene until closed.
    ui::Node& overlay = kit::Overlay(root, "FoodHelp", 60);
    ui::Node& card = overlay.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {kWidth - 2 * theme::kSpace4, 560});
    kit::Card(card, theme::kRaised);
    ui::Text& helpTitle = kit::LocalLabel(card, "Title", "CostsFoodPlan", "Food plan", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    helpTitle.bold = true;
    helpTitle.node().Place({0.5f, 1}, {0, -theme::kSpace5}, {kWidth - 2 * theme::kSpace4 - 2 * theme::kSpace5, 60}, {0.5f, 1});
    kit::LocalLabel(card, "Text", "CostsFoodHelp",
                    "A richer food plan gives you more energy back every day. Its cost is charged on the 1st of each month, "
                    "and its bonus starts on that day too.",
                    theme::kBody, theme::kTextSecondary, ui::TextAnchor::UpperLeft)
        .node().Place({0.5f, 1}, {0, -theme::kSpace5 - 60 - theme::kSpace3}, {kWidth - 2 * theme::kSpace4 - 2 * theme::kSpace5, 260}, {0.5f, 1});
    ui::Button& close = kit::PrimaryButton(card, "Close", "Close", "Close");
    close.node().Place({0.5f, 0}, {0, theme::kSpace5}, {400, theme::kPrimaryButton}, {0.5f, 0});
    close.onClick.AddListener([&m] { m.OnOffHelpFood(-1); });
    m.foodHelp = &overlay;
    return m;
}
