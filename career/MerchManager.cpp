// MerchManager: the merch screen.
//
// Sections: showing - buying and selling - layout.
#include "career/MerchManager.h"

#include <exception>

#include "career/LifeRules.h"
#include "core/Animations.h"
#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Tables.h"
#include "core/PlayerProfileDB.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/Preferences.h"
#include "platform/ui/Ui.h"

// ---------------------------------------------------------------- showing

void MerchManager::Awake() {
    // Read by position: 0 is the word for costs, 1 the word for month. OnEnable uses the second
    // one, so this has to be filled first.
    LocalizeTexts = {LocalizationCont::UpdateTextStatic(game(), "Costs", "Costs").ToString(),
                     LocalizationCont::UpdateTextStatic(game(), "Month", "month").ToString()};
}

// Each showing rewrites the point lines, reads the profile again and then draws the buttons from
// its flags. The outcome of that read is kept in loaded_, which decides whether the buttons work
// at all.
void MerchManager::OnEnable() {
    // What each point costs and can earn a month.
    const std::string upTo = LocalizationCont::UpdateTextStatic(game(), "MerchUpTo", "up to {0}").ToString();
    for (std::size_t k = 0; k < kPoints; ++k) {
        const life::MerchPoint& p = life::kMerchPoints[k];
        // The first point reads as a cost of $7,500 a month and up to $13,000 of income. The upper
        // figure is the income at full fans, before costs.
        if (lines_[k])
            lines_[k]->SetText("-$" + NumberFormat::Format(p.monthlyCost, "N0") + "/" + LocalizeTexts[1] + "  ·  " +
                               Fmt(upTo, "+$" + NumberFormat::Format(static_cast<std::int32_t>(p.fullIncome), "N0")));
    }
    auto& profile = game().Get<PlayerProfileDB>();
    try {
        profile.Load();
        // Drawing and buying index the flags up to kPoints without a check of their own, so a
        // shorter or null array counts as not loaded.
        loaded_ = !profile.Merchs.IsNull() && profile.Merchs.Length() >= kPoints;
        if (!loaded_) game().Logger().Error("The profile holds no merch points.");
    } catch (const std::exception& e) {
        loaded_ = false;
        game().Logger().Error(std::string("The profile cannot be read: ") + e.what());
    }
    // Called after a failed read too, because that is what locks the buttons.
    interactablesMerch();
}


void MerchManager::ShowBuyable(std::size_t i) {
    const PointButton& b = buttons[i];
    if (b.image) b.image->SetColor(life::kForSaleMarker);
    if (b.text) b.text->SetText(life::kMerchPoints[i].buyLabel);
}

void MerchManager::ShowOwned(std::size_t i) {
    const PointButton& b = buttons[i];
    if (b.image) b.image->SetColor(life::kOwnedMarker);
    if (b.text) b.text->SetText(life::kMerchPoints[i].sellLabel);
}

void MerchManager::interactablesMerch() {
    // Without a usable profile the cost line is emptied, since a total of zero would read as
    // owning nothing.
    if (!loaded_) {
        for (const PointButton& b : buttons)
            if (b.button) b.button->SetInteractable(false);
        if (textCosts) textCosts->SetText("");
        return;
    }
    const auto& flags = game().Get<PlayerProfileDB>().Merchs;
    for (std::size_t k = 0; k < kPoints; ++k) {
        if (buttons[k].button) buttons[k].button->SetInteractable(true);
        if (flags[k] == 1) ShowOwned(k);
        else if (flags[k] == 0) ShowBuyable(k);
    }
    // With only the first two points owned the line shows 7,500 + 11,500 = 19,000.
    const std::int32_t total = life::MerchCostLine(flags.Span());
    if (textCosts) textCosts->SetText(LocalizeTexts[0] + ": $" + NumberFormat::Format(total, "N0") + "/" + LocalizeTexts[1]);
}

// Removes the preference keys numbered 1 to 5, while the point indexes elsewhere start at 0. The
// profile's own flags are not touched.
void MerchManager::ClearMerch() {
    auto& prefs = game().Prefs();
    for (int k = 1; k <= 5; ++k) prefs.DeleteKey("MerchPoints" + std::to_string(k));
}

// ---------------------------------------------------------------- buying and selling

void MerchManager::BuyMerch(std::size_t i) {
    // One press handler serves both directions: the stored flag, not the caption, decides between
    // buying and selling. It does nothing while the profile is not loaded, because the flag lookup
    // below depends on that check.
    if (!loaded_ || i >= kPoints) return;
    const life::MerchPoint& point = life::kMerchPoints[i];
    auto& profile = game().Get<PlayerProfileDB>();
    auto& wallet = game().Get<::Wallet>();
    auto& ledger = game().Get<DailyStatDB>();
    // A reference into the profile, so assigning to it changes what Save writes.
    std::int32_t& flag = profile.Merchs[i];
    // Any flag other than 0 counts as owned, as it does in the cost line.
    const bool selling = flag != 0;
    // Only a purchase needs money, and exactly the price is enough. When it falls short, the intro
    // text fades between two colours and nothing else changes.
    if (!selling && wallet.money() < point.price) {
        if (textToChange) StartSequence(Animations::ColorFade(*textToChange, startColor, finalColor, colorChangeDuration));
        return;
    }
    // The profile is written before the money moves, so a failed write costs nothing.
    const std::int32_t before = flag;
    flag = selling ? 0 : 1;
    // The callback turns an exception into false, so a failed write arrives here as a plain result
    // and the rollback below can run.
    const bool saved = tables::SaveNow(game(), [&] {
        try {
            profile.Save();
            return true;
        } catch (const std::exception& e) {
            game().Logger().Error(std::string("The merch point could not be saved: ") + e.what());
            return false;
        }
    });
    if (!saved) {
        // Puts the old flag back, so the profile in memory does not claim a point that was neither
        // paid for nor sold.
        flag = before;
        interactablesMerch();
        return;
    }
    // Selling returns less than the price: the first point costs 63,000 and brings back 47,000, so
    // buying and selling it loses 16,000.
    if (selling) wallet.AddMoney(point.sellPrice);
    else wallet.SpendMoney(point.price);
    try {
        // By now the flag is saved and the money has moved, so a ledger failure is only logged and
        // the deal stands. Both amounts are positive; the field chosen tells a sale from a
        // purchase.
        ledger.Book(selling ? &DailyStat::Other : &DailyStat::Purchases, selling ? point.sellPrice : point.price);
    } catch (const std::exception& e) {
        game().Logger().Error(std::string("The merch point could not be booked in the day's ledger: ") + e.what());
    }
    // Redraws from the new flag, which switches the button's colour and label and updates the cost
    // total.
    interactablesMerch();
}

// ---------------------------------------------------------------- layout

namespace {
constexpr float kWidth = 984;
constexpr float kHeaderHeight = 160;
constexpr float kIntroTop = 176, kIntroHeight = 100;
// Each block starts where the one above ends: the intro runs from 176 to 276, the costs line from
// there to 348, and the points follow after a gap.
constexpr float kCostsTop = kIntroTop + kIntroHeight, kCostsHeight = 72;
constexpr float kPointsTop = kCostsTop + kCostsHeight + theme::kSpace3;
constexpr float kRowHeight = 176;
constexpr float kButtonWidth = 260;

struct PointText {
    const char* key;
    const char* english;
};
// Matched by position with the merch points table and with the profile's flags, so all three must
// keep the same order.
constexpr std::array<PointText, 5> kNames{{{"MerchPoint1", "Online shop"},
                                           {"MerchPoint2", "Concert stands"},
                                           {"MerchPoint3", "Pop-up store"},
                                           {"MerchPoint4", "Clothing line"},
                                           {"MerchPoint5", "Flagship store"}}};
}  // namespace

// Creates the widgets and stores pointers to them in the component. Figures that depend on the
// profile or the language's month word stay blank until OnEnable.
MerchManager& MerchManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "Merch");
    auto& m = root.Add<MerchManager>();

    kit::ScreenHeader(root, panel, "Merch", "Merch", kHeaderHeight);

    ui::Text& intro = kit::LocalLabel(root, "Intro", "MerchIntro", "Each point costs and earns every month from the 1st; the more fans, the more it earns.",
                                      theme::kCaption, m.finalColor, ui::TextAnchor::UpperLeft);
    intro.node().Place({0.5f, 1}, {0, -kIntroTop}, {kWidth, kIntroHeight}, {0.5f, 1});
    // The intro doubles as the text that fades when money is short. It is drawn in finalColor,
    // which is also the last colour handed to that fade.
    m.textToChange = &intro;
    ui::Text& costs = kit::Label(root, "Costs", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    costs.bold = true;
    costs.tabularFigures = true;
    costs.wrap = false;
    costs.node().Place({0.5f, 1}, {0, -kCostsTop}, {kWidth, kCostsHeight}, {0.5f, 1});
    m.textCosts = &costs;

    for (std::size_t k = 0; k < kPoints; ++k) {
        const life::MerchPoint& p = life::kMerchPoints[k];
        ui::Node& row = root.AddChild("Point" + std::to_string(k + 1));
        // Row k sits k row heights and k card gaps below the first one; y is negative because rows
        // hang from the top.
        row.Place({0.5f, 1}, {0, -kPointsTop - static_cast<float>(k) * (kRowHeight + theme::kCardGap)}, {kWidth, kRowHeight}, {0.5f, 1});
        kit::Card(row);
        ui::Text& name = kit::LocalLabel(row, "Name", kNames[k].key, kNames[k].english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        name.bold = true;
        name.wrap = false;
        name.autoSize = true;
        // The three spaces are the left margin, the gap before the button and the button's right
        // margin.
        name.node().Place({0, 0.5f}, {theme::kSpace4, 30}, {kWidth - kButtonWidth - 3 * theme::kSpace4, 60}, {0, 0.5f});
        ui::Text& line = kit::Label(row, "Line", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        // Kept because OnEnable writes the cost and income into it.
        m.lines_[k] = &line;
        line.tabularFigures = true;
        line.wrap = false;
        line.autoSize = true;
        line.node().Place({0, 0.5f}, {theme::kSpace4, -32}, {kWidth - kButtonWidth - 3 * theme::kSpace4, 50}, {0, 0.5f});
        ui::Node& buy = row.AddChild("Button");
        buy.Place({1, 0.5f}, {-theme::kSpace4, 0}, {kButtonWidth, theme::kTouch}, {1, 0.5f});
        // The image is kept so that ShowOwned and ShowBuyable can recolour it; the sale colour and
        // price here are only the starting look.
        ui::Image& image = kit::Card(buy, life::kForSaleMarker, theme::kChipRadius);
        ui::Text& price = kit::Label(buy, "Price", p.buyLabel, theme::kBody, theme::kText);
        price.bold = true;
        price.wrap = false;
        price.node().SetStretch();
        auto& button = buy.Add<ui::Button>();
        // The row index is captured by value and is also the index of the point and of its flag.
        button.onClick.AddListener([&m, k] { m.BuyMerch(k); });
        m.buttons[k] = {&button, &price, &image};
    }
    return m;
}
