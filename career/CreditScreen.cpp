// CreditScreen: the credit screen.
#include "career/CreditScreen.h"

#include <exception>

#include "career/CreditDB.h"
#include "career/CreditManager.h"
#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float kWidth = 984;
constexpr float kHeaderHeight = 160;
constexpr float kStatusHeight = 200;
constexpr float kRowHeight = 144;

std::string Local(Game& g, const char* key, const char* english) { return LocalizationCont::UpdateTextStatic(g, key, english).ToString(); }

}  // namespace

// Only -1 is read as no credit here. With tier 1 owed and 30 days to go it gives "Credit: $240"
// over "Payment due in: 30d"; after the due date the day count is negative.
std::string CreditScreen::StatusLine(Game& g, std::int32_t tier, DateTime dueDate, DateTime today) {
    if (tier == -1) return Local(g, "NoActiveCredit", "No active credit");
    return Fmt("{0}: ${1}\n{2}: {3}d", Local(g, "Credit", "Credit"), std::to_string(CreditManager::RepayCredit(tier)),
               Local(g, "PaymentDueIn", "Payment due in"), std::to_string(CreditManager::DaysLeft(today, dueDate)));
}

// Reads the credit in CreditDB's memory without loading it. The whole sentence is one localized
// pattern, so a translation can put amount and days in its own order.
std::string CreditScreen::CardLine(Game& g) {
    const auto& credit = g.Get<CreditDB>();
    if (credit.creditStatus < 0 || credit.creditStatus >= CreditManager::kTiers) return Local(g, "NoActiveCredit", "No active credit");
    return Fmt(Local(g, "CreditCardLine", "${0} owed, {1} days left"), std::to_string(CreditManager::RepayCredit(credit.creditStatus)),
               std::to_string(CreditManager::DaysLeft(Today(g), credit.creditDate)));
}



// Compares the live credit and date with what Refresh last drew. The day belongs to it too, since
// the days left and the offered due date change with the day even when the credit does not.
bool CreditScreen::Stale() {
    Game& g = game();
    const auto& credit = g.Get<CreditDB>();
    return credit.creditStatus != shownStatus_ || credit.creditDate != shownDate_ || Today(g) != shownToday_;
}

void CreditScreen::Refresh() {
    Game& g = game();
    const auto& credit = g.Get<CreditDB>();
    const DateTime today = Today(g);
    shownStatus_ = credit.creditStatus;
    shownDate_ = credit.creditDate;
    shownToday_ = today;
    const bool active = credit.creditStatus >= 0 && credit.creditStatus < CreditManager::kTiers;
    for (int k = 0; k < CreditManager::kTiers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool mine = active && credit.creditStatus == k;
        // Without a credit all five tiers can be taken; with one, only its own button stays
        // pressable and turns into the repay button. Owing tier 1 leaves button 1 enabled and the
        // other four disabled.
        if (creditButton[i]) creditButton[i]->SetInteractable(!active || mine);
        if (creditText[i]) creditText[i]->SetText(mine ? std::string(kRepay) : CreditManager::txtCredit(k));
    }
    if (creditStatus) creditStatus->SetText(StatusLine(g, credit.creditStatus, credit.creditDate, today));
    // This is the date a credit taken today would fall due, not that of a credit already owed.
    if (datesText)
        datesText->SetText(Local(g, "RepaymentBy", "Repayment by") + " " + CreditManager::DueDate(today).ToString("dd.MM.yyyy"));
}

// One button borrows or repays depending on the stored state. In both cases the credit is saved
// before the wallet changes, so a failed write neither pays out a loan nor takes a repayment.
void CreditScreen::ButtonClick(int i) {
    if (i < 0 || i >= CreditManager::kTiers) return;
    if (Stale()) {
        // The press answered a screen the day has moved past: show what is stored first.
        Refresh();
        return;
    }
    Game& g = game();
    auto& credit = g.Get<CreditDB>();
    auto& wallet = g.Get<Wallet>();
    // Copied before either branch changes the credit, as this is what a failed save puts back.
    const CreditData before(credit.creditStatus, credit.creditDate);
    // The change is kept only once it is saved; a failed save leaves the credit as it was.
    const auto saved = [&] {
        try {
            credit.Save();
            return true;
        } catch (const std::exception& e) {
            g.Logger().Error(std::string("The credit could not be saved: ") + e.what());
            credit.creditStatus = before.creditStatus;
            credit.creditDate = before.creditDate;
            Refresh();
            return false;
        }
    };
    if (credit.creditStatus == -1) {
        // With no credit, a press on button 2 stores tier 2, due six months from today, and then
        // adds 300 to the wallet.
        credit.creditStatus = i;
        credit.creditDate = CreditManager::DueDate(Today(g));
        if (!saved()) return;
        wallet.AddMoney(CreditManager::AddCredit(i));  // a loan, not income: nothing is booked
    } else if (credit.creditStatus == i) {
        const std::int64_t repay = CreditManager::RepayCredit(i);
        // Tested before the credit is cleared. Having exactly the amount is enough.
        if (wallet.money() < repay) return;  // short: the credit stays, nothing shown
        credit.creditStatus = -1;
        credit.creditDate = DateTime::MinValue();
        if (!saved()) return;
        wallet.SpendMoney3(repay);
        // The full repayment is booked as spending: 360 for tier 2, including the 300 that came in
        // unbooked.
        g.Get<DailyStatDB>().Book(&DailyStat::OtherSpend, repay);
    } else {
        return;  // another tier is owed: only its button repays
    }
    // Besides redrawing, this renews the noted state; without it Stale would see the changed
    // credit and use up the next press on a refresh.
    Refresh();
}

CreditScreen& CreditScreen::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "Credit");
    auto& m = root.Add<CreditScreen>();

    kit::ScreenHeader(root, panel, "CreditTitle", "Bank credit", kHeaderHeight);

    ui::Node& status = root.AddChild("Status");
    status.Place({0.5f, 1}, {0, -kHeaderHeight}, {kWidth, kStatusHeight}, {0.5f, 1});
    kit::Card(status);
    kit::Icon(status, "Icon", "fa:coins", 64, theme::kCaution).node().Place({0, 0.5f}, {theme::kSpace5 + 32, 0}, {64, 64});
    ui::Text& line = kit::Label(status, "Line", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    line.tabularFigures = true;
    line.autoSize = true;
    line.minFontSize = theme::kCaption;
    line.node().SetStretch(theme::kSpace5 + 64 + theme::kSpace4, theme::kSpace3, theme::kSpace5, theme::kSpace3);
    m.creditStatus = &line;

    // The intro starts at 160 + 200 = 360 plus the spacing. The date line and the list are placed
    // from here, adding the intro's height of 88 and then the line's 64.
    const float introTop = kHeaderHeight + kStatusHeight + theme::kSpace4;
    kit::LocalLabel(root, "Intro", "CreditIntro", "Borrow once, pay back 20 % more within six months. Late, the bank takes it.",
                    theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node().Place({0.5f, 1}, {0, -introTop}, {kWidth, 88}, {0.5f, 1});
    ui::Text& dates = kit::Label(root, "DueDate", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    dates.tabularFigures = true;
    dates.node().Place({0.5f, 1}, {0, -introTop - 88 - theme::kSpace2}, {kWidth, 64}, {0.5f, 1});
    m.datesText = &dates;

    ui::Node& list = kit::Fill(root, "Tiers", 0, 0, 0, introTop + 88 + theme::kSpace2 + 64 + theme::kSpace4);
    for (int k = 0; k < CreditManager::kTiers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ui::Node& row = list.AddChild("Tier" + std::to_string(k + 1));
        // Rows are placed by hand: row k starts k times (144 plus the gap) below the list's top.
        row.Place({0.5f, 1}, {0, -static_cast<float>(k) * (kRowHeight + theme::kRowGap)}, {kWidth, kRowHeight}, {0.5f, 1});
        kit::Card(row);
        ui::Text& repay = kit::Label(row, "Repay",
                                     Fmt("{0} ${1}", Local(panel.ui().game(), "CreditRepayLine", "Pay back"),
                                         std::to_string(CreditManager::RepayCredit(k))),
                                     theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        repay.tabularFigures = true;
        repay.wrap = false;
        repay.autoSize = true;
        // The 360 kept free on the right leaves room for the 300 wide button.
        repay.node().Place({0, 0.5f}, {theme::kSpace5, 0}, {kWidth - 360 - 2 * theme::kSpace5, 64}, {0, 0.5f});
        ui::Node& button = row.AddChild("Button");
        button.Place({1, 0.5f}, {-theme::kSpace4, 0}, {300, theme::kTouch - 16}, {1, 0.5f});
        kit::Card(button, theme::kAccent, theme::kChipRadius);
        ui::Text& caption = kit::Label(button, "Caption", CreditManager::txtCredit(k), theme::kBody, theme::kText);
        caption.bold = true;
        caption.wrap = false;
        caption.tabularFigures = true;
        caption.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);
        auto& press = button.Add<ui::Button>();
        // k is copied into the handler, so each button keeps its tier after the loop ends; m is
        // the component on root and is held by reference.
        press.onClick.AddListener([&m, k] { m.ButtonClick(k); });
        m.creditButton[i] = &press;
        m.creditText[i] = &caption;
    }
    return m;
}
