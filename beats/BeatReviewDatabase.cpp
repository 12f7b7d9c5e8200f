// BeatReviewDatabase: save with its line.
#include "beats/BeatReviewDatabase.h"

bool BeatReviewDatabase::Save(const Array<BeatReviewData>& reviews) {
    if (!ArrayStore::Save(reviews)) return false;
    game_.Logger().Info("Beat data saved successfully.");
    return true;
}
