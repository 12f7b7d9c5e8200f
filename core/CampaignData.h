// CampaignData: one paid daily ad campaign of a single, an album or a video
// ("CampaignData{0}.dat"), its store, and which video a video's campaign promotes.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Tables.h"
#include "core/VideosReleased.h"
#include "platform/nrbf/Schema.h"

struct CampaignData {
    Text songName;                 // the single's, album's or video's name
    std::int32_t efficiency = 0;   // targeting, 25 to 100 percent
    Array<std::int32_t> perfectEff;
    Array<std::int32_t> indexEff;
    std::int64_t screenings = 0;   // per day
    std::int64_t auditions = 0;    // per day
    std::int64_t allScreenings = 0;
    std::int64_t allAuditions = 0;
    std::int64_t costs = 0;        // the daily price
    std::int64_t allCosts = 0;
    std::int64_t statusEff = 0;    // 1 when the last daily charge was paid
    Text status;                   // "single", "album", "video" (a music video's) or "customvideo"
    std::int64_t ALBcost = 0;

    CampaignData() = default;
    CampaignData(Text name, std::int32_t eff, Array<std::int32_t> perfect, Array<std::int32_t> index, std::int64_t screen,
                 std::int64_t aud, std::int64_t allScreen, std::int64_t allAud, std::int64_t cost, std::int64_t allCost,
                 std::int64_t statEff, Text stat, std::int64_t albCost)
        : songName(std::move(name)), efficiency(eff), perfectEff(std::move(perfect)), indexEff(std::move(index)),
          screenings(screen), auditions(aud), allScreenings(allScreen), allAuditions(allAud), costs(cost), allCosts(allCost),
          statusEff(statEff), status(std::move(stat)), ALBcost(albCost) {}
    friend bool operator==(const CampaignData&, const CampaignData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<CampaignData>) {
    using nrbf::Field;
    using R = CampaignData;
    static const auto s = nrbf::MakeSchema<R>(
        "CampaignData", nrbf::Prop("songName", &R::songName), Field("efficiency", &R::efficiency),
        Field("perfectEff", &R::perfectEff), Field("indexEff", &R::indexEff), Field("screenings", &R::screenings),
        Field("auditions", &R::auditions), Field("allScreenings", &R::allScreenings), Field("allAuditions", &R::allAuditions),
        Field("costs", &R::costs), Field("allCosts", &R::allCosts), Field("statusEff", &R::statusEff),
        Field("status", &R::status), Field("ALBcost", &R::ALBcost));
    return s;
}

class CampaignDatabase : public tables::ArrayStore<CampaignData> {
public:
    static constexpr const char* kFile = "CampaignData{0}.dat";
    static constexpr tables::ArrayTexts kTexts{"Campaign data file not found.", "Error loading Campaign data: ",
                                               "Error saving Campaign data: ", "All Campaigns cleared from the database.",
                                               "Error clearing Campaigns from the database: "};
    explicit CampaignDatabase(Game& game) : ArrayStore(game, kFile, kTexts) {}

    Array<CampaignData> LoadCampaigns() { return Load(); }
    void SaveCampaigns(const Array<CampaignData>& campaigns) { Save(campaigns); }
    void ClearAllCampaigns() { Clear(); }
    // A new array without every campaign of that name and kind; touches no file.
    Array<CampaignData> DeleteCampaignFromArray(const Array<CampaignData>& campaigns, const Text& name, const Text& status);
};

// ---------------------------------------------------------------- the campaigns of videos

// A campaign names what it promotes by its name and its status. A music video's campaign is a
// "video" campaign and a custom video's a "customvideo" one, so a custom video and a music
// video of one name each have their own. A "video" campaign saved before custom videos had a
// kind of their own may be a custom video's: it promotes the custom video of its name while
// no music video bears that name.
namespace video_campaigns {

inline constexpr std::string_view kMusicVideo = "video";
inline constexpr std::string_view kCustomVideo = "customvideo";

// Either kind of video campaign.
constexpr bool IsVideo(std::string_view status) { return status == kMusicVideo || status == kCustomVideo; }
// The status of a campaign for the video: "customvideo" for a custom video, "video" for any other.
Text StatusFor(const VideosReleased& video);
// The index in `campaigns` of the first campaign promoting `video`, one of `videos`; -1 when
// none does.
int CampaignOf(const Array<CampaignData>& campaigns, const Array<VideosReleased>& videos, const VideosReleased& video);

}  // namespace video_campaigns
