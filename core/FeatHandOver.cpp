// FeatHandOver: reading, clearing and carrying the feat hand-over.
#include "core/FeatHandOver.h"

#include <algorithm>

#include "core/SongReleased.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

using namespace hand_over;

// Passes feats between editor screens through preferences: CarrySourceFeats fills the keys, Read
// takes a copy of them and Clear ends the visit. A corrected share is not written back, so a
// stored 130 reads as 100 with a warning each time.
FeatHandOver FeatHandOver::Read(const Preferences& prefs, Log& log) {
    FeatHandOver h;
    h.feat1 = kFeat1.Read(prefs);
    h.feat2 = kFeat2.Read(prefs);
    h.share = kYourShare.Read(prefs);
    if (h.share < 0 || h.share > 100) {
        log.Warning(Fmt("YourShare {0} is outside 0..100; it is taken to the nearest end", std::to_string(h.share)));
        h.share = std::clamp(h.share, 0, 100);
    }
    return h;
}

std::int64_t FeatHandOver::Price(const Preferences& prefs, int slot) {
    // Any slot other than 1 reads the second price; a stored -50 counts as 0.
    return std::max<std::int64_t>((slot == 1 ? kFeat1Price : kFeat2Price).Read(prefs), 0);
}

void FeatHandOver::Clear(Preferences& prefs) {
    for (const char* key : kFeatVisit) prefs.DeleteKey(key);
}

void FeatHandOver::CarrySourceFeats(Preferences& prefs, const SongReleased& source) {
    if (source.Feat1.IsNullOrEmpty()) return;
    kFeat1.Write(prefs, source.Feat1.View());
    kFeat1Price.Write(prefs, 0);
    kFeat1Remix.Write(prefs, 1);
    // Keys of a slot the source leaves empty are not deleted here.
    if (source.Feat2.IsNullOrEmpty()) return;
    kFeat2.Write(prefs, source.Feat2.View());
    kFeat2Price.Write(prefs, 0);
    kFeat2Remix.Write(prefs, 1);
}
