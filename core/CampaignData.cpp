// CampaignData: the ad campaign table and the campaigns of videos.
#include "core/CampaignData.h"

// Filters campaigns out of a list and finds the campaign that promotes a given video. The search
// takes the status that StatusFor gives the video and looks for it first; a custom video may then
// fall back to a music video's campaign of the same name. Both work on arrays passed in by the
// caller.
Array<CampaignData> CampaignDatabase::DeleteCampaignFromArray(const Array<CampaignData>& campaigns, const Text& name,
                                                              const Text& status) {
    if (campaigns.IsNull() || campaigns.Length() == 0) {
        game_.Logger().Warning("Campaign array is empty.");
        return campaigns;
    }
    std::vector<CampaignData> kept;
    for (const auto& c : campaigns)
        if (!(c.songName == name && c.status == status)) kept.push_back(c);
    return Array<CampaignData>(std::move(kept));
}

namespace video_campaigns {

Text StatusFor(const VideosReleased& video) {
    return Text(video.TypeVideo == VideosReleased::kCustomType ? kCustomVideo : kMusicVideo);
}

int CampaignOf(const Array<CampaignData>& campaigns, const Array<VideosReleased>& videos, const VideosReleased& video) {
    if (campaigns.IsNull()) return -1;
    const Text status = StatusFor(video);
    // Name and kind must both match; with duplicates the lowest index wins.
    const auto first = [&campaigns, &video](std::string_view kind) {
        for (std::size_t i = 0; i < campaigns.Length(); ++i)
            if (campaigns[i].songName == video.VideoName && campaigns[i].status == kind) return static_cast<int>(i);
        return -1;
    };
    const int own = first(status.View());
    // A music video stops here, found or not; only a custom video without its own campaign goes
    // on.
    if (own >= 0 || status != kCustomVideo) return own;
    // A custom video's campaign from before the custom kind: while no music video shares the name.
    if (VideosDatabase::IndexOf(videos, video.VideoName, Text(VideosReleased::kMusicType)) >= 0) return -1;
    // Reached when, say, a custom video "Neon" has just a "video" campaign and no music video is
    // called "Neon".
    return first(kMusicVideo);
}

}  // namespace video_campaigns
