// StoreRegistry: every save table of a slot.
#include "shell/StoreRegistry.h"

#include "beats/BeatDatabase.h"
#include "beats/BeatReviewDatabase.h"
#include "beats/ReruVeriDatabase.h"
#include "career/CreditDB.h"
#include "career/EventData.h"
#include "career/JobDB.h"
#include "career/WikiDB.h"
#include "core/AvatarData.h"
#include "core/DailyStatDB.h"
#include "core/MonthStat.h"
#include "core/NotificationData.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/SocialPosts.h"
#include "core/SongDataManager.h"
#include "core/TourDatabase.h"
#include "core/Wallet.h"
#include "industry/ArtistsDatabase.h"
#include "industry/DistributorIndex.h"
#include "industry/FeatRequestDatabase.h"
#include "industry/LabelDatabase.h"
#include "industry/SoftwareIndex.h"
#include "platform/Game.h"
#include "production/StudioDatabase.h"
#include "promotion/CampaignData.h"
#include "promotion/VideosReleased.h"
#include "releases/AlbumDataManager.h"
#include "shell/CharacterDB.h"
#include "sim/Charts.h"
#include "sim/AudienceTables.h"

const std::vector<StoreEntry>& AllStores() {
    static const std::vector<StoreEntry> stores{
        {ReleasesDatabase::kFile, [](Game& g) { g.Get<ReleasesDatabase>().ClearAllSongs(); },
         [](Game& g) { auto& s = g.Get<ReleasesDatabase>(); s.SaveSongs(s.LoadSongs()); }},
        {SongDataManager::kFile, [](Game& g) { g.Get<SongDataManager>().ClearAllSongs(); },
         [](Game& g) { auto& s = g.Get<SongDataManager>(); s.LoadSongsFromFile(); s.SaveSongsToFile(); }},
        {PlayerProfileDB::kFile, [](Game& g) { g.Get<PlayerProfileDB>().DeleteData(); },
         [](Game& g) { auto& s = g.Get<PlayerProfileDB>(); s.Load(); s.Save(); }},
        {SaveLoadManager::kFile, [](Game& g) { g.Get<Wallet>().Forget(); },
         [](Game& g) { auto& s = g.Get<SaveLoadManager>(); s.Save(s.Load().value_or(PlayerData{})); }},
        {SaveUpgradeData::kFile, [](Game& g) { g.Get<SaveUpgradeData>().DeleteData(); },
         [](Game& g) { auto& s = g.Get<SaveUpgradeData>(); s.Load(); s.Save(); }},
        {DailyStatDB::kFile, [](Game& g) { g.Get<DailyStatDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<DailyStatDB>(); s.Load(); s.Save(); }},
        {MonthStatDB::kFile, [](Game& g) { g.Get<MonthStatDB>().Clear(); },
         [](Game& g) { auto& s = g.Get<MonthStatDB>(); s.Save(s.Load()); }},
        {NotificationDatabase::kFile, [](Game& g) { g.Get<NotificationDatabase>().ClearNotifications(); },
         [](Game& g) { auto& s = g.Get<NotificationDatabase>(); s.Save(s.Load()); }},
        {TourDatabase::kFile, [](Game& g) { g.Get<TourDatabase>().ClearAlltours(); },
         [](Game& g) { auto& s = g.Get<TourDatabase>(); s.Savetours(s.Loadtours()); }},
        {HypeRepDatabase::kFile, [](Game& g) { g.Get<HypeRepDatabase>().ClearData(); },
         [](Game& g) { auto& s = g.Get<HypeRepDatabase>(); s.Load(); s.SaveData(); }},
        {SpotifyListenersDB::kFile, [](Game& g) { g.Get<SpotifyListenersDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<SpotifyListenersDB>(); s.Load(); s.Save(); }},
        {SpotifyStatsDB::kFile, [](Game& g) { g.Get<SpotifyStatsDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<SpotifyStatsDB>(); s.Load(); s.Save(); }},
        {FansDatabase::kFile, [](Game& g) { g.Get<FansDatabase>().ClearFans(); },
         [](Game& g) { auto& s = g.Get<FansDatabase>(); s.LoadData(); s.SaveData(); }},
        {AlbumDataManager::kFile, [](Game& g) { g.Get<AlbumDataManager>().ClearAllAlbums(); },
         [](Game& g) { auto& s = g.Get<AlbumDataManager>(); s.Save(s.Load()); }},
        {ArtistsDatabase::kFile, [](Game& g) { g.Get<ArtistsDatabase>().ClearAllArtists(); },
         [](Game& g) { auto& s = g.Get<ArtistsDatabase>(); s.SaveArtists(s.LoadArtists()); }},
        {FeatRequestDatabase::kFile, nullptr,
         [](Game& g) { auto& s = g.Get<FeatRequestDatabase>(); s.SaveFeatRequests(s.LoadFeatRequests()); }},
        {LabelDatabase::kFile, nullptr, [](Game& g) { auto& s = g.Get<LabelDatabase>(); s.SaveLabels(s.LoadLabels()); }},
        {DistributorIndex::kFile, nullptr, [](Game& g) { auto& s = g.Get<DistributorIndex>(); s.LoadData(); s.SaveData(); }},
        {SoftwareIndex::kFile, nullptr, [](Game& g) { auto& s = g.Get<SoftwareIndex>(); s.LoadData(); s.SaveData(); }},
        {WikiDB::kFile, nullptr, [](Game& g) { auto& s = g.Get<WikiDB>(); s.Load(); s.Save(); }},
        {CreditDB::kFile, nullptr, [](Game& g) { auto& s = g.Get<CreditDB>(); s.Load(); s.Save(); }},
        {JobDB::kFile, nullptr, [](Game& g) { auto& s = g.Get<JobDB>(); s.Load(); s.Save(); }},
        {CampaignDatabase::kFile, [](Game& g) { g.Get<CampaignDatabase>().ClearAllCampaigns(); },
         [](Game& g) { auto& s = g.Get<CampaignDatabase>(); s.SaveCampaigns(s.LoadCampaigns()); }},
        {SpotChartDB::kFile, [](Game& g) { g.Get<SpotChartDB>().ClearData(); }, [](Game& g) { auto& s = g.Get<SpotChartDB>(); s.Load(); s.Save(); }},
        {AppleChartDB::kFile, [](Game& g) { g.Get<AppleChartDB>().ClearData(); }, [](Game& g) { auto& s = g.Get<AppleChartDB>(); s.Load(); s.Save(); }},
        {AmazonChartDB::kFile, [](Game& g) { g.Get<AmazonChartDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<AmazonChartDB>(); s.Load(); s.Save(); }},
        {YTmusChartDB::kFile, [](Game& g) { g.Get<YTmusChartDB>().ClearData(); }, [](Game& g) { auto& s = g.Get<YTmusChartDB>(); s.Load(); s.Save(); }},
        {InstPostDatabase::kFile, [](Game& g) { g.Get<InstPostDatabase>().ClearAllVideos(); },
         [](Game& g) { auto& s = g.Get<InstPostDatabase>(); s.SaveInstPost(s.LoadVideos()); }},
        {TTsDatabase::kFile, [](Game& g) { g.Get<TTsDatabase>().ClearAllVideos(); },
         [](Game& g) { auto& s = g.Get<TTsDatabase>(); s.SaveTTs(s.LoadVideos()); }},
        {TwitPostDatabase::kFile, [](Game& g) { g.Get<TwitPostDatabase>().ClearAllVideos(); },
         [](Game& g) { auto& s = g.Get<TwitPostDatabase>(); s.SaveTwitPost(s.LoadVideos()); }},
        {VideosDatabase::kFile, [](Game& g) { g.Get<VideosDatabase>().ClearAllVideos(); },
         [](Game& g) { auto& s = g.Get<VideosDatabase>(); s.SaveVideos(s.LoadVideos()); }},
        {BeatDatabase::kFile, [](Game& g) { g.Get<BeatDatabase>().ClearAllBeats(); },
         [](Game& g) { auto& s = g.Get<BeatDatabase>(); s.SaveBeats(s.LoadBeats()); }},
        {ReruVeriDatabase::kFile, [](Game& g) { g.Get<ReruVeriDatabase>().ClearAllMessages(); },
         [](Game& g) { auto& s = g.Get<ReruVeriDatabase>(); s.SaveMessages(s.LoadMessages()); }},
        {BeatReviewDatabase::kFile, [](Game& g) { g.Get<BeatReviewDatabase>().ClearReviews(); },
         [](Game& g) { auto& s = g.Get<BeatReviewDatabase>(); s.Save(s.Load()); }},
        {EventDatabase::kFile, [](Game& g) { g.Get<EventDatabase>().ClearEvents(); }, [](Game& g) { auto& s = g.Get<EventDatabase>(); s.Save(s.Load()); }},
        {AvatarDatabase::kFile, [](Game& g) { g.Get<AvatarDatabase>().ClearAll(); }, [](Game& g) { auto& s = g.Get<AvatarDatabase>(); s.Save(s.Load()); }},
        {StudioDatabase::kFile, [](Game& g) { g.Get<StudioDatabase>().ClearStudioData(); },
         [](Game& g) { auto& s = g.Get<StudioDatabase>(); s.LoadData(); s.SaveData(); }},
        {CharacterDB::kFile, [](Game& g) { g.Get<CharacterDB>().ClearData(); },
         [](Game& g) { auto& s = g.Get<CharacterDB>(); s.Load(); s.SaveData(); }},
    };
    return stores;
}

const std::vector<StorePart>& StoreParts() {
    static const std::vector<StorePart> parts{
        {"SongsReleased{0}.dat", "PartReleases", "released songs"},
        {"songsData{0}.dat", "PartDrafts", "song drafts"},
        {"PlayerProfile{0}.dat", "PartProfile", "artist profile"},
        {"playerData{0}.dat", "PartWallet", "money and energy"},
        {"DataUpgrade{0}.dat", "PartSkills", "skills"},
        {"DailyStatDB{0}.dat", "PartDaySummary", "day summary"},
        {"MonthStat{0}.dat", "PartMonthStat", "monthly statements"},
        {"NotificationData{0}.dat", "PartNotifications", "notifications"},
        {"TourData{0}.dat", "PartTours", "tours"},
        {"HypeRepData{0}.dat", "PartHypeRep", "hype and reputation"},
        {"SpotifyListenerData{0}.dat", "PartListeners", "listeners"},
        {"SpotifyStatsDB{0}.dat", "PartStreamStats", "streaming statistics"},
        {"fansData{0}.dat", "PartFans", "fans"},
        {"albumData{0}.dat", "PartAlbums", "albums"},
        {"ArtistData{0}.dat", "PartArtists", "artists"},
        {"FeatRequestData{0}.dat", "PartFeatRequests", "feat requests"},
        {"LabelData{0}.dat", "PartLabels", "label contracts"},
        {"distributorData{0}.dat", "PartDistributors", "distributors"},
        {"SoftwareData{0}.dat", "PartSoftware", "studio software"},
        {"WikiDB{0}.dat", "PartWiki", "artist page"},
        {"CreditDB{0}.dat", "PartCredit", "loans"},
        {"JobDB{0}.dat", "PartJob", "job"},
        {"CampaignData{0}.dat", "PartCampaigns", "ad campaigns"},
        {"SpotChartDB{0}.dat", "PartCharts", "charts"},
        {"AppleChartDB{0}.dat", "PartCharts", "charts"},
        {"AmazonChartDB{0}.dat", "PartCharts", "charts"},
        {"YTmusChartDB{0}.dat", "PartCharts", "charts"},
        {"InstPostReleased{0}.dat", "PartPosts", "social posts"},
        {"TTsReleased{0}.dat", "PartPosts", "social posts"},
        {"TwitPostReleased{0}.dat", "PartPosts", "social posts"},
        {"VideosReleased{0}.dat", "PartVideos", "videos"},
        {"BeatData{0}.dat", "PartBeats", "beats"},
        {"ReruVeriData{0}.dat", "PartBeatMessages", "beat messages"},
        {"BeatReviewData{0}.dat", "PartBeatReviews", "beat reviews"},
        {"EventData{0}.dat", "PartEvents", "events"},
        {"AvatarData{0}.dat", "PartAvatar", "avatar"},
        {"StudioData{0}.dat", "PartStudio", "home studio"},
        {"CharacterDB{0}.dat", "PartLook", "look and wardrobe"},
    };
    return parts;
}

const StorePart* PartOfFile(const std::string& fileName, int slot) {
    for (const auto& p : StoreParts()) {
        std::string name = p.fileFormat;
        name.replace(name.find("{0}"), 3, std::to_string(slot));
        if (name == fileName) return &p;
    }
    return nullptr;
}
