// The monthly statement.
#include "core/MonthStat.h"

#include <algorithm>

#include "core/DailyStatDB.h"
#include "core/MoneyText.h"
#include "core/Theme.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

// Keeps one row of income and costs per calendar month, marks a month finished when the next one
// opens, and lists the finished months on screen. MonthStat drives a day's update: it opens the
// month if needed, then adds the daily ledger's totals to its row. The shared Statics object
// carries the date between those steps. It also holds the list's container, row template and
// owner, through which the static AddMonthStat reaches a statement that is already built.
int MonthStatDB::GetDatabaseEntryCount() const {
    return tables::TableExists(game_, GetFilePath()) ? 1 : -1;
}

void MonthStatManager::MonthStat(Game& game, DateTime date) {
    auto& s = game.Get<Statics>();
    // Must be set first: AddNewStat and AddStatMonth take the month from here, not from a
    // parameter.
    s.currentDate = date;
    const std::string key = date.ToString("yyyy-MM");
    // Stays true when there is no table file, so the first update creates one.
    bool missing = true;
    if (game.Get<MonthStatDB>().GetDatabaseEntryCount() == 1) {
        const auto table = game.Get<MonthStatDB>().Load();
        missing = std::none_of(table.begin(), table.end(), [&](const ::MonthStat& m) { return m.Time == key; });
    }
    // The month opens on its first day, with a new file, and whenever its entry is missing:
    // otherwise every later day would have nowhere to add its money.
    if (date.Day() == 1 || missing) AddNewStat(game);
    AddStatMonth(game);
}

void MonthStatManager::AddNewStat(Game& game) {
    auto& s = game.Get<Statics>();
    const std::string key = s.currentDate.ToString("yyyy-MM");
    // Stepping by a month also crosses the year: January looks for the December before it.
    const std::string previous = s.currentDate.AddMonths(-1).ToString("yyyy-MM");
    auto& db = game.Get<MonthStatDB>();
    Array<::MonthStat> table = db.Load();
    auto& v = table.Vec();
    // The check makes a repeated call harmless, since a month that has its row gets no second one.
    // The row is added before the search below because growing the vector would invalidate the
    // iterator found there.
    if (std::none_of(v.begin(), v.end(), [&](const ::MonthStat& m) { return m.Time == key; })) v.emplace_back(Text(key));
    auto prev = std::find_if(v.begin(), v.end(), [&](const ::MonthStat& m) { return m.Time == previous; });
    if (prev != v.end()) {
        // Read before the flag is set, so a month is put on screen only when it closes for the
        // first time, not on each later call.
        const bool newlyClosed = prev->Finished != 1;
        prev->Finished = 1;
        db.Save(table);
        if (newlyClosed) AddMonthStat(game, *prev);
    } else {
        db.Save(table);
    }
    game.Logger().Info("MonthStat OKAY!");
}

void MonthStatManager::AddStatMonth(Game& game) {
    auto& s = game.Get<Statics>();
    const std::string key = s.currentDate.ToString("yyyy-MM");
    auto& db = game.Get<MonthStatDB>();
    Array<::MonthStat> table = db.Load();
    auto& v = table.Vec();
    auto it = std::find_if(v.begin(), v.end(), [&](const ::MonthStat& m) { return m.Time == key; });
    if (it == v.end()) {
        v.emplace_back(Text(key));
        // Adding the row may have moved the storage, so the iterator is taken afresh.
        it = v.end() - 1;
    }
    auto& ledger = game.Get<DailyStatDB>();
    ledger.Load();
    // The ledger's totals are added to what the month already holds, so a second call with an
    // unchanged ledger would count the same money twice.
    it->Income += ledger.IncomeTotal();
    it->Costs += ledger.CostsTotal();
    db.Save(table);
    game.Logger().Info(Fmt("MonthStat income = {0} / costs = {1}", std::to_string(it->Income), std::to_string(it->Costs)));
}

namespace {
// Money that went out, in the loss colour of the theme.
std::string Loss(const std::string& text) { return "<color=" + theme::kLoss.ToHex() + ">" + text + "</color>"; }
}  // namespace

std::string MonthStatManager::NetText(const ::MonthStat& m) {
    const std::int64_t net = m.Income - m.Costs;
    if (net >= 0) return "+$" + money_text::CompactAmount(static_cast<float>(net));
    // The net is negated because CompactAmount prints its own minus and floors downwards. Income
    // 1,500 and costs 2,740 give -1,240, shown as "-$1.24K"; passing the negative would give
    // "-$-1.3K". A net of zero takes the branch above and shows "+$0".
    return Loss("-$" + money_text::CompactAmount(static_cast<float>(-net)));
}

std::string MonthStatManager::TotalsText(const ::MonthStat& m) {
    return "$" + money_text::CompactAmount(static_cast<float>(m.Income)) + "\n" +
           Loss("$" + money_text::CompactAmount(static_cast<float>(m.Costs)));
}

// Finds the texts by child name, so the names must match those the row template in Build gives. A
// child that is not found is skipped.
ui::Node& MonthStatManager::FillRow(ui::Node& row, const ::MonthStat& m) {
    if (auto* n = row.Find("Time")) n->Require<ui::Text>().SetText(m.Time.ToString());
    if (auto* n = row.Find("Net")) n->Require<ui::Text>().SetText(NetText(m));
    if (auto* n = row.Find("Totals")) n->Require<ui::Text>().SetText(TotalsText(m));
    return row;
}

void MonthStatManager::ClearContentContainer(ui::Node& container) { container.DestroyChildren(); }

void MonthStatManager::PopulateStats() {
    auto& s = game().Get<Statics>();
    // Set before the early return, so that AddMonthStat tests this statement's own container and
    // template, even when they are empty.
    s.contentContainerSt = contentContainer;
    s.templateSt = rowTemplate;
    s.owner = this;
    if (!contentContainer || !rowTemplate) return;
    ClearContentContainer(*contentContainer);
    const auto table = game().Get<MonthStatDB>().Load();
    // The pointers refer to rows inside table, which must stay alive and unchanged until the rows
    // are built.
    std::vector<const ::MonthStat*> closed;
    for (const auto& m : table)
        if (m.Finished == 1) closed.push_back(&m);
    // Months are appended as they open, so reversing puts the latest at the top.
    std::reverse(closed.begin(), closed.end());
    auto scope = ui().Building();
    for (std::size_t i = 0; i < closed.size(); ++i) {
        ui::Node& row = FillRow(rowTemplate(*contentContainer, "Month" + closed[i]->Time.ToString()), *closed[i]);
        const bool shaded = i % 2 == 1;
        if (shaded) row.Require<ui::Image>().SetColor(kShade);
        s.StatusColor = shaded ? 2 : 1;
    }
    if (emptyNote) emptyNote->SetActive(closed.empty());
}

void MonthStatManager::AddMonthStat(Game& game, const ::MonthStat& month) {
    auto& s = game.Get<Statics>();
    if (!s.contentContainerSt || !s.templateSt) return;  // no statement on screen in this run
    ui::Node& container = *s.contentContainerSt;
    const std::string name = "Month" + month.Time.ToString();
    // PopulateStats builds row names the same way, so a month already listed is replaced rather
    // than shown twice.
    if (ui::Node* old = container.Child(name)) old->Destroy();
    auto scope = container.ui().Building();
    ui::Node& row = FillRow(s.templateSt(container, name), month);
    if (s.StatusColor == 1) {
        row.Require<ui::Image>().SetColor(kShade);
        s.StatusColor = 2;
    } else {
        s.StatusColor = 1;
    }
    // Keeps the latest month on top, matching the reversed order of PopulateStats.
    row.SetAsFirstSibling();
    if (s.owner && s.owner->emptyNote) s.owner->emptyNote->SetActive(false);
    game.Logger().Info("ADDOBJECT");
}

void MonthStatManager::OnDestroy() {
    auto& s = game().Get<Statics>();
    // Only the statement that last filled Statics clears it, so an older one destroyed later
    // cannot detach its successor. Without the clearing, AddMonthStat would use a destroyed
    // container.
    if (s.owner == this) {
        s.contentContainerSt = nullptr;
        s.templateSt = nullptr;
        s.owner = nullptr;
    }
}

#include "core/Kit.h"

MonthStatManager& MonthStatManager::Build(ui::Node& parent) {
    ui::Node& section = parent.AddChild("Statement");
    section.SetStretch(theme::kMargin, 0, theme::kMargin, theme::kSpace5);
    ui::Text& title = kit::LocalLabel(section, "Title", "MonthlyStatement", "Monthly statement", theme::kTitle, theme::kText,
                                      ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {0, -40}, {984, 80}, {0, 0.5f});
    ui::Node& view = kit::Fill(section, "List", 0, 0, 0, 110);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap, {0, 0, 0, theme::kMargin});
    ui::Text& empty = kit::LocalLabel(section, "Empty", "NoMonthsYet", "Closed months appear here.", theme::kBody,
                                      theme::kTextDisabled);
    empty.node().Place({0.5f, 1}, {0, -220}, {984, 60});

    // PopulateStats returns early without a container and a template, so it can fill the list only
    // after the assignments below.
    auto& m = section.Add<MonthStatManager>();
    m.contentContainer = &content;
    m.emptyNote = &empty.node();
    // Captures nothing, so it stays usable from Statics apart from this call. It creates the texts
    // empty and leaves the filling to FillRow.
    m.rowTemplate = [](ui::Node& p, const std::string& name) -> ui::Node& {
        ui::Node& row = p.AddChild(name);
        row.SetSizeDelta({984, theme::kRowHeight});
        row.Add<ui::LayoutElement>().preferredHeight = theme::kRowHeight;
        kit::Card(row);
        ui::Text& time = kit::Label(row, "Time", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        time.bold = true;
        time.node().Place({0, 0.5f}, {40, 0}, {400, 60}, {0, 0.5f});
        ui::Text& net = kit::Label(row, "Net", "", theme::kHeading, theme::kMoney, ui::TextAnchor::MiddleRight);
        // Digits of equal width keep the amounts aligned from row to row.
        net.tabularFigures = true;
        net.node().Place({0.5f, 0.5f}, {60, 0}, {260, 60}, {1, 0.5f});
        ui::Text& totals = kit::Label(row, "Totals", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleRight);
        totals.tabularFigures = true;
        // Taller than the other texts because TotalsText returns two lines, income above costs.
        totals.node().Place({1, 0.5f}, {-40, 0}, {260, 120}, {1, 0.5f});
        return row;
    };
    return m;
}
