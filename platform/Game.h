// Game: one run's state and services. What the game's rules treat as static state lives
// here, one instance per type, created with its initial values on first use.
//
// Tests build a fresh Game on a temporary data folder with a scripted random source and
// a captured log, so they are independent of each other.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <type_traits>
#include <vector>

#include "Device.h"
#include "Disk.h"
#include "Log.h"
#include "Preferences.h"
#include "Random.h"

class Game;

namespace game_detail {
std::size_t NextTypeSlot();
template <class T>
std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
}
}  // namespace game_detail

struct GameOptions {
    std::filesystem::path dataDir;               // the persistent data folder (created if missing)
    std::unique_ptr<RandomSource> random;        // the run's random source; a SystemRandom when empty
    bool logToStderr = false;
    bool captureLog = false;
    std::filesystem::path logFile;               // empty: no log file
    std::filesystem::path assetsDir;             // localisation tables, images; empty: none
    std::unique_ptr<Device> device;              // a headless Device when empty
};

class Game {
public:
    explicit Game(GameOptions options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // This run's single T, made on first use from Game& (if it takes one) or by default.
    template <class T>
    T& Get() {
        const std::size_t slot = game_detail::TypeSlot<T>();
        if (slot >= states_.size()) states_.resize(slot + 1);
        auto& held = states_[slot];
        if (!held) {
            if constexpr (std::is_constructible_v<T, Game&>) held = std::make_unique<Holder<T>>(*this);
            else held = std::make_unique<Holder<T>>();
            order_.push_back(slot);
        }
        return static_cast<Holder<T>*>(held.get())->value;
    }
    // Whether T has been made in this run.
    template <class T>
    bool Has() const {
        const std::size_t slot = game_detail::TypeSlot<T>();
        return slot < states_.size() && states_[slot] != nullptr;
    }
    // Forgets this run's T; the next Get makes it afresh.
    template <class T>
    void Reset() {
        const std::size_t slot = game_detail::TypeSlot<T>();
        if (slot < states_.size()) states_[slot].reset();
    }

    Preferences& Prefs() { return *prefs_; }
    // The data folder's files as the game reads and writes them (see Disk).
    files::Disk& Files() { return *disk_; }
    Log& Logger() { return log_; }
    RandomSource& Random() { return *random_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::filesystem::path& AssetsDir() const { return assetsDir_; }
    Device& GetDevice() { return *device_; }
    std::filesystem::path PhotosDir() const { return dataDir_ / "Photos"; }
    // The save slot: the preference "save", 1 when absent; read afresh on every call.
    int Slot() const;

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder final : HolderBase {
        template <class... A>
        explicit Holder(A&&... a) : value(std::forward<A>(a)...) {}
        T value;
    };

    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
    Log log_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<files::Disk> disk_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<RandomSource> random_;
    std::vector<std::unique_ptr<HolderBase>> states_;
    std::vector<std::size_t> order_;
};
