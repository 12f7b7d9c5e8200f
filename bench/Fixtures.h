// Fixtures: generated save tables of a late-game slot, for the codec benchmarks.
#pragma once

#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/List.h"

namespace fixtures {

// The sizes of the releases table the codec is measured at: a late-game slot, and ten times that.
inline constexpr int kReleaseRows[] = {2000, 20000};
inline constexpr int kDraftRows = 500;

// A releases table: singles and album tracks, album tracks sharing their album's name and cover.
Array<SongReleased> Releases(int count = 2000);
// A drafts list, built by adding one draft at a time as the game does.
List<SongData> Drafts(int count = kDraftRows);

}  // namespace fixtures
