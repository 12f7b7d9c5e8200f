// LateGame: the late-game slot the benchmarks play on — a catalogue of N released rows (by
// default 1,000: 500 singles, 100 remixes, 50 albums of 8 tracks; other sizes keep that mix),
// a dozen running campaigns, 20 videos, 300 posts, beats on sale, a tour and a label contract
// — in the phone scene, with its files kept so that each iteration can start from the same slot.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "platform/ui/Ui.h"

struct LateGame : BenchFolder {
    int releases;
    std::unique_ptr<ui::Ui> u;
    std::map<std::filesystem::path, std::vector<std::uint8_t>> snapshot;

    // The slot written under a folder of its own name, and the phone scene started on it.
    // `rows` is a multiple of 20: half singles, a tenth remixes, two fifths album tracks.
    // `adjust`, when given, changes the written slot before the scene starts.
    explicit LateGame(const std::string& name, int rows = 1000, std::function<void(Game&)> adjust = nullptr);
    // Every file of the slot back as it was when the scene had started.
    void Restore();
    // Whether the slot holds its `releases` rows.
    bool HoldsReleases() const;
};
