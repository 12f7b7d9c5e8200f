// The day summary overlay.
#include "core/DailystatManager.h"

#include <algorithm>

#include "core/DailyStatDB.h"
#include "core/Localization.h"
#include "core/Theme.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

namespace {

// Builds the day summary card and fills it from the ledger. Build lays out the nodes and hands
// them to the component, Awake copies them into state shared through the game, and the static
// functions work from that state alone. OnOffScene switches between waiting, summary and hidden;
// showing the summary fills income first, then spending, then empties the ledger. That order
// matters, because the income pass leaves a tour loss in the shared state for the spending pass.
struct Label {
    const char* key;
    const char* english;
};
// Populate picks these by position: 0 to 5 are the income labels, 6 to 13 the spending ones, and
// spending borrows 3, 4 and 5 again for merch, tour and other. Moving an entry mislabels rows on
// both sides.
constexpr Label kLabels[14] = {
    {"Streams", "Streams"}, {"Views2", "Views"},   {"Job", "Job"},         {"Merch", "Merch"},
    {"Tour", "Tour"},       {"Other", "Other"},    {"Housing", "Housing"}, {"Food", "Food"},
    {"Subscriptions", "Subscriptions"}, {"Production", "Production"}, {"AD", "ADS"}, {"Purchases", "Purchases"},
    {"Vehicles", "Vehicles"}, {"Taxes", "Taxes"},
};

std::string N0(std::int64_t v) { return NumberFormat::Format(v, "N0"); }

}  // namespace

// The instance that wakes last owns the shared state. Its nodes and templates must be assigned
// before this runs, since later changes to the fields are not copied.
void DailystatManager::Awake() {
    auto& s = game().Get<Statics>();
    s.ContentContainerSt = ContentContainer;
    s.ContentContainerSt2 = ContentContainer2;
    s.sceneTransitionSt = sceneTransition;
    s.templatesSt = templates;
    s.owner = this;
    for (std::size_t i = 0; i < 14; ++i) s.LocalizeTexts[i] = LocalizationCont::UpdateTextStatic(game(), kLabels[i].key, kLabels[i].english);
}

void DailystatManager::OnDestroy() {
    auto& s = game().Get<Statics>();
    // If another instance has woken since, the shared pointers are that one's and must stay.
    // Otherwise they are dropped before they dangle, while the localized labels are kept.
    if (s.owner == this) {
        auto texts = s.LocalizeTexts;
        s = Statics{};
        s.LocalizeTexts = texts;
    }
}

void DailystatManager::OnOffScene(Game& game, int mode) {
    auto& s = game.Get<Statics>();
    auto set = [&](int i, bool on) {
        // Before any instance has woken the pointers are null, and switching does nothing.
        if (ui::Node* n = s.sceneTransitionSt[static_cast<std::size_t>(i)]) n->SetActive(on);
    };
    if (mode == 0) {
        set(0, true);
        set(1, true);
        set(2, false);
    } else if (mode == 1) {
        // The income pass writes this only when the tour lost money, so without the reset an
        // earlier day's loss would be charged again.
        s.CostsTour = 0;
        PopulateRevenue(game);
        PopulateSpend(game);
        // Both passes reload the ledger from its record, so clearing it any earlier would show an
        // empty day.
        game.Get<DailyStatDB>().ClearData();
        set(0, true);
        set(1, false);
        set(2, true);
    } else if (mode == 2) {
        // The day could not be saved: no card at all.
        set(0, false);
        set(1, false);
        set(2, false);
    }
}

void DailystatManager::ClearContainer(Game& game) {
    // Child 0 is the column's heading and survives. The loop ends only because Destroy lowers the
    // child count at once.
    if (ui::Node* c = game.Get<Statics>().ContentContainerSt)
        while (c->ChildCount() > 1) c->ChildAt(c->ChildCount() - 1).Destroy();
}

void DailystatManager::ClearContainer2(Game& game) {
    if (ui::Node* c = game.Get<Statics>().ContentContainerSt2)
        while (c->ChildCount() > 1) c->ChildAt(c->ChildCount() - 1).Destroy();
}

void DailystatManager::PopulateRevenue(Game& game) { Populate(game, true); }
void DailystatManager::PopulateSpend(Game& game) { Populate(game, false); }

// For example, Streams 500, Views 300, Job 0, Merch 200, Tour 100 and Other 50 give Streams, Views
// and Merch as rows, then one Other row of 150.
std::vector<DailystatManager::Entry> DailystatManager::Rows(std::vector<Entry> entries, const std::string& otherLabel) {
    // Equal labels (two texts translated alike) are one category: merge them.
    std::vector<Entry> merged;
    for (auto& e : entries) {
        auto it = std::find_if(merged.begin(), merged.end(), [&](const Entry& m) { return m.label == e.label; });
        if (it == merged.end()) merged.push_back(std::move(e));
        else it->amount += e.amount;
    }
    // A stable sort keeps equal amounts in the order Populate listed them, so ties don't
    // reshuffle.
    std::stable_sort(merged.begin(), merged.end(), [](const Entry& a, const Entry& b) { return a.amount > b.amount; });
    std::vector<Entry> rows;
    std::vector<Entry> rest;
    for (auto& e : merged) {
        // The other category never takes a top place, even when it is the largest; it falls to the
        // rest, as zero amounts do.
        if (rows.size() < 3 && e.amount != 0 && e.label != otherLabel) rows.push_back(e);
        else rest.push_back(e);
    }
    const auto nonZero = std::count_if(rest.begin(), rest.end(), [](const Entry& e) { return e.amount != 0; });
    // Two or more leftovers are summed under the other label, but a single one keeps its own name:
    // if only Tour 100 remains, the row reads Tour. With none left, no further row is added.
    if (nonZero >= 2) {
        std::int64_t sum = 0;
        for (const auto& e : rest) sum += e.amount;
        rows.push_back({otherLabel, sum});
    } else if (nonZero == 1) {
        rows.push_back(*std::find_if(rest.begin(), rest.end(), [](const Entry& e) { return e.amount != 0; }));
    }
    return rows;
}

void DailystatManager::Populate(Game& game, bool income) {
    auto& s = game.Get<Statics>();
    income ? ClearContainer(game) : ClearContainer2(game);
    auto& d = game.Get<DailyStatDB>();
    d.Load();
    const auto& L = s.LocalizeTexts;
    auto label = [&](int i) { return L[static_cast<std::size_t>(i)].ToString(); };
    std::vector<Entry> entries;
    std::int64_t total = 0;
    if (income) {
        entries = {{label(0), d.Streams}, {label(1), d.Views}, {label(2), d.Work}, {"RERUVERI", d.Reruveri},
                   {label(3), d.Merch},   {label(4), d.Tour},  {label(5), d.Other}};
        // A tour that lost money moves to the spending side. With Tour at -400, income drops the
        // row and counts 0, and spending later gains a Tour row of 400 and 400 more in its total.
        if (d.Tour < 0) {
            s.CostsTour = d.Tour;
            // Tour is at position 5 here although its label index is 4, because the RERUVERI row
            // has no entry in the label table.
            entries.erase(entries.begin() + 5);
        }
        // IncomeTotal would subtract a tour loss here, and spending would then count it a second
        // time.
        total = d.Streams + d.Views + d.Work + d.Reruveri + d.Merch + std::max<std::int64_t>(d.Tour, 0) + d.Other;
    } else {
        entries = {{label(6), d.RealEstate}, {label(7), d.Food},       {label(8), d.Subscriptions}, {label(9), d.Production},
                   {label(10), d.Ads},       {label(11), d.Purchases}, {label(5), d.OtherSpend},    {label(3), d.MerchSpend},
                   {label(12), d.Vehicles},  {label(13), d.Taxes}};
        total = d.CostsTotal();
        if (s.CostsTour < 0) {
            entries.push_back({label(4), -s.CostsTour});
            total += -s.CostsTour;
        }
    }
    ui::Node* container = income ? s.ContentContainerSt : s.ContentContainerSt2;
    // This check comes after the tour loss is stored, so a missing income column does not hide the
    // loss from spending.
    if (!container || !s.templatesSt[0] || !s.templatesSt[1]) return;
    auto scope = container->ui().Building();
    int n = 0;
    // A side with no money gets no rows, only its total of 0.
    for (const auto& row : Rows(std::move(entries), label(5))) {
        ui::Node& r = s.templatesSt[0](*container, "Row" + std::to_string(n++));
        r.At("Label").Require<ui::Text>().SetText(row.label);
        auto& amount = r.At("Amount").Require<ui::Text>();
        amount.SetText((income ? "+$" : "-$") + N0(row.amount));
        if (!income) amount.SetColor(theme::kLoss);
    }
    ui::Node& t = s.templatesSt[1](*container, "Total");
    auto& totalText = t.At("Label").Require<ui::Text>();
    totalText.SetText((income ? "$" : "-$") + N0(total));
    if (!income) totalText.SetColor(theme::kLoss);
}

#include "core/Kit.h"

namespace {
ui::Node& Column(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english) {
    ui::Node& col = parent.AddChild(name);
    col.SetAnchors({0, 1}, {1, 1});
    // The pivot at the top edge makes the column grow downwards as rows are added, so its heading
    // stays in place.
    col.SetPivot({0.5f, 1});
    col.SetSizeDelta({0, 0});
    auto& lg = col.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    lg.controlChildWidth = lg.forceExpandWidth = true;
    lg.spacing = theme::kSpace1;
    col.Add<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    // The layout's own first child: the side's heading, which clearing keeps.
    ui::Text& head = kit::LocalLabel(col, "Heading", key, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    head.bold = true;
    head.node().Add<ui::LayoutElement>().preferredHeight = 80;
    return col;
}
}  // namespace

DailystatManager& DailystatManager::Build(ui::Node& parent) {
    // The component sits on a node that is always shown, so it is created with the scene.
    ui::Node& host = kit::Fill(parent, "DaySummaryHost");
    ui::Node& overlay = kit::Fill(host, "DaySummary");
    overlay.Add<ui::Image>().SetColor(theme::kDim);
    overlay.Add<kit::ClosesOnBack>();
    overlay.SetActive(false);
    ui::Node& card = overlay.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {984, 1500});
    kit::Card(card, theme::kRaised);

    ui::Node& waiting = kit::Fill(card, "Waiting");
    kit::Icon(waiting, "Icon", "fa:calendar", 120, theme::kAccent).node().Place({0.5f, 0.5f}, {0, 90}, {120, 120});
    kit::LocalLabel(waiting, "Text", "DayRunning", "The day goes by…", theme::kHeading, theme::kTextSecondary)
        .node().Place({0.5f, 0.5f}, {0, -50}, {900, 70});

    // The 48 inset on both sides of the 984 wide card leaves 888, the width the title, the rows
    // and the close button use.
    ui::Node& summary = kit::Fill(card, "Summary", 48, 48, 48, 48);
    ui::Text& title = kit::LocalLabel(summary, "Title", "DaySummary", "Day summary", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {0, -40}, {888, 80}, {0, 0.5f});
    ui::Node& income = Column(summary, "Income", "Income", "Income");
    income.SetAnchoredPosition({0, -120});
    ui::Node& spending = Column(summary, "Spending", "Spending", "Spending");
    // Spending starts 520 below income. A full column is a heading of 80, four rows of 72 and a
    // total of 88, which is 456 before spacing; a fifth row would run into the next heading.
    spending.SetAnchoredPosition({0, -640});
    // On the card, not the summary: a day that fails leaves the waiting part up, and the
    // player must still be able to close it.
    ui::Button& close = kit::PrimaryButton(card, "Close", "Close", "Close");
    close.node().Place({0.5f, 0}, {0, 48 + 64}, {888, theme::kPrimaryButton});
    close.onClick.AddListener([&overlay] { overlay.SetActive(false); });

    auto& m = host.Add<DailystatManager>();
    // The order must match the indexes OnOffScene switches: overlay, waiting part, summary part.
    m.sceneTransition = {&overlay, &waiting, &summary};
    m.ContentContainer = &income;
    m.ContentContainer2 = &spending;
    // Populate finds the texts by the names Label and Amount, so renaming a child here breaks the
    // lookup. The templates capture nothing, so their shared copies don't depend on this
    // component.
    m.templates[0] = [](ui::Node& p, const std::string& name) -> ui::Node& {
        ui::Node& row = p.AddChild(name);
        row.SetSizeDelta({888, 72});
        row.Add<ui::LayoutElement>().preferredHeight = 72;
        kit::Label(row, "Label", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft).node().SetStretch(0, 0, 300, 0);
        ui::Text& amount = kit::Label(row, "Amount", "", theme::kBody, theme::kMoney, ui::TextAnchor::MiddleRight);
        amount.tabularFigures = true;
        amount.node().SetStretch(300, 0, 0, 0);
        return row;
    };
    m.templates[1] = [](ui::Node& p, const std::string& name) -> ui::Node& {
        ui::Node& row = p.AddChild(name);
        row.SetSizeDelta({888, 88});
        row.Add<ui::LayoutElement>().preferredHeight = 88;
        ui::Node& line = row.AddChild("Line");
        line.SetAnchors({0, 1}, {1, 1});
        line.SetPivot({0.5f, 1});
        line.SetSizeDelta({0, 2});
        line.Add<ui::Image>().SetColor(theme::kLine);
        // The total's amount goes into the child named Label; this row has no Amount.
        ui::Text& total = kit::Label(row, "Label", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleRight);
        total.bold = true;
        total.tabularFigures = true;
        total.node().SetStretch();
        return row;
    };
    return m;
}
