// PostsPass: the day's posts of the three social apps — views and likes that grow by a factor
// falling with age, and the fans each app's growth wins.
#include <cmath>
#include <cstdint>

#include "core/AudienceTables.h"
#include "core/HypeRepManager.h"
#include "core/SocialPosts.h"
#include "day/AgeBands.h"
#include "day/TimeManager.h"
#include "platform/Game.h"

namespace {

// Views of shorts round up here, while photo likes and blog views round down with Floor: a product
// of 500.5 adds 501 views but 500 likes, and a product of 0.2 adds 1 or 0.
std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }

}  // namespace

// Age 0 returns exactly 1 without a draw, so a post gains its full base on its release day. The
// rows run in rising order of age and end with INT32_MAX, which leaves no old post without a band.
// Callers drop negative ages first.
float TimeManager::CalculatePostMult(Game& game, int age) {
    if (age == 0) return 1;
    static constexpr age_bands::Band kBands[] = {
        {1, 0.65f, 0.85f},      {2, 0.55f, 0.7f},       {3, 0.4f, 0.55f},      {4, 0.3f, 0.45f},      {5, 0.21f, 0.35f},
        {6, 0.15f, 0.3f},       {9, 0.11f, 0.2f},       {13, 0.08f, 0.14f},    {20, 0.05f, 0.1f},     {55, 0.035f, 0.07f},
        {83, 0.03f, 0.06f},     {139, 0.02f, 0.047f},   {195, 0.015f, 0.034f}, {335, 0.011f, 0.026f}, {503, 0.008f, 0.015f},
        {671, 0.004f, 0.009f},  {1007, 0.002f, 0.005f}, {1343, 0.001f, 0.004f}, {1679, 0.0006f, 0.002f}, {INT32_MAX, 0.0001f, 0.001f},
    };
    return age_bands::Draw(game.Random(), kBands, age);
}

void TimeManager::PostsPass(const DayContext& day, float rep) {
    Game& g = day.game;
    const float repMult = HypeRepManager::MultHypeRep(rep, 1);
    auto& fans = g.Get<FansDatabase>();
    // Whole days since release; the result is negative for a post dated after today, and the three
    // loops skip such posts before any draw.
    const auto ageOf = [&](const DateTime& released) { return (day.today - released).Days(); };

    auto& tts = g.Get<TTsDatabase>();
    if (auto shorts = tts.LoadVideos(); !shorts.IsNull() && shorts.Length() > 0) {
        std::int64_t sum = 0;
        for (auto& p : shorts) {
            const int age = ageOf(p.ReleaseDate);
            if (age < 0) continue;
            // The base is Views, which this pass leaves unchanged, so growth does not compound:
            // the factor falls with age while the base stays. DayViews is then replaced and
            // TotalViews accumulates.
            const std::int64_t dv = Ceil(CalculatePostMult(g, age) * static_cast<float>(p.Views));
            p.TotalViews += dv;
            p.DayViews = dv;
            sum += dv;
        }
        tts.SaveTTs(shorts);
        // The fans step gets one sum for all shorts of the day, not a call per post.
        fans.AddTikTokFans(repMult, sum);
    }

    auto& inst = g.Get<InstPostDatabase>();
    if (auto photos = inst.LoadVideos(); !photos.IsNull() && photos.Length() > 0) {
        std::int64_t sum = 0;
        for (auto& p : photos) {
            const int age = ageOf(p.ReleaseDate);
            if (age < 0) continue;
            // Photos grow by likes instead of views, and a small base can add 0.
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
