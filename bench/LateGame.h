// LateGame: the late-game slot the benchmarks play on — 1,000 released rows (500 singles,
// 100 remixes, 50 albums of 8 tracks), a dozen running campaigns, 20 videos, 300 posts, beats
// on sale, a tour and a label contract — in the phone scene, with its files kept so that each
// iteration can start from the same slot.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/Game.h"
#include "platform/ui/Ui.h"

struct LateGame {
    std::filesystem::path dir;
    std::unique_ptr<Game> game;
    std::unique_ptr<ui::Ui> u;
    std::map<std::filesystem::path, std::vector<std::uint8_t>> snapshot;

    // The slot written under a folder of its own name, and the phone scene started on it.
    explicit LateGame(const char* name);
    ~LateGame();
    // Every file of the slot back as it was when the scene had started.
    void Restore();
    // Whether the slot holds its 1,000 releases.
    bool Holds1000() const;
};
