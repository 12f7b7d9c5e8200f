// Statistics of the main streaming service: window updates and the statistics screen.
//
// Sections: window updates - screen - layout.
#include "sim/SpotStatsManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "core/AudienceTables.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
#include "core/Today.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

// ---------------------------------------------------------------- window updates

namespace {

// Keeps the statistics windows of the streaming service and draws them. Streams and subscriber
// changes go into rings with a stored write position, where order does not matter because only
// sums are shown; listeners go into windows ordered oldest first, because the bars show each
// value. These updates fit their arrays to the right length before writing. When the screen is
// enabled it checks the subscriber lock, loads the table and redraws bars and figures. Build
// creates the nodes and fills the arrays that the drawing methods address by index.
constexpr std::size_t kWeek = 7, kMonth = 28, kYearDays = 365, kYearMonths = 12, kCounters = 3;

// Only writes a warning, with the old length, so it has to be called before the array is changed.
void Misfit(Game& game, const char* name, std::size_t had, std::size_t want) {
    game.Logger().Warning(Fmt("The statistics window {0} held {1} values instead of {2}; it is fitted to {2}", name,
                              std::to_string(had), std::to_string(want)));
}

// A ring (or the counters of rings): a missing one is created; a file's array of the wrong
// length keeps its positions, missing ones start at 0 and those past the end are dropped.
template <class T>
void FitRing(Game& game, Array<T>& a, std::size_t k, const char* name) {
    if (a.IsNull()) {
        a = Array<T>::OfLength(k);
        return;
    }
    if (a.Length() == k) return;
    Misfit(game, name, a.Length(), k);
    a.Resize(k);
}

// A window ordered oldest first: a wrong length keeps the newest values at the end.
void FitWindow(Game& game, Array<std::int64_t>& a, std::size_t k, const char* name) {
    if (a.IsNull()) {
        a = Array<std::int64_t>::OfLength(k);
        return;
    }
    if (a.Length() == k) return;
    Misfit(game, name, a.Length(), k);
    const auto v = a.Span();
    std::vector<std::int64_t> fitted(k, 0);
    // With 5 stored values for a week the result is two zeros followed by the five; with 10, the
    // three oldest are dropped.
    const std::size_t n = std::min(k, v.size());
    std::copy(v.end() - static_cast<std::ptrdiff_t>(n), v.end(), fitted.end() - static_cast<std::ptrdiff_t>(n));
    a = Array<std::int64_t>(std::move(fitted));
}

// The element at the position is the day's value; a position past the end (or below 0,
// which only a damaged file holds) starts the ring again.
void Ring(Array<std::int64_t>& ring, std::int32_t& position, std::int64_t amount) {
    const auto k = static_cast<std::int32_t>(ring.Length());
    // The position is checked before the write and moved after it, so between calls it may equal
    // the length. A week's counter reads 7 after its seventh day, and the eighth day goes back to
    // element 0 and replaces the oldest.
    if (position > k - 1 || position < 0) position = 0;
    ring[static_cast<std::size_t>(position)] = amount;
    ++position;
}

std::int64_t Sum(const Array<std::int64_t>& a) {
    if (a.IsNull()) return 0;
    return std::accumulate(a.begin(), a.end(), std::int64_t{0});
}

}  // namespace

void SpotStatsManager::AddRevenueAndStreams(Game& game, DateTime date, std::int64_t revenue, std::int64_t amount) {
    auto& s = game.Get<SpotifyStatsDB>();
    // AddRevenue and AddStreamsDay neither load nor save, so both changes are made inside this one
    // load and save.
    s.Load();
    AddRevenue(game, date, revenue);
    AddStreamsDay(game, amount);
    s.Save();
}

void SpotStatsManager::AddRevenue(Game& game, DateTime date, std::int64_t revenue) {
    auto& s = game.Get<SpotifyStatsDB>();
    auto& log = game.Logger();
    log.Info("Revenue = " + std::to_string(revenue));
    // On the first of a month the running total is moved to RevenueLast before the day's revenue
    // is added, so that revenue counts for the new month: on the first of March, February is
    // closed. A second call on that day would close the month again, so this must run once a day.
    if (date.Day() == 1) {
        // January of year 1 has no month before it to name; the month still closes.
        if (date.Year() > 1 || date.Month() > 1) s.RevenueTxt = Text(date.AddMonths(-1).ToString("yyyy-MM"));
        s.RevenueLast = s.Revenue;
        s.Revenue = 0;
    }
    s.Revenue += revenue;
    log.Info(Fmt("TextRevenue = {0} / RevenueLast = {1} RevenueCurrent = {2}", s.RevenueTxt.ToString(), std::to_string(s.RevenueLast),
                 std::to_string(s.Revenue)));
}

void SpotStatsManager::AddStreamsDay(Game& game, std::int64_t amount) {
    auto& s = game.Get<SpotifyStatsDB>();
    FitRing(game, s.Streams7d, kWeek, "Streams7d");
    FitRing(game, s.Streams28d, kMonth, "Streams28d");
    FitRing(game, s.Streams1y, kYearDays, "Streams1y");
    // The counters are fitted before they are indexed below. Each window has its own, since the
    // three lengths wrap on different days.
    FitRing(game, s.DayStreams, kCounters, "DayStreams");
    Ring(s.Streams7d, s.DayStreams[0], amount);
    Ring(s.Streams28d, s.DayStreams[1], amount);
    Ring(s.Streams1y, s.DayStreams[2], amount);
    s.AllStreams += amount;
}

// Takes the net change, which is below 0 when a failure state costs more than was gained. It loads
// and saves by itself, unlike AddStreamsDay, because AddSubsSpot and MinusFans call it directly
// from the listeners' side.
void SpotStatsManager::AddSubsDay(Game& game, std::int64_t amount) {
    auto& s = game.Get<SpotifyStatsDB>();
    s.Load();
    FitRing(game, s.Subs7d, kWeek, "Subs7d");
    FitRing(game, s.Subs28d, kMonth, "Subs28d");
    FitRing(game, s.Subs1y, kYearDays, "Subs1y");
    FitRing(game, s.DaySubs, kCounters, "DaySubs");
    Ring(s.Subs7d, s.DaySubs[0], amount);
    Ring(s.Subs28d, s.DaySubs[1], amount);
    Ring(s.Subs1y, s.DaySubs[2], amount);
    s.Save();
}

void SpotStatsManager::ListenersDay(Game& game, std::int64_t amount, std::int32_t Day) {
    auto& s = game.Get<SpotifyStatsDB>();
    s.Load();
    FitWindow(game, s.Listeners7d, kWeek, "Listeners7d");
    FitWindow(game, s.Listeners28d, kMonth, "Listeners28d");
    FitWindow(game, s.Listeners1y, kYearMonths, "Listeners1y");
    FitRing(game, s.DayListeners, kCounters, "DayListeners");
    s.Listeners7d = ShiftArrayAndAddNewValue(s.Listeners7d, amount);
    s.Listeners28d = ShiftArrayAndAddNewValue(s.Listeners28d, amount);
    // The year holds one value per month, taken on day 1. It reads the newest entry of the week
    // window, which is today's amount only because that window was shifted above.
    if (Day == 1) s.Listeners1y = ShiftArrayAndAddNewValue(s.Listeners1y, s.Listeners7d[kWeek - 1]);
    s.Save();
}

Array<std::int64_t> SpotStatsManager::ShiftArrayAndAddNewValue(const Array<std::int64_t>& array, std::int64_t newValue) {
    if (array.IsNull()) return {};
    std::vector<std::int64_t> v = array.ToVector();
    if (v.empty()) return Array<std::int64_t>(std::move(v));  // no place for a value
    // The oldest value rotates to the end and is overwritten there: 1, 2, 3 with a new 4 becomes
    // 2, 3, 4. The array passed in is left as it was.
    std::rotate(v.begin(), v.begin() + 1, v.end());
    v.back() = newValue;
    return Array<std::int64_t>(std::move(v));
}

// ---------------------------------------------------------------- screen

namespace {

struct Label {
    const char* key;
    const char* english;
};
// Awake stores the localized texts at the same indices, and UpdateStatTxt picks them by number, so
// a new order here would put wrong labels on the figures.
constexpr Label kLabels[6] = {{"RevenueFor", "Revenue for"}, {"Total", "Total"},     {"In7days", "In 7 days"},
                              {"In28days", "In 28 days"},    {"AllTime", "All-time"}, {"In1year", "In 1 year"}};

// The tags opened here stay open through the label; the separator that follows it has to close
// them.
const std::string kPrefix = "<size=33><font=Montserrat-SemiBold SDF2><color=#969696>";
const std::string kSeparatorPlus = std::string(SpotStatsManager::kSeparator) + "+";

std::string Compact(std::int64_t v) { return money_text::CompactAmount(static_cast<float>(v)); }

// Sets a bar's maximum and value as the scene's sliders take them, and draws its fill; a
// maximum below 0 (only damaged values are negative) draws every bar empty.
void SetBar(ui::Slider& bar, std::int64_t maximum, std::int64_t value) {
    bar.minValue = 0;
    bar.maxValue = static_cast<float>(std::max<std::int64_t>(maximum, 0));
    bar.SetValueWithoutNotify(static_cast<float>(value));
    // The fill follows value over maximum: 50 against 200 fills a quarter. The clamp keeps a value
    // outside the range from pushing the value text beyond the bar.
    const float t = std::clamp(bar.NormalizedValue(), 0.0f, 1.0f);
    if (auto* fill = bar.node().Get<ui::Image>()) fill->SetFillAmount(t);
    // The bar's value text (a child of the bar) sits on the fill's top.
    for (const auto& c : bar.node().Children())
        if (c->Get<ui::Text>()) c->SetAnchors({0.5f, t}, {0.5f, t});
}

// The bars of one window. Each bar shows the element at its place counted from the newest,
// so a window of the wrong length still ends with today; bars without an element are empty.
// `show` receives the bar index, its element (null when none) and the maximum.
template <class F>
void ShowWindow(const std::vector<ui::Slider*>& bars, const Array<std::int64_t>& values, F&& show) {
    const auto n = static_cast<std::ptrdiff_t>(bars.size()), len = static_cast<std::ptrdiff_t>(values.Length());
    // Lines the window's end up with the last bar. With 7 bars and 5 values, bars 0 and 1 get
    // nothing and bar 6 gets value 4; with 10 values bar 0 starts at value 3.
    auto element = [&](std::ptrdiff_t i) -> const std::int64_t* {
        const std::ptrdiff_t j = i + len - n;
        return j >= 0 && j < len ? &values[static_cast<std::size_t>(j)] : nullptr;
    };
    // The largest value shown; 0 when nothing is shown.
    std::optional<std::int64_t> largest;
    // The maximum has to be known before the first bar is drawn, so the elements are walked twice.
    // Values that no bar shows do not count towards it.
    for (std::ptrdiff_t i = 0; i < n; ++i)
        if (const auto* e = element(i)) largest = largest ? std::max(*largest, *e) : *e;
    const std::int64_t max = largest.value_or(0);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const auto* e = element(i);
        if (auto* bar = bars[static_cast<std::size_t>(i)]) SetBar(*bar, max, e ? *e : 0);
        show(static_cast<std::size_t>(i), e, max);
    }
}

// Gives null for an index past the end as well as for an empty entry, so callers need one test
// only.
ui::Text* At(const std::vector<ui::Text*>& texts, std::size_t i) { return i < texts.size() ? texts[i] : nullptr; }

}  // namespace

std::string SpotStatsManager::Figure(const Text& label, const std::string& separator, const std::string& number) {
    return kPrefix + label.ToString() + separator + number;
}

void SpotStatsManager::Awake() {
    for (std::size_t i = 0; i < 6; ++i) LocalizeTexts[i] = LocalizationCont::UpdateTextStatic(game(), kLabels[i].key, kLabels[i].english);
    // The subscriber changes show 0 until there is a change to show.
    SetChangeFigure(2, LocalizeTexts[2], 0);
    SetChangeFigure(3, LocalizeTexts[3], 0);
    // The yearly change stands at figure 8 but uses label 5; figures and labels are numbered
    // separately.
    SetChangeFigure(8, LocalizeTexts[5], 0);
}

void SpotStatsManager::OnEnable() {
    // Order matters: SubsCheck loads the listeners table whose Subs UpdateStatTxt later reads, and
    // the next line loads the table that both update methods read without loading it themselves.
    SubsCheck();
    game().Get<SpotifyStatsDB>().Load();
    UpdatestatListeners();
    UpdateStatTxt();
}

void SpotStatsManager::SubsCheck() {
    auto& l = game().Get<SpotifyListenersDB>();
    l.Load();
    // One of the two scenes is shown at a time: the lock below kUnlockSubs, the statistics from
    // exactly that number on.
    const bool locked = l.Subs < kUnlockSubs;
    if (Scenes[0]) Scenes[0]->SetActive(locked);
    if (Scenes[1]) Scenes[1]->SetActive(!locked);
    if (SubsSoFar) {
        const Text pattern = LocalizationCont::UpdateTextStatic(game(), "SubscribersSoFar", "{0} of 1,000 subscribers");
        SubsSoFar->SetText(Fmt(pattern.View(), NumberFormat::Format(std::max<std::int64_t>(l.Subs, 0), "N0")));
    }
}

void SpotStatsManager::UpdatestatListeners() {
    auto& s = game().Get<SpotifyStatsDB>();
    auto& log = game().Logger();
    if (!s.Listeners7d.IsNull()) {
        ShowWindow(SliderListeners, s.Listeners7d, [&](std::size_t i, const std::int64_t* e, std::int64_t) {
            if (ui::Text* t = At(SliderText, i)) t->SetText(e ? Compact(*e) : "");
            if (e) log.Info(Fmt("AllListenersD{0}", std::to_string(i)) + std::to_string(*e));
        });
    }
    // The 28 bars are built without value texts, so there is nothing to write for them.
    if (!s.Listeners28d.IsNull()) ShowWindow(SliderListeners28, s.Listeners28d, [](std::size_t, const std::int64_t*, std::int64_t) {});
    if (!s.Listeners1y.IsNull()) {
        ShowWindow(SliderListeners1y, s.Listeners1y, [&](std::size_t i, const std::int64_t* e, std::int64_t max) {
            ui::Text* t = At(SliderText1y, i);
            if (!t) return;
            // Only bars above about a third of the largest show their value. With a maximum of
            // 1,010 the threshold is 353.5 rounded up to 354, so 354 is hidden and 355 shown; when
            // all months are 0, no value is shown.
            const auto threshold = static_cast<std::int64_t>(std::ceil(static_cast<float>(max) * 0.35f));
            t->SetText(e ? Compact(*e) : "");
            t->node().SetActive(e && *e > threshold);
        });
    }
    s.Save();
}

void SpotStatsManager::SetFigure(std::size_t i, const std::string& text) const {
    if (ui::Text* t = At(TextStat, i)) t->SetText(text);
}

void SpotStatsManager::SetChangeFigure(std::size_t i, const Text& label, std::int64_t sum) const {
    ui::Text* t = At(TextStat, i);
    if (!t) return;
    // Only a gain gets the plus sign. The colour below follows the same test, with a third colour
    // for exactly 0.
    t->SetText(Figure(label, sum > 0 ? kSeparatorPlus : kSeparator, Compact(sum)));
    t->SetColor(sum > 0 ? theme::kMoney : sum < 0 ? theme::kWarning : theme::kText);
}

void SpotStatsManager::UpdateStatTxt() {
    auto& s = game().Get<SpotifyStatsDB>();
    const auto& L = LocalizeTexts;
    const std::int64_t subs = game().Get<SpotifyListenersDB>().Subs;
    // Until a month has closed there is no last month to name: the running month shows, with
    // its revenue so far.
    const bool closed = !s.RevenueTxt.IsNullOrEmpty();
    const Text month = closed ? s.RevenueTxt : Text(Today(game()).ToString("yyyy-MM"));
    const std::int64_t revenue = closed ? s.RevenueLast : s.Revenue;
    // The figure numbers are places in TextStat as Build fills it: 0 is revenue, 1 to 3 and 8 are
    // subscribers, 4 to 7 are streams.
    SetFigure(0, Figure(L[0] + " " + month, "</size></font></color>\n$", NumberFormat::Format(revenue, "N0")));
    SetFigure(1, Figure(L[1], kSeparator, Compact(subs)));
    // A window without a change reads 0 rather than an earlier day's figure.
    SetChangeFigure(2, L[2], Sum(s.Subs7d));
    SetChangeFigure(3, L[3], Sum(s.Subs28d));
    SetFigure(4, Figure(L[4], kSeparator, Compact(s.AllStreams)));
    SetFigure(5, Figure(L[2], kSeparator, Compact(Sum(s.Streams7d))));
    SetFigure(6, Figure(L[3], kSeparator, Compact(Sum(s.Streams28d))));
    SetFigure(7, Figure(L[5], kSeparator, Compact(Sum(s.Streams1y))));
    const std::int64_t subs1y = Sum(s.Subs1y);
    game().Logger().Info("allSubs1y = " + std::to_string(subs1y));
    SetChangeFigure(8, L[5], subs1y);
}

void SpotStatsManager::NextType(int i) {
    // An index outside the three views leaves the current view and tab as they are.
    if (i < 0 || i > 2) return;
    for (std::size_t k = 0; k < 3; ++k) {
        const bool chosen = k == static_cast<std::size_t>(i);
        if (ListenersType[k]) ListenersType[k]->SetActive(chosen);
        SetActiveColor(Button[k], chosen ? 1 : -1);
    }
}

void SpotStatsManager::SetActiveColor(ui::Button* button, int state) {
    if (!button || (state != 1 && state != -1)) return;
    ui::Image* image = button->node().Get<ui::Image>();
    ui::Node* label = button->node().Find("Label");
    ui::Text* text = label ? label->Get<ui::Text>() : nullptr;
    if (image) image->SetColor(state == 1 ? activeColor : inactiveColor);
    // The chosen tab's text takes the colour that the other tabs have as background, while their
    // own text is white.
    if (text) text->SetColor(state == 1 ? inactiveColor : ui::Color{1, 1, 1, 1});
}

// ---------------------------------------------------------------- layout

namespace {

constexpr float kPage = 984;               // the page's width inside its margins
constexpr float kRevenueHeight = 168;
constexpr float kHeadingRow = 56;
constexpr float kFigureHeight = 128;
constexpr float kChartHeight = 564;
constexpr float kChartTop = 240;           // the bars start below the title and the tabs
constexpr float kValueRoom = 48;           // above the tallest bar, for its value
constexpr float kChipWidth = 280;
constexpr float kBadge = 240;            // the lock's round badge

ui::Text& FigureText(ui::Node& card, float size, ui::Color color) {
    ui::Text& t = kit::Label(card, "Figure", "", size, color, ui::TextAnchor::MiddleLeft);
    t.font = theme::kFontSemiBold;
    t.tabularFigures = true;
    // A long figure shrinks from the given size towards kCaption rather than running over the
    // card.
    t.autoSize = true;
    t.minFontSize = theme::kCaption;
    t.node().SetStretch(theme::kSpace4 + theme::kSpace1, 0, theme::kSpace4, 0);
    return t;
}

void HeadingRow(ui::Node& parent, const std::string& name, const char* icon, const char* key, const char* english) {
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({kPage, kHeadingRow});
    row.Add<ui::LayoutElement>().preferredHeight = kHeadingRow;
    kit::Icon(row, "Icon", icon, theme::kHeading, theme::kServiceMain).node().Place({0, 0.5f}, {0, 0}, {theme::kHeading, theme::kHeading}, {0, 0.5f});
    ui::Text& t = kit::LocalLabel(row, "Label", key, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    t.bold = true;
    t.node().SetStretch(theme::kHeading + theme::kSpace3, 0, 0, 0);
}

// Four figure cards, two to a row; returns their texts in order.
std::array<ui::Text*, 4> FigureGrid(ui::Node& parent, const std::string& name, const std::array<const char*, 4>& cards) {
    ui::Node& grid = parent.AddChild(name);
    // Two rows of 128 and the gap between them. The cell width below splits 984 the same way, so
    // two cells and a gap fill the row exactly.
    grid.SetSizeDelta({kPage, 2 * kFigureHeight + theme::kCardGap});
    auto& g = grid.Add<ui::GridLayout>();
    g.cellSize = {(kPage - theme::kCardGap) / 2, kFigureHeight};
    g.spacing = {theme::kCardGap, theme::kCardGap};
    g.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    g.constraintCount = 2;
    std::array<ui::Text*, 4> texts{};
    // The texts keep the order of the names, and Build relies on that when it fills TextStat.
    for (std::size_t i = 0; i < 4; ++i) {
        ui::Node& card = grid.AddChild(cards[i]);
        kit::Card(card);
        texts[i] = &FigureText(card, theme::kTitle, theme::kText);
    }
    return texts;
}

// One bar view: n rounded columns on a base line, each a track with a display-only slider
// filled from the bottom, optionally with its value above the fill.
ui::Node& BarView(ui::Node& card, const std::string& name, std::size_t n, float barWidth, std::vector<ui::Slider*>& bars,
                  std::vector<ui::Text*>* values) {
    ui::Node& view = kit::Fill(card, name, theme::kMargin, theme::kSpace4, theme::kMargin, kChartTop);
    ui::Node& axis = view.AddChild("Axis");
    axis.SetAnchors({0, 0}, {1, 0});
    axis.SetPivot({0.5f, 1});
    axis.SetSizeDelta({0, 2});
    axis.Add<ui::Image>().SetColor(theme::kLine);
    const float slot = (kPage - 2 * theme::kMargin) / static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Bars sit in the middle of equal slots. With 7 bars the first is centred at 0.5 / 7 =
        // 0.071 of the width and the last at 6.5 / 7 = 0.929.
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        ui::Node& track = view.AddChild("Bar" + std::to_string(i));
        track.SetAnchors({x, 0}, {x, 1});
        track.SetPivot({0.5f, 0});
        track.SetAnchoredPosition({0, 0});
        // The negative height is relative to the stretched anchors: the track is 48 shorter than
        // the view, which leaves room for the value above a full bar.
        track.SetSizeDelta({barWidth, -kValueRoom});
        kit::Card(track, theme::kRaised, theme::kChipRadius).raycastTarget = false;
        ui::Node& fill = kit::Fill(track, "Fill");
        auto& image = kit::Card(fill, theme::kServiceMain, theme::kChipRadius);
        image.raycastTarget = false;
        image.fill = ui::Image::Fill::Vertical;
        image.SetFillAmount(0);
        auto& slider = fill.Add<ui::Slider>();
        slider.tints.disabled = slider.tints.normal;  // a bar to read, not a control
        slider.SetInteractable(false);
        // Bars are added from left to right, the order ShowWindow expects for oldest to newest.
        bars.push_back(&slider);
        if (values) {
            // A child of the fill node that carries the slider, because SetBar looks among that
            // node's children for the text to move.
            ui::Text& v = kit::Label(fill, "Value", "", theme::kCaption, theme::kTextSecondary);
            v.tabularFigures = true;
            v.wrap = false;
            v.autoSize = true;
            v.minFontSize = theme::kTiny;
            v.node().Place({0.5f, 0}, {0, theme::kSpace1}, {slot, kValueRoom - theme::kSpace1}, {0.5f, 0});
            values->push_back(&v);
        }
    }
    return view;
}

}  // namespace

SpotStatsManager& SpotStatsManager::Build(ui::Node& parent) {
    ui::Node& root = kit::Fill(parent, "SpotStats");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    // Added early because the tabs below read its colours and capture it in their handlers.
    auto& m = root.Add<SpotStatsManager>();

    // The locked view.
    ui::Node& locked = kit::Fill(root, "Locked");
    locked.SetActive(false);
    ui::Node& badge = locked.AddChild("Badge");
    badge.Place({0.5f, 0.5f}, {0, 220}, {kBadge, kBadge});
    kit::Card(badge, theme::kSurface, kBadge / 2);
    kit::Icon(badge, "Lock", "fa:lock", 112, theme::kServiceMain).node().SetAnchor({0.5f, 0.5f});
    ui::Text& line = kit::LocalLabel(locked, "Line", "StatsLocked", "Statistics open at 1,000 subscribers.", theme::kHeading, theme::kText);
    line.bold = true;
    line.node().Place({0.5f, 0.5f}, {0, 0}, {kPage - 2 * theme::kMargin, 130});
    ui::Text& count = kit::Label(locked, "Count", "", theme::kBody, theme::kTextSecondary);
    count.tabularFigures = true;
    count.node().Place({0.5f, 0.5f}, {0, -110}, {kPage - 2 * theme::kMargin, 60});

    // The statistics scroll: they are taller than the page.
    ui::Node& stats = kit::Fill(root, "Stats");
    ui::Node& view = kit::Fill(stats, "View");
    ui::Node& content = kit::ScrollColumn(view, theme::kCardGap, {theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin});

    ui::Node& revenue = content.AddChild("Revenue");
    revenue.SetSizeDelta({kPage, kRevenueHeight});
    kit::Card(revenue);
    ui::Text& revenueText = FigureText(revenue, theme::kTitle, theme::kMoney);
    // Replaces the stretch set by FigureText, with kTouch more on the side where the icon stands.
    revenueText.node().SetStretch(theme::kSpace4 + theme::kSpace1, 0, theme::kTouch + theme::kSpace4, 0);
    kit::Icon(revenue, "Icon", "fa:money-bill", theme::kTabIcon, theme::kMoney)
        .node().Place({1, 0.5f}, {-theme::kSpace5, 0}, {theme::kTabIcon, theme::kTabIcon}, {1, 0.5f});

    HeadingRow(content, "SubsTitle", "fa:users", "Subscribers", "Subscribers");
    const auto subs = FigureGrid(content, "Subs", {"Total", "Week", "Month", "Year"});
    HeadingRow(content, "StreamsTitle", "fa:headphones", "Streams", "Streams");
    const auto streams = FigureGrid(content, "Streams", {"AllTime", "Week", "Month", "Year"});
    // UpdateStatTxt writes by these places. The yearly subscriber figure comes last, at 8,
    // although its card stands with the other three, so reordering the list would move figures to
    // the wrong cards.
    m.TextStat = {&revenueText, subs[0], subs[1], subs[2], streams[0], streams[1], streams[2], streams[3], subs[3]};

    ui::Node& chart = content.AddChild("Listeners");
    chart.SetSizeDelta({kPage, kChartHeight});
    kit::Card(chart);
    ui::Node& title = chart.AddChild("Title");
    title.Place({0, 1}, {theme::kMargin, -theme::kSpace4}, {kPage - 2 * theme::kMargin, kHeadingRow}, {0, 1});
    kit::Icon(title, "Icon", "fa:chart-bar", theme::kHeading, theme::kServiceMain)
        .node().Place({0, 0.5f}, {0, 0}, {theme::kHeading, theme::kHeading}, {0, 0.5f});
    ui::Text& titleText = kit::LocalLabel(title, "Label", "MonthlyListeners", "Monthly listeners", theme::kHeading, theme::kText,
                                          ui::TextAnchor::MiddleLeft);
    titleText.bold = true;
    titleText.node().SetStretch(theme::kHeading + theme::kSpace3, 0, 0, 0);

    const std::array<Label, 3> tabs{{{"Tab7days", "7 days"}, {"Tab28days", "28 days"}, {"Tab12months", "12 months"}}};
    const std::array<const char*, 3> tabNames{"Tab7d", "Tab28d", "Tab12m"};
    for (std::size_t k = 0; k < 3; ++k) {
        ui::Node& chip = chart.AddChild(tabNames[k]);
        // Chip k starts k widths and gaps from the margin, so with 280 per chip the third starts
        // at 560 plus two gaps.
        chip.Place({0, 1}, {theme::kMargin + static_cast<float>(k) * (kChipWidth + theme::kCardGap), -(theme::kSpace4 + kHeadingRow + theme::kSpace2)},
                   {kChipWidth, theme::kTouch}, {0, 1});
        kit::Card(chip, m.inactiveColor, theme::kChipRadius);
        kit::LocalLabel(chip, "Label", tabs[k].key, tabs[k].english, theme::kBody, theme::kText).node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);
        auto& button = chip.Add<ui::Button>();
        // k is copied since it belongs to the loop; m is held by reference and sits on the root
        // node above this chip.
        button.onClick.AddListener([&m, k] { m.NextType(static_cast<int>(k)); });
        m.Button[k] = &button;
    }
    // The places match the tab numbers given to NextType, and the bar counts match the window
    // lengths of 7, 28 and 12.
    m.ListenersType[0] = &BarView(chart, "Days7", 7, 64, m.SliderListeners, &m.SliderText);
    m.ListenersType[1] = &BarView(chart, "Days28", 28, 18, m.SliderListeners28, nullptr);
    m.ListenersType[2] = &BarView(chart, "Months12", 12, 44, m.SliderListeners1y, &m.SliderText1y);

    // SubsCheck takes entry 0 as the locked view and entry 1 as the statistics.
    m.Scenes = {&locked, &stats};
    m.SubsSoFar = &count;
    // Runs after the views and buttons are stored, since NextType skips those that are not set; it
    // leaves the week view showing and its tab coloured.
    m.NextType(0);
    return m;
}
