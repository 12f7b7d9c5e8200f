// ProductionSlot: a save slot for the production screens — the artist's name, skills and home
// studio, a small roster, a label when asked, released songs and drafts, and the wallet, all
// written before the phone scene starts — with the ways a player opens the Studio tab's
// screens. BenchPanels: the phone's numbered panels alone, with the song list and both
// workbenches on them, for the workbenches' own tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/List.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

class EnergyManager;
class MoneyManager;

struct SlotSetup {
    std::string artist = "Vera Nova";
    std::int32_t lyricsSkill = 30, flowSkill = 1, voiceSkill = 30, prodSkill = 40;
    std::int32_t studioLevels = 13;          // summed over the six pieces, spread as evenly as they go
    std::optional<float> studioRating{};     // a rating of its own in place of the levels' mean
    std::int32_t labelDiscount = 0;          // a signed label (studio 8.5) after an offer, when not 0
    std::vector<SongReleased> releases{};
    std::vector<SongData> drafts{};
    std::int64_t money = 100000;
    std::int32_t energy = 100;
};

// The roster every production slot has: Mira Vale (10,000) and Odd Tide (3,000).
inline constexpr std::int64_t kMiraValeFee = 10000, kOddTideFee = 3000;

class ProductionSlot {
public:
    explicit ProductionSlot(const SlotSetup& setup = {});
    // A handler that failed is logged by the dispatcher rather than thrown: no test may leave one.
    ~ProductionSlot();
    ProductionSlot(const ProductionSlot&) = delete;
    ProductionSlot& operator=(const ProductionSlot&) = delete;

    // Online: a visit to the menu (with a "cloud.json") logs no error.
    TestGame t{TestGame::Online()};
    ui::Ui u{t.game()};
    UiDriver d{u};

    Game& G() { return t.game(); }
    // The status bar's wallet of the scene on screen.
    MoneyManager& Wallet();
    EnergyManager& Energy();
    // The tables as they stand in their files.
    List<SongData> Drafts();
    std::optional<SongReleased> Released(const std::string& name);
    std::int64_t Booked();  // the day's production spending

    // The Studio tab, and on it: the one-screen creator, the step-by-step creator, the
    // remix picker with the newest release pressed, and the song list.
    void OpenStudio();
    void OpenNewSong();
    void OpenSteps();
    void OpenRemixOfNewest();
    void OpenSongList();
    // The release catalogue's step-by-step remix: the release stored, the scene loaded.
    void OpenRemixSetup(const std::string& release);
};

class BenchPanels {
public:
    BenchPanels();
    BenchPanels(const BenchPanels&) = delete;
    BenchPanels& operator=(const BenchPanels&) = delete;

    // Online: a visit to the menu (with a "cloud.json") logs no error.
    TestGame t{TestGame::Online()};
    ui::Ui u{t.game()};
    UiDriver d{u};
    EnergyManager* energy = nullptr;
    MoneyManager* wallet = nullptr;

    Game& g() { return t.game(); }
    ui::Node& panel(int i) { return d.Node("Panel" + std::to_string(i)); }
    void Skills(int lyrics, int flow, int voice, int production);
    // Six levels; the rating is their mean.
    void Studio(int micro, int head, int monitors, int sound, int laptop, int card);
    void AddDraft(const SongData& draft);
    void SaveReleases(std::vector<SongReleased> releases);
    // The stored draft of that name, read from its file.
    std::optional<SongData> Stored(const std::string& name);
    // The song list names the draft and switches to the bench on that panel.
    void Open(const std::string& name, int benchPanel);
};
