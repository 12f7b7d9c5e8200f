// FeatHandOver: reading, clearing and carrying the feat hand-over.
#include "core/FeatHandOver.h"

#include <algorithm>

#include "core/SongReleased.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

using namespace feat_keys;

FeatHandOver FeatHandOver::Read(const Preferences& prefs, Log& log) {
    FeatHandOver h;
    h.feat1 = prefs.GetString(kFeat1, "");
    h.feat2 = prefs.GetString(kFeat2, "");
    h.share = prefs.GetInt(kYourShare, 100);
    if (h.share < 0 || h.share > 100) {
        log.Warning(Fmt("YourShare {0} is outside 0..100; it is taken to the nearest end", std::to_string(h.share)));
        h.share = std::clamp(h.share, 0, 100);
    }
    return h;
}

std::int64_t FeatHandOver::Price(const Preferences& prefs, int slot) {
    return std::max<std::int64_t>(prefs.GetInt(slot == 1 ? kFeat1Price : kFeat2Price, 0), 0);
}

void FeatHandOver::Clear(Preferences& prefs) {
    for (const char* key : kVisit) prefs.DeleteKey(key);
}

void FeatHandOver::CarrySourceFeats(Preferences& prefs, const SongReleased& source) {
    if (source.Feat1.IsNullOrEmpty()) return;
    prefs.SetString(kFeat1, source.Feat1.View());
    prefs.SetInt(kFeat1Price, 0);
    prefs.SetInt(kFeat1Remix, 1);
    if (source.Feat2.IsNullOrEmpty()) return;
    prefs.SetString(kFeat2, source.Feat2.View());
    prefs.SetInt(kFeat2Price, 0);
    prefs.SetInt(kFeat2Remix, 1);
}
