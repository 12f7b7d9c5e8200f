// FeatRequestDatabase: save with its line, and removal by artist.
#include "core/FeatRequestDatabase.h"

bool FeatRequestDatabase::SaveFeatRequests(const Array<FeatRequestData>& requests) {
    if (!Save(requests)) return false;
    game_.Logger().Info("FeatRequest data saved successfully.");
    return true;
}

std::vector<Text> FeatRequestDatabase::AcceptedTitles() {
    std::vector<Text> out;
    const auto requests = LoadFeatRequests();
    if (requests.IsNull()) return out;
    for (const auto& r : requests)
        if (!r.NameSong.IsNullOrEmpty()) out.push_back(r.NameSong);
    return out;
}

void FeatRequestDatabase::RemoveFeatRequest(const Text& nameArtist) {
    std::vector<FeatRequestData> kept;
    try {
        // Read here rather than through the load, which would turn a damaged table into an
        // empty one and have this removal save that over every other request.
        auto table = tables::ReadTable(game_, GetFilePath(),
                                       [](std::span<const std::uint8_t> b) { return nrbf::DecodeArray<FeatRequestData>(b); });
        if (table) {
            for (auto& request : table->Vec()) {
                if (request.NameArtist == nameArtist) game_.Logger().Info("FeatRequest removed: " + nameArtist.ToString());
                else kept.push_back(std::move(request));
            }
        }
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string("Error removing FeatRequest: ") + e.what());
        return;
    }
    SaveFeatRequests(Array<FeatRequestData>(std::move(kept)));
}
