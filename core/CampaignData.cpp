// CampaignData: the ad campaign table.
#include "core/CampaignData.h"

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
