// BenchFolder: a run of the game on a fresh folder of its own under the temporary folder, with
// the project's assets; the run ends and the folder goes when it is destroyed. The benchmarks'
// slots derive from it, so their screens (declared after it) go before the game.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/Game.h"
#include "platform/Random.h"

struct BenchFolder {
    std::filesystem::path dir;
    std::unique_ptr<Game> game;

    explicit BenchFolder(const std::string& name, std::unique_ptr<RandomSource> random = nullptr)
        : dir(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        GameOptions o;
        o.dataDir = dir;
        o.assetsDir = ASSETS_DIR;
        if (random) o.random = std::move(random);
        game = std::make_unique<Game>(std::move(o));
    }
    ~BenchFolder() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
};
