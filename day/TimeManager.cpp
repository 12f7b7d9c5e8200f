// TimeManager: the day engine — its driver, the date, the order of the day and the
// household steps (energy, job, date, birthday, month start, taxes, credit, fees).
//
// Sections: driver - date - the order of the day - household steps.
// Each pass has a file of its own, named after it (ReleasePass.cpp with ReleaseFigures.h,
// VideosPass.cpp, PostsPass.cpp, ToursPass.cpp, LabelsPass.cpp); DaySteps.cpp holds the steps
// after the release pass, CampaignDay.h the day of an ad campaign.
#include "day/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "beats/BeatsDay.h"
#include "beats/ReruVeriManager.h"
#include "career/CreditDB.h"
#include "career/CreditManager.h"
#include "career/EventManager.h"
#include "career/JobDB.h"
#include "career/LifeRules.h"
#include "core/AlbumDataManager.h"
#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/DailystatManager.h"
#include "core/DistributorIndex.h"
#include "core/HandOver.h"
#include "core/HypeRepManager.h"
#include "core/LabelDatabase.h"
#include "core/Localization.h"
#include "core/MonthStat.h"
#include "core/NotificationManager.h"
#include "core/PersonSwitch.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "core/SlotWipe.h"
#include "core/SoftwareIndex.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "day/DaySteps.h"
#include "industry/IndustryDay.h"
#include "platform/Ads.h"
#include "platform/Disk.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "sim/Charts.h"
#include "sim/ListenersManager.h"

namespace {

// The names start with Sunday because FormatDate uses the DayOfWeek value as the index. A new
// language must keep that order and give all seven.
const std::map<std::string, std::array<const char*, 7>>& ShortDayNames() {
    static const std::map<std::string, std::array<const char*, 7>> names{
        {"en", {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
        {"ru", {"· Вс", "· Пн", "· Вт", "· Ср", "· Чт", "· Пт", "· Сб"}},
        {"pt", {"Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira", "Quinta-feira", "Sexta-feira", "Sábado"}},
        {"es", {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"}},
    };
    return names;
}

}  // namespace

// ---------------------------------------------------------------- driver

void TimeManager::NextDay() {
    auto& s = game().Get<Statics>();
    s.end = 0;
    auto& prefs = game().Prefs();
    // currentDate still holds the day that is ending; JobAndDate moves it later, inside the
    // sequence.
    const DateTime tomorrow = currentDate.AddDays(1);
    // This is true on 31 December, and YearAwards then stores the ending year. The preference
    // keeps the awards from opening again while it is not 0; DaySequence sets a 1 back to 0 once
    // the New Year's day has run.
    if (tomorrow.Month() == 1 && tomorrow.Day() == 1 && prefs.GetInt("NewYearAwards", 0) == 0) {
        prefs.SetInt("YearAwards", currentDate.Year());
        NextSceneManager::SceneMusicAwards(game(), 1);
    }
    DailystatManager::OnOffScene(game(), 0);
    // The artist figure stays hidden while the day runs.
    OnOffPersonSt(game(), -1);
    StartSequence(DaySequence());
}

ui::Sequence TimeManager::DaySequence() {
    // OnButtonClick runs the whole day without yielding, so one frame passes first and the scene
    // prepared by NextDay can appear.
    co_await ui::NextFrame();
    Game& g = game();
    DailystatManager::OnOffScene(g, 0);
    {
        // The day is saved as one step: all of it, with the summary's table cleared, or none.
        files::DiskStage stage(g.Files());
        // The whole day runs inside the stage, so the saves its steps make on the way are held
        // with it. Leaving a step by an exception skips the rest of the steps.
        try {
            OnButtonClick();
        } catch (const std::exception& e) {
            // A step that fails leaves the slot at the day before, not half a day on.
            stage.Abandon();
            g.Logger().Error(std::string("The day stopped and was not kept: ") + e.what());
            DailystatManager::OnOffScene(g, 2);
            ui().ReportSaveFailure(e.what());
            co_return;
        }
        g.Get<Statics>().end = 1;
        DailystatManager::OnOffScene(g, 1);
        // The awards flag is reset before the commit, so it is stored together with the day it
        // belongs to.
        if (g.Prefs().GetInt("NewYearAwards", 0) == 1) g.Prefs().SetInt("NewYearAwards", 0);
        // The day's money and the preferences it set belong to the same step.
        g.Get<Wallet>().SaveIfChanged();
        if (g.Prefs().Dirty()) g.Prefs().Save();
        try {
            // The wallet and the preferences must be saved before this point to be part of the
            // step.
            stage.Commit();
        } catch (const files::SaveError& e) {
            // The summary would show figures the slot does not hold.
            DailystatManager::OnOffScene(g, 2);
            ui().ReportSaveFailure(e.what());
            co_return;
        }
    }
    // Both failures return earlier, so the ad follows just a day that was kept, after the stage
    // has closed.
    ShowInterstitial(g, 0);
}

// ---------------------------------------------------------------- date

DateTime TimeManager::FirstStartDate() {
    // 1 January 2023 is itself a Sunday, so the loop takes no step and the game starts on that
    // date.
    DateTime d(2023, 1, 1);
    while (d.GetDayOfWeek() != DayOfWeek::Sunday) d = d.AddDays(1);
    return d;
}

void TimeManager::OnEnable() {
    auto& profile = game().Get<PlayerProfileDB>();
    profile.Load();
    game().Logger().Info(Fmt("FailureStatus = {0} / FailureLevel = {1}", std::to_string(profile.FailureStatus),
                             std::to_string(profile.FailureLevel)));
    currentDate = profile.Date;
    UpdateTime();
    auto& s = game().Get<Statics>();
    // The held releases and albums are dropped, so that tables loaded for another slot are not
    // shown for this one.
    s.LoadedSongs = Array<SongReleased>();
    s.LoadedAlbums = Array<AlbumData>();
    energyManager = node().Get<EnergyManager>();
    moneyManager = node().Get<MoneyManager>();
    creditManager = node().Get<CreditManager>();
    // MinValue marks a profile without a date. The first date is set in memory here and reaches
    // the profile with the next SaveData.
    if (currentDate == DateTime::MinValue()) {
        currentDate = FirstStartDate();
        startDate = currentDate;
        UpdateTime();
    }
    SetToday(game(), currentDate);
    LoadSlotStores();
}

void TimeManager::LoadSlotStores() {
    // The day reads these from memory: they must be this slot's, not the last slot's, and so
    // must the stream and video rates of its difficulty.
    game().Get<PlayerProfileDB>().Load();
    LoadIncomeComplexity(game());
    game().Get<JobDB>().Load();
    game().Get<CreditDB>().Load();
    game().Get<DistributorIndex>().LoadData();
    game().Get<SoftwareIndex>().LoadData();
    // Remembering the slot lets OnButtonClick notice a change and reload these stores before the
    // day reads them.
    storesSlot_ = game().Slot();
}

void TimeManager::UpdateTime() {
    // The label is optional: without it the date still advances, and nothing is drawn.
    if (timeText) timeText->SetText(FormatDate(currentDate, game().Get<LocalizationLoader::State>().LocalizationStatus));
}

std::string TimeManager::FormatDate(DateTime date, const std::string& code) {
    const auto& names = ShortDayNames();
    auto it = names.find(code);
    // A language missing from the table falls back to the date's own long weekday name. With "en",
    // the first date reads "01.01.2023 Sunday".
    if (it == names.end()) return date.ToString("dd.MM.yyyy dddd");
    return date.ToString("dd.MM.yyyy") + " " + it->second[static_cast<std::size_t>(date.GetDayOfWeek())];
}

void TimeManager::SaveData() {
    auto& profile = game().Get<PlayerProfileDB>();
    // The date is a field of the profile, so saving it writes the other profile changes held in
    // memory too.
    profile.Date = currentDate;
    profile.Save();
}

void TimeManager::LoadData() {
    auto& profile = game().Get<PlayerProfileDB>();
    profile.Load();
    currentDate = profile.Date;
    // A slot that has not played a day yet starts on the first Sunday.
    if (currentDate == DateTime::MinValue()) {
        currentDate = FirstStartDate();
        startDate = currentDate;
    }
    UpdateTime();
    SetToday(game(), currentDate);
}

void TimeManager::ResetDataTime() {
    currentDate = FirstStartDate();
    SetToday(game(), currentDate);
    // Unlike LoadData, which sets the first date in memory, a reset stores it at once.
    SaveData();
    UpdateTime();
}

void TimeManager::ClearAllReleases() {
    Game& g = game();
    // The listeners, charts and notifications go along with the songs and albums, so that none of
    // them refers to a release that is gone.
    g.Get<ReleasesDatabase>().ClearAllSongs();
    g.Get<SpotifyListenersDB>().ClearData();
    g.Get<AlbumDataManager>().ClearAllAlbums();
    ChartsDay::ClearAll(g);
    g.Get<NotificationDatabase>().ClearNotifications();
}

void TimeManager::ClearAllArtists() { game().Get<ArtistsDatabase>().ClearAllArtists(); }

void TimeManager::DeleteSave() { WipeSlot(ui()); }

// ---------------------------------------------------------------- the order of the day

DayContext TimeManager::Context() { return DayContext::For(game(), currentDate, day); }

void TimeManager::OnButtonClick() {
    Game& g = game();
    auto& s = g.Get<Statics>();
    dayTrace.clear();
    // The sums are cleared before the context is made; otherwise yesterday's income would be
    // counted again.
    day = DayValues{};
    if (storesSlot_ != g.Slot()) LoadSlotStores();
    DayContext ctx = Context();
    // The steps read the same tables again and again: each is decoded once and each that
    // changed is written once, when the day is over.
    tables::TableSession session(g);

    Step("start");
    s.end = 0;
    // The ledger is loaded once here. Later steps add to its fields in memory, so another Load in
    // between could lose sums not yet saved.
    g.Get<DailyStatDB>().Load();
    g.Get<PlayerProfileDB>().Load();

    Step("energy");
    RefillEnergy(ctx);

    Step("hype and reputation");
    auto& hr = g.Get<HypeRepDatabase>();
    hr.Load();
    // Both amounts are copied here, so the passes of the day work with the same values. The drift
    // near the end takes effect from the next day.
    const float hype = hr.HypeAmount, rep = hr.RepAmount;
    HypeRepManager::CheckRep(g, rep);

    Step("job and date");
    // The date changes in this step. The energy refill comes before it, so the job's cost is taken
    // from the refilled amount, and all steps after it see the new day.
    JobAndDate(ctx);

    Step("new year");
    NewYear(ctx);

    Step("month start");
    MonthStart(ctx);

    Step("credit");
    Credit(ctx);

    Step("subscriptions");
    Subscriptions(ctx);

    Step("listeners");
    ListenersManager::InitializeListeners(g);

    Step("releases");
    // Without releases the pass returns false, and the charts, listeners and albums steps are
    // skipped. The videos, posts and later steps run in either case.
    const bool releasePass = ReleasePass(ctx, hype, rep);
    if (releasePass) {
        Step("charts and listeners");
        day_steps::AfterReleasePass(ctx, rep);
        Step("albums");
        day_steps::Albums(ctx);
    }
    // The charts and the albums were the last to read the day's copy of the releases; the
    // next day loads it again before anything reads it, so it is not held between days (the
    // table is on disk, and a screen that shows it loads it there).
    s.LoadedSongs = Array<SongReleased>();

    Step("videos");
    VideosPass(ctx, hype, rep);
    Step("posts");
    PostsPass(ctx, rep);
    Step("tours");
    ToursPass(ctx);
    Step("feat requests");
    industry_day::FeatRequests(ctx);
    NotificationManager::DelOldNotifi(g);
    NotificationManager::UpdateLastNotifi(g);
    Step("labels");
    LabelsPass(ctx);
    Step("beats");
    beats::BeatsDay(ctx, hype, rep);
    Step("marketplace");
    MarketplaceStep(ctx);
    Step("events and label offers");
    industry_day::EventsAndOffers(ctx);

    Step("ledger and statement");
    auto& ledger = g.Get<DailyStatDB>();
    // The ledger is saved after the last step that charges it and before the day's statistics and
    // the month's statement are made.
    ledger.Save();
    g.Get<FansDatabase>().MinusFansFailure();
    ledger.SaveStatDay(day.streamIncome, day.videoIncome, day.jobPay, day.beatIncome, day.merchIncome, day.tourIncome,
                       day.vehicleCost);
    MonthStatManager::MonthStat(g, currentDate);

    Step("hype drift");
    // A concert held during the day is passed on as 1. This must follow the tours step, where the
    // day's shows are handled.
    HypeRepManager::RandomHypeRep(g, day.concert ? 1 : 0);
    HypeRepManager::UpdateHypeAndRep(g);
    EventManager::UpdateEventsText(g);

    Step("requests cleared");
    hand_over::kFeatInvited.Clear(g.Prefs(), g.Slot());
    hand_over::kAlbumInvited.Clear(g.Prefs(), g.Slot());

    // The steps changed the wallet without showing it: the status bar catches up now.
    if (moneyManager) moneyManager->UpdateMoneyText();
    if (energyManager) energyManager->UpdateEnergyText();
    ctx.wallet.SaveIfChanged();
    // Table changes made by the steps have to come before the session closes. If a step throws,
    // this line is not reached and DaySequence abandons the stage.
    session.Close();

    s.end = 1;
    Step("end");
}

void TimeManager::MarketplaceStep(const DayContext& ctx) {
    beats::MarketplaceDay(ctx);
    if (reruVeriManager) reruVeriManager->CalculateOrders();
}

// ---------------------------------------------------------------- household steps

void TimeManager::RefillEnergy(const DayContext& ctx) {
    auto& profile = ctx.game.Get<PlayerProfileDB>();
    // Energy above the base level is left as it is. With a base of 100 and a food bonus of 20, 90
    // becomes 120 but 110 stays 110.
    if (ctx.wallet.energy() <= profile.EnergySystem) {
        std::int32_t e = profile.EnergySystem;
        if (profile.EnergyBonusFood != 0) e += profile.EnergyBonusFood;
        ctx.wallet.SetEnergy(e);
    }
}

void TimeManager::JobAndDate(DayContext& ctx) {
    Game& g = ctx.game;
    auto& job = g.Get<JobDB>();
    g.Logger().Info("JobDB.income = " + std::to_string(job.Income));
    // Pay outside 1 to 40 counts as having no job: the job's fields are cleared and saved, and the
    // day passes without pay or energy cost. A stored income of 41 is treated like 0.
    if (job.Income < 1 || job.Income > 40) {
        job.Income = 0;
        job.EnergyCost = 0;
        job.IndexButton = -1;
        job.WorkDays = 0;
        job.Save();
        currentDate = currentDate.AddDays(1);
        ctx.values.jobPay = 0;
    } else {
        currentDate = currentDate.AddDays(1);
        ctx.wallet.SubtractEnergy(job.EnergyCost);
        ctx.wallet.AddMoney(job.Income);
        ctx.values.jobPay = job.Income;
    }
    UpdateTime();
    if (energyManager) energyManager->UpdateEnergyText();
    // The new date goes to the profile before the other steps run. The stage in DaySequence keeps
    // it from remaining there if a later step fails.
    SaveData();
    SetToday(g, currentDate);
    // The context was built with the old date, so it must be moved along, or the month start,
    // credit and release ages would be a day behind.
    ctx.today = currentDate;
}

void TimeManager::NewYear(const DayContext& ctx) {
    if (ctx.today.Month() != 1 || ctx.today.Day() != 1) return;
    auto& profile = ctx.game.Get<PlayerProfileDB>();
    ctx.game.Logger().Info("Year before: " + std::to_string(profile.Age));
    // The age is raised in memory; MonthStart, which also acts on 1 January, saves the profile
    // right afterwards.
    ++profile.Age;
    ctx.game.Logger().Info("Year after: " + std::to_string(profile.Age));
}

std::int32_t TimeManager::FoodBonus(std::int32_t food, std::int32_t current) { return life::FoodBonus(food, current); }

void TimeManager::MonthStart(const DayContext& ctx) {
    // This is cleared before the early return, so that an ordinary day reports no vehicle cost.
    ctx.values.vehicleCost = 0;
    if (ctx.today.Day() != 1) return;
    Game& g = ctx.game;
    auto& profile = g.Get<PlayerProfileDB>();
    auto& ledger = g.Get<DailyStatDB>();
    g.Logger().Info("Day is 1. Spending money...");
    // Costs holds housing at 0, food at 1 and the vehicle at 2.
    const std::int64_t food = profile.Costs[1];
    const std::int64_t housing = profile.Costs[0];
    ctx.wallet.SpendMoney4(food);
    ctx.wallet.SpendMoney4(housing);
    // The new bonus builds on the old one. Today's energy was refilled before this step, so the
    // change is felt from the next refill.
    profile.EnergyBonusFood = FoodBonus(profile.Costs[1], profile.EnergyBonusFood);
    if (profile.Costs[2] != 0) {
        ctx.wallet.SpendMoney4(profile.Costs[2]);
        ctx.values.vehicleCost = profile.Costs[2];
    }
    CalculateTaxes(ctx);
    ledger.Food += food;
    ledger.RealEstate += housing;

    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    const auto& m = profile.Merchs;
    const std::int64_t income = CalculateMerch(fans.FansAmount, m[0], m[1], m[2], m[3], m[4]);
    const std::int64_t costs = CalculateMerchCosts(m[0], m[1], m[2], m[3], m[4]);
    // Income and costs are booked apart: the day's merch income is the full sum, and the costs
    // appear in MerchSpend.
    ctx.wallet.AddMoney(income);
    ctx.wallet.SpendMoney3(costs);
    ledger.MerchSpend += costs;
    g.Logger().Info("IncomeMerch: " + std::to_string(income) + " / CostsMerch: " + std::to_string(costs));
    ctx.values.merchIncome = income;
    profile.Save();
}

void TimeManager::CalculateTaxes(const DayContext& ctx) {
    Game& g = ctx.game;
    // The tax is on the month before: on 1 March 2024 the key is "2024-02". With no row for that
    // month nothing is taken.
    const std::string key = ctx.today.AddMonths(-1).ToString("yyyy-MM");
    const auto table = g.Get<MonthStatDB>().Load();
    auto it = std::find_if(table.begin(), table.end(), [&](const MonthStat& m) { return m.Time == key; });
    if (it == table.end()) return;
    LoadTaxesComplexity(g);
    const auto& rates = g.Get<Statics>().TaxesIncome;
    const std::int64_t income = it->Income;
    int bracket = -1;
    // The bracket's rate applies to the whole income, not to the part above the limit. An income
    // of 12,000 uses rate 2; at a rate of 0.25 the tax would be 3,000. Below 750 there is none.
    if (income >= 50000) bracket = 0;
    else if (income >= 25000) bracket = 1;
    else if (income >= 10000) bracket = 2;
    else if (income >= 3000) bracket = 3;
    else if (income >= 750) bracket = 4;
    if (bracket < 0) return;
    const auto tax = static_cast<std::int64_t>(std::floor(rates[static_cast<std::size_t>(bracket)] * static_cast<float>(income)));
    ctx.wallet.SpendMoney4(tax);
    g.Get<DailyStatDB>().Taxes += tax;
}

void TimeManager::Credit(const DayContext& ctx) {
    Game& g = ctx.game;
    auto& credit = g.Get<CreditDB>();
    if (credit.creditStatus == -1) return;
    const int remaining = (credit.creditDate - ctx.today).Days();
    // The due day itself still passes: a credit due on the 10th leaves 0 days on that day and is
    // collected on the 11th, when the count is -1.
    if (remaining >= 0) return;
    g.Logger().Info("Credit overdue. Automatically deducting money.");
    // The amount is worked out from creditStatus, so it has to be read before the status is set
    // back to -1, the mark for no credit.
    const std::int64_t amount = CreditManager::RepayCredit(credit.creditStatus);
    ctx.wallet.SpendMoney4(amount);
    credit.creditDate = DateTime::MinValue();
    credit.creditStatus = -1;
    credit.Save();
    auto& ledger = g.Get<DailyStatDB>();
    ledger.OtherSpend += amount;
    ledger.Save();
}

void TimeManager::Subscriptions(const DayContext& ctx) {
    Game& g = ctx.game;
    // due is a reference into the store, so the new date lands there and save() then writes it.
    // The same steps serve the distributor and the software.
    auto charge = [&](std::int64_t fee, DateTime& due, auto save) {
        const int remaining = (due - ctx.today).Days();
        g.Logger().Info("remainingDays:" + std::to_string(remaining));
        // Here the due day already counts, unlike in Credit: 0 days left means the fee is taken.
        if (remaining > 0) return;
        ctx.wallet.SpendMoney3(fee);
        g.Get<DailyStatDB>().Subscriptions += fee;
        // The next year runs from the day of payment, not from the old due date: a fee due on 1
        // March and paid on the 5th is next due on 5 March.
        due = ctx.today.AddMonths(12);
        save();
    };
    auto& dist = g.Get<DistributorIndex>();
    const std::int64_t distFee = DistributorIndex::YearlyFee(dist.IndexDistributor);
    // A fee of 0 skips the charge altogether and leaves the stored date untouched.
    if (distFee > 0) charge(distFee, dist.DateDistributor, [&] { dist.SaveData(); });
    auto& soft = g.Get<SoftwareIndex>();
    const std::int64_t softFee = SoftwareIndex::YearlyFee(soft.IndexSoftware);
    if (softFee > 0) {
        g.Logger().Info("SoftDate = " + soft.DateSoftware.ToString());
        charge(softFee, soft.DateSoftware, [&] { soft.SaveData(); });
    }
}

std::int64_t TimeManager::CalculateMerch(std::int64_t fans, int p1, int p2, int p3, int p4, int p5) {
    // The five point values are packed in order, because the rule takes them as one array; the
    // costs below use the same order.
    const std::int32_t points[5] = {p1, p2, p3, p4, p5};
    return life::MerchIncome(fans, points);
}

std::int32_t TimeManager::CalculateMerchCosts(int p1, int p2, int p3, int p4, int p5) {
    const std::int32_t points[5] = {p1, p2, p3, p4, p5};
    return life::MerchCosts(points);
}

float TimeManager::CalculateDistributor(Game& game) {
    const auto labels = game.Get<LabelDatabase>().LoadLabels();
    // A signed label changes the factor as well as the distributor chosen; a null from FirstSigned
    // means there is none.
    return DistributorIndex::StreamFactor(game.Get<DistributorIndex>().IndexDistributor, LabelDatabase::FirstSigned(labels) != nullptr);
}
