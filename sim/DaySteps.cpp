// DaySteps: the day's steps of the other features.
#include "sim/DaySteps.h"

#include "core/ReleasesDatabase.h"
#include "core/TourDatabase.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumDataManager.h"
#include "shell/MenuManager.h"
#include "sim/AudienceTables.h"
#include "sim/TimeManager.h"

namespace day_steps {

void InitializeListeners(Game& game) {
    game.Get<FansDatabase>().LoadData();
    auto& l = game.Get<SpotifyListenersDB>();
    l.Load();
    int next = l.day + 1;
    if (next >= 28) next = 0;
    if (next < 0) next = 0;
    if (l.DaysListeners.IsNull() || l.DaysListeners.Length() < 28) {
        // A damaged or old table: the ring is rebuilt rather than indexed past its end.
        std::vector<std::int64_t> ring(28, 0);
        if (!l.DaysListeners.IsNull())
            for (std::size_t i = 0; i < l.DaysListeners.Length(); ++i) ring[i] = l.DaysListeners[i];
        l.DaysListeners = Array<std::int64_t>(std::move(ring));
    }
    l.DaysListeners[static_cast<std::size_t>(next)] = 0;
    l.day = next;
    game.Logger().Info("Day: " + std::to_string(next));
    l.Save();
}

bool Releases(TimeManager& engine, float, float) {
    Game& g = engine.game();
    g.Get<AlbumDataManager>().Load();
    const auto songs = g.Get<ReleasesDatabase>().LoadSongs();
    if (songs.Length() == 0) {
        g.Logger().Info("Not Saved Releases");
        g.Logger().Info("Number of saved songs: " + std::to_string(songs.Length()));
        return false;
    }
    return false;
}

void AfterReleasePass(TimeManager&, float) {}
void Albums(TimeManager&) {}
void Videos(TimeManager&, float) {}
void Posts(TimeManager&, float) {}

void Tours(TimeManager& engine) { engine.game().Get<TourDatabase>().Loadtours(); }

void FeatRequests(TimeManager&) {}
void Labels(TimeManager&) {}
void Beats(TimeManager&, float) {}
void Marketplace(TimeManager&) {}
void EventsAndOffers(TimeManager&) {}
void FailureFanLoss(Game&) {}
void UpdateEventsText(Game&) {}
void ClearCharts(Game&) {}

void WipeSlot(ui::Ui& ui) { MenuManager::ClearAllData(ui); }

}  // namespace day_steps
