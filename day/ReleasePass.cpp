// The release pass of the day: every release's streams on the four services, its income,
// sales and carried fraction, the ad campaigns that feed it, and the day's sums.
#include <algorithm>
#include <cmath>
#include <set>

#include "core/AlbumDataManager.h"
#include "core/CampaignData.h"
#include "core/DailyStatDB.h"
#include "core/HypeRepManager.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SongNameIndex.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "industry/LabelManager.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "releases/PreloadManager.h"
#include "sim/SpotStatsManager.h"

namespace {

struct Band {
    float lo, hi;
};

// The tiers of the streams band of an age: the upper bounds of t (exclusive) and the bands.
struct Tiers {
    int bounds[3];
    Band bands[4];
    int count;
};

const Tiers& TiersFor(int d) {
    static const Tiers kOne{{0, 0, 0}, {{1, 1}}, 1};
    static const Tiers k1{{16, 60, 100}, {{1, 1.2f}, {0.9f, 1.09f}, {0.85f, 1.05f}, {0.75f, 0.95f}}, 4};
    static const Tiers k2{{14, 56, 90}, {{0.92f, 1.12f}, {0.82f, 1.07f}, {0.75f, 0.95f}, {0.6f, 0.8f}}, 4};
    static const Tiers k3{{12, 50, 80}, {{0.9f, 1.1f}, {0.8f, 1.05f}, {0.65f, 0.85f}, {0.47f, 0.67f}}, 4};
    static const Tiers k4{{10, 50, 80}, {{0.9f, 1.09f}, {0.71f, 1}, {0.57f, 0.77f}, {0.35f, 0.55f}}, 4};
    static const Tiers k5{{8, 46, 76}, {{0.9f, 1.08f}, {0.6f, 0.88f}, {0.5f, 0.68f}, {0.27f, 0.47f}}, 4};
    static const Tiers k6{{6, 40, 70}, {{0.87f, 1.07f}, {0.5f, 0.7f}, {0.4f, 0.5f}, {0.21f, 0.4f}}, 4};
    static const Tiers k7{{4, 36, 66}, {{0.83f, 1.03f}, {0.35f, 0.5f}, {0.25f, 0.33f}, {0.16f, 0.26f}}, 4};
    static const Tiers k10{{3, 32, 60}, {{0.75f, 1.01f}, {0.3f, 0.45f}, {0.17f, 0.26f}, {0.12f, 0.2f}}, 4};
    static const Tiers k14{{30, 56, 0}, {{0.2f, 0.4f}, {0.1f, 0.2f}, {0.09f, 0.16f}}, 3};
    static const Tiers k21{{50, 0, 0}, {{0.11f, 0.17f}, {0.085f, 0.14f}}, 2};
    static const Tiers k56{{0, 0, 0}, {{0.06f, 0.11f}}, 1};
    static const Tiers k84{{0, 0, 0}, {{0.055f, 0.09f}}, 1};
    static const Tiers k140{{0, 0, 0}, {{0.04f, 0.07f}}, 1};
    static const Tiers k196{{0, 0, 0}, {{0.024f, 0.049f}}, 1};
    static const Tiers k336{{0, 0, 0}, {{0.015f, 0.031f}}, 1};
    static const Tiers k504{{0, 0, 0}, {{0.009f, 0.014f}}, 1};
    static const Tiers k672{{0, 0, 0}, {{0.0075f, 0.009f}}, 1};
    static const Tiers k1008{{0, 0, 0}, {{0.005f, 0.006f}}, 1};
    static const Tiers k1344{{0, 0, 0}, {{0.0025f, 0.0037f}}, 1};
    static const Tiers k1680{{0, 0, 0}, {{0.0007f, 0.0013f}}, 1};
    if (d <= 0) return kOne;
    switch (d) {
        case 1: return k1;
        case 2: return k2;
        case 3: return k3;
        case 4: return k4;
        case 5: return k5;
        case 6: return k6;
        default: break;
    }
    if (d <= 9) return k7;
    if (d <= 13) return k10;
    if (d <= 20) return k14;
    if (d <= 55) return k21;
    if (d <= 83) return k56;
    if (d <= 139) return k84;
    if (d <= 195) return k140;
    if (d <= 335) return k196;
    if (d <= 503) return k336;
    if (d <= 671) return k504;
    if (d <= 1007) return k672;
    if (d <= 1343) return k1008;
    if (d <= 1679) return k1344;
    return k1680;
}

std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }

// A release read from a damaged or hand-edited table may lack its per-platform arrays;
// they are made whole (missing entries 0, chart entries -1) rather than ending every day.
template <class T>
bool MakeFour(Array<T>& a, T fill) {
    if (!a.IsNull() && a.Length() >= 4) return false;
    std::vector<T> v(4, fill);
    if (!a.IsNull())
        for (std::size_t i = 0; i < a.Length(); ++i) v[i] = a[i];
    a = Array<T>(std::move(v));
    return true;
}
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }

}  // namespace

float TimeManager::CalculateStreamsMult(Game& game, int d, std::array<float, 2>& savedMult) {
    const int t = game.Random().Range(1, 201);
    if (d == 0) {
        savedMult = {1, 1};
        return 1;
    }
    const Tiers& tiers = TiersFor(d);
    int tier = 0;
    while (tier < tiers.count - 1 && t >= tiers.bounds[tier]) ++tier;
    const Band b = tiers.bands[tier];
    savedMult = {b.lo, b.hi};
    return game.Random().Range(b.lo, b.hi);
}

float TimeManager::CalculateTotalBonus(Game& game, int d) {
    if (d < 14) return 0;
    struct Row {
        int upTo;
        Band band;
    };
    static constexpr Row kRows[] = {
        {27, {3, 5}},         {55, {2.4f, 3}},      {83, {1.9f, 2.4f}},   {111, {1.6f, 2}},     {167, {1.4f, 1.7f}},
        {251, {1.2f, 1.5f}},  {335, {1, 1.3f}},     {419, {0.6f, 1}},     {503, {0.4f, 0.7f}},  {671, {0.3f, 0.5f}},
        {839, {0.2f, 0.35f}}, {1007, {0.12f, 0.22f}}, {1343, {0.08f, 0.13f}}, {1679, {0.05f, 0.09f}}, {2015, {0.03f, 0.05f}},
    };
    Band band{0.01f, 0.025f};
    for (const auto& r : kRows) {
        if (d <= r.upTo) {
            band = r.band;
            break;
        }
    }
    return game.Random().Range(band.lo, band.hi) / 1200;
}

float TimeManager::CalculateSales(Game& game, float q) {
    Band b{0.0005f, 0.0006f};
    if (q == 10) b = {0.0009f, 0.0012f};
    else if (q > 9) b = {0.0008f, 0.0011f};
    else if (q > 8) b = {0.0008f, 0.001f};
    else if (q > 6) b = {0.0007f, 0.0008f};
    else if (q > 4) b = {0.0006f, 0.0007f};
    return game.Random().Range(b.lo, b.hi);
}

float TimeManager::CalculateIncomeDays(int d) {
    if (d < 70) return 1;
    if (d < 196) return 0.93f;
    if (d < 365) return 0.86f;
    if (d < 504) return 0.8f;
    if (d < 680) return 0.73f;
    if (d < 870) return 0.65f;
    if (d < 1024) return 0.59f;
    if (d < 1380) return 0.51f;
    if (d < 1700) return 0.42f;
    if (d < 2100) return 0.35f;
    if (d < 2700) return 0.3f;
    return 0.25f;
}

float TimeManager::CalculateSalesDays(int d) {
    if (d < 9) return 1;
    if (d < 14) return 0.9f;
    if (d < 35) return 0.75f;
    if (d < 90) return 0.6f;
    if (d < 186) return 0.5f;
    if (d < 300) return 0.4f;
    if (d < 650) return 0.3f;
    if (d < 1000) return 0.2f;
    if (d < 1850) return 0.1f;
    return 0.06f;
}

float TimeManager::CalculateIncomeMultiplier(Game& game, int d) {
    if (d == 0) return 1;
    Band b{0.00005f, 0.0001f};
    if (d == 1) b = {0.6f, 1.1f};
    else if (d == 2) b = {0.45f, 1.03f};
    else if (d == 3) b = {0.4f, 0.8f};
    else if (d == 4) b = {0.3f, 0.6f};
    else if (d == 5) b = {0.2f, 0.4f};
    else if (d == 6) b = {0.15f, 0.3f};
    else if (d >= 7 && d <= 13) b = {0.1f, 0.2f};
    else if (d >= 14 && d <= 27) b = {0.016f, 0.08f};
    else if (d >= 28 && d <= 83) b = {0.02f, 0.05f};
    else if (d >= 84 && d <= 167) b = {0.006f, 0.013f};
    else if (d >= 168 && d <= 335) b = {0.002f, 0.005f};
    else if (d >= 336 && d <= 503) b = {0.0005f, 0.002f};
    else if (d >= 504 && d <= 671) b = {0.00016f, 0.0004f};
    return game.Random().Range(b.lo, b.hi);
}

void TimeManager::ChargeAlbumCampaigns(const DayContext& day) {
    Game& g = day.game;
    auto& db = g.Get<CampaignDatabase>();
    auto camps = db.LoadCampaigns();
    for (auto& c : camps) {
        if (c.status != "album") continue;
        if (c.costs > day.wallet.money()) {
            c.statusEff = 0;
            continue;
        }
        day.wallet.SpendMoney4(c.costs);
        g.Get<DailyStatDB>().Ads += c.costs;
        c.statusEff = 1;
    }
    db.SaveCampaigns(camps);
}

bool TimeManager::ReleasePass(const DayContext& day, float hype, float rep) {
    Game& g = day.game;
    auto& log = g.Logger();
    auto& random = g.Random();
    const Array<AlbumData> albums = g.Get<AlbumDataManager>().Load();
    Array<SongReleased> songs = g.Get<ReleasesDatabase>().LoadSongs();
    if (songs.Length() == 0) {
        log.Info("Not Saved Releases");
        log.Info("Number of saved songs: " + std::to_string(songs.Length()));
        return false;
    }
    ChargeAlbumCampaigns(day);

    const float dist = CalculateDistributor(g);
    const float labelS = LabelManager::CalculateLabelStreams(g);
    const float promo = LabelManager::CalculatePromo(g);
    const float hb = HypeRepManager::MultHypeRep(hype, 0);
    (void)rep;  // the reputation multiplier works in the fan and listener steps
    log.Info("HypeBonus = " + NumberFormat::ToString(hb));
    auto& campaignDb = g.Get<CampaignDatabase>();
    Array<CampaignData> camps = campaignDb.LoadCampaigns();
    const auto& rates = g.Get<Statics>().IncomePlatforms;
    // An album campaign is one paid day however many of its tracks it feeds: its totals
    // grow once a day.
    std::set<std::string> albumTotalsGrown;
    std::array<float, 2> savedMult{};

    const Text single = TextLiteral<"%singlestatus%">();
    auto& v = songs.Vec();
    // A remix's source reads the remix's streams as they stand when the source's turn comes.
    const SongNameIndex byName(songs);
    const bool logged = log.IsLogged(LogLevel::Info);
    for (std::size_t i = 0; i < v.size(); ++i) {
        SongReleased& song = v[i];
        bool repaired = MakeFour<std::int64_t>(song.Streams, 0);
        repaired |= MakeFour<std::int64_t>(song.TotalStreamsPlat, 0);
        repaired |= MakeFour<std::int64_t>(song.DayStreams, 0);
        repaired |= MakeFour<std::int32_t>(song.StatusChart, -1);
        repaired |= MakeFour<std::int32_t>(song.LastPlace, -1);
        if (repaired) log.Warning("The release " + song.SongName.ToString() + " lacked some of its platform figures; they start from 0");
        const int days = (day.today - song.ReleaseDate).Days();
        if (days == 0) {
            if (song.albumStatus == single) PreloadManager::AddSinglePrefab(g, song);
            continue;
        }
        const int d = days - 1;
        if (d < 0) continue;

        std::array<float, 4> m{};
        m[0] = CalculateStreamsMult(g, d, savedMult);
        if (savedMult[0] == 1 || savedMult[1] == 1) {
            m[1] = m[2] = m[3] = 1;
        } else {
            for (int p = 1; p < 4; ++p) m[static_cast<std::size_t>(p)] = random.Range(savedMult[0], savedMult[1]);
        }
        const float salesRate = CalculateSales(g, song.SongOVR);
        const float bonus = CalculateTotalBonus(g, d);

        std::array<std::int64_t, 4> remix{};
        if (song.Remixed == "Remixed" && song.SongName.View().find(remix::kTag) == std::string_view::npos) {
            const float r = random.Range(0.03f, 0.08f);
            const std::string remixName = remix::Title(song.SongName.View());
            if (const auto row = byName.Find(std::string_view(remixName)))
                for (std::size_t p = 0; p < 4; ++p) remix[p] = Ceil(r * static_cast<float>(v[*row].DayStreams[p]));
        }

        // The campaign step: a single campaign first, else the album's.
        std::int64_t A = 0;
        std::array<std::int64_t, 4> camp{};
        auto& cv = camps.Vec();
        auto singleCamp = std::find_if(cv.begin(), cv.end(), [&](const CampaignData& c) { return c.songName == song.SongName && c.status == "single"; });
        auto albumCamp = std::find_if(cv.begin(), cv.end(), [&](const CampaignData& c) {
            // Only an album's campaign: a single or a video may bear the album's name.
            return (c.songName == song.albumStatus || c.songName == song.SingleInALB) && c.status == "album";
        });
        bool removeSingle = false, removeAlbum = false;
        if (singleCamp != cv.end()) {
            CampaignData& c = *singleCamp;
            if (c.costs > day.wallet.money()) {
                c.statusEff = 0;
            } else {
                day.wallet.SpendMoney4(c.costs);
                g.Get<DailyStatDB>().Ads += c.costs;
                A = c.auditions;
                for (std::size_t p = 0; p < 4; ++p) camp[p] = Ceil(static_cast<float>(A) * kWeights[p]);
                c.statusEff = 1;
                c.allScreenings += c.screenings;
                c.allAuditions += camp[0] + camp[1] + camp[2] + camp[3];
                c.allCosts += c.costs;
            }
            removeSingle = d >= 29;
        } else if (albumCamp != cv.end()) {
            CampaignData& c = *albumCamp;
            if (c.statusEff == 1) {
                if (logged) log.Info("campaign.costs: " + std::to_string(c.costs));
                auto album = std::find_if(albums.begin(), albums.end(), [&](const AlbumData& a) {
                    return a.albumName == song.albumStatus || a.albumName == song.SingleInALB;
                });
                const std::int64_t n = album != albums.end() && !album->songNames.IsNull() ? album->songNames.Count() : 0;
                A = n > 0 ? c.auditions / n : 0;
                for (std::size_t p = 0; p < 4; ++p) camp[p] = Ceil(static_cast<float>(A) * kWeights[p]);
                c.statusEff = 1;
                c.allAuditions += camp[0] + camp[1] + camp[2] + camp[3];
                if (albumTotalsGrown.insert(c.songName.ToString()).second) {
                    c.allScreenings += c.screenings;
                    c.allCosts += c.costs;
                }
                if (logged) log.Info(Fmt("AdsBonusALB: {0} = {1} / {2}", std::to_string(A), std::to_string(c.auditions), std::to_string(n)));
            }
            removeAlbum = d >= 29;
        }
        if (removeSingle) camps = campaignDb.DeleteCampaignFromArray(camps, song.SongName, Text("single"));
        if (removeAlbum) camps = campaignDb.DeleteCampaignFromArray(camps, song.albumStatus, Text("album"));

        // The age bonus, proportional to the lifetime streams.
        float f = 1;
        if (d > 1344) f = 0.1f;
        else if (d > 672) f = 0.2f;
        else if (d > 336) f = 0.4f;
        else if (d > 252) f = 0.6f;
        else if (d > 168) f = 0.8f;
        const std::int64_t ageTotal = Ceil(bonus * 1.2f * f * static_cast<float>(song.TotalStreams));
        std::array<std::int64_t, 4> age{};
        for (std::size_t p = 0; p < 4; ++p) age[p] = Ceil(static_cast<float>(ageTotal) * kWeights[p]);

        std::array<std::int64_t, 4> S{};
        for (std::size_t p = 0; p < 4; ++p) {
            const float sum = m[p] * static_cast<float>(song.Streams[p]) + static_cast<float>(remix[p]) + static_cast<float>(camp[p]) +
                              static_cast<float>(age[p]);
            S[p] = Ceil(hb * (promo * sum));
        }

        const float share = static_cast<float>(song.YourShare) / 100;
        const float M = static_cast<float>(Floor(0.002f * static_cast<float>(A + remix[0] + remix[1] + remix[2] + remix[3])));
        const float sigma = rates[0] * static_cast<float>(S[0]) + rates[1] * static_cast<float>(S[1]) +
                            rates[2] * static_cast<float>(S[2]) + rates[3] * static_cast<float>(S[3]);
        const float raw = share * (promo * (M + labelS * (dist * sigma)));
        const float k = CalculateIncomeDays(d);
        const std::int64_t inc = Floor(k * raw);
        const std::int64_t rev = Floor(share * (promo * (0.25f * M + labelS * (dist * (0.0032f * static_cast<float>(S[0]))))) * k);

        std::int64_t T = 0;
        for (std::size_t p = 0; p < 4; ++p) {
            song.TotalStreamsPlat[p] += S[p];
            T += S[p];
            song.DayStreams[p] = S[p];
        }
        song.TotalStreams += T;

        const float j = CalculateSalesDays(d);
        const std::int64_t sold = Floor(salesRate * static_cast<float>(T) * j);
        if (logged)
            log.Info(Fmt("sales = {0} (streams {1} x rate {2} x {3})", std::to_string(sold), std::to_string(T),
                         NumberFormat::ToString(salesRate), NumberFormat::ToString(j)));
        song.sales += sold;
        song.salesDay = sold;

        std::int64_t gSales = Floor(share * (salesRate * static_cast<float>(T)) * j);
        if (share != 0 && gSales == 0 && random.Range(1, 30) == 1) gSales = 1;
        const float saleRate = song.albumStatus != single ? 0.055f : 0.035f;
        const float P = saleRate * static_cast<float>(gSales);
        std::int64_t N = inc + Floor(P);
        float c = song.remainder + (k * raw - static_cast<float>(inc)) + (P - std::floor(P));
        if (c > 1) {
            N += 1;
            c -= 1;
        }
        song.AllIncome += N;
        song.remainder = c;
        song.TotalDayStreams = song.DayStreams[0] + song.DayStreams[1] + song.DayStreams[2] + song.DayStreams[3];

        day.values.streamIncome += N;
        day.values.revenue0 += rev;
        day.values.allStreams += T;
        day.values.streams0 += S[0];
    }

    day.wallet.AddMoney(day.values.streamIncome);
    campaignDb.SaveCampaigns(camps);
    SpotStatsManager::AddRevenueAndStreams(g, day.today, day.values.revenue0, day.values.streams0);
    g.Get<ReleasesDatabase>().SaveSongs(songs);
    return true;
}
