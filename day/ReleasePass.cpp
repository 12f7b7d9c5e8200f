// The release pass of the day: it loads the releases, albums and campaigns, charges the day's
// campaigns, has every release's day computed (day/ReleaseFigures.h), books the day's sums
// and saves. The rates of the pass are the plain rules of ReleaseFigures; the names the game
// gives them stay callable on the engine.
#include <algorithm>
#include <set>

#include "core/AlbumDataManager.h"
#include "core/CampaignData.h"
#include "core/HypeRepManager.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SongNameIndex.h"
#include "core/Wallet.h"
#include "day/CampaignDay.h"
#include "day/ReleaseFigures.h"
#include "day/TimeManager.h"
#include "industry/LabelManager.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "releases/Catalogue.h"
#include "sim/SpotStatsManager.h"

namespace {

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

std::int64_t Sum(const std::array<std::int64_t, 4>& a) { return a[0] + a[1] + a[2] + a[3]; }

// The campaigns of the day's releases: a single's own campaign is charged on its release's
// turn; an album's was charged before the pass and feeds each of its tracks a share.
class CampaignFeeds {
public:
    CampaignFeeds(const DayContext& day, const Array<AlbumData>& albums)
        : day_(day), db_(day.game.Get<CampaignDatabase>()), albums_(albums), camps_(db_.LoadCampaigns()) {}

    // The ad auditions the release receives today; a campaign whose last day this is goes.
    std::int64_t Auditions(const SongReleased& song, int d) {
        auto& log = day_.game.Logger();
        const bool logged = log.IsLogged(LogLevel::Info);
        std::int64_t A = 0;
        auto& cv = camps_.Vec();
        auto singleCamp = std::find_if(cv.begin(), cv.end(), [&](const CampaignData& c) { return c.songName == song.SongName && c.status == "single"; });
        auto albumCamp = std::find_if(cv.begin(), cv.end(), [&](const CampaignData& c) {
            // Only an album's campaign: a single or a video may bear the album's name.
            return (c.songName == song.albumStatus || c.songName == song.SingleInALB) && c.status == "album";
        });
        bool removeSingle = false, removeAlbum = false;
        if (singleCamp != cv.end()) {
            CampaignData& c = *singleCamp;
            if (campaign_day::PayDay(day_, c)) {
                A = c.auditions;
                campaign_day::BookDay(c, Sum(release_figures::SplitStreams(A)));
            }
            removeSingle = campaign_day::EndsWith(d);
        } else if (albumCamp != cv.end()) {
            CampaignData& c = *albumCamp;
            if (c.statusEff == 1) {
                if (logged) log.Info("campaign.costs: " + std::to_string(c.costs));
                auto album = std::find_if(albums_.begin(), albums_.end(), [&](const AlbumData& a) {
                    return a.albumName == song.albumStatus || a.albumName == song.SingleInALB;
                });
                const std::int64_t n = album != albums_.end() && !album->songNames.IsNull() ? album->songNames.Count() : 0;
                A = n > 0 ? c.auditions / n : 0;
                // One paid day however many of its tracks it feeds: its price and screenings
                // are booked with the first.
                campaign_day::BookDay(c, Sum(release_figures::SplitStreams(A)), albumDaysBooked_.insert(c.songName.ToString()).second);
                if (logged) log.Info(Fmt("AdsBonusALB: {0} = {1} / {2}", std::to_string(A), std::to_string(c.auditions), std::to_string(n)));
            }
            removeAlbum = campaign_day::EndsWith(d);
        }
        if (removeSingle) camps_ = db_.DeleteCampaignFromArray(camps_, song.SongName, Text("single"));
        if (removeAlbum) camps_ = db_.DeleteCampaignFromArray(camps_, song.albumStatus, Text("album"));
        return A;
    }

    void Save() { db_.SaveCampaigns(camps_); }

private:
    const DayContext& day_;
    CampaignDatabase& db_;
    const Array<AlbumData>& albums_;
    Array<CampaignData> camps_;
    std::set<std::string> albumDaysBooked_;
};

}  // namespace

float TimeManager::CalculateStreamsMult(Game& game, int d, std::array<float, 2>& savedMult) {
    return release_figures::CalculateStreamsMult(game.Random(), d, savedMult);
}
float TimeManager::CalculateTotalBonus(Game& game, int d) { return release_figures::CalculateTotalBonus(game.Random(), d); }
float TimeManager::CalculateSales(Game& game, float songOVR) { return release_figures::CalculateSales(game.Random(), songOVR); }
float TimeManager::CalculateIncomeDays(int d) { return release_figures::CalculateIncomeDays(d); }
float TimeManager::CalculateSalesDays(int d) { return release_figures::CalculateSalesDays(d); }
float TimeManager::CalculateIncomeMultiplier(Game& game, int d) { return release_figures::CalculateIncomeMultiplier(game.Random(), d); }

void TimeManager::ChargeAlbumCampaigns(const DayContext& day) {
    auto& db = day.game.Get<CampaignDatabase>();
    auto camps = db.LoadCampaigns();
    for (auto& c : camps)
        if (c.status == "album") campaign_day::PayDay(day, c);
    db.SaveCampaigns(camps);
}

bool TimeManager::ReleasePass(const DayContext& day, float hype, float rep) {
    Game& g = day.game;
    auto& log = g.Logger();
    const Array<AlbumData> albums = g.Get<AlbumDataManager>().Load();
    // The held table itself: the pass changes each release in place and saves it whole.
    Array<SongReleased> own;
    Array<SongReleased>& songs = g.Get<ReleasesDatabase>().Edit(own);
    if (songs.Length() == 0) {
        log.Info("Not Saved Releases");
        log.Info("Number of saved songs: " + std::to_string(songs.Length()));
        return false;
    }
    ChargeAlbumCampaigns(day);

    release_figures::DayRates rates;
    rates.distributor = CalculateDistributor(g);
    rates.labelStreams = LabelManager::CalculateLabelStreams(g);
    rates.promo = LabelManager::CalculatePromo(g);
    rates.hypeBonus = HypeRepManager::MultHypeRep(hype, 0);
    (void)rep;  // the reputation multiplier works in the fan and listener steps
    log.Info("HypeBonus = " + NumberFormat::ToString(rates.hypeBonus));
    CampaignFeeds campaigns(day, albums);
    rates.platforms = g.Get<Statics>().IncomePlatforms;

    const Text single = TextLiteral<"%singlestatus%">();
    auto& v = songs.Vec();
    const SongNameIndex byName(songs);
    const bool logged = log.IsLogged(LogLevel::Info);
    for (SongReleased& song : v) {
        bool repaired = MakeFour<std::int64_t>(song.Streams, 0);
        repaired |= MakeFour<std::int64_t>(song.TotalStreamsPlat, 0);
        repaired |= MakeFour<std::int64_t>(song.DayStreams, 0);
        repaired |= MakeFour<std::int32_t>(song.StatusChart, -1);
        repaired |= MakeFour<std::int32_t>(song.LastPlace, -1);
        if (repaired) log.Warning("The release " + song.SongName.ToString() + " lacked some of its platform figures; they start from 0");
        const int days = (day.today - song.ReleaseDate).Days();
        if (days == 0) {
            if (song.albumStatus == single) catalogue::AddReleasedSingle(g, song);
            continue;
        }
        const int d = days - 1;
        if (d < 0) continue;

        release_figures::Feeds feeds;
        feeds.adAuditions = campaigns.Auditions(song, d);
        if (release_figures::LiftedByRemix(song))
            if (const auto row = byName.Find(std::string_view(remix::Title(song.SongName.View())))) feeds.remix = &v[*row];
        const auto figures = release_figures::CalculateReleaseDay(g.Random(), song, d, rates, feeds);
        if (logged)
            log.Info(Fmt("sales = {0} (streams {1} x rate {2} x {3})", std::to_string(figures.sold), std::to_string(figures.totalStreams),
                         NumberFormat::ToString(figures.salesRate), NumberFormat::ToString(figures.salesDays)));
        release_figures::Apply(song, figures);

        day.values.streamIncome += figures.income;
        day.values.revenue0 += figures.revenue0;
        day.values.allStreams += figures.totalStreams;
        day.values.streams0 += figures.streams[0];
    }

    day.wallet.AddMoney(day.values.streamIncome);
    campaigns.Save();
    SpotStatsManager::AddRevenueAndStreams(g, day.today, day.values.revenue0, day.values.streams0);
    g.Get<ReleasesDatabase>().SaveSongs(songs);
    return true;
}
