// FeatHandOver: the preferences through which the feat panels and the feat picker hand the
// chosen feats to the creators and the workbenches, and what reads and clears them. The keys
// live for one visit of an editor: every editor deletes them when it closes, so the next one
// starts without feats.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Log;
class Preferences;
struct SongReleased;

namespace feat_keys {

inline constexpr const char* kFeat1 = "Feat1";             // the picked artists' names
inline constexpr const char* kFeat2 = "Feat2";
inline constexpr const char* kFeat1Price = "Feat1Price";   // their fees, in money units
inline constexpr const char* kFeat2Price = "Feat2Price";
inline constexpr const char* kYourShare = "YourShare";     // the artist's own share, 100 minus the feats' shares
inline constexpr const char* kFeat1Remix = "Feat1Remix";   // 1: the slot was carried from a remix's source
inline constexpr const char* kFeat2Remix = "Feat2Remix";
inline constexpr const char* kFeatNumber = "FeatNumber";   // the slot (1 or 2) the artist picker fills

// The keys of one visit, deleted whenever an editor closes ("FeatNumber" is set afresh by
// every opening of the picker).
inline constexpr std::array<const char*, 7> kVisit{kFeat1, kFeat2, kFeat1Price, kFeat2Price, kYourShare, kFeat1Remix, kFeat2Remix};

}  // namespace feat_keys

struct FeatHandOver {
    std::string feat1;   // empty: no feat in that slot
    std::string feat2;
    std::int32_t share = 100;

    // The feats and the share as the panels left them; a share outside 0..100 (only a damaged
    // preference holds one) is taken to its nearest end, with a warning.
    static FeatHandOver Read(const Preferences& prefs, Log& log);
    // The fee of slot 1 or 2 as the costs count it: never below 0.
    static std::int64_t Price(const Preferences& prefs, int slot);
    // Deletes the keys of the visit.
    static void Clear(Preferences& prefs);
    // A remix takes its source release's feats at no fee, each marked as carried: the first
    // when the source has one, the second as well when it has both. A source with only a
    // second feat carries none.
    static void CarrySourceFeats(Preferences& prefs, const SongReleased& source);
};
