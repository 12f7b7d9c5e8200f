// The marketplace's part of the day: plays, licence sales, exclusive inquiries, custom orders,
// expiry and the unread counter, with scripted draws.
//
// Sections: fixtures - the tables the day reads - beat sales - custom orders - the inbox.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "beats/BeatsDay.h"
#include "beats/BeatsManager.h"
#include "beats/ReruVeriDatabase.h"
#include "beats/ReruVeriManager.h"
#include "core/AudienceTables.h"
#include "core/BeatDatabase.h"
#include "core/Localization.h"
#include "core/PlayerData.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/Errors.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

// ---------------------------------------------------------------- fixtures

const DateTime kToday(2024, 3, 10);
constexpr std::int32_t kHigh = 1000000;  // a price no one pays by rate

// The day's engine with a wallet and the marketplace's counter, on a scripted source.
struct BeatDay {
    // The game is declared before the Ui because the Ui is built from it, and members are
    // destroyed in reverse, so the Ui goes first.
    TestGame t;
    ui::Ui u{t.game()};
    // These three point into the nodes that the constructor hangs on the scene; the fixture does
    // not delete them, and they are used only while it is alive.
    TimeManager* engine = nullptr;
    MoneyManager* money = nullptr;
    ui::Text* counter = nullptr;
    BeatDay() {
        // The first value is the starting money. The tests below expect 1000 plus what the day
        // paid, so changing it here changes the money assertions of the whole file.
        t.game().Get<SaveLoadManager>().Save(PlayerData{1000, 100, 0});
        ui::Node& hud = u.SceneRoot().AddChild("Hud");
        hud.Add<EnergyManager>();
        money = &hud.Add<MoneyManager>();
        engine = &hud.Add<TimeManager>();
        engine->moneyManager = money;
        engine->currentDate = kToday;
        ui::Node& app = u.SceneRoot().AddChild("Market");
        counter = &app.AddChild("Counter").Add<ui::Text>();
        auto& market = app.Add<ReruVeriManager>();
        // The manager writes the unread count into the same text the fixture keeps, so a test
        // reads the label a player would see.
        market.CounterOrders = counter;
        engine->reruVeriManager = &market;
    }
    Game& g() { return t.game(); }
    ScriptedRandom& r() { return t.random(); }
    void Save(Array<BeatData> beats) { g().Get<BeatDatabase>().SaveBeats(beats); }
    Array<BeatData> Beats() { return g().Get<BeatDatabase>().LoadBeats(); }
    Array<ReruVeriData> Inbox() { return g().Get<ReruVeriDatabase>().LoadMessages(); }
    // The fan model's draws for the day's plays: rate, top-up draw, five shares.
    void ScriptFans(float rate = 0.005f) {
        // Queue these after a test's sale and inquiry draws: the scripted source hands its values
        // out in order, and the day asks for the fans' draws once the sales are done. A value put
        // in the wrong place answers some other question.
        r().Float(rate).Int(40).Float(0.043f).Float(0.035f).Float(0.0033f).Float(0.0015f).Float(0.75f);
    }
};

// A beat on sale since `days` days before today; prices default to the recommended ones.
BeatData OnSale(const char* name, int ovr, std::int64_t plays, int days = 1, std::optional<Array<std::int32_t>> prices = {}) {
    BeatData b(Text(name), Text("Trap"), {40, 40}, 40, 40, ovr, kToday.AddDays(-40));
    // The status and a release date together put the beat on sale. With the default of one day,
    // the day's plays equal the launch plays and no share is drawn, which keeps the scripts of
    // most tests short.
    b.Status = Text("sale");
    b.plays = plays;
    b.ReleaseDate = kToday.AddDays(-days);
    if (prices) {
        b.Prices = *prices;
    } else {
        // One price for each licence tier, 0 to 3, with the exclusive one last. The rating was
        // already set by the constructor, which matters because the recommended price is worked
        // out from it.
        b.Prices = Array<std::int32_t>::OfLength(4);
        for (int t = 0; t < 4; ++t) b.Prices[static_cast<std::size_t>(t)] = BeatsManager::RecommendedCalculate(b, t);
    }
    return b;
}

// Every draw answered with its lower bound, and every range asked for kept.
class RangeProbe final : public RandomSource {
public:
    // Whole-number bounds are kept as floats as well. A float holds integers exactly up to
    // 16,777,216, far above the bounds the tests compare, so the casts back in Ints lose nothing.
    struct Ask {
        bool isFloat;
        float lo, hi;
    };
    std::vector<Ask> asks;
    std::int32_t Range(std::int32_t lo, std::int32_t hi) override {
        asks.push_back({false, static_cast<float>(lo), static_cast<float>(hi)});
        // For a chance draw the lower bound is 0, the luckiest answer, so with this source the
        // chance sales and inquiries happen and the draws that follow from them can be seen too.
        return lo;
    }
    float Range(float lo, float hi) override {
        asks.push_back({true, lo, hi});
        return lo;
    }
    // The whole-number draws in the order they were asked, without the float ones such as the sale
    // rates, so that a test can compare chance bounds by position.
    std::vector<std::pair<std::int32_t, std::int32_t>> Ints() const {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (const auto& a : asks)
            if (!a.isFloat) out.emplace_back(static_cast<std::int32_t>(a.lo), static_cast<std::int32_t>(a.hi));
        return out;
    }
};

// A game on the recording source. The folder is declared before the game, so it is destroyed after
// it and the game never outlives its data directory.
struct ProbeGame {
    TempDir dir;
    RangeProbe* probe = nullptr;
    std::unique_ptr<Game> game;
    ProbeGame() {
        GameOptions o;
        o.dataDir = dir.path();
        // The game takes ownership of the source through its options, so the plain pointer is
        // taken before the move. It stays usable as long as the game does.
        auto p = std::make_unique<RangeProbe>();
        probe = p.get();
        o.random = std::move(p);
        o.captureLog = true;
        game = std::make_unique<Game>(std::move(o));
    }
};

using IntRanges = std::vector<std::pair<std::int32_t, std::int32_t>>;

// ---------------------------------------------------------------- the tables the day reads

TEST(BeatRules, RecommendedPricesFollowTheRatingAboveEachTiersMinimum) {
    struct Row {
        int ovr;
        std::array<std::int32_t, 4> prices;
    };
    // The rows fit the top prices 40, 70, 170 and 950 times rating / 100, cut to whole dollars,
    // with minimums of 3, 5, 15 and 90. Rated 73: 29.2, 51.1, 124.1 and 693.5 give 29, 51, 124 and
    // 693. Rated 9: 3.6, 6.3 and 15.3 are cut to 3, 6 and 15, while 85.5 is lifted to 90.
    const Row rows[] = {
        {100, {40, 70, 170, 950}}, {73, {29, 51, 124, 693}}, {50, {20, 35, 85, 475}}, {9, {3, 6, 15, 90}},
        {8, {3, 5, 15, 90}},       {5, {3, 5, 15, 90}},      {0, {3, 5, 15, 90}},
        // single precision: a dollar below exact arithmetic in the exclusive tier
        {26, {10, 18, 44, 246}},   {42, {16, 29, 71, 398}},  {52, {20, 36, 88, 493}}, {84, {33, 58, 142, 797}},
        {94, {37, 65, 159, 892}},
    };
    for (const auto& row : rows) {
        const BeatData b(Text("b"), Text("Pop"), {0, 0}, 0, 0, row.ovr, kToday);
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(BeatsManager::RecommendedCalculate(b, t), row.prices[static_cast<std::size_t>(t)]) << row.ovr << " tier " << t;
    }
    // Tiers run from 0 to 3, so 4 is the first number past the end; it is refused instead of being
    // read as the last tier.
    EXPECT_THROW(BeatsManager::RecommendedCalculate(BeatData(), 4), ArgumentError);
}

TEST(BeatRules, TheDaysPlaysAreAShareOfTheLaunchPlaysThatFallsWithAge) {
    struct Row {
        int days;
        float from, to;
    };
    // From day 10 on the later bands are tested on their first and last day: days 11 and 20 share
    // a range and day 21 starts the next. Moving a band's edge by one day therefore fails a row.
    const Row rows[] = {{2, 0.55f, 1.3f},     {3, 0.4f, 1.15f},    {4, 0.3f, 1.03f},    {5, 0.25f, 0.85f},
                        {6, 0.2f, 0.65f},     {7, 0.2f, 0.5f},     {8, 0.15f, 0.4f},    {9, 0.15f, 0.3f},
                        {10, 0.1f, 0.25f},    {11, 0.04f, 0.18f},  {20, 0.04f, 0.18f},  {21, 0.02f, 0.11f},
                        {35, 0.02f, 0.11f},   {36, 0.01f, 0.07f},  {64, 0.01f, 0.07f},  {65, 0.006f, 0.05f},
                        {109, 0.006f, 0.05f}, {110, 0.004f, 0.04f}, {219, 0.004f, 0.04f}, {220, 0.001f, 0.02f},
                        {364, 0.001f, 0.02f}, {365, 0.0005f, 0.01f}, {4000, 0.0005f, 0.01f}};
    BeatData beat;
    beat.plays = 1000;
    for (const auto& row : rows) {
        // A fresh game for each row, so the recorded list holds this row's draw alone and its size
        // can be checked before the first entry is read.
        ProbeGame p;
        BeatsManager::CalculatePlays(*p.game, beat, row.days);
        ASSERT_EQ(p.probe->asks.size(), 1u) << row.days;
        EXPECT_TRUE(p.probe->asks[0].isFloat);
        EXPECT_EQ(p.probe->asks[0].lo, row.from) << row.days;
        EXPECT_EQ(p.probe->asks[0].hi, row.to) << row.days;
    }
    // Day 1 plays the launch plays, earlier days nothing; neither draws.
    ProbeGame p;
    EXPECT_EQ(BeatsManager::CalculatePlays(*p.game, beat, 1), 1000);
    EXPECT_EQ(BeatsManager::CalculatePlays(*p.game, beat, 0), 0);
    EXPECT_EQ(BeatsManager::CalculatePlays(*p.game, beat, -4), 0);
    EXPECT_TRUE(p.probe->asks.empty());
    // Rounded up: 0.3 of 1,001 plays is 300.3.
    TestGame t;
    t.random().Float(0.3f);
    beat.plays = 1001;
    EXPECT_EQ(BeatsManager::CalculatePlays(t.game(), beat, 4), 301);
}

TEST(BeatRules, SaleRatesComeFromTheRatingsRowAndTheTiersColumn) {
    struct Row {
        int ovr;
        float lo[3], hi[3];
    };
    // The bands read the 0..100 rating against 2..10: every beat rated 10 or more takes the last row.
    const Row rows[] = {
        {1, {0.0006f, 0.00018f, 0.000045f}, {0.0013f, 0.0005f, 0.00012f}},
        {2, {0.0007f, 0.0003f, 0.00007f}, {0.0017f, 0.00073f, 0.00017f}},
        {4, {0.0011f, 0.00046f, 0.00011f}, {0.0023f, 0.001f, 0.00023f}},
        {6, {0.0016f, 0.00065f, 0.00016f}, {0.0026f, 0.0012f, 0.00026f}},
        {7, {0.0021f, 0.001f, 0.00021f}, {0.0034f, 0.0015f, 0.00034f}},
        {8, {0.0029f, 0.0013f, 0.00029f}, {0.0044f, 0.0019f, 0.00044f}},
        {9, {0.0033f, 0.0014f, 0.00033f}, {0.0052f, 0.0023f, 0.00052f}},
        {10, {0.0039f, 0.0016f, 0.00039f}, {0.0062f, 0.0025f, 0.00062f}},
        {100, {0.0039f, 0.0016f, 0.00039f}, {0.0062f, 0.0025f, 0.00062f}},
    };
    for (const auto& row : rows) {
        ProbeGame p;
        const BeatData b(Text("b"), Text("Pop"), {0, 0}, 0, 0, row.ovr, kToday);
        // Tier 7 stands for a number outside the table. Unlike the recommended price, the rate
        // does not throw for it.
        for (int tier : {0, 1, 2, 7}) BeatsManager::CalculateMultiplier(*p.game, b, tier);
        // One draw for each call, in call order: the fourth entry is the draw for tier 7, although
        // a failure message below names it by its position, 3.
        ASSERT_EQ(p.probe->asks.size(), 4u);
        for (std::size_t t = 0; t < 4; ++t) {
            const std::size_t column = t < 3 ? t : 2;  // any other tier reads as tier 2
            EXPECT_EQ(p.probe->asks[t].lo, row.lo[column]) << row.ovr << " tier " << t;
            EXPECT_EQ(p.probe->asks[t].hi, row.hi[column]) << row.ovr << " tier " << t;
        }
    }
}

TEST(BeatRules, ChanceBoundsFollowThePriceTheRatingAndTheDaysPlays) {
    struct Row {
        const char* what;
        int ovr;
        std::int64_t plays;
        int priceTimes;
        IntRanges draws;  // the chance draws, before the inquiry's own
    };
    // Rating factors run from 1.5 for a beat rated 1 down to 0.9 from 10 up: 2300 x 1.5 = 3450 and
    // 2300 x 0.9 = 2070. On a day of 3 to 50 plays the licence bounds grow by half, rounded up,
    // 261 becoming 391.5 and then 392; the inquiry's bound grows by 1.4, from 2160 to 3024.
    const Row rows[] = {
        // Two plays: only the plain inquiry draw, 2300 by the rating factor.
        {"rated 1", 1, 2, 1, {{0, 3450}}},
        {"rated 2", 2, 2, 1, {{0, 2990}}},
        {"rated 4", 4, 2, 1, {{0, 2760}}},
        {"rated 6", 6, 2, 1, {{0, 2300}}},
        {"rated 8", 8, 2, 1, {{0, 2185}}},
        {"rated 9", 9, 2, 1, {{0, 2139}}},
        {"rated 10", 10, 2, 1, {{0, 2070}}},
        {"rated 100", 100, 2, 1, {{0, 2070}}},
        {"twice the price", 60, 2, 2, {{0, 4140}}},
        // No sale by rate on a day of 3 to 50 plays: the widened chance draws.
        {"3 plays", 60, 3, 1, {{0, 324}, {0, 351}, {0, 392}, {0, 3024}}},
        {"50 plays", 60, 50, 1, {{0, 324}, {0, 351}, {0, 392}, {0, 3024}}},
        {"51 plays", 60, 51, 1, {{0, 216}, {0, 234}, {0, 261}, {0, 2160}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ProbeGame p;
        auto beat = OnSale("Probe", row.ovr, row.plays);
        // The prices are raised after the recommended ones were filled in, so the beat is dearer
        // than its rating suggests. At twice the price the inquiry's bound doubles from 2070 to
        // 4140, which makes an inquiry half as likely.
        for (auto& price : beat.Prices) price *= row.priceTimes;
        p.game->Get<BeatDatabase>().SaveBeats({beat});
        // Hype is 0 and the beat went on sale yesterday, so the day's plays are exactly the row's.
        // Even 51 plays at the lowest rate, 51 x 0.0039 = 0.2, sell nothing by rate, and the
        // chance draws are reached.
        beats::SellBeats(*p.game, kToday, 0, 25, p.game->Get<Wallet>());
        const auto ints = p.probe->Ints();
        ASSERT_GE(ints.size(), row.draws.size() + 2);
        // Only the front of the list is compared with the row, so a longer list does not fail
        // here. The size check above keeps both iterators and the two reads below inside it.
        EXPECT_EQ(IntRanges(ints.begin(), ints.begin() + static_cast<std::ptrdiff_t>(row.draws.size())), row.draws);
        // Every lowest draw brings an inquiry: the client's number, then the avatar colour.
        EXPECT_EQ(ints[row.draws.size()], (std::pair<std::int32_t, std::int32_t>{10, 10000}));
        EXPECT_EQ(ints[row.draws.size() + 1], (std::pair<std::int32_t, std::int32_t>{0, 13}));
    }
}

// ---------------------------------------------------------------- beat sales

TEST(BeatSales, PlaysSellLicencesByRateAndMayBringAnInquiry) {
    // The two draws sit on either side of the cutoff: 12 is the highest that brings an inquiry and
    // 13 the lowest that does not.
    for (const int draw : {13, 12}) {
        SCOPED_TRACE(draw);
        BeatDay f;
        f.Save({OnSale("Night Drive", 50, 10000)});  // recommended prices 20, 35, 85, 475
        // This draw is for the stored conversation, whose constructor takes one from the source it
        // is given. It has to be queued before the message is built, or the script would be empty
        // at that point.
        f.r().Int(3);
        const DateTime earlier = kToday.AddDays(-2);
        // The older conversation expires 58 days from today, so it outlives the new inquiry's 28
        // days and is still there for the last check.
        f.g().Get<ReruVeriDatabase>().SaveMessages(
            {ReruVeriData(f.r(), Text("user1"), {Text("hi"), Text(), Text(), Text()}, 10, Text("x"), 0, Text(), earlier, earlier.AddDays(60))});
        f.r().Float(0.005f).Float(0.002f).Float(0.0005f);  // the three tiers' rates
        f.r().Int(draw);                                   // the plain inquiry draw, of 2,070
        if (draw < 13) f.r().Int(4321).Int(2);             // the client and the avatar
        f.ScriptFans();
        beats::BeatsDay(f.engine->Context(), 0, 75);
        // An empty script shows that the day asked for exactly these draws. A value left over
        // would mean that a step was skipped.
        EXPECT_EQ(f.r().Remaining(), 0u);

        const auto beat = f.Beats()[0];
        EXPECT_EQ(beat.TotalPlays, 10000);
        EXPECT_EQ(beat.AmountSales, (Array<std::int64_t>{46, 16, 4, 0}));  // floor(0.005 x 0.93 x 10,000) ...
        // The player gets 70 percent of the licence prices: 920 + 560 + 340 = 1,820, of which
        // 1,274 is paid. Whole-number arithmetic is exact here because 1,820 x 7 divides by 10.
        const std::int64_t licences = (46 * 20 + 16 * 35 + 4 * 85) * 7 / 10;  // 1,274
        // Revenue is kept as two sums, licences first and plays second. A play earns 0.002, so
        // 10,000 of them make 20.
        EXPECT_EQ(beat.RevenueSales, (Array<std::int64_t>{licences, 20}));  // 10,000 plays pay 20
        EXPECT_EQ(f.engine->day.beatIncome, licences + 20);
        EXPECT_EQ(f.money->money(), 1000 + licences + 20);
        // This log line belongs to the four chance draws. A day that sold by rate takes the single
        // plain inquiry draw instead, so the line must be missing.
        EXPECT_FALSE(f.t.log().HasContaining(LogLevel::Info, "chance[3]"));

        // 10,000 plays at reputation 75 win ceil(0.005 x 1.15 x 10,000) = 58 fans, three quarters here.
        auto& fans = f.g().Get<FansDatabase>();
        // Loaded again so that the checks read the fan counts the day stored.
        fans.LoadData();
        EXPECT_EQ(fans.ReruVeri, 43);
        EXPECT_EQ(fans.FansYT, 2);

        const auto inbox = f.Inbox();
        if (draw >= 13) {
            EXPECT_EQ(inbox.Length(), 1u);
            EXPECT_FALSE(f.t.log().Has(LogLevel::Info, "CREATING MESSAGE"));
            continue;
        }
        ASSERT_EQ(inbox.Length(), 2u);
        const auto& m = inbox[0];  // in front of the older conversation
        EXPECT_EQ(inbox[1].NameUser, "user1");
        EXPECT_EQ(m.NameUser, "user4321");
        EXPECT_EQ(m.MessageText,
                  (Array<Text>{Text("Hello! I am interested in purchasing an exclusive license for your beat \"Night Drive\" for $475"),
                               Text(""), Text(""), Text("")}));
        // An inquiry offers the beat's exclusive price, the fourth of its four, and not one of the
        // licence prices.
        EXPECT_EQ(m.Price, 475);
        EXPECT_EQ(m.BeatName, "Night Drive");
        // Quality and genre stay empty because the client wants a beat that already exists. Custom
        // orders fill both and carry %order% in place of a beat's name.
        EXPECT_EQ(m.Quality, 0);
        EXPECT_EQ(m.Genre, "");
        EXPECT_EQ(m.ColorAva, "#CCB1FF");
        EXPECT_EQ(m.ReadStatus, 0);
        EXPECT_EQ(m.CreateDate, kToday);
        EXPECT_EQ(m.DeleteDate, kToday.AddDays(28));
        EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "CREATING MESSAGE"));

        // It stays 27 days and leaves on the 28th.
        beats::ExpireMessages(f.g(), kToday.AddDays(27));
        EXPECT_EQ(f.Inbox()[0].NameUser, "user4321");
        beats::ExpireMessages(f.g(), kToday.AddDays(28));
        EXPECT_TRUE(f.Inbox().Length() == 1u && f.Inbox()[0].NameUser == "user1");
    }
}

TEST(BeatSales, AQuietDayWithoutSalesByRateSellsByChance) {
    struct Row {
        std::array<std::int32_t, 4> c;
        std::array<std::int64_t, 3> sold;
        bool inquiry;
    };
    // A beat rated 60 at its prices (24, 42, 102, 570) with 40 plays: draws of 324, 351, 392 and 3,024.
    const Row rows[] = {
        {{5, 1, 0, 12}, {1, 1, 1}, true},
        {{6, 2, 1, 13}, {0, 0, 0}, false},
        {{0, 350, 391, 3023}, {1, 0, 0}, false},
        {{323, 0, 5, 0}, {0, 1, 0}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.c[0]);
        BeatDay f;
        f.Save({OnSale("Haze", 60, 40)});
        f.r().Float(0.0039f).Float(0.0016f).Float(0.00039f);  // too few plays to sell by rate
        for (auto c : row.c) f.r().Int(c);
        // The client's number and the avatar are drawn only when an inquiry comes. Queued for a
        // row without one, they would be taken by the fan model and spoil its draws.
        if (row.inquiry) f.r().Int(10).Int(0);
        f.ScriptFans();
        beats::BeatsDay(f.engine->Context(), 0, 25);
        EXPECT_EQ(f.r().Remaining(), 0u);
        const auto beat = f.Beats()[0];
        EXPECT_EQ(beat.AmountSales, (Array<std::int64_t>{row.sold[0], row.sold[1], row.sold[2], 0}));
        // The first row sells one licence of each of the three tiers: 24 + 42 + 102 = 168, and 70
        // percent of it is 117.6, paid as 117. The 40 plays earn 0.08, less than a dollar, so they
        // add nothing to the day's income.
        const float licences = static_cast<float>(row.sold[0] * 24 + row.sold[1] * 42 + row.sold[2] * 102) * 0.7f;
        EXPECT_EQ(f.engine->day.beatIncome, static_cast<std::int64_t>(std::floor(licences)));
        EXPECT_EQ(f.Inbox().Length(), row.inquiry ? 1u : 0u);
        EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "chance[3]: " + std::to_string(row.c[3])));
    }
}

TEST(BeatSales, PlayIncomeCarriesItsFractionAndPaysItOnlyOnSmallDays) {
    struct Row {
        std::int64_t plays;
        float carried;
        std::int64_t paid;
        float carriedAfter;
    };
    // At 0.002 a play, 400 plays earn 0.8. With 0.8 carried that is 1.6: 1 is paid and 0.6 kept.
    // The 1,250 plays earn 2.5 and pay 2, but their leftover 0.5 is only added to the carried 0.9.
    // The sum of 1.4 waits, although it holds a whole dollar.
    const Row rows[] = {
        {500, 0.25f, 1, 0.25f},   // exactly a dollar, nothing carried
        {1250, 0, 2, 0.5f},
        {400, 0, 0, 0.8f},
        {400, 0.8f, 1, 0.6f},     // a small day pays the carried dollar
        {1250, 0.9f, 2, 1.4f},    // a big day never does
        {2, 0.999f, 1, 0.003f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.plays);
        BeatDay f;
        // At a million dollars no licence sells by rate, even on 1,250 plays, so the income
        // checked below comes from plays alone.
        auto beat = OnSale("Dust", 10, row.plays, 1, Array<std::int32_t>{kHigh, kHigh, kHigh, kHigh});
        beat.remainder = row.carried;
        f.Save({beat});
        f.r().Float(0.0039f).Float(0.0016f).Float(0.00039f);
        // Fewer than 3 plays lead to one draw, more without a sale by rate to four. The script has
        // to follow the same split, and the values are chosen at or above the cutoffs so that
        // nothing sells and no inquiry arrives.
        if (row.plays < 3) f.r().Int(100);  // the plain inquiry draw
        else f.r().Int(6).Int(2).Int(1).Int(13);  // nothing sells by chance
        f.ScriptFans();
        beats::BeatsDay(f.engine->Context(), 0, 25);
        const auto after = f.Beats()[0];
        EXPECT_EQ(after.RevenueSales, (Array<std::int64_t>{0, row.paid}));
        // The carried part is a float built from fractions such as 0.002, which have no exact
        // binary form, so it is compared within a tolerance.
        EXPECT_NEAR(after.remainder, row.carriedAfter, 1e-5);
        EXPECT_EQ(f.engine->day.beatIncome, row.paid);
        EXPECT_EQ(f.money->money(), 1000 + row.paid);
    }
}

TEST(BeatSales, LicenceIncomeCarriesItsFractionToTheNextDay) {
    BeatDay f;
    // Rated 10 and priced 5 against a recommended 4: 400 plays sell one tier-0 licence a day.
    f.Save({OnSale("Dust", 10, 400, 1, Array<std::int32_t>{5, kHigh, kHigh, kHigh})});
    for (int day = 0; day < 2; ++day) {
        // The tier-0 sale by rate means that only the plain inquiry draw follows the three rates,
        // and 100 is too high to bring one.
        f.r().Float(0.0039f).Float(0.0016f).Float(0.00039f).Int(100);
        f.ScriptFans();
        // The engine's date does not move between the two rounds, so the beat is one day on sale
        // both times and gets its 400 launch plays again, 800 in total, without a share being
        // drawn.
        beats::BeatsDay(f.engine->Context(), 0, 25);
    }
    const auto beat = f.Beats()[0];
    EXPECT_EQ(beat.AmountSales[0], 2);
    // 3.5 pays 3 and carries 0.5, then 3 and the carried dollar; the plays' 0.8 pays on day 2.
    EXPECT_EQ(beat.RevenueSales, (Array<std::int64_t>{3 + 4, 1}));
    EXPECT_EQ(beat.remainderIncome, 0.0f);
    // The day's income is that of the last round alone, 4 from licences and 1 from plays, while
    // the wallet has kept the 3 dollars of the first round as well.
    EXPECT_EQ(f.engine->day.beatIncome, 5);
    EXPECT_EQ(f.money->money(), 1000 + 3 + 5);
    EXPECT_EQ(beat.TotalPlays, 800);
}

TEST(BeatSales, PlaysFollowTheDaysOnSaleAndTheHype) {
    struct Row {
        int days;
        std::optional<float> share;
        float hype;
        std::int64_t plays;
    };
    const Row rows[] = {
        {1, {}, 0, 1000},     // the day after going on sale: the launch plays
        {1, {}, 50, 1250},    // times hype / 200 + 1
        {2, 0.55f, 0, 550},
        {2, 1.3f, 0, 1300},
        {0, {}, 50, 0},       // put on sale today
        {-3, {}, 0, 0},       // a sale day still ahead
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.days);
        BeatDay f;
        f.Save({OnSale("Dust", 10, 1000, row.days, Array<std::int32_t>{kHigh, kHigh, kHigh, kHigh})});
        // The share for a beat's age is drawn before the three rates, and only from the second day
        // on. The rows without a share leave it out of the script, so a draw on those days would
        // take a rate and fail the check that nothing remains.
        if (row.share) f.r().Float(*row.share);
        // The rates are drawn even for a beat with no plays at all, and the plain inquiry draw
        // follows them, so the two rows with 0 plays need a full script too.
        f.r().Float(0.0039f).Float(0.0016f).Float(0.00039f);
        if (row.plays < 3) f.r().Int(100);
        else f.r().Int(6).Int(2).Int(1).Int(13);
        f.ScriptFans();
        beats::BeatsDay(f.engine->Context(), row.hype, 25);
        EXPECT_EQ(f.r().Remaining(), 0u);
        EXPECT_EQ(f.Beats()[0].TotalPlays, row.plays);
    }
}

TEST(BeatSales, WithoutBeatsOnSaleNothingSellsAndWithoutATableNothingIsDrawn) {
    BeatDay f;
    beats::BeatsDay(f.engine->Context(), 0, 25);  // a draw would fail: the script is empty
    // A day without a stored table must not leave an empty one behind.
    EXPECT_FALSE(f.t.Exists("BeatData1.dat"));
    EXPECT_EQ(f.engine->day.beatIncome, 0);
    EXPECT_EQ(f.money->money(), 1000);

    // A draft has a table to live in but was never put on sale. The day has to hand it back
    // unchanged, with no plays counted and nothing earned.
    const BeatData draft(Text("Draft"), Text("Pop"), {10, 0}, 5, 0, 3, kToday.AddDays(-3));
    f.Save({draft});
    f.ScriptFans();
    beats::BeatsDay(f.engine->Context(), 0, 25);
    EXPECT_EQ(f.Beats(), (Array<BeatData>{draft}));
    EXPECT_EQ(f.engine->day.beatIncome, 0);
    EXPECT_EQ(f.money->money(), 1000);
}

TEST(BeatSales, ABeatThatCannotBeReadIsLeftOutAndTheOthersStillSell) {
    struct Row {
        const char* what;
        void (*spoil)(BeatData&);
    };
    // Each row spoils one thing in a beat that would otherwise sell well, rated 50 with 10,000
    // plays, so the warning and the unchanged counts can only come from that one value.
    const Row rows[] = {
        {"never priced", [](BeatData& b) { b.Prices = {0, 0, 0, 0}; }},
        {"no prices", [](BeatData& b) { b.Prices = Array<std::int32_t>(); }},
        {"three prices", [](BeatData& b) { b.Prices = {3, 5, 15}; }},
        {"a negative price", [](BeatData& b) { b.Prices[3] = -90; }},
        {"no sales counts", [](BeatData& b) { b.AmountSales = Array<std::int64_t>(); }},
        {"short revenue", [](BeatData& b) { b.RevenueSales = {0}; }},
        {"rating not a number", [](BeatData& b) { b.OVR = std::nanf(""); }},
        {"rating of 150", [](BeatData& b) { b.OVR = 150; }},
        {"negative launch plays", [](BeatData& b) { b.plays = -5; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        BeatDay f;
        auto broken = OnSale("Broken", 50, 10000);
        row.spoil(broken);
        // With 2 plays the good beat needs the three rates and one inquiry draw. These are the
        // only sale draws in the script: a broken beat must be left out before it takes any.
        auto good = OnSale("Fine", 10, 2, 1, Array<std::int32_t>{kHigh, kHigh, kHigh, kHigh});
        // Adding the day's 2 plays to one below the largest value would overflow a signed 64-bit
        // count.
        good.TotalPlays = std::numeric_limits<std::int64_t>::max() - 1;  // a count stops at its top
        f.Save({broken, good});
        f.r().Float(0.0039f).Float(0.0016f).Float(0.00039f).Int(100);
        f.ScriptFans();
        beats::BeatsDay(f.engine->Context(), 0, 25);
        EXPECT_EQ(f.r().Remaining(), 0u);
        const auto after = f.Beats();
        EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Warning, "The beat Broken is left out of today's sales: "));
        // The counts are compared one by one and the rating is left out, because a rating that is
        // not a number equals nothing, itself included, and would fail its row even when
        // untouched.
        EXPECT_EQ(after[0].TotalPlays, broken.TotalPlays);
        EXPECT_EQ(after[0].AmountSales, broken.AmountSales);
        EXPECT_EQ(after[0].RevenueSales, broken.RevenueSales);
        EXPECT_EQ(after[1].TotalPlays, std::numeric_limits<std::int64_t>::max());
        // The 2 plays earn 2 x 0.002 = 0.004, which is carried. The good beat's day was worked out
        // in full although the one before it in the table was left out.
        EXPECT_NEAR(after[1].remainder, 0.004f, 1e-6);
    }
}

TEST(BeatSales, ADamagedBeatTableIsKeptAsideAndTheDayGoesOn) {
    BeatDay f;
    const std::vector<std::uint8_t> junk{0, 1, 0, 0, 0, 255, 255, 255, 255, 1};
    f.t.WriteFile("BeatData1.dat", junk);
    beats::BeatsDay(f.engine->Context(), 0, 25);
    // The marketplace's step runs after the sales on the same damaged table, to show that it is
    // not stopped either.
    f.engine->MarketplaceStep(f.engine->Context());
    EXPECT_EQ(f.engine->day.beatIncome, 0);
    // The original file must stay as it was, byte for byte: the day may set a copy aside but must
    // not save an empty table over it.
    EXPECT_EQ(f.t.ReadFile("BeatData1.dat"), junk);
    EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Warning, "The damaged table BeatData1.dat was kept as "));
    EXPECT_EQ(f.counter->GetText(), "0");
}

// ---------------------------------------------------------------- custom orders

void SetAudience(Game& g, std::int64_t followers, std::int64_t fans) {
    // Followers count in full and all fans at one percent. Both are saved here, so the order code
    // finds them whether it uses the live object or loads the stored one.
    auto& f = g.Get<FansDatabase>();
    f.ReruVeri = followers;
    f.FansAmount = fans;
    f.SaveData();
}

TEST(CustomOrders, TheMarketplaceAudienceChoosesTheRowOfDraws) {
    struct Row {
        std::int64_t followers, fans;
        std::optional<std::array<std::int32_t, 5>> draws;  // quality from, to; day range; budget from, to
    };
    // Most rows come in pairs around an edge: 50 still takes the first row of draws and 51 the
    // second, and so on up to 10,000,000. An audience of 25 or fewer takes no draw at all.
    const Row rows[] = {
        {25, 0, {}},
        {0, 2500, {}},                              // 1 % of all fans: 25
        {26, 0, {{15, 31, 1100, 50, 151}}},
        {20, 600, {{15, 31, 1100, 50, 151}}},       // 20 + 6
        {50, 0, {{15, 31, 1100, 50, 151}}},
        {51, 0, {{20, 36, 750, 120, 261}}},
        {250, 0, {{20, 36, 750, 120, 261}}},
        {251, 0, {{26, 42, 500, 220, 451}}},
        {1000000, 0, {{70, 89, 100, 5700, 10101}}},
        {1000001, 0, {{75, 93, 90, 8000, 16251}}},
        {10000000, 0, {{83, 98, 70, 18500, 32051}}},
        {10000001, 0, {{88, 100, 65, 24500, 51901}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.followers + row.fans);
        ProbeGame p;
        SetAudience(*p.game, row.followers, row.fans);
        // The recording source answers the day's draw with 0, which brings three orders, so the
        // list goes on after the draws checked here.
        ReruVeriManager::GenerateOrder(*p.game, kToday);
        const auto ints = p.probe->Ints();
        if (!row.draws) {
            EXPECT_TRUE(p.probe->asks.empty());
            continue;
        }
        const auto& d = *row.draws;
        ASSERT_GE(ints.size(), 3u);
        EXPECT_EQ(ints[0], (std::pair{d[0], d[1]}));
        // The range of the day's draw shrinks from 1100 to 65 as the audience grows.
        EXPECT_EQ(ints[1], (std::pair{0, d[2]}));
        EXPECT_EQ(ints[2], (std::pair{d[3], d[4]}));
        EXPECT_EQ(ints[3], (std::pair{0, 22}));  // the genre
    }
}

// The draws of one order after the first day's two: budget, genre, form, [quality], client, colour.
// Each order of a day goes to a client of its own ("user" + client).
void ScriptOrder(ScriptedRandom& r, bool first, std::int32_t client, std::int32_t budget = 100) {
    r.Int(budget).Int(0).Int(0);
    // The first order asks for the day's drawn quality as it stands. A further one multiplies that
    // quality by a factor of its own, and 1.0 leaves it unchanged.
    if (!first) r.Float(1.0f);
    r.Int(client).Int(0);
}

TEST(CustomOrders, TheDaysDrawSetsHowManyOrdersArrive) {
    // The cutoffs are 2, 5 and 15: a draw of 0 or 1 brings three orders, 2 to 4 two, 5 to 14 one,
    // and from 15 on none. With a range of 1100 that leaves 15 values that bring an order.
    const std::pair<std::int32_t, int> rows[] = {{0, 3}, {1, 3}, {2, 2}, {4, 2}, {5, 1}, {14, 1}, {15, 0}, {1099, 0}};
    for (const auto& [draw, orders] : rows) {
        SCOPED_TRACE(draw);
        TestGame t;
        SetAudience(t.game(), 26, 0);
        t.random().Int(20).Int(draw);
        // The client numbers start at 10, the lowest the draw allows, and differ from order to
        // order.
        for (int i = 0; i < orders; ++i) ScriptOrder(t.random(), i == 0, 10 + i);
        ReruVeriManager::GenerateOrder(t.game(), kToday);
        EXPECT_EQ(t.random().Remaining(), 0u);
        EXPECT_TRUE(t.log().Has(LogLevel::Info, "random = " + std::to_string(draw)));
        if (orders == 0) {
            // A day without orders must not write an inbox file.
            EXPECT_FALSE(t.Exists("ReruVeriData1.dat"));
            continue;
        }
        EXPECT_EQ(t.game().Get<ReruVeriDatabase>().LoadMessages().Length(), static_cast<std::size_t>(orders));
        EXPECT_TRUE(t.log().Has(LogLevel::Info, "CREATING MESSAGE " + std::to_string(orders)));
    }
}

TEST(CustomOrders, OrdersArriveNewestFirstWithTheirBudgetGenreAndQuality) {
    TestGame t;
    SetAudience(t.game(), 26, 0);
    // The avatar draw of the old conversation, queued before it is built and used up before the
    // day's own script begins.
    t.random().Int(0);
    t.game().Get<ReruVeriDatabase>().SaveMessages(
        {ReruVeriData(t.random(), Text("user5"), {Text("old"), Text(), Text(), Text()}, 0, Text("x"), 0, Text(), kToday, kToday)});
    auto& r = t.random();
    r.Int(20).Int(0);                                         // quality 20, three orders
    r.Int(59).Int(21).Int(1).Int(77).Int(3);                  // $50, Trap, the second form
    r.Int(150).Int(0).Int(0).Float(1.25f).Int(78).Int(0);     // $150, Afrobeat, quality 25
    r.Int(100).Int(10).Int(5).Float(1.01f).Int(79).Int(12);   // $100, Hip-Hop, quality ceil(20.2)
    ReruVeriManager::GenerateOrder(t.game(), kToday);
    EXPECT_EQ(r.Remaining(), 0u);

    const auto inbox = t.game().Get<ReruVeriDatabase>().LoadMessages();
    ASSERT_EQ(inbox.Length(), 4u);
    struct Expect {
        const char* user;
        std::int32_t price;
        const char* genre;
        std::int32_t quality;
        const char* text;
    };
    // Each new order goes in front of those before it, so the expected list runs backwards through
    // the script: the third order, from user79, comes first and the old conversation last.
    const Expect expected[] = {
        {"user79", 100, "Hip-Hop", 21, "Hi! Can you make a custom beat for $100?"},
        {"user78", 150, "Afrobeat", 25, "Hello. I'm interested in purchasing a custom beat from you. My budget is $150"},
        {"user77", 50, "Trap", 20, "Hi! I am interested in purchasing a custom beat for $50. Can you help?"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& m = inbox[i];
        EXPECT_EQ(m.NameUser, expected[i].user);
        EXPECT_EQ(m.Price, expected[i].price);
        EXPECT_EQ(m.Genre, expected[i].genre);
        EXPECT_EQ(m.Quality, expected[i].quality);
        EXPECT_EQ(m.MessageText, (Array<Text>{Text(expected[i].text), Text(""), Text(""), Text("")}));
        EXPECT_EQ(m.BeatName, "%order%");
        EXPECT_EQ(m.CreateDate, kToday);
        EXPECT_EQ(m.DeleteDate, kToday.AddDays(28));
        EXPECT_EQ(m.AnswerDate, -1);
        EXPECT_TRUE(m.StatusDialog == Text::Empty());
    }
    // The third order drew avatar 12, the highest of the range 0 to 12, so this also covers the
    // last colour.
    EXPECT_EQ(inbox[0].ColorAva, "#FDA5FF");
    EXPECT_EQ(inbox[3].NameUser, "user5");
}

TEST(CustomOrders, AFurtherOrderAskingMoreThanTheTopRatingAsksEightyEightToNinetyNine) {
    TestGame t;
    SetAudience(t.game(), 20000000, 0);
    auto& r = t.random();
    // The top row draws its quality from 88 up to, but not including, 100, so 99 is the highest
    // the day can ask for.
    r.Int(99).Int(2);                                       // two orders from the top row
    r.Int(24500).Int(4).Int(3).Int(10).Int(0);
    r.Int(51900).Int(4).Int(3).Float(1.4f).Int(99).Int(11).Int(0);  // ceil(1.4 x 99) > 100: drawn again
    ReruVeriManager::GenerateOrder(t.game(), kToday);
    EXPECT_EQ(r.Remaining(), 0u);
    const auto inbox = t.game().Get<ReruVeriDatabase>().LoadMessages();
    ASSERT_EQ(inbox.Length(), 2u);
    // 1.4 x 99 is 138.6, rounded up to 139. That is past the top rating of 100, so it is not used
    // or cut to 100: the 11 that follows the redrawn 99 is already the client's number.
    EXPECT_EQ(inbox[0].Quality, 99);
    EXPECT_EQ(inbox[0].Price, 51900);
    EXPECT_EQ(inbox[1].Quality, 99);
    EXPECT_EQ(inbox[1].Price, 24500);
    // The redraw excludes 100.
    TestGame u;
    SetAudience(u.game(), 20000000, 0);
    u.random().Int(99).Int(2).Int(24500).Int(4).Int(3).Int(10).Int(0).Int(24500).Int(4).Int(3).Float(1.4f).Int(100);
    // The scripted source refuses a value outside the range it is asked for, so offering 100 for
    // the redraw proves where the range ends.
    EXPECT_THROW(ReruVeriManager::GenerateOrder(u.game(), kToday), ScriptError);
}

TEST(CustomOrders, OpeningMessagesTakeOneOfSixFormsInTheLoadedLanguage) {
    // The place in this list is the drawn number. The fourth and sixth texts are the same, and
    // both have to stay for the numbers to line up.
    const char* forms[] = {
        "Hello. I'm interested in purchasing a custom beat from you. My budget is $500",
        "Hi! I am interested in purchasing a custom beat for $500. Can you help?",
        "Good day. Can I order a custom beat for $500",
        "Hi! Can you make a custom beat for $500?",
        "Hello. I would like to order a custom beat. The budget is $500. Does that work?",
        "Hi! Can you make a custom beat for $500?",
    };
    TestGame t;
    for (int i = 0; i < 6; ++i) {
        t.random().Int(i);
        EXPECT_EQ(ReruVeriManager::TextOrderBase(t.game(), 500), forms[i]) << i;
    }
    // A language table without these texts yet keeps the English ones.
    t.game().Prefs().SetString("Language", "ru");
    // The language is chosen through the preference, so it has to be stored before the loading
    // call.
    LocalizationLoader::LoadLocalization(t.game());
    ASSERT_TRUE(t.game().Get<LocalizationLoader::State>().localizedText.has_value());
    t.random().Int(1);
    const auto text = ReruVeriManager::TextOrderBase(t.game(), 500).ToString();
    // The ending is compared with what OrderText itself returns, not with fixed words, so the
    // check holds whichever language that text comes in.
    EXPECT_TRUE(text.ends_with(" $500. " + ReruVeriManager::OrderText(t.game(), 28).ToString() + "?"));
    EXPECT_NE(text.find("$500"), std::string::npos);
    EXPECT_THROW(ReruVeriManager::OrderText(t.game(), 30), ArgumentError);
}

// ---------------------------------------------------------------- the inbox

ReruVeriData Conversation(ScriptedRandom& r, const char* user, int expiresIn, int readStatus = 0) {
    // The message constructor draws the avatar from the source it is given, so each conversation
    // queues one value just before it is built.
    r.Int(0);
    // The start is set 28 days before the expiry, the same span the marketplace gives its own
    // messages, so a negative or zero argument makes a conversation that is already due.
    ReruVeriData m(r, Text(user), {Text("hi"), Text(), Text(), Text()}, 100, Text("x"), 0, Text(), kToday.AddDays(expiresIn - 28),
                   kToday.AddDays(expiresIn));
    m.ReadStatus = readStatus;
    return m;
}

TEST(Inbox, AConversationLeavesOnItsExpiryDayWithEveryOtherOfItsClient) {
    TestGame t;
    auto& r = t.random();
    auto late = Conversation(r, "userE", 0);
    late.DeleteDate = kToday.AddHours(20);  // less than a whole day ahead counts as today
    // One of userD's conversations has 20 days left and the other ends today, which takes both
    // away. Both of userC's are still ahead and stay, so a shared name alone removes nothing.
    t.game().Get<ReruVeriDatabase>().SaveMessages({Conversation(r, "userA", -1), Conversation(r, "userB", 0),
                                                   Conversation(r, "userC", 1), Conversation(r, "userD", 20),
                                                   Conversation(r, "userC", 9), Conversation(r, "userD", 0), late});
    beats::ExpireMessages(t.game(), kToday);
    const auto left = t.game().Get<ReruVeriDatabase>().LoadMessages();
    ASSERT_EQ(left.Length(), 2u);
    EXPECT_EQ(left[0].NameUser, "userC");
    EXPECT_EQ(left[1].NameUser, "userC");
    for (const char* gone : {"userA", "userB", "userD", "userE"})
        EXPECT_TRUE(t.log().Has(LogLevel::Info, std::string("Message removed: ") + gone)) << gone;
}

TEST(Inbox, TheMarketplaceStepShowsTheUnreadConversationsThatRemain) {
    BeatDay f;
    auto& r = f.r();
    f.g().Get<ReruVeriDatabase>().SaveMessages({Conversation(r, "userA", 5, 0), Conversation(r, "userB", 5, 1),
                                                Conversation(r, "userC", 5, 2), Conversation(r, "userD", 0, 0)});
    f.engine->MarketplaceStep(f.engine->Context());  // an audience of 0: no orders
    // The conversation of userD expires before the count is taken. Of the three that remain, with
    // read statuses 0, 1 and 2, two count as unread.
    EXPECT_EQ(f.counter->GetText(), "2");
    EXPECT_EQ(f.Inbox().Length(), 3u);

    // Without the marketplace on screen the step still expires conversations.
    f.engine->reruVeriManager = nullptr;
    // Five days on, the three remaining conversations are all due at once.
    f.engine->currentDate = kToday.AddDays(5);
    f.engine->MarketplaceStep(f.engine->Context());
    EXPECT_EQ(f.Inbox().Length(), 0u);
    // With no manager attached, nothing writes to the label, so it keeps the number from the
    // earlier step although the inbox is now empty.
    EXPECT_EQ(f.counter->GetText(), "2");
}

}  // namespace
