// DaySteps: the day's steps of the other features.
#include "sim/DaySteps.h"

#include <algorithm>

#include "beats/BeatsDay.h"
#include "career/AwardsManager.h"
#include "career/EventManager.h"
#include "core/ReleasesDatabase.h"
#include "core/TourDatabase.h"
#include "industry/IndustryDay.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumDataManager.h"
#include "releases/PreloadManager.h"
#include "sim/Charts.h"
#include "sim/HypeRepManager.h"
#include "sim/ListenersManager.h"
#include "shell/MenuManager.h"
#include "sim/AudienceTables.h"
#include "sim/TimeManager.h"

namespace day_steps {

void InitializeListeners(Game& game) { ListenersManager::InitializeListeners(game); }

bool Releases(TimeManager& engine, float hype, float rep) { return engine.ReleasePass(hype, rep); }

// Runs in a fixed order: fans are updated first, then both release lists are loaded again, charts
// and listeners are worked out on those lists, and the results are saved at the end.
void AfterReleasePass(TimeManager& engine, float rep) {
    Game& g = engine.game();
    auto& s = g.Get<TimeManager::Statics>();
    const float repMult = HypeRepManager::MultHypeRep(rep, 1);

    auto& fans = g.Get<FansDatabase>();
    fans.AmountBeatsBS();
    fans.LoadData();
    fans.AddStreamsFans(repMult, engine.day.allStreams, engine.day.streams0);

    // Replacing these lists ends the life of pointers into the old ones, so nothing may keep a
    // song or album pointer across these two lines.
    s.LoadedSongs = g.Get<ReleasesDatabase>().LoadSongs();
    s.LoadedAlbums = g.Get<AlbumDataManager>().Load();
    if (engine.currentDate.Day() == 1) AwardsManager::UpdateAwards(g);

    // Sorting works on a copy, so LoadedSongs keeps its loaded order for the loop and the save
    // below.
    std::vector<SongReleased> sorted = s.LoadedSongs.Vec();
    // A song with a null or empty DayStreams counts as 0 here, which keeps the index read in
    // range.
    const auto streams0 = [](const SongReleased& r) -> std::int64_t {
        return r.DayStreams.IsNull() || r.DayStreams.Length() == 0 ? 0 : r.DayStreams[0];
    };
    // Highest first, with ties left in loaded order: streams of 500, 900, 500 become 900, the
    // first 500, the second 500.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const SongReleased& a, const SongReleased& b) { return streams0(a) > streams0(b); });
    s.LoadedsortedSongs = Array<SongReleased>(std::move(sorted));

    const std::size_t n = s.LoadedSongs.Length();
    const float mult1 = ListenersManager::Mult1(n), mult2 = ListenersManager::Mult2(n);
    const std::int64_t subs = ListenersManager::NewSubsListeners(g, s.LoadedSongs);
    auto& listeners = g.Get<SpotifyListenersDB>();
    listeners.Load();
    // Clearing must come before any placement, since the charts are rebuilt from empty rows each
    // time.
    ChartsDay::ClearAll(g);
    ChartsDay::AlbumCharts(g);
    // Taken by reference because chart push-downs look up occupants in LoadedSongs itself, and
    // changes to a song must reach the save after the loop.
    for (auto& song : s.LoadedSongs) {
        // A song released three days ago gets 2, one released yesterday 0, and one released today
        // -1.
        const int d = (engine.currentDate - song.ReleaseDate).Days() - 1;
        ListenersManager::CalculateDayList(g, song, d, mult1);
        ChartsDay::SongCharts(g, song, d);
    }
    ListenersManager::AddSubsListeners(g, subs, mult2);
    g.Get<ReleasesDatabase>().SaveSongs(s.LoadedSongs);
    ChartsDay::SaveAll(g);
    listeners.Save();
    g.Get<AlbumDataManager>().Save(s.LoadedAlbums);
    ListenersManager::CalculateAllListeners(g, engine.day.streams0, engine.currentDate.Day());
}

void Albums(TimeManager& engine) {
    Game& g = engine.game();
    auto& s = g.Get<TimeManager::Statics>();
    const auto songs = g.Get<ReleasesDatabase>().LoadSongs();
    g.Logger().Info("ALBUMS != NULL!!!");
    if (s.LoadedAlbums.IsNull()) return;
    for (auto& album : s.LoadedAlbums) {
        const int days = (engine.currentDate - album.ReleaseDate).Days();
        if (days == 0) {
            // An album released on the 1st is preloaded that day, gains debut sales from the 2nd
            // to the 8th, and is left alone from the 9th.
            PreloadManager::AddAlbum(g, album);
        } else if (days >= 1 && days <= 7 && !album.songNames.IsNull()) {
            std::int64_t sum = 0;
            for (const auto& name : album.songNames) {
                // The first song with the track's name counts, and a name without a match adds
                // nothing: tracks selling 120 and 80 plus one unmatched add 200.
                auto it = std::find_if(songs.begin(), songs.end(), [&](const SongReleased& r) { return r.SongName == name; });
                if (it != songs.end()) sum += it->salesDay;
            }
            album.SalesDebut += sum;
            g.Logger().Info("album.SalesDebut = " + std::to_string(album.SalesDebut));
        }
    }
    // One save covers the whole list after the loop; a null list returns earlier and writes
    // nothing.
    g.Get<AlbumDataManager>().Save(s.LoadedAlbums);
}
void Videos(TimeManager& engine, float hype, float rep) { engine.VideosPass(hype, rep); }
void Posts(TimeManager& engine, float rep) { engine.PostsPass(rep); }

void Tours(TimeManager& engine) { engine.ToursPass(); }

void FeatRequests(TimeManager& engine) { industry_day::FeatRequests(engine); }
void Labels(TimeManager& engine) { engine.LabelsPass(); }
void Beats(TimeManager& engine, float hype, float rep) { beats::BeatsDay(engine, hype, rep); }
void Marketplace(TimeManager& engine) { beats::MarketplaceDay(engine); }
void EventsAndOffers(TimeManager& engine) { industry_day::EventsAndOffers(engine); }
void FailureFanLoss(Game& game) { game.Get<FansDatabase>().MinusFansFailure(); }
void UpdateEventsText(Game& game) { EventManager::UpdateEventsText(game); }
void ClearCharts(Game& game) { ChartsDay::ClearAll(game); }

void WipeSlot(ui::Ui& ui) { MenuManager::ClearAllData(ui); }

}  // namespace day_steps
