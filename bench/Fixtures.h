// Fixtures: generated save tables of a late-game slot, for the codec benchmarks.
#pragma once

#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/List.h"

namespace fixtures {

// A releases table: singles and album tracks, album tracks sharing their album's name and cover.
Array<SongReleased> Releases(int count = 2000);
// A drafts list, built by adding one draft at a time as the game does.
List<SongData> Drafts(int count = 500);

}  // namespace fixtures
