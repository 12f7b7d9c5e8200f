// DayState: what the day keeps between its steps and hands to the screens after it — the
// releases and albums the day loaded, the top song's streams, whether the day is done, and the
// stream, video and tax rates of the slot's difficulty. The day engine owns its order; the
// features read it here, never through the engine.
#pragma once

#include <array>
#include <cstdint>

#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"

class Game;

struct DayState {
    std::int32_t end = 0;  // 0 while a day runs, 1 when it is done
    // The releases as the charts step of a running day loaded them; empty between days.
    Array<SongReleased> LoadedSongs;
    Array<AlbumData> LoadedAlbums;
    // The day streams on the main service of the day's top song (its share sets each
    // song's listeners); 0 before the first day.
    std::int64_t TopSongStreams = 0;
    // The Normal tables; the difficulty installs its own.
    std::array<float, 4> IncomePlatforms{0.0032f, 0.0059f, 0.0035f, 0.0021f};
    std::array<float, 3> IncomeYT{0.0019f, 0.0028f, 0.0039f};
    std::array<float, 5> TaxesIncome{0.24f, 0.21f, 0.18f, 0.14f, 0.10f};

    // The stream and video rates of the slot's difficulty (Normal when it has none set).
    static void LoadIncomeComplexity(Game& game);
    // The income tax bands of the slot's difficulty.
    static void LoadTaxesComplexity(Game& game);
};
