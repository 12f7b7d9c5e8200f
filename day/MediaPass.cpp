// MediaPass: the day's videos and posts — views and likes that fall with age, video income and
// the fans each wins.
#include <algorithm>
#include <cmath>

#include "core/AudienceTables.h"
#include "core/CampaignData.h"
#include "core/DailyStatDB.h"
#include "core/HypeRepManager.h"
#include "core/SocialPosts.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/Game.h"

namespace {

// A band starts one day after the previous band's upTo, so the order of a table decides its
// ranges.
struct Band {
    int upTo;  // the band's last age
    float lo, hi;
};

// The band of age d among bands in age order; the last band has no upper age.
template <std::size_t N>
float Draw(Game& game, const Band (&bands)[N], int d) {
    // The first band that reaches the age wins: for views, age 8 passes the band ending at 6 and
    // draws from 0.07 to 0.09 in the one ending at 9.
    for (const auto& b : bands)
        if (d <= b.upTo) return game.Random().Range(b.lo, b.hi);
    return game.Random().Range(bands[N - 1].lo, bands[N - 1].hi);
}

// Ceil turns any positive fraction into at least one view, while Floor lets small results fall to
// 0: 0.2 becomes 1 or 0.
std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }

}  // namespace

float TimeManager::CalculateViewsMult(Game& game, int d) {
    // The first day counts in full and takes no random draw. Later ages draw anew on each call, so
    // two videos of the same age can differ.
    if (d == 0) return 1;
    static constexpr Band kBands[] = {
        {1, 0.5f, 0.65f},       {2, 0.33f, 0.4f},       {3, 0.27f, 0.34f},     {4, 0.21f, 0.28f},     {5, 0.13f, 0.2f},
        {6, 0.1f, 0.11f},       {9, 0.07f, 0.09f},      {13, 0.05f, 0.07f},    {20, 0.035f, 0.05f},   {55, 0.02f, 0.035f},
        {83, 0.015f, 0.03f},    {139, 0.01f, 0.025f},   {195, 0.01f, 0.02f},   {335, 0.008f, 0.015f}, {503, 0.007f, 0.01f},
        {671, 0.004f, 0.006f},  {1007, 0.002f, 0.003f}, {1343, 0.001f, 0.002f}, {1679, 0.0006f, 0.001f}, {INT32_MAX, 0.0001f, 0.0008f},
    };
    return Draw(game, kBands, d);
}

float TimeManager::CalculatePostMult(Game& game, int age) {
    if (age == 0) return 1;
    static constexpr Band kBands[] = {
        {1, 0.65f, 0.85f},      {2, 0.55f, 0.7f},       {3, 0.4f, 0.55f},      {4, 0.3f, 0.45f},      {5, 0.21f, 0.35f},
        {6, 0.15f, 0.3f},       {9, 0.11f, 0.2f},       {13, 0.08f, 0.14f},    {20, 0.05f, 0.1f},     {55, 0.035f, 0.07f},
        {83, 0.03f, 0.06f},     {139, 0.02f, 0.047f},   {195, 0.015f, 0.034f}, {335, 0.011f, 0.026f}, {503, 0.008f, 0.015f},
        {671, 0.004f, 0.009f},  {1007, 0.002f, 0.005f}, {1343, 0.001f, 0.004f}, {1679, 0.0006f, 0.002f}, {INT32_MAX, 0.0001f, 0.001f},
    };
    return Draw(game, kBands, age);
}

float TimeManager::CalculateIncomeDaysVideo(int d) {
    struct Step {
        int below;
        float factor;
    };
    // Here the limit is exclusive, unlike a Band's upTo: day 79 still has factor 1 and day 80 has
    // 0.95. From day 2700 on the factor is 0.4.
    static constexpr Step kSteps[] = {{80, 1},     {196, 0.95f}, {365, 0.92f},  {504, 0.88f},  {680, 0.84f}, {870, 0.77f},
                                      {1024, 0.73f}, {1380, 0.64f}, {1700, 0.58f}, {2100, 0.52f}, {2700, 0.45f}};
    for (const auto& s : kSteps)
        if (d < s.below) return s.factor;
    return 0.4f;
}

float TimeManager::CalculateIncomeVideo(Game& game, const Text& ADstatus) {
    const auto& rates = game.Get<Statics>().IncomeYT;
    if (ADstatus == "FEW") return rates[0];
    if (ADstatus == "MEDIUM") return rates[1];
    if (ADstatus == "MANY") return rates[2];
    // Any other status earns nothing from views, though VideosPass still adds the part for a
    // campaign's auditions.
    return 0;
}

void TimeManager::PostsPass(const DayContext& day, float rep) {
    Game& g = day.game;
    const float repMult = HypeRepManager::MultHypeRep(rep, 1);
    auto& fans = g.Get<FansDatabase>();
    const auto ageOf = [&](const DateTime& released) { return (day.today - released).Days(); };

    auto& tts = g.Get<TTsDatabase>();
    if (auto shorts = tts.LoadVideos(); !shorts.IsNull() && shorts.Length() > 0) {
        std::int64_t sum = 0;
        for (auto& p : shorts) {
            const int age = ageOf(p.ReleaseDate);
            // A post dated after today is kept unchanged and adds nothing to the sum.
            if (age < 0) continue;
            // Views is the fixed base for each day and is not changed here; only the totals grow.
            // A base of 1000 gives 1000 on day 0 and about 650 to 850 on day 1.
            const std::int64_t dv = Ceil(CalculatePostMult(g, age) * static_cast<float>(p.Views));
            p.TotalViews += dv;
            p.DayViews = dv;
            sum += dv;
        }
        tts.SaveTTs(shorts);
        fans.AddTikTokFans(repMult, sum);
    }

    auto& inst = g.Get<InstPostDatabase>();
    if (auto photos = inst.LoadVideos(); !photos.IsNull() && photos.Length() > 0) {
        std::int64_t sum = 0;
        for (auto& p : photos) {
            const int age = ageOf(p.ReleaseDate);
            if (age < 0) continue;
            // Rounded down, unlike the shorts above: a base of 100 with a factor of 0.002 adds no
            // likes.
            const std::int64_t added = Floor(CalculatePostMult(g, age) * static_cast<float>(p.Likes));
            p.TotalLikes += added;
            sum += added;
        }
        inst.SaveInstPost(photos);
        fans.AddInstFans(repMult, sum);
    }

    auto& twit = g.Get<TwitPostDatabase>();
    if (auto blog = twit.LoadVideos(); !blog.IsNull() && blog.Length() > 0) {
        std::int64_t sum = 0;
        for (auto& p : blog) {
            const int age = ageOf(p.ReleaseDate);
            if (age < 0) continue;
            const std::int64_t added = Floor(CalculatePostMult(g, age) * static_cast<float>(p.Views));
            p.TotalViews += added;
            sum += added;
        }
        twit.SaveTwitPost(blog);
        fans.AddTwitFans(repMult, sum);
    }
}

void TimeManager::VideosPass(const DayContext& day, float hype, float rep) {
    Game& g = day.game;
    auto& db = g.Get<VideosDatabase>();
    auto videos = db.LoadVideos();
    if (videos.IsNull() || videos.Length() == 0) return;
    const float repMult = HypeRepManager::MultHypeRep(rep, 1);
    const float hb = HypeRepManager::MultHypeRep(hype, 0);
    auto& campDb = g.Get<CampaignDatabase>();
    auto camps = campDb.LoadCampaigns();
    std::int64_t income = 0, views = 0;
    for (auto& v : videos) {
        if (v.ReleaseStatus == "false") continue;
        // Counting starts two days after the release date: a video released on the 1st has d = 0
        // on the 3rd, and is skipped before that.
        const int d = (day.today - v.ReleaseDate).Days() - 2;
        if (d < 0) continue;
        const float bonus = CalculateTotalBonus(g, d);
        std::int64_t aud = 0;
        // Fetched again for each video, because removing a campaign below replaces camps and would
        // leave an older reference or iterator stale.
        auto& list = camps.Vec();
        const auto it = std::find_if(list.begin(), list.end(), [&](const CampaignData& c) { return c.songName == v.VideoName && c.status == "video"; });
        if (it != list.end()) {
            CampaignData& c = *it;
            // The wallet is asked anew for each video, so earlier charges count: with 100 held and
            // two campaigns at 60, the first is paid and the second finds 40. The day's video
            // income is added after the loop and cannot pay for these campaigns.
            if (c.costs > day.wallet.money()) {
                c.statusEff = 0;
            } else {
                day.wallet.SpendMoney4(c.costs);
                g.Get<DailyStatDB>().Ads += c.costs;
                c.allScreenings += c.screenings;
                c.allAuditions += c.auditions;
                c.allCosts += c.costs;
                c.statusEff = 1;
                aud = c.auditions;
            }
            // The campaign goes after its last day, paid or not. Neither c nor it may be used past
            // this point; aud already holds what the views need.
            if (d >= 29) camps = campDb.DeleteCampaignFromArray(camps, v.VideoName, Text("video"));
        }
        const float vm = CalculateViewsMult(g, d);
        const float rate = CalculateIncomeVideo(g, v.ADstatus);
        // The hype factor scales the base views and auditions, but not the bonus on the total
        // before today. With hb 1, vm 0.5, Views 1000, aud 200 and no bonus, the day brings 700
        // views.
        const std::int64_t dayViews = Ceil(hb * (vm * static_cast<float>(v.Views) + static_cast<float>(aud))) +
                                      Ceil(bonus * static_cast<float>(v.TotalViews));
        v.TotalViews += dayViews;
        v.DayViews = dayViews;
        // Both parts are rounded up before the hype and age factors apply: 1000 auditions give
        // 2.5, counted as 3.
        const float raw = hb * (static_cast<float>(Ceil(rate * static_cast<float>(dayViews))) + static_cast<float>(Ceil(0.0025f * static_cast<float>(aud)))) *
                          CalculateIncomeDaysVideo(d);
        std::int64_t inc = Floor(raw);
        float carry = v.remainder + (raw - static_cast<float>(inc));
        // Fractions of income are carried between days: a remainder of 0.6 and a raw 10.7 pay 10
        // and carry 1.3, so one more is paid and 0.3 is kept. A carry of exactly 1 waits for the
        // next day.
        if (carry > 1) {
            inc += 1;
            carry -= 1;
        }
        v.remainder = carry;
        income += inc;
        views += dayViews;
    }
    day.wallet.AddMoney(income);
    db.SaveVideos(videos);
    // Saved even when no campaign was paid, since the unpaid status and the removals are held only
    // in this array.
    campDb.SaveCampaigns(camps);
    day.values.videoIncome = income;
    g.Get<FansDatabase>().AddViewsFans(repMult, views);
}
