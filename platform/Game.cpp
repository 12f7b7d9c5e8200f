// Game: one run's state and services.
#include "Game.h"

#include <atomic>

#include "Memory.h"

namespace game_detail {
std::size_t NextTypeSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}
}  // namespace game_detail

Game::Game(GameOptions options) : dataDir_(std::move(options.dataDir)), assetsDir_(std::move(options.assetsDir)) {
    memory::KeepFreedRoom();
    device_ = options.device ? std::move(options.device) : std::make_unique<Device>();
    log_.EchoToStderr(options.logToStderr);
    log_.Capture(options.captureLog);
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) log_.Error("Cannot create the data folder " + dataDir_.string() + ": " + ec.message());
    if (!options.logFile.empty() && !log_.OpenFile(options.logFile))
        log_.Warning("Cannot open the log file " + options.logFile.string());
    disk_ = std::make_unique<files::Disk>(dataDir_);
    // A save the last run left half committed is finished (or dropped) before anything reads.
    try {
        for (const auto& name : disk_->Recover()) log_.Warning("Finished saving " + name + " after an interrupted save");
    } catch (const std::exception& e) {
        log_.Error(std::string("Cannot finish an interrupted save: ") + e.what());
    }
    prefs_ = std::make_unique<Preferences>(dataDir_ / "preferences.json", log_);
    prefs_->WriteThrough(disk_.get());
    random_ = options.random ? std::move(options.random) : std::make_unique<SystemRandom>();
}

Game::~Game() {
    // Later states may refer to earlier ones: destroy in reverse order of creation.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if (*it < states_.size()) states_[*it].reset();
}

int Game::Slot() const { return prefs_->GetInt("save", 1); }
