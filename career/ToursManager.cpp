// ToursManager: the tours screen and its country toggles.
#include "career/ToursManager.h"

#include <algorithm>
#include <cctype>

#include "core/Animations.h"
#include "core/AudienceTables.h"
#include "core/Kit.h"
#include "core/LabelDatabase.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
#include "core/PlayerProfileDB.h"
#include "core/Theme.h"
#include "core/TitleRule.h"
#include "core/Today.h"
#include "core/TourDatabase.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

namespace {

const ui::Color kFlashRed{0.682f, 0, 0, 1};
const ui::Color kWhite{1, 1, 1, 1};
const ui::Color kPlaceholderGrey{0.588f, 0.588f, 0.588f, 1};
const ui::Color kProfitGreen{0, 0.6431373f, 0.02745098f, 1};
const ui::Color kCountryOff{0.14117648f, 0.14117648f, 0.14117648f, 1};

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string Money(std::int64_t a) { return money_text::TourMoney(a); }
std::string Short(DateTime d) { return d.ToString("dd.MM.yy"); }
// Adding n after the first remainder brings negative values back into range: Wrap(-1, 5) is (-1 +
// 5) % 5 = 4.
int Wrap(int v, int n) { return ((v % n) + n) % n; }


}  // namespace

// ---------------------------------------------------------------- country toggle

void AnimationCountry::SetLook(bool selected) {
    if (image) image->SetColor(selected ? kWhite : kCountryOff);
    if (gradient) gradient->SetActive(selected);
    if (node().ChildCount() > 0) node().ChildAt(0).SetActive(!selected);
}

// Lowers the count without asking whether the country was selected, so callers must check that
// first, as UpdateDefaultCountries does.
void AnimationCountry::OffCountry() {
    SetLook(false);
    if (toursManager) --toursManager->AmountCountries;
}

void AnimationCountry::CountryClick() {
    // pulse_ is non-zero while the animation runs, and clicks are ignored until then. A second
    // pulse would otherwise take a half-grown scale as its base.
    if (pulse_ != 0 || !toursManager) return;
    ToursManager& m = *toursManager;
    // Look and counter change together in both branches; the limits and the default trimming rely
    // on the counter matching the selected toggles.
    if (!Selected() && m.AmountCountries < m.MaxCountries) {
        SetLook(true);
        ++m.AmountCountries;
    } else if (Selected() && m.AmountCountries >= 1) {
        SetLook(false);
        --m.AmountCountries;
    } else {
        // Reached when an unselected country is clicked with the limit already used up. Nothing
        // changes except the flash on the counter text.
        m.Flash(m.CountriesText, kWhite);
        return;
    }
    m.UpdateAmountCountries();
    const ui::Vec3 start = node().LocalScale();
    // The toggle and its scale are passed as parameters, not captured: captures live in the lambda
    // object, which is gone once this statement ends, while parameters are kept with the
    // coroutine.
    pulse_ = StartSequence([](AnimationCountry& self, ui::Vec3 base) -> ui::Sequence {
        const ui::NodeRef ref = self.node().Ref();
        ui::Ui& u = self.node().ui();
        constexpr float kHalf = 0.1f;
        // Two legs of 0.1 seconds: the first grows the scale from 1 to 1.04, the second brings it
        // back. Halfway through the first, t is 0.5 and the factor 1.02.
        for (int leg = 0; leg < 2; ++leg) {
            float elapsed = 0;
            while (elapsed < kHalf) {
                // The node may have been destroyed during the wait for a frame, so the reference
                // is tested before `self` is touched again.
                if (!ref) co_return;
                const float t = std::clamp(elapsed / kHalf, 0.0f, 1.0f);
                const float f = leg == 0 ? 1 + 0.04f * t : 1.04f - 0.04f * t;
                self.node().SetLocalScale({base.x * f, base.y * f, base.z * f});
                elapsed += u.DeltaTime();
                co_await ui::NextFrame();
            }
        }
        if (!ref) co_return;
        // Sets the exact starting scale, as the last step of the loop can stop short of it, and
        // then lets clicks through again.
        self.node().SetLocalScale(base);
        self.pulse_ = 0;
    }(*this, start));
}

// ---------------------------------------------------------------- the screen's life

void ToursManager::Awake() {
    Game& g = game();
    // The order matters: the other methods pick these texts by index, for example 3 for concerts
    // and 8 for the days left.
    static constexpr std::array<std::pair<const char*, const char*>, 10> kTexts{{{"Show", "show"},
                                                                                 {"Days", "days"},
                                                                                 {"Days2", "days"},
                                                                                 {"Concerts", "Concerts"},
                                                                                 {"Countries", "Countries"},
                                                                                 {"Capacity", "capacity"},
                                                                                 {"PerDay", "per day"},
                                                                                 {"TourInProgress", "TOUR IN  PROGRESS"},
                                                                                 {"Left", "left"},
                                                                                 {"TakeBreak", "TAKE A BREAK"}}};
    for (std::size_t k = 0; k < kTexts.size(); ++k)
        LocalizeTexts[k] = LocalizationCont::UpdateTextStatic(g, kTexts[k].first, kTexts[k].second).ToString();
    // The case is fixed after translation, so it holds whatever form the localized text has: 5, 6
    // and 8 are used inside lines, 7 and 9 as loud card titles.
    for (std::size_t k : {5u, 6u, 8u}) LocalizeTexts[k] = Lower(LocalizeTexts[k]);
    for (std::size_t k : {7u, 9u}) LocalizeTexts[k] = Upper(LocalizeTexts[k]);
    for (std::size_t k = 0; k < tours::kScales; ++k)
        amountsScale[k] = LocalizationCont::UpdateTextStatic(g, tours::kScaleTable[k].key, tours::kScaleTable[k].english).ToString();
    const std::string& show = LocalizeTexts[0];
    // The intervals of 5, 4, 3 and 2 days repeat tours::DaysPerShow for frequencies 0 to 3 and
    // have to change with it.
    amountsFreq = {"1 " + show + "/5 " + LocalizeTexts[1], "1 " + show + "/4 " + LocalizeTexts[2],
                   "1 " + show + "/3 " + LocalizeTexts[2], "1 " + show + "/2 " + LocalizeTexts[2]};
    if (ScaleText) ScaleText->SetText(amountsScale[static_cast<std::size_t>(indexScale)]);
    if (FreqText) FreqText->SetText(amountsFreq[static_cast<std::size_t>(indexFreq)]);
    try {
        auto& profile = g.Get<PlayerProfileDB>();
        profile.Load();
        // If the load throws, the difficulty keeps the value it had and the screen still works.
        difficulty = profile.LevelComplexity;
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("The profile cannot be read: ") + e.what());
    }
    if (ConcertSlider)
        ConcertSlider->onValueChanged.AddListener([this](float) {
            // OnDisable turns the flag off, so slider changes on a hidden screen do not recompute
            // the concerts.
            if (listening_) UpdateConcerts();
        });
}

void ToursManager::Start() {
    // The resting positions are noted once, before a pulse has run, and handed to each button
    // animation as its start.
    for (std::size_t k = 0; k < Buttons.size(); ++k)
        if (Buttons[k]) startPos_[k] = Buttons[k]->LocalPosition();
}

void ToursManager::OnEnable() {
    listening_ = true;
    // The card box goes back to the planner's entry first. FillCards switches it only when it
    // finds a tour or a break, so without this an old card could stay visible.
    OnOffTourText(6);
    // Each showing discards the date picked before and starts at the earliest one. The end date is
    // provisional until UpdateTotalTexts adds the tour's length.
    initialDate = currentDate = endDate = Today(game()).AddDays(tours::kFirstStartDay);
    ShowDate();
    FillCards();
}

void ToursManager::OnDisable() { listening_ = false; }

// ---------------------------------------------------------------- panels

void ToursManager::Show(int k, bool on) {
    if (ui::Node* n = GameObj[static_cast<std::size_t>(k)]) n->SetActive(on);
}
bool ToursManager::Shown(int k) const {
    const ui::Node* n = GameObj[static_cast<std::size_t>(k)];
    return n && n->ActiveSelf();
}

void ToursManager::OnOffScale() {
    if (Shown(0)) {
        Show(1, true);
        Show(0, false);
        // The slider's limits are refreshed on the way into the settings, since they depend on the
        // number of countries.
        UpdateConcerts();
    } else {
        Show(0, true);
        Show(1, false);
    }
}

void ToursManager::OnOffTourFreq() {
    // Read before either panel changes; asking again after the first Show could give the opposite
    // answer.
    const bool main = Shown(0);
    Show(1, main);
    Show(0, !main);
}

void ToursManager::Pulse(int button) {
    ui::Node* b = Buttons[static_cast<std::size_t>(button)];
    if (b) StartSequence(Animations::ScaleAnimation(*b, {1, 1, 1}, startPos_[static_cast<std::size_t>(button)], 1.35f, 0.08f));
}

void ToursManager::NextScale() {
    // Only the index and its text change here. The preview is computed later, when the summary
    // opens.
    indexScale = Wrap(indexScale + 1, tours::kScales);
    if (ScaleText) ScaleText->SetText(amountsScale[static_cast<std::size_t>(indexScale)]);
    Pulse(4);
}
void ToursManager::PreviousScale() {
    indexScale = Wrap(indexScale - 1, tours::kScales);
    if (ScaleText) ScaleText->SetText(amountsScale[static_cast<std::size_t>(indexScale)]);
    Pulse(5);
}
void ToursManager::NextFreq() {
    indexFreq = Wrap(indexFreq + 1, tours::kFrequencies);
    if (FreqText) FreqText->SetText(amountsFreq[static_cast<std::size_t>(indexFreq)]);
    Pulse(2);
}
void ToursManager::PreviousFreq() {
    indexFreq = Wrap(indexFreq - 1, tours::kFrequencies);
    if (FreqText) FreqText->SetText(amountsFreq[static_cast<std::size_t>(indexFreq)]);
    Pulse(3);
}

void ToursManager::OnOffCountries(int reach) {
    ScaleTour = reach;
    MaxCountries = tours::MaxCountries(reach);
    // Has to follow the new MaxCountries, because it trims the selection down to that number.
    UpdateDefaultCountries();
    Show(2, true);
    Show(1, false);
}

void ToursManager::BackCountScroll() {
    Show(1, true);
    Show(2, false);
}

void ToursManager::UpdateDefaultCountries() {
    for (AnimationCountry* c : AnimationsCountry) {
        // Countries are switched off from the front of the list until the rest fit. With 8
        // selected and a new limit of 4, the first four selected ones go and the later four stay.
        if (AmountCountries <= MaxCountries) break;
        if (c->Selected()) c->OffCountry();
    }
    UpdateAmountCountries();
}

void ToursManager::UpdateAmountCountries() {
    if (CountriesText)
        CountriesText->SetText(Fmt("{0} {1}/{2}", LocalizeTexts[4], std::to_string(AmountCountries), std::to_string(MaxCountries)));
}

void ToursManager::UpdateConcerts() {
    // At least one country is assumed, so the slider range is never empty. Three countries give a
    // range of 3 to 36 shows, which is one to twelve per country.
    MaxConcerts = tours::kShowsPerCountry * std::max(1, AmountCountries);
    if (ConcertSlider) {
        ConcertSlider->minValue = static_cast<float>(std::max(1, AmountCountries));
        ConcertSlider->maxValue = static_cast<float>(MaxConcerts);
        // The limits are set before the value is written back and read. The variant without
        // notification matters because the slider's listener calls this very method.
        ConcertSlider->SetValueWithoutNotify(ConcertSlider->Value());
        Concerts = tours::ShowsOf(ConcertSlider->Value());
        // The slider moves in whole shows.
        ConcertSlider->SetValueWithoutNotify(static_cast<float>(Concerts));
    }
    if (ConcertsText) ConcertsText->SetText(LocalizeTexts[3] + ": " + std::to_string(Concerts));
}

void ToursManager::OnOffSetting(int i) {
    // The way forward needs at least one country and no more than the reach allows; otherwise the
    // counter flashes and the panel stays.
    if (i == 0 && AmountCountries >= 1 && AmountCountries <= MaxCountries) {
        Show(3, true);
        Show(2, false);
        // The number of countries may have changed on the panel just left, so the slider is
        // brought in line before it is seen.
        UpdateConcerts();
        ShowDate();
    } else if (i == 1 && Shown(3)) {
        Show(2, true);
        Show(3, false);
    } else {
        Flash(CountriesText, kWhite);
    }
}

void ToursManager::ShowDate() {
    if (DateText) DateText->SetText(Short(currentDate));
}

void ToursManager::NextDate() {
    // At the end of the offered range the click does nothing, not even the pulse. currentDate thus
    // stays between initialDate and 27 days after it.
    if (!tours::CanMoveDate(initialDate, currentDate, true)) return;
    currentDate = currentDate.AddDays(1);
    ShowDate();
    Pulse(0);
}

void ToursManager::PreviousDate() {
    if (!tours::CanMoveDate(initialDate, currentDate, false)) return;
    currentDate = currentDate.AddDays(-1);
    ShowDate();
    Pulse(1);
}

// Without an input field the name is empty. The name check, the summary and the saved row all go
// through here, so they use the same trimmed text.
std::string ToursManager::TypedName() const { return titles::Trim(NameTour ? NameTour->GetText() : std::string()); }

void ToursManager::NextSceneTotal() {
    // Hidden first, so a warning from an earlier try does not outlive a corrected name.
    if (NameInvalid) NameInvalid->SetActive(false);
    if (Shown(3)) {
        const std::string name = TypedName();
        const titles::Check check = titles::CheckText(name);
        if (check == titles::Check::Ok) {
            Show(4, true);
            Show(3, false);
            UpdateTotalTexts();
            return;
        }
        // An invalid name keeps its text so that it can be edited, and only the warning appears.
        // Any other failed check clears the field and flashes the placeholder, as does an invalid
        // name when there is no warning node.
        if (check == titles::Check::Invalid && NameInvalid) {
            NameInvalid->SetActive(true);
            return;
        }
        if (NameTour) NameTour->SetTextWithoutNotify("");
    } else if (Shown(4)) {
        // From the summary the same method leads back to the settings, so it acts as a toggle
        // between panels 3 and 4.
        Show(3, true);
        Show(4, false);
        return;
    }
    Flash(Placeholder, kPlaceholderGrey);
}

void ToursManager::BackSceneTotal() {
    Show(2, true);
    Show(3, false);
}

void ToursManager::UpdateTotalTexts() {
    Game& g = game();
    auto& fans = g.Get<FansDatabase>();
    try {
        // A failed load is logged and the preview goes on with the fan count the database object
        // holds.
        fans.LoadData();
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("Error loading fans data: ") + e.what());
    }
    tours::Plan plan;
    plan.scale = indexScale;
    plan.freq = indexFreq;
    plan.reach = ScaleTour;
    plan.concerts = Concerts;
    plan.difficulty = difficulty;
    plan.fans = fans.FansAmount;
    plan.concertsShare = LabelDatabase::ConcertsShare(g);
    // Kept as a member because StartTour saves these very figures. The summary must therefore be
    // rebuilt after a change of the inputs, which happens each time it is entered from the
    // settings.
    preview = tours::Compute(plan);
    const auto& p = preview;
    // Ten shows at frequency 0 take 10 * 5 = 50 days, so the tour ends 50 days after the chosen
    // start.
    endDate = currentDate.AddDays(p.daysDuration);
    auto& log = g.Logger();
    const auto& scale = tours::kScaleTable[static_cast<std::size_t>(std::clamp(indexScale, 0, tours::kScales - 1))];
    log.Info(Fmt("MaxTickets ({0}) = {1} * {2}", std::to_string(p.maxTickets), std::to_string(plan.fans),
                 NumberFormat::ToString(scale.demand)));
    log.Info(Fmt("Tickets = {0}", std::to_string(p.ticketsPerShow)));
    log.Info("startDate: " + Short(currentDate));
    log.Info("endDate: " + Short(endDate));
    log.Info(Fmt("NON LABEL = {0} / LABEL = {1} / LabelIncome = {2}", std::to_string(p.gross), std::to_string(p.incomeBeforeBonus),
                 NumberFormat::ToString(plan.concertsShare)));
    const std::string grey = " <size=45><color=#969696>\n";
    // The order has to match the FinalText slots: name, dates, concerts, capacity, energy, days,
    // costs, income, profit. Day counts from 5 up use another word than smaller ones, for
    // languages whose plural differs there.
    const std::array<std::string, 9> texts{
        TypedName(),
        Short(currentDate) + " - " + Short(endDate),
        Fmt("{0}" + grey + "{1}</color>", std::to_string(Concerts), Lower(LocalizeTexts[3])),
        Money(p.capacity) + grey + LocalizeTexts[5] + "</color>",
        Fmt("<sprite=0>{0}" + grey + "{1}</color>", std::to_string(p.energy), LocalizeTexts[6]),
        Fmt("{0}" + grey + "{1}</color>", std::to_string(p.daysDuration), p.daysDuration >= 5 ? LocalizeTexts[1] : LocalizeTexts[2]),
        "$" + Money(p.allCosts),
        "~$" + Money(p.income),
        "~$" + Money(p.profit),
    };
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (FinalText[k]) FinalText[k]->SetText(texts[k]);
}

// ---------------------------------------------------------------- starting and the cards

bool ToursManager::StartTour() {
    Game& g = game();
    const std::string name = TypedName();
    // A tour has to promise a profit; breaking even is not enough. The name is checked again
    // because the field is read anew here, and both refusals flash the same profit text.
    if (preview.profit <= 0 || titles::CheckText(name) != titles::Check::Ok) {
        Flash(ProfitText, kProfitGreen);
        return false;
    }
    auto& db = g.Get<TourDatabase>();
    auto table = db.Loadtours();
    // Without saved tours the table can be null, and the new row needs an array to go into.
    if (table.IsNull()) table = Array<TourData>::OfLength(0);
    const auto& p = preview;
    // The row is stored with `ended` as "false", which CardsOf reads as a planned tour while no
    // pause is set.
    table.Vec().emplace_back(Text(name), indexScale, p.capacity, p.energy, p.priceTicket, 0, Concerts, 0, p.allCosts, p.daysDuration,
                             Text("false"), Today(g), currentDate, endDate, AmountCountries);
    g.Logger().Info(Fmt("Name: {0} / Capacity: {1} / Energy: {2} / PriceTicket: {3} / AllCosts: {4} / StartDate: {5} / EndDate: {6}",
                        name, std::to_string(p.capacity), std::to_string(p.energy), std::to_string(p.priceTicket),
                        std::to_string(p.allCosts), Short(currentDate), Short(endDate)));
    // A failed save leaves before the panels change, so the player stays on the summary and can
    // try again.
    if (!db.Savetours(table)) return false;
    Show(0, true);
    Show(4, false);
    // Reads the table back, so the new tour's card appears and plannedRow points at its row for
    // ClearTour.
    FillCards();
    return true;
}

void ToursManager::FillCards() {
    Game& g = game();
    auto& db = g.Get<TourDatabase>();
    // Cleared before the early returns, so that no index from an older table survives when there
    // is nothing to show.
    plannedRow.reset();
    if (!db.CheckIfFileExists()) return;
    const auto table = db.Loadtours();
    if (table.IsNull()) return;
    for (const auto& t : table) g.Logger().Info("savedTour.ended: " + t.ended.ToString());
    const tours::Cards cards = tours::CardsOf(table);
    const DateTime today = Today(g);
    auto set = [this](std::size_t k, const std::string& s) {
        if (TourText[k]) TourText[k]->SetText(s);
    };
    // Separate tests, not a chain: the table can hold a row for more than one state, and each
    // one's texts are filled even though one state decides which card is visible.
    if (cards.onBreak) {
        const TourData& t = table[*cards.onBreak];
        set(6, Fmt("{1}! <size=40><color=#969696>\n{0}d {2}", std::to_string(t.PauseDays), LocalizeTexts[9], LocalizeTexts[8]));
    }
    if (cards.planned) {
        const TourData& t = table[*cards.planned];
        plannedRow = cards.planned;
        set(0, t.tourName.ToString());
        set(1, Money(t.tickets) + "/" + Money(t.capacity));
        set(2, "$" + Money(t.profit));
        set(3, std::to_string((t.startDate - today).Days()) + "d");
        // The slider shows the sold share, so 450 of 1800 tickets give 0.25. A capacity of 0 shows
        // as empty instead of dividing by zero.
        if (TicketSlider) TicketSlider->SetValueWithoutNotify(t.capacity > 0 ? static_cast<float>(t.tickets) / static_cast<float>(t.capacity) : 0.0f);
    }
    if (cards.onTour) {
        const TourData& t = table[*cards.onTour];
        g.Logger().Info("currentDate: " + Short(currentDate) + " / endDate: " + Short(t.endDate));
        set(4, t.tourName.ToString());
        set(5, Fmt("{1}...\n<size=40><color=#969696>{0}d {2}", std::to_string((t.endDate - today).Days()), LocalizeTexts[7],
                   LocalizeTexts[8]));
    }
    // The numbers of CardState are the state rows of OnOffTourText, so the cast works only while
    // both agree. With no matching row the box keeps the state it had.
    if (cards.onBreak || cards.planned || cards.onTour) OnOffTourText(static_cast<int>(cards.state));
}

void ToursManager::ClearTour(int i) {
    Game& g = game();
    auto& db = g.Get<TourDatabase>();
    auto table = db.Loadtours();
    auto& rows = table.Vec();
    std::optional<std::size_t> row;
    // With 1 the tour is found by the name shown in TourText[7], and the first row of that name is
    // taken. Any other value means the planned tour noted by FillCards.
    if (i == 1) {
        const std::string name = TourText[7] ? TourText[7]->GetText() : std::string();
        for (std::size_t k = 0; k < rows.size() && !row; ++k)
            if (rows[k].tourName == Text(name)) row = k;
    } else if (plannedRow && *plannedRow < rows.size() && rows[*plannedRow].ended == "false" && rows[*plannedRow].PauseDays == 0) {
        // The table was loaded again since the index was noted, so the row counts only if it still
        // exists, has not started and is not a break.
        row = plannedRow;
    }
    if (!row) {
        g.Logger().Info("No Deleted / NameTour: " + (TourText[7] ? TourText[7]->GetText() : std::string()));
        return;
    }
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(*row));
    db.Savetours(table);
    // Erasing shifts the later rows down by one, so the old index would now mean another tour or
    // none.
    plannedRow.reset();
    // State 5 brings the planner's entry back and hides the planned and on-tour cards, but leaves
    // the fifth object alone.
    OnOffTourText(5);
}

void ToursManager::ClearAllTours() { game().Get<TourDatabase>().ClearAlltours(); }

void ToursManager::OnOffTourText(int i) {
    ui::Node* box = GameObj[5];
    // The table below addresses five children by position, so a box with fewer is left untouched.
    if (!box || box->ChildCount() < 5) return;
    // -1 leaves an object as it is.
    static constexpr int kStates[7][5] = {
        {-1, -1, -1, -1, -1}, {0, 0, 1, -1, -1}, {1, 1, 0, -1, -1}, {0, 0, 0, 1, -1},
        {0, 0, 0, 0, 1},      {1, 1, 0, 0, -1},  {1, 1, 0, 0, 0},
    };
    // Row 0 only fills the table so that states can be used as indexes directly; calls with 0 end
    // here.
    if (i < 1 || i > 6) return;
    // State 3, for example, hides the first three children, shows the fourth and leaves the fifth
    // as it is.
    for (std::size_t k = 0; k < 5; ++k)
        if (kStates[i][k] >= 0) box->ChildAt(k).SetActive(kStates[i][k] == 1);
}

void ToursManager::Flash(ui::Text* text, ui::Color target) {
    if (text) StartSequence(Animations::ColorFade(*text, kFlashRed, target, kFlashSeconds));
}

std::string ToursManager::StatusLine(Game& game) {
    auto& db = game.Get<TourDatabase>();
    if (!db.CheckIfFileExists()) return LocalizationCont::UpdateTextStatic(game, "ToursNone", "No tour planned").ToString();
    const auto table = db.Loadtours();
    // A null table needs no test here: CardsOf returns the Plan state for it, which ends in the
    // default line.
    const tours::Cards c = tours::CardsOf(table);
    const DateTime today = Today(game);
    // CardsOf sets a state together with its index, so each case can read its own row without
    // asking whether the index is there.
    switch (c.state) {
        case tours::CardState::Planned:
            return Fmt(LocalizationCont::UpdateTextStatic(game, "ToursPlannedLine", "Planned: starts in {0}d").ToString(),
                       std::to_string((table[*c.planned].startDate - today).Days()));
        case tours::CardState::OnTour:
            return Fmt(LocalizationCont::UpdateTextStatic(game, "ToursOnTourLine", "On tour: {0}d left").ToString(),
                       std::to_string((table[*c.onTour].endDate - today).Days()));
        case tours::CardState::Break:
            return Fmt(LocalizationCont::UpdateTextStatic(game, "ToursBreakLine", "On a break: {0}d left").ToString(),
                       std::to_string(table[*c.onBreak].PauseDays));
        default: return LocalizationCont::UpdateTextStatic(game, "ToursNone", "No tour planned").ToString();
    }
}
