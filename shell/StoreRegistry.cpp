// StoreRegistry: every save table of a slot.
#include "shell/StoreRegistry.h"

#include "beats/BeatReviewDatabase.h"
#include "beats/ReruVeriDatabase.h"
#include "career/AwardsData.h"
#include "career/CreditDB.h"
#include "career/EventData.h"
#include "career/JobDB.h"
#include "career/ProductsData.h"
#include "career/WikiDB.h"
#include "core/AlbumDataManager.h"
#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/AvatarData.h"
#include "core/BeatDatabase.h"
#include "core/CampaignData.h"
#include "core/DailyStatDB.h"
#include "core/DistributorIndex.h"
#include "core/LabelDatabase.h"
#include "core/MonthStat.h"
#include "core/NotificationData.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/SocialPosts.h"
#include "core/SoftwareIndex.h"
#include "core/SongDataManager.h"
#include "core/TourDatabase.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "core/FeatRequestDatabase.h"
#include "platform/Game.h"
#include "core/StudioDatabase.h"
#include "shell/CharacterDB.h"
#include "sim/Charts.h"

// Builds the one table that ties a slot's save files to the stores that own them, and searches it
// by file name. An entry pairs a file name pattern with two plain functions, one that clears the
// store and one that loads and saves it, plus the words that name its data to the player. The
// functions fetch their store from the Game they are given, so the table itself holds no game
// state and serves whichever Game is passed. PartOfFile walks the same list, so an entry added to
// the table can be found by its file name at once.
const std::vector<StoreEntry>& AllStores() {
    // Built on the first call and kept until the program ends, so references to the list and
    // pointers to its entries stay valid. The lambdas capture nothing, which is what lets them
    // turn into the bare function pointers of StoreEntry; a capture would not compile. Two shapes
    // of touch occur: where loading returns the table, the result is handed straight to the save,
    // and where loading fills the store itself, the save follows as a second statement. In both
    // the load has to come first, or the save would write whatever the store held before over the
    // slot's file.
    static const std::vector<StoreEntry> stores{
        {ArtistsDatabase::kFile, [](Game& g) { g.Get<ArtistsDatabase>().ClearAllArtists(); },
         [](Game& g) { auto& s = g.Get<ArtistsDatabase>(); s.SaveArtists(s.LoadArtists()); }, "PartArtists", "artists"},
        {AvatarDatabase::kFile, [](Game& g) { g.Get<AvatarDatabase>().ClearAll(); },
         [](Game& g) { auto& s = g.Get<AvatarDatabase>(); s.Save(s.Load()); }, "PartAvatar", "avatar"},
        {CampaignDatabase::kFile, [](Game& g) { g.Get<CampaignDatabase>().ClearAllCampaigns(); },
         [](Game& g) { auto& s = g.Get<CampaignDatabase>(); s.SaveCampaigns(s.LoadCampaigns()); }, "PartCampaigns", "ad campaigns"},
        {DailyStatDB::kFile, [](Game& g) { g.Get<DailyStatDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<DailyStatDB>(); s.Load(); s.Save(); }, "PartDaySummary", "day summary"},
        {HypeRepDatabase::kFile, [](Game& g) { g.Get<HypeRepDatabase>().ClearData(); },
         [](Game& g) { auto& s = g.Get<HypeRepDatabase>(); s.Load(); s.SaveData(); }, "PartHypeRep", "hype and reputation"},
        {InstPostDatabase::kFile, [](Game& g) { g.Get<InstPostDatabase>().ClearAllVideos(); },
         [](Game& g) { auto& s = g.Get<InstPostDatabase>(); s.SaveInstPost(s.LoadVideos()); }, "PartPosts", "social posts"},
        {SpotifyListenersDB::kFile, [](Game& g) { g.Get<SpotifyListenersDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<SpotifyListenersDB>(); s.Load(); s.Save(); }, "PartListeners", "listeners"},
        {PlayerProfileDB::kFile, [](Game& g) { g.Get<PlayerProfileDB>().DeleteData(); },
         [](Game& g) { auto& s = g.Get<PlayerProfileDB>(); s.Load(); s.Save(); }, "PartProfile", "artist profile"},
        {ReleasesDatabase::kFile, [](Game& g) { g.Get<ReleasesDatabase>().ClearAllSongs(); },
         [](Game& g) { auto& s = g.Get<ReleasesDatabase>(); s.SaveSongs(s.LoadSongs()); }, "PartReleases", "released songs"},
        {SongDataManager::kFile, [](Game& g) { g.Get<SongDataManager>().ClearAllSongs(); },
         [](Game& g) { auto& s = g.Get<SongDataManager>(); s.LoadSongsFromFile(); s.SaveSongsToFile(); }, "PartDrafts", "song drafts"},
        {TourDatabase::kFile, [](Game& g) { g.Get<TourDatabase>().ClearAlltours(); },
         [](Game& g) { auto& s = g.Get<TourDatabase>(); s.Savetours(s.Loadtours()); }, "PartTours", "tours"},
        {TTsDatabase::kFile, [](Game& g) { g.Get<TTsDatabase>().ClearAllVideos(); },
         [](Game& g) { auto& s = g.Get<TTsDatabase>(); s.SaveTTs(s.LoadVideos()); }, "PartPosts", "social posts"},
        {TwitPostDatabase::kFile, [](Game& g) { g.Get<TwitPostDatabase>().ClearAllVideos(); },
         [](Game& g) { auto& s = g.Get<TwitPostDatabase>(); s.SaveTwitPost(s.LoadVideos()); }, "PartPosts", "social posts"},
        {VideosDatabase::kFile, [](Game& g) { g.Get<VideosDatabase>().ClearAllVideos(); },
         [](Game& g) { auto& s = g.Get<VideosDatabase>(); s.SaveVideos(s.LoadVideos()); }, "PartVideos", "videos"},
        {AlbumDataManager::kFile, [](Game& g) { g.Get<AlbumDataManager>().ClearAllAlbums(); },
         [](Game& g) { auto& s = g.Get<AlbumDataManager>(); s.Save(s.Load()); }, "PartAlbums", "albums"},
        {ReruVeriDatabase::kFile, [](Game& g) { g.Get<ReruVeriDatabase>().ClearAllMessages(); },
         [](Game& g) { auto& s = g.Get<ReruVeriDatabase>(); s.SaveMessages(s.LoadMessages()); }, "PartBeatMessages", "beat messages"},
        {BeatDatabase::kFile, [](Game& g) { g.Get<BeatDatabase>().ClearAllBeats(); },
         [](Game& g) { auto& s = g.Get<BeatDatabase>(); s.SaveBeats(s.LoadBeats()); }, "PartBeats", "beats"},
        {DistributorIndex::kFile, [](Game& g) { g.Get<DistributorIndex>().ClearDistributor(); },
         [](Game& g) { auto& s = g.Get<DistributorIndex>(); s.LoadData(); s.SaveData(); }, "PartDistributors", "distributors"},
        {NotificationDatabase::kFile, [](Game& g) { g.Get<NotificationDatabase>().ClearNotifications(); },
         [](Game& g) { auto& s = g.Get<NotificationDatabase>(); s.Save(s.Load()); }, "PartNotifications", "notifications"},
        {SoftwareIndex::kFile, [](Game& g) { g.Get<SoftwareIndex>().ClearSoftware(); },
         [](Game& g) { auto& s = g.Get<SoftwareIndex>(); s.LoadData(); s.SaveData(); }, "PartSoftware", "studio software"},
        {LabelDatabase::kFile, [](Game& g) { g.Get<LabelDatabase>().ClearAllLabels(); },
         [](Game& g) { auto& s = g.Get<LabelDatabase>(); s.SaveLabels(s.LoadLabels()); }, "PartLabels", "label contracts"},
        {FansDatabase::kFile, [](Game& g) { g.Get<FansDatabase>().ClearFans(); },
         [](Game& g) { auto& s = g.Get<FansDatabase>(); s.LoadData(); s.SaveData(); }, "PartFans", "fans"},
        {SaveUpgradeData::kFile, [](Game& g) { g.Get<SaveUpgradeData>().DeleteData(); },
         [](Game& g) { auto& s = g.Get<SaveUpgradeData>(); s.Load(); s.Save(); }, "PartSkills", "skills"},
        {SpotifyStatsDB::kFile, [](Game& g) { g.Get<SpotifyStatsDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<SpotifyStatsDB>(); s.Load(); s.Save(); }, "PartStreamStats", "streaming statistics"},
        {MonthStatDB::kFile, [](Game& g) { g.Get<MonthStatDB>().Clear(); },
         [](Game& g) { auto& s = g.Get<MonthStatDB>(); s.Save(s.Load()); }, "PartMonthStat", "monthly statements"},
        // The merch and awards tables come here when they are made.
        {ProductsDataDB::kFile, [](Game& g) { g.Get<ProductsDataDB>().Clear(); },
         [](Game& g) { auto& s = g.Get<ProductsDataDB>(); s.Save(s.Load()); }, "PartProducts", "homes and cars"},
        {JobDB::kFile, [](Game& g) { g.Get<JobDB>().DeleteData(); },
         [](Game& g) { auto& s = g.Get<JobDB>(); s.Load(); s.Save(); }, "PartJob", "job"},
        {CreditDB::kFile, [](Game& g) { g.Get<CreditDB>().DeleteData(); },
         [](Game& g) { auto& s = g.Get<CreditDB>(); s.Load(); s.Save(); }, "PartCredit", "loans"},
        {StudioDatabase::kFile, [](Game& g) { g.Get<StudioDatabase>().ClearStudioData(); },
         [](Game& g) { auto& s = g.Get<StudioDatabase>(); s.LoadData(); s.SaveData(); }, "PartStudio", "home studio"},
        {SpotChartDB::kFile, [](Game& g) { g.Get<SpotChartDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<SpotChartDB>(); s.Load(); s.Save(); }, "PartCharts", "charts"},
        {AppleChartDB::kFile, [](Game& g) { g.Get<AppleChartDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<AppleChartDB>(); s.Load(); s.Save(); }, "PartCharts", "charts"},
        {AmazonChartDB::kFile, [](Game& g) { g.Get<AmazonChartDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<AmazonChartDB>(); s.Load(); s.Save(); }, "PartCharts", "charts"},
        {YTmusChartDB::kFile, [](Game& g) { g.Get<YTmusChartDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<YTmusChartDB>(); s.Load(); s.Save(); }, "PartCharts", "charts"},
        {FeatRequestDatabase::kFile, [](Game& g) { g.Get<FeatRequestDatabase>().ClearAllFeatRequests(); },
         [](Game& g) { auto& s = g.Get<FeatRequestDatabase>(); s.SaveFeatRequests(s.LoadFeatRequests()); }, "PartFeatRequests", "feat requests"},
        {BeatReviewDatabase::kFile, [](Game& g) { g.Get<BeatReviewDatabase>().ClearReviews(); },
         [](Game& g) { auto& s = g.Get<BeatReviewDatabase>(); s.Save(s.Load()); }, "PartBeatReviews", "beat reviews"},
        {EventDatabase::kFile, [](Game& g) { g.Get<EventDatabase>().ClearEvents(); },
         [](Game& g) { auto& s = g.Get<EventDatabase>(); s.Save(s.Load()); }, "PartEvents", "events"},
        {AwardsDB::kFile, [](Game& g) { g.Get<AwardsDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<AwardsDB>(); s.Save(s.Load()); }, "PartAwards", "certifications"},
        {WikiDB::kFile, [](Game& g) { g.Get<WikiDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<WikiDB>(); s.Load(); s.Save(); }, "PartWiki", "artist page"},
        {CharacterDB::kFile, [](Game& g) { g.Get<CharacterDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<CharacterDB>(); s.Load(); s.SaveData(); }, "PartLook", "look and wardrobe"},
        // The wallet is held for the whole run: forgetting it keeps the status bar of the
        // scene going away from writing the wiped slot's money back.
        {SaveLoadManager::kFile, [](Game& g) { g.Get<Wallet>().Forget(); },
         [](Game& g) { auto& s = g.Get<SaveLoadManager>(); s.Save(s.Load().value_or(PlayerData{})); }, "PartWallet", "money and energy"},
    };
    // The list is returned by const reference, so callers share one table and cannot reorder it.
    // The order matters to a wipe, which clears from top to bottom and reaches the wallet last.
    // Several entries share one key, such as PartCharts for the four chart tables and PartPosts
    // for three kinds of post, so a caller that lists parts to the player can meet the same words
    // more than once.
    return stores;
}

// Turns the patterns into real names for the given slot and compares them with fileName until one
// fits. The name must be bare, with no folder in front, and match exactly, letter case included.
// The slot has to be the one the file belongs to: "SongsReleased3.dat" asked for with slot 2 is
// compared with "SongsReleased2.dat" and finds nothing. The result points into the static table,
// so the caller must not delete it and may keep it.
const StoreEntry* PartOfFile(const std::string& fileName, int slot) {
    // Taken by reference on purpose: the address of p is returned below, and a copy made for the
    // loop would be gone by then.
    for (const auto& p : AllStores()) {
        // A fresh string for each entry, because the pattern is a constant shared by all slots and
        // must stay unchanged for the next call.
        std::string name = p.fileFormat;
        // Replaces the three characters of the first "{0}" with the slot number. In
        // "SongsReleased{0}.dat" the mark is found at position 13, so slot 3 gives
        // "SongsReleased3.dat" and slot 12 gives "SongsReleased12.dat". A pattern must contain the
        // mark: without it find returns npos and replace throws std::out_of_range, which would
        // stop the search for files of later entries too.
        name.replace(name.find("{0}"), 3, std::to_string(slot));
        // The first match wins. Two tables with the same pattern would therefore hide the later
        // one here, although a wipe would still clear both, so a new table needs a pattern of its
        // own.
        if (name == fileName) return &p;
    }
    // Null is an ordinary answer, given for a file of another slot as well as for one that is no
    // save table, so callers test it before reading the entry.
    return nullptr;
}
