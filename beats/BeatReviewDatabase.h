// BeatReviewDatabase: the clients' reviews ("BeatReviewData{0}.dat"), newest first.
#pragma once

#include "beats/BeatReviewData.h"
#include "core/BeatDatabase.h"
#include "core/Tables.h"

class BeatReviewDatabase : public tables::ArrayStore<BeatReviewData> {
public:
    static constexpr const char* kFile = "BeatReviewData{0}.dat";

    explicit BeatReviewDatabase(Game& game) : ArrayStore(game, kFile, beats::kTableTexts) {}

    // Empty when there is no file (nothing is written) or the file is unreadable.
    Array<BeatReviewData> Load() { return ArrayStore::Load(); }
    // True when the table was written.
    bool Save(const Array<BeatReviewData>& reviews);
    void ClearReviews() { Clear(); }
};
