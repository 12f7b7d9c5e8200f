// FeatHandOver: how the creators and the workbenches read the feats the feat panels and the
// feat picker handed over, and how they end the visit. The keys are core/HandOver.h's feat
// keys; they live for one visit of an editor: every editor deletes them when it closes, so
// the next one starts without feats.
#pragma once

#include <cstdint>
#include <string>

#include "core/HandOver.h"

class Log;
class Preferences;
struct SongReleased;

struct FeatHandOver {
    std::string feat1;   // empty: no feat in that slot
    std::string feat2;
    std::int32_t share = 100;

    // The feats and the share as the panels left them; a share outside 0..100 (only a damaged
    // preference holds one) is taken to its nearest end, with a warning.
    static FeatHandOver Read(const Preferences& prefs, Log& log);
    // The fee of slot 1 or 2 as the costs count it: never below 0.
    static std::int64_t Price(const Preferences& prefs, int slot);
    // Deletes the keys of the visit (hand_over::kFeatVisit).
    static void Clear(Preferences& prefs);
    // A remix takes its source release's feats at no fee, each marked as carried: the first
    // when the source has one, the second as well when it has both. A source with only a
    // second feat carries none.
    static void CarrySourceFeats(Preferences& prefs, const SongReleased& source);
};
