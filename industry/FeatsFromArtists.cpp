// FeatsFromArtists: the daily side of feat requests — the badge, the draw of new requests
// and the release of accepted feat singles.
#include "industry/FeatsFromArtists.h"

#include <algorithm>
#include <cmath>

#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/Localization.h"
#include "core/NotificationManager.h"
#include "core/ReleasesDatabase.h"
#include "core/Today.h"
#include "core/FeatRequestDatabase.h"
#include "platform/Game.h"
#include "releases/Catalogue.h"

namespace {

bool HasRequest(const Array<FeatRequestData>& requests, const Text& name) {
    if (requests.IsNull()) return false;
    return std::any_of(requests.begin(), requests.end(), [&](const FeatRequestData& r) { return r.NameArtist == name; });
}

// The single's launch streams as the release pass reads them: four platforms, none negative.
// A request written by an older or damaged table may hold fewer.
Array<std::int64_t> FourPlatforms(const Array<std::int64_t>& streams) {
    std::vector<std::int64_t> out(4, 0);
    if (!streams.IsNull())
        for (std::size_t p = 0; p < 4 && p < streams.Length(); ++p) out[p] = std::max<std::int64_t>(0, streams[p]);
    return Array<std::int64_t>(std::move(out));
}

}  // namespace

// ---------------------------------------------------------------- badge

void FeatsFromArtists::Awake() {
    if (AmountFeats) game().Get<Statics>().badges.push_back(this);
}

void FeatsFromArtists::OnDestroy() {
    auto& b = game().Get<Statics>().badges;
    b.erase(std::remove(b.begin(), b.end(), this), b.end());
}

void FeatsFromArtists::OnEnable() {
    if (YourPrice) YourPrice->onValueChanged.AddListener([this](const std::string& text) {
            const std::string shown = FeeText(text);
            if (shown != text) YourPrice->SetTextWithoutNotify(shown);
        });
    if ((AmountFeats && timeManager) || contentContainer) {
        RemoveExpired(game(), Today(game()));
        UpdateTextAmount(game());
    }
    if (contentContainer) {
        ShowOnly(InboxObject);
        ListRequests();
    }
}

void FeatsFromArtists::OnDisable() {
    for (ui::InputField* input : {NameSong, YourPrice})
        if (input) input->SetTextWithoutNotify("");
    if (YourPrice) YourPrice->onValueChanged.RemoveAllListeners();
}

void FeatsFromArtists::ShowAmount(std::int32_t amount) {
    AmountFeatsInt = amount;
    if (AmountFeats) AmountFeats->SetText(std::to_string(amount));
}

std::int32_t FeatsFromArtists::UpdateTextAmount(Game& game) {
    const auto requests = game.Get<FeatRequestDatabase>().LoadFeatRequests();
    const auto amount = static_cast<std::int32_t>(std::count_if(requests.begin(), requests.end(), WithoutSong));
    auto& s = game.Get<Statics>();
    s.AmountFeatsInt = amount;
    for (FeatsFromArtists* badge : s.badges) badge->ShowAmount(amount);
    return amount;
}

void FeatsFromArtists::RemoveExpired(Game& game, DateTime today) {
    auto& db = game.Get<FeatRequestDatabase>();
    const auto requests = db.LoadFeatRequests();
    for (const auto& r : requests)
        if (!r.Accepted() && (r.DeleteDate - today).Days() < 0) db.RemoveFeatRequest(r.NameArtist);
}

// ---------------------------------------------------------------- the daily draw

int FeatsFromArtists::Threshold(float f) {
    if (!std::isfinite(f) || f < 50) return 0;  // a damaged friendship never asks
    if (f < 75) return 1;
    if (f < 90) return 2;
    if (f < 95) return 3;
    if (f <= 100) return 4;
    return 1;
}

std::int64_t FeatsFromArtists::FeeLimit(std::int64_t allListeners) {
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(std::max<std::int64_t>(0, allListeners)) / 60.0f));
}

void FeatsFromArtists::filtrationArtists(Game& game, DateTime today) {
    auto& listeners = game.Get<SpotifyListenersDB>();
    try {
        listeners.Load();
    } catch (const std::exception& e) {
        // No listener figure, no fee limit: nobody asks today.
        game.Logger().Error(std::string("Error loading listener data: ") + e.what());
        return;
    }
    const std::int64_t limit = FeeLimit(listeners.AllListeners);
    const auto roster = game.Get<ArtistsDatabase>().LoadArtists();
    if (roster.IsNull() || roster.Length() == 0) return;

    auto& db = game.Get<FeatRequestDatabase>();
    for (const auto& artist : roster) {
        // A nameless artist or a negative fee is a damaged row: it cannot ask.
        if (artist.artistName.IsNullOrEmpty() || artist.fitCost < 0 || artist.fitCost >= limit) continue;
        const int r = game.Random().Range(1, 241);
        if (r > Threshold(artist.friendship)) continue;
        auto requests = db.LoadFeatRequests();
        if (HasRequest(requests, artist.artistName)) continue;

        const Text& name = artist.artistName;
        const DateTime deleteDate = today.AddDays(game.Random().Range(3, 8));
        requests.Vec().emplace_back(name, today, today, deleteDate, Text::Empty(), 0, Array<std::int64_t>{0, 0, 0, 0}, 0.0f,
                                    0.0f, TextLiteral<"null">());
        db.SaveFeatRequests(requests);

        Text prefix = game.Get<NotificationManager::Statics>().LocalizeTexts[1];
        if (prefix.IsNullOrEmpty()) prefix = LocalizationCont::UpdateTextStatic(game, "FeatReqMessage", "Feat request from");
        NotificationManager::NewNotifiTour(game, prefix + " " + name, today);
        game.Logger().Info("TEXT: Feat request from " + name.ToString() + " / DeleteDate: " + today.AddDays(1).ToString("dd.MM.yyyy"));
        game.Logger().Info("FEAT ARTIST: " + name.ToString());
        UpdateTextAmount(game);
    }
}

// ---------------------------------------------------------------- release on the day

bool FeatsFromArtists::ReleaseFeat(Game& game, const Text& nameArtist, DateTime today) {
    auto& db = game.Get<FeatRequestDatabase>();
    const auto requests = db.LoadFeatRequests();
    game.Logger().Info("nameArtist: " + nameArtist.ToString());
    auto it = std::find_if(requests.begin(), requests.end(), [&](const FeatRequestData& r) { return r.NameArtist == nameArtist; });
    if (it == requests.end() || WithoutSong(*it)) return false;
    const FeatRequestData& request = *it;

    // The single features the roster artist; one who has left the roster since the deal
    // is still credited under the name the request carries.
    Text artist = request.NameArtist;
    const auto roster = game.Get<ArtistsDatabase>().LoadArtists();
    auto a = std::find_if(roster.begin(), roster.end(), [&](const ArtistData& x) { return x.artistName == nameArtist; });
    if (a != roster.end()) artist = a->artistName;
    else game.Logger().Warning("Feat artist not in the roster: " + nameArtist.ToString());

    auto& releases = game.Get<ReleasesDatabase>();
    auto songs = releases.LoadSongs();
    SongReleased single(request.NameSong, Text("Blues"), Text("Crime"), today, std::max<std::int64_t>(0, request.StreamsSong),
                        FourPlatforms(request.Streams), 0, TextLiteral<"%singlestatus%">(), Text("Remixed"), Text("true"), artist,
                        Text::Empty(), 30, artist, request.UnbaffListns, request.SongOVR);
    // The cover goes on this single itself, not on an older release that shares its title.
    single.CoverName = request.CoverName.IsNull() ? TextLiteral<"null">() : request.CoverName;
    songs.Vec().push_back(single);
    // The request stays until its single is safely in the release table.
    if (!releases.Save(songs)) return false;
    db.RemoveFeatRequest(request.NameArtist);
    catalogue::AddReleasedSingle(game, single);
    return true;
}
