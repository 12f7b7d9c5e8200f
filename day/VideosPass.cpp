// VideosPass: the day's released videos — views that fall with age, the age bonus, the video's
// ad campaign, the income of its advertising density with its carried fraction, and the fans
// the day's views win.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/AudienceTables.h"
#include "core/CampaignData.h"
#include "core/HypeRepManager.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "day/AgeBands.h"
#include "day/CampaignDay.h"
#include "day/TimeManager.h"
#include "platform/Game.h"

namespace {

// Any positive fraction becomes a whole view or coin here, so 0.01 gives 1, while Floor below
// drops it. Results are 64-bit because view totals can outgrow 32 bits.
std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }

}  // namespace

// Day 0 returns 1 before any draw, so it takes nothing from the random source. The last band's
// INT32_MAX limit gives even the oldest video a small factor.
float TimeManager::CalculateViewsMult(Game& game, int d) {
    if (d == 0) return 1;
    static constexpr age_bands::Band kBands[] = {
        {1, 0.5f, 0.65f},       {2, 0.33f, 0.4f},       {3, 0.27f, 0.34f},     {4, 0.21f, 0.28f},     {5, 0.13f, 0.2f},
        {6, 0.1f, 0.11f},       {9, 0.07f, 0.09f},      {13, 0.05f, 0.07f},    {20, 0.035f, 0.05f},   {55, 0.02f, 0.035f},
        {83, 0.015f, 0.03f},    {139, 0.01f, 0.025f},   {195, 0.01f, 0.02f},   {335, 0.008f, 0.015f}, {503, 0.007f, 0.01f},
        {671, 0.004f, 0.006f},  {1007, 0.002f, 0.003f}, {1343, 0.001f, 0.002f}, {1679, 0.0006f, 0.001f}, {INT32_MAX, 0.0001f, 0.0008f},
    };
    return age_bands::Draw(game.Random(), kBands, d);
}

// The limits are exclusive and must stay in rising order, as the first match wins: day 79 gives 1,
// day 80 gives 0.95, and from day 2700 on the factor stays at 0.4.
float TimeManager::CalculateIncomeDaysVideo(int d) {
    struct Step {
        int below;
        float factor;
    };
    static constexpr Step kSteps[] = {{80, 1},     {196, 0.95f}, {365, 0.92f},  {504, 0.88f},  {680, 0.84f}, {870, 0.77f},
                                      {1024, 0.73f}, {1380, 0.64f}, {1700, 0.58f}, {2100, 0.52f}, {2700, 0.45f}};
    for (const auto& s : kSteps)
        if (d < s.below) return s.factor;
    return 0.4f;
}

// An unknown or empty status earns 0 per view; such a video still gains views, and can earn only
// from its campaign's auditions.
float TimeManager::CalculateIncomeVideo(Game& game, const Text& ADstatus) {
    const auto& rates = game.Get<Statics>().IncomeYT;
    if (ADstatus == "FEW") return rates[0];
    if (ADstatus == "MEDIUM") return rates[1];
    if (ADstatus == "MANY") return rates[2];
    return 0;
}

void TimeManager::VideosPass(const DayContext& day, float hype, float rep) {
    Game& g = day.game;
    auto& db = g.Get<VideosDatabase>();
    auto videos = db.LoadVideos();
    if (videos.IsNull() || videos.Length() == 0) return;
    // Reputation scales only the fans won at the end; hype (hb) scales the views and the income.
    const float repMult = HypeRepManager::MultHypeRep(rep, 1);
    const float hb = HypeRepManager::MultHypeRep(hype, 0);
    auto& campDb = g.Get<CampaignDatabase>();
    auto camps = campDb.LoadCampaigns();
    // A campaign runs for one video, found by its name and kind, and is charged once a day.
    std::vector<bool> ran(camps.IsNull() ? 0 : camps.Length(), false);
    std::vector<std::pair<Text, Text>> ended;  // name and status of the campaigns run to their end
    std::int64_t income = 0, views = 0;
    for (auto& v : videos) {
        if (v.ReleaseStatus == "false") continue;
        // A video first counts two days after its release: then d is 0 and the views factor is 1.
        // Released yesterday, it gives -1 and is skipped.
        const int d = (day.today - v.ReleaseDate).Days() - 2;
        if (d < 0) continue;
        const float bonus = CalculateTotalBonus(g, d);
        std::int64_t aud = 0;
        const int at = video_campaigns::CampaignOf(camps, videos, v);
        // Two rows can resolve to the same campaign; only the first one pays for it and gets its
        // auditions. If PayDay refuses, aud stays 0 and the video goes on with its own views.
        if (at >= 0 && !ran[static_cast<std::size_t>(at)]) {
            ran[static_cast<std::size_t>(at)] = true;
            CampaignData& c = camps.Vec()[static_cast<std::size_t>(at)];
            if (campaign_day::PayDay(day, c)) {
                aud = c.auditions;
                campaign_day::BookDay(c, aud);
            }
            if (campaign_day::EndsWith(d)) ended.emplace_back(c.songName, c.status);
        }
        const float vm = CalculateViewsMult(g, d);
        const float rate = CalculateIncomeVideo(g, v.ADstatus);
        // Views is the fixed base and is not changed here, while the age bonus grows on
        // TotalViews, so it must be read before the day's views are added to it.
        const std::int64_t dayViews = Ceil(hb * (vm * static_cast<float>(v.Views) + static_cast<float>(aud))) +
                                      Ceil(bonus * static_cast<float>(v.TotalViews));
        v.TotalViews += dayViews;
        v.DayViews = dayViews;
        const float raw = hb * (static_cast<float>(Ceil(rate * static_cast<float>(dayViews))) + static_cast<float>(Ceil(0.0025f * static_cast<float>(aud)))) *
                          CalculateIncomeDaysVideo(d);
        std::int64_t inc = Floor(raw);
        // The fraction lost by Floor is saved with the video. With raw 10.7 and a remainder of
        // 0.5, inc is 10 and carry 1.2, so 11 is paid and about 0.2 is kept.
        float carry = v.remainder + (raw - static_cast<float>(inc));
        if (carry > 1) {
            inc += 1;
            carry -= 1;
        }
        v.remainder = carry;
        income += inc;
        views += dayViews;
    }
    // Deleted only after the loop, because `ran` and `at` are indexes into camps and a removal
    // would shift them.
    for (const auto& [name, status] : ended) camps = campDb.DeleteCampaignFromArray(camps, name, status);
    day.wallet.AddMoney(income);
    db.SaveVideos(videos);
    campDb.SaveCampaigns(camps);
    day.values.videoIncome = income;
    g.Get<FansDatabase>().AddViewsFans(repMult, views);
}
