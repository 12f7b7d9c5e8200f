// TestGame: a fresh run for each test.
#include "TestGame.h"

#include "platform/Disk.h"
#include "platform/Files.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace {
// The process id keeps test programs running side by side apart, and the atomic counter does the
// same for folders within one process. create_directory returns false when the name exists, so a
// leftover folder just moves on to the next number.
std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto p = base / ("chartbound-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (std::filesystem::create_directory(p)) return p;
    }
    throw std::runtime_error("cannot make a temporary folder");
}
}  // namespace

TempDir::TempDir() : path_(MakeTempDir()) {}
// The error_code overload keeps a failed removal from throwing out of the destructor.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestGame::TestGame() : dir_(MakeTempDir()) { Restart(); }

TestGame::TestGame(std::uint64_t seed) : dir_(MakeTempDir()), seed_(seed), seeded_(true) { Restart(); }

// Takes a factory, not a device, because each Restart hands its device over to a new game.
TestGame::TestGame(std::function<std::unique_ptr<Device>()> makeDevice) : dir_(MakeTempDir()), makeDevice_(std::move(makeDevice)) { Restart(); }

std::function<std::unique_ptr<Device>()> TestGame::Online() {
    struct Reachable final : Device {
        bool InternetReachable() const override { return true; }
    };
    return [] { return std::make_unique<Reachable>(); };
}

// The game goes first, so nothing of it is still using the folder when that is deleted.
TestGame::~TestGame() {
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// Ends the old game before the new one opens the same folder, so saved files carry over and memory
// does not. References taken from the old game are dead afterwards. A seeded run starts its
// sequence again from the seed.
void TestGame::Restart() {
    game_.reset();
    GameOptions options;
    options.dataDir = dir_;
    if (seeded_) {
        random_ = nullptr;
        options.random = std::make_unique<SystemRandom>(seed_);
    } else {
        auto random = std::make_unique<ScriptedRandom>();
        // The raw pointer is taken before ownership moves into the options, so tests can go on
        // queueing values. Each restart brings a new, empty script.
        random_ = random.get();
        options.random = std::move(random);
    }
    // Lets fixtures read the log back and look for errors.
    options.captureLog = true;
    options.assetsDir = ASSETS_DIR;
    if (makeDevice_) options.device = makeDevice_();
    game_ = std::make_unique<Game>(std::move(options));
}

std::vector<std::uint8_t> TestGame::ReadFile(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    if (!in) throw std::runtime_error("no file " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TestGame::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Keys are paths relative to the folder, so two folders can be compared. Only regular files are
// recorded, so an empty subfolder leaves no trace.
FolderFiles ReadFolder(const std::filesystem::path& dir) {
    FolderFiles s;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file() && !files::IsHeldName(e.path().filename().native())) s[std::filesystem::relative(e.path(), dir).string()] = *files::ReadAll(e.path());
    return s;
}
