// SampleSlot: a slot with a catalogue, the same for one seed.
#include "support/SampleSlot.h"

#include <string>
#include <vector>

#include "core/AlbumDataManager.h"
#include "core/BeatDatabase.h"
#include "core/CampaignData.h"
#include "core/LabelDatabase.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SocialPosts.h"
#include "core/TourDatabase.h"
#include "core/VideosReleased.h"
#include "platform/Game.h"
#include "platform/Random.h"

namespace {

// Each launch figure is drawn between a tenth of its ceiling and the ceiling: at scale 1 the first
// lies between 4,000 and 40,000, at 1,000 between 4 and 40 million. The braces make the four draws
// run left to right, so each service keeps its place in the random sequence.
SongReleased Release(SystemRandom& r, int scale, std::string name, DateTime day, Text album, Text remixed) {
    const auto launch = [&](int hi) { return static_cast<std::int64_t>(r.Range(hi * scale / 10, hi * scale)); };
    SongReleased s(Text(name), Text("Pop"), Text("Love"), day, 0, {launch(40000), launch(9000), launch(4000), launch(3000)}, 0,
                   std::move(album), std::move(remixed), Text("false"), Text::Empty(), Text::Empty(), r.Range(60, 101),
                   Text::Empty(), 1, r.Range(3.0f, 9.5f));
    return s;
}

}  // namespace

// One seeded generator supplies the figures of every section in turn: singles, albums, videos,
// posts, beats. Adding a draw, or changing a count, shifts the figures of everything after it,
// which can upset tests that expect certain numbers.
void SampleSlot::Write(Game& game) const {
    SystemRandom r(seed);
    auto& profile = game.Get<PlayerProfileDB>();
    // Loaded first so that saving changes the date and keeps the rest of the profile.
    profile.Load();
    profile.Date = today;
    profile.Save();
    game.Get<SaveLoadManager>().Save(PlayerData{money, 100, 0});

    std::vector<SongReleased> songs;
    std::vector<AlbumData> albumRows;
    std::vector<CampaignData> camps;
    // Item 0 falls on yesterday and later ones go further back in whole days. With two singles
    // over 30 days, the second is 1 + 30 / 2 = 16 days back: 25 May for a today of 10 June. The
    // guard keeps a count of 0 from dividing by zero.
    const auto dayOf = [&](int i, int count) { return today.AddDays(-1 - (spreadDays * i) / (count > 0 ? count : 1)); };
    const Text single("%singlestatus%");
    for (int i = 0; i < singles; ++i) {
        const std::string name = "Single " + std::to_string(i + 1);
        // True for Single 5, Single 10 and so on; fewer than five singles give no remix.
        const bool remixed = i % 5 == 4;
        songs.push_back(Release(r, launchScale, name, dayOf(i, singles), single, Text(remixed ? "Remixed" : "false")));
        // The remix is a release of its own with its own draws, on the same day as the original.
        // Only the original carries the "Remixed" mark.
        if (remixed) songs.push_back(Release(r, launchScale, remix::Title(name), dayOf(i, singles), single, Text("false")));
        // Sits inside the singles loop, so there are never more single campaigns than singles.
        if (i < campaigns)
            camps.emplace_back(Text(name), 50, Array<std::int32_t>{1, 1, 1}, Array<std::int32_t>{0, 0, 0}, 2000, 1500, 0, 0, 40, 0, 0,
                               Text("single"), 0);
    }
    for (int a = 0; a < albums; ++a) {
        const std::string title = "Album " + std::to_string(a + 1);
        AlbumData album(Text(title), Text("01.01.2024"), List<Text>::New(), List<Text>::New(), List<Text>::New(), Text("Released"), Text::Empty(),
                        Array<std::int32_t>{0, 0, 0});
        // Set apart from the text date given above, and then shared by each track so that album
        // and songs come out on the same day.
        album.ReleaseDate = dayOf(a, albums);
        for (int t = 0; t < tracksPerAlbum; ++t) {
            // The album title in front keeps track names distinct between albums. The same name
            // goes into the album's list and the release table, which ties the two together.
            const std::string track = title + " - Track " + std::to_string(t + 1);
            album.songNames.Add(Text(track));
            songs.push_back(Release(r, launchScale, track, album.ReleaseDate, Text(title), Text("false")));
        }
        albumRows.push_back(std::move(album));
    }
    // Comes on top of the single campaigns and is one row however many are asked for.
    if (albums > 0 && campaigns > 0)
        camps.emplace_back(Text("Album 1"), 50, Array<std::int32_t>{1, 1, 1}, Array<std::int32_t>{0, 0, 0}, 3000, 2400, 0, 0, 60, 0, 0,
                           Text("album"), 0);
    game.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(songs)));
    game.Get<AlbumDataManager>().Save(Array<AlbumData>(std::move(albumRows)));
    // An empty campaign list is not saved, unlike the songs and albums above.
    if (!camps.empty()) game.Get<CampaignDatabase>().SaveCampaigns(Array<CampaignData>(std::move(camps)));

    if (videos > 0) {
        static constexpr const char* kAds[] = {"FEW", "MEDIUM", "MANY"};
        std::vector<VideosReleased> rows;
        for (int i = 0; i < videos; ++i) {
            VideosReleased v;
            // Names come from the index alone, so keep videos no higher than singles if each is to
            // match a released song.
            v.VideoName = Text("Single " + std::to_string(i + 1));
            v.Views = r.Range(5000, 50000);
            v.ReleaseStatus = Text("true");
            // The three ad levels take turns, so the fourth video is back at "FEW".
            v.ADstatus = Text(kAds[i % 3]);
            v.TypeVideo = Text("Music");
            v.ReleaseDate = dayOf(i, videos);
            v.CoverName = Text("null");
            v.customRating = 8;
            v.commentIndex = Array<std::int32_t>{-1, -1};
            rows.push_back(std::move(v));
        }
        game.Get<VideosDatabase>().SaveVideos(Array<VideosReleased>(std::move(rows)));
    }
    if (posts > 0) {
        std::vector<InstPostReleased> photos;
        std::vector<TTsReleased> shorts;
        std::vector<TwitPostReleased> blog;
        for (int i = 0; i < posts; ++i) {
            const DateTime day = dayOf(i, posts);
            // Wraps round the singles: with two of them, three posts name Single 1, Single 2,
            // Single 1. With no singles the divisor becomes 1, which avoids a modulo by zero.
            const Text name("Single " + std::to_string(i % (singles > 0 ? singles : 1) + 1));
            photos.emplace_back(name, r.Range(100, 5000), 0, day, 1, i, Text::Empty());
            shorts.emplace_back(name, r.Range(500, 20000), 0, 0, day, 1, i);
            blog.emplace_back(name, r.Range(100, 8000), 0, day, 0, i, Text("New music out now"));
        }
        game.Get<InstPostDatabase>().SaveInstPost(Array<InstPostReleased>(std::move(photos)));
        game.Get<TTsDatabase>().SaveTTs(Array<TTsReleased>(std::move(shorts)));
        game.Get<TwitPostDatabase>().SaveTwitPost(Array<TwitPostReleased>(std::move(blog)));
    }
    if (beatsOnSale > 0) {
        std::vector<BeatData> rows;
        for (int i = 0; i < beatsOnSale; ++i) {
            BeatData b(Text("Beat " + std::to_string(i + 1)), Text("Trap"), Array<std::int32_t>{60, 55}, 50, 40, 60, today.AddDays(-40));
            b.Prices = Array<std::int32_t>{30, 60, 120, 600};
            b.plays = r.Range(200, 3000);
            b.Status = Text("sale");
            // One beat per day going back from yesterday, regardless of spreadDays.
            b.ReleaseDate = today.AddDays(-1 - i);
            rows.push_back(std::move(b));
        }
        game.Get<BeatDatabase>().SaveBeats(Array<BeatData>(std::move(rows)));
    }
    if (tour)
        game.Get<TourDatabase>().Savetours({TourData(Text("First Tour"), 0, 3000, 20, 25, 0, 5, 0, 2000, 5, Text("false"),
                                                    today.AddDays(-3), today.AddDays(10), today.AddDays(15), 2)});
    // From 30 days before today to 335 after, the contract spans 365 days and is already running.
    if (label)
        game.Get<LabelDatabase>().SaveLabels({LabelData(Text("Northbound Records"), 0, 0, 0, 0, 0, 2, 5000, 20, 10, 10, 10, 60, 12, 0,
                                                        Text("signed"), today.AddDays(-30), today.AddDays(335))});
}
