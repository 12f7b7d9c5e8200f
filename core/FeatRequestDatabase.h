// FeatRequestDatabase: the slot's feat requests ("FeatRequestData{0}.dat"), in arrival order.
#pragma once

#include <vector>

#include "core/Tables.h"
#include "core/FeatRequestData.h"

class FeatRequestDatabase : public tables::ArrayStore<FeatRequestData> {
public:
    static constexpr const char* kFile = "FeatRequestData{0}.dat";
    static constexpr tables::ArrayTexts kTexts{
        "FeatRequest data file not found.", "Error loading FeatRequest data: ", "Error saving FeatRequest data: ",
        "All FeatRequests cleared from the database.", "Error clearing FeatRequests from the database: "};

    explicit FeatRequestDatabase(Game& game) : ArrayStore(game, kFile, kTexts) {}

    // Empty when there is no file (nothing is written) or the file is unreadable.
    Array<FeatRequestData> LoadFeatRequests() { return Load(); }
    // True when the table was written.
    bool SaveFeatRequests(const Array<FeatRequestData>& requests);
    // Rewrites the table without every request of that artist (also when none matched).
    // An unreadable table is left as it is and nothing is removed.
    void RemoveFeatRequest(const Text& nameArtist);
    void ClearAllFeatRequests() { Clear(); }
    // The titles of the accepted requests: their singles are still to come out, and no song,
    // release or other request may take one meanwhile.
    std::vector<Text> AcceptedTitles();
};
