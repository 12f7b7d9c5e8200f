// TestGame: a fresh run on a temporary data folder, with a scripted random source and a
// captured log; the folder is removed afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Game.h"

class TestGame {
public:
    TestGame();
    // A run with the game's own random source, seeded (for whole days and years).
    explicit TestGame(std::uint64_t seed);
    // A run on a machine of the test's own (made afresh at every restart).
    explicit TestGame(std::function<std::unique_ptr<Device>()> makeDevice);
    // A headless machine that reports the internet reachable.
    static std::function<std::unique_ptr<Device>()> Online();
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    Game& game() { return *game_; }
    ScriptedRandom& random() {
        if (!random_) throw std::logic_error("this run has a seeded source, not a script");
        return *random_;
    }
    Log& log() { return game_->Logger(); }
    const std::filesystem::path& dir() const { return dir_; }

    // Starts a new run on the same data folder, as a restart of the program would.
    void Restart();
    // Runs on a machine of the test's own from now on (made afresh at every restart).
    void UseDevice(std::function<std::unique_ptr<Device>()> make) {
        makeDevice_ = std::move(make);
        Restart();
    }

    std::vector<std::uint8_t> ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

private:
    std::filesystem::path dir_;
    ScriptedRandom* random_ = nullptr;
    std::uint64_t seed_ = 0;
    bool seeded_ = false;
    std::function<std::unique_ptr<Device>()> makeDevice_;
    std::unique_ptr<Game> game_;
};

// Every file under a folder, by its path inside it, with its bytes (to compare whole slots). The
// spares a commit leaves beside the tables (".staged") are the disk's own and left out.
using FolderFiles = std::map<std::string, std::vector<std::uint8_t>>;
FolderFiles ReadFolder(const std::filesystem::path& dir);

// A folder of its own under the system's temporary folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
