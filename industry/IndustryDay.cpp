// IndustryDay: feat requests, events and label offers of the day.
#include "industry/IndustryDay.h"

#include "career/EventDraw.h"
#include "core/AudienceTables.h"
#include "core/DayContext.h"
#include "core/FeatRequestDatabase.h"
#include "industry/FeatsFromArtists.h"
#include "industry/LabelManager.h"
#include "platform/Game.h"

namespace industry_day {

void FeatRequests(const DayContext& day) {
    Game& g = day.game;
    const DateTime today = day.today;
    auto& db = g.Get<FeatRequestDatabase>();
    // One load for the pass; removals and releases rewrite the file as it goes.
    const auto requests = db.LoadFeatRequests();
    for (const auto& r : requests) {
        // A release day missed by a day that ended early still brings the single out.
        const bool due = r.Accepted() && r.ReleaseDate.Date() <= today.Date();
        if (!r.Accepted() && (r.DeleteDate - today).Days() < 0) {
            db.RemoveFeatRequest(r.NameArtist);
        } else if (due && FeatsFromArtists::WithoutSong(r)) {
            // Accepted without a song: nothing can come out, and the request would keep the
            // artist from ever asking again.
            g.Logger().Warning("Feat request without a song removed: " + r.NameArtist.ToString());
            db.RemoveFeatRequest(r.NameArtist);
        }
        FeatsFromArtists::UpdateTextAmount(g);
        if (due && !FeatsFromArtists::WithoutSong(r)) FeatsFromArtists::ReleaseFeat(g, r.NameArtist, today);
    }
    FeatsFromArtists::filtrationArtists(g, today);
}

void EventsAndOffers(const DayContext& day) {
    Game& g = day.game;
    event_draw::AddNewEvent(g);
    if (g.Get<FansDatabase>().FansAmount > 15000)
        for (int i = 0; i < 11; ++i) LabelManager::AddLabel(g, day.today);
}

}  // namespace industry_day
