// SampleSlot: writes a playable slot with a catalogue already out — singles, albums of several
// tracks, remixes and a few running ad campaigns — for whole-day tests and the day benchmark.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

class Game;

struct SampleSlot {
    int singles = 2;          // singles (every fifth one has a remix released beside it)
    int albums = 1;           // albums, released in full
    int tracksPerAlbum = 3;
    int campaigns = 0;        // single campaigns on the newest singles; one album campaign when albums > 0
    int videos = 0;           // music videos of the newest singles, out
    int posts = 0;            // posts on each of the three social apps
    int beatsOnSale = 0;
    bool tour = false;        // a tour planned a few days ago, starting in ten days
    bool label = false;       // a signed contract with a year to run
    DateTime today{2024, 6, 10};
    int spreadDays = 30;      // releases fall on the days before today, newest first
    std::int64_t money = 5000;
    std::uint64_t seed = 7;   // the figures of the catalogue
    int launchScale = 1;      // multiplies the launch streams: 1,000 puts a small catalogue on the charts

    // Writes the profile, wallet, released songs, albums and campaigns of the game's slot.
    void Write(Game& game) const;
};
