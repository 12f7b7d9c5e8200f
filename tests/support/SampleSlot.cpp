// SampleSlot: a slot with a catalogue, the same for one seed.
#include "support/SampleSlot.h"

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "platform/Game.h"
#include "platform/Random.h"
#include "promotion/CampaignData.h"
#include "releases/AlbumDataManager.h"
#include "sim/TimeManager.h"

namespace {

SongReleased Release(SystemRandom& r, std::string name, DateTime day, Text album, Text remixed) {
    const auto launch = [&](int hi) { return static_cast<std::int64_t>(r.Range(hi / 10, hi)); };
    SongReleased s(Text(name), Text("Pop"), Text("Love"), day, 0, {launch(40000), launch(9000), launch(4000), launch(3000)}, 0,
                   std::move(album), std::move(remixed), Text("false"), Text::Empty(), Text::Empty(), r.Range(60, 101),
                   Text::Empty(), 1, r.Range(3.0f, 9.5f));
    return s;
}

}  // namespace

void SampleSlot::Write(Game& game) const {
    SystemRandom r(seed);
    auto& profile = game.Get<PlayerProfileDB>();
    profile.Load();
    profile.Date = today;
    profile.Save();
    game.Get<SaveLoadManager>().Save(PlayerData{money, 100, 0});

    std::vector<SongReleased> songs;
    std::vector<AlbumData> albumRows;
    std::vector<CampaignData> camps;
    const auto dayOf = [&](int i, int count) { return today.AddDays(-1 - (spreadDays * i) / (count > 0 ? count : 1)); };
    const Text single("%singlestatus%");
    for (int i = 0; i < singles; ++i) {
        const std::string name = "Single " + std::to_string(i + 1);
        const bool remixed = i % 5 == 4;
        songs.push_back(Release(r, name, dayOf(i, singles), single, Text(remixed ? "Remixed" : "false")));
        if (remixed) songs.push_back(Release(r, name + TimeManager::kRemixSuffix, dayOf(i, singles), single, Text("false")));
        if (i < campaigns)
            camps.emplace_back(Text(name), 50, Array<std::int32_t>{1, 1, 1}, Array<std::int32_t>{0, 0, 0}, 2000, 1500, 0, 0, 40, 0, 0,
                               Text("single"), 0);
    }
    for (int a = 0; a < albums; ++a) {
        const std::string title = "Album " + std::to_string(a + 1);
        AlbumData album(Text(title), Text("01.01.2024"), List<Text>::New(), List<Text>::New(), List<Text>::New(), Text("Released"), Text::Empty(),
                        Array<std::int32_t>{0, 0, 0});
        album.ReleaseDate = dayOf(a, albums);
        for (int t = 0; t < tracksPerAlbum; ++t) {
            const std::string track = title + " - Track " + std::to_string(t + 1);
            album.songNames.Add(Text(track));
            songs.push_back(Release(r, track, album.ReleaseDate, Text(title), Text("false")));
        }
        albumRows.push_back(std::move(album));
    }
    if (albums > 0 && campaigns > 0)
        camps.emplace_back(Text("Album 1"), 50, Array<std::int32_t>{1, 1, 1}, Array<std::int32_t>{0, 0, 0}, 3000, 2400, 0, 0, 60, 0, 0,
                           Text("album"), 0);
    game.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(songs)));
    game.Get<AlbumDataManager>().Save(Array<AlbumData>(std::move(albumRows)));
    if (!camps.empty()) game.Get<CampaignDatabase>().SaveCampaigns(Array<CampaignData>(std::move(camps)));
}
