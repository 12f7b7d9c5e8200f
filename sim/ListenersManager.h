// ListenersManager: monthly listeners and subscribers of the main streaming service — the
// 28-day ring of daily listeners, each song's listeners of the day, listeners that come from
// subscribers, the subscribers' growth with its size ladder and failure losses.
#pragma once

#include <cstdint>

#include "core/SongReleased.h"

class Game;

class ListenersManager {
public:
    static void InitializeListeners(Game& game);
    // The most day streams on the main service of any song (a song lacking the figure counts
    // 0); 0 for no songs.
    static std::int64_t TopSongStreams(const Array<SongReleased>& songs);
    // One song's listeners of the day, against DayState::TopSongStreams.
    static void CalculateDayList(Game& game, const SongReleased& song, int daysDifference, float mult1);
    static float NewDayListeners2(Game& game, int daysDifference);
    static std::int64_t NewSubsListeners(Game& game, const Array<SongReleased>& songs);
    static float SubsMult(Game& game, int daysDifference);
    static void AddSubsListeners(Game& game, std::int64_t subsListeners, float mult2);
    static void CalculateAllListeners(Game& game, std::int64_t allStreamsDay, int day);
    static void DebugListeners(Game& game);
    static void AddSubsSpot(Game& game, std::int64_t addSpotStreams, float randomMultiplier2);
    static std::int64_t CalculateDebuff(Game& game, std::int64_t amount);
    static void MinusFans(Game& game, float mult, float mul2, std::int64_t oldFans);

    // The catalogue factors of a table of n released rows.
    static float Mult1(std::size_t n);
    static float Mult2(std::size_t n);
};
