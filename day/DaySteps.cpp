// DaySteps: the steps the engine does itself after the release pass.
#include "day/DaySteps.h"

#include <optional>
#include <utility>

#include "career/AwardsManager.h"
#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/HypeRepManager.h"
#include "core/ReleasesDatabase.h"
#include "core/SongNameIndex.h"
#include "day/TimeManager.h"
#include "platform/Game.h"
#include "releases/Catalogue.h"
#include "sim/Charts.h"
#include "sim/ListenersManager.h"

namespace day_steps {

void AfterReleasePass(const DayContext& day, float rep) {
    Game& g = day.game;
    auto& s = g.Get<TimeManager::Statics>();
    const float repMult = HypeRepManager::MultHypeRep(rep, 1);

    auto& fans = g.Get<FansDatabase>();
    fans.AmountBeatsBS();
    fans.LoadData();
    fans.AddStreamsFans(repMult, day.values.allStreams, day.values.streams0);

    // The charts work on the day state's table, which outlives the day: the held records are
    // handed to it (nothing reads the releases until this step saves them), and the save
    // below writes them from there, so that the session keeps no second copy of the table.
    Array<SongReleased> own;
    std::swap(s.LoadedSongs, g.Get<ReleasesDatabase>().Edit(own));
    s.LoadedAlbums = g.Get<AlbumDataManager>().Load();
    const SongNameIndex songIndex(s.LoadedSongs);
    if (day.today.Day() == 1) AwardsManager::UpdateAwards(g, &songIndex);

    s.TopSongStreams = ListenersManager::TopSongStreams(s.LoadedSongs);

    const std::size_t n = s.LoadedSongs.Length();
    const float mult1 = ListenersManager::Mult1(n), mult2 = ListenersManager::Mult2(n);
    const std::int64_t subs = ListenersManager::NewSubsListeners(g, s.LoadedSongs);
    auto& listeners = g.Get<SpotifyListenersDB>();
    listeners.Load();
    ChartsDay::ClearAll(g);
    ChartsDay::AlbumCharts(g, songIndex);
    for (auto& song : s.LoadedSongs) {
        const int d = (day.today - song.ReleaseDate).Days() - 1;
        ListenersManager::CalculateDayList(g, song, d, mult1);
        ChartsDay::SongCharts(g, song, d, songIndex);
    }
    ListenersManager::AddSubsListeners(g, subs, mult2);
    g.Get<ReleasesDatabase>().SaveUnkept(s.LoadedSongs);
    ChartsDay::SaveAll(g);
    listeners.Save();
    g.Get<AlbumDataManager>().Save(s.LoadedAlbums);
    ListenersManager::CalculateAllListeners(g, day.values.streams0, day.today.Day());
}

void Albums(const DayContext& day) {
    Game& g = day.game;
    auto& s = g.Get<TimeManager::Statics>();
    // The table the charts step before this one saved, as it saved it.
    const Array<SongReleased>& songs = s.LoadedSongs;
    g.Logger().Info("ALBUMS != NULL!!!");
    if (s.LoadedAlbums.IsNull()) return;
    std::optional<SongNameIndex> songIndex;  // made for the first album in its debut week
    for (auto& album : s.LoadedAlbums) {
        const int days = (day.today - album.ReleaseDate).Days();
        if (days == 0) {
            catalogue::AddReleasedAlbum(g, album);
        } else if (days >= 1 && days <= 7 && !album.songNames.IsNull()) {
            if (!songIndex) songIndex.emplace(songs);
            std::int64_t sum = 0;
            for (const auto& name : album.songNames)
                if (const auto row = songIndex->Find(name)) sum += songs[*row].salesDay;
            album.SalesDebut += sum;
            g.Logger().Info("album.SalesDebut = " + std::to_string(album.SalesDebut));
        }
    }
    g.Get<AlbumDataManager>().Save(s.LoadedAlbums);
}

}  // namespace day_steps
