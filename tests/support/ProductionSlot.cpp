// ProductionSlot and BenchPanels: the production screens' fixtures.
#include "support/ProductionSlot.h"

#include <gtest/gtest.h>

#include "core/ArtistsDatabase.h"
#include "core/DailyStatDB.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/LabelDatabase.h"
#include "core/Panels.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "production/SongListScene.h"
#include "core/StudioDatabase.h"
#include "production/SwitcherManager.h"
#include "production/UpgradeRemix.h"
#include "production/UpgradeSong.h"
#include "shell/Scenes.h"
#include "shell/WorkbenchScreens.h"
#include "support/Records.h"

namespace {

// The skills store draws four levels when it is first used in a run.
void DrawFirstSkills(TestGame& t) { t.random().Int(1).Int(1).Int(1).Int(1); }

// The array order is micro, head, monitors, sound, laptop, card, and both fixtures depend on it. A
// given rating is stored as it is; otherwise it is computed from the six levels.
void WriteStudio(Game& g, const std::array<std::int32_t, 6>& l, std::optional<float> rating) {
    auto& s = g.Get<StudioDatabase>();
    s.microPoints = l[0], s.headPoints = l[1], s.monitorsPoints = l[2];
    s.soundPoints = l[3], s.laptopPoints = l[4], s.cardPoints = l[5];
    s.StudioOVR = rating.value_or(StudioDatabase::Rating(l[0], l[1], l[2], l[3], l[4], l[5]));
    s.SaveData();
}

// Loads the stored drafts before adding, so that saving keeps them. Both fixtures write their
// drafts through here.
void WriteDrafts(Game& g, const std::vector<SongData>& drafts) {
    auto& db = g.Get<SongDataManager>();
    db.LoadSongsFromFile();
    for (const auto& d : drafts) db.AddSong(d);
    db.SaveSongsToFile();
}

}  // namespace

// ---------------------------------------------------------------- ProductionSlot

ProductionSlot::ProductionSlot(const SlotSetup& s) {
    Game& g = t.game();
    auto& profile = g.Get<PlayerProfileDB>();
    profile.Name = Text(s.artist);
    profile.Save();
    // Must come before SaveUpgradeData is first fetched, or the draws would find nothing queued.
    // The drawn levels are then replaced by those of the setup.
    DrawFirstSkills(t);
    auto& skills = g.Get<SaveUpgradeData>();
    skills.UpgradePoints = s.lyricsSkill;
    skills.UpgradePoints2 = s.flowSkill;
    skills.UpgradePoints3 = s.voiceSkill;
    skills.UpgradePoints4 = s.prodSkill;
    skills.Save();
    std::array<std::int32_t, 6> levels{};
    // Each piece gets the whole sixth, and the first ones take the remainder one by one. The
    // default 13 gives 13 / 6 = 2 with 1 left over, so the levels are 3, 2, 2, 2, 2, 2.
    for (std::size_t k = 0; k < 6; ++k)
        levels[k] = s.studioLevels / 6 + (static_cast<std::int32_t>(k) < s.studioLevels % 6 ? 1 : 0);
    WriteStudio(g, levels, s.studioRating);
    g.Get<ArtistsDatabase>().SaveArtists(
        Array<ArtistData>{ArtistData(Text("Mira Vale"), kMiraValeFee, 60), ArtistData(Text("Odd Tide"), kOddTideFee, 55)});
    // With a discount of 0 no label table is written. Otherwise the open offer is the first row
    // and the signed label the second, so a lookup that simply took the first row would find the
    // wrong terms.
    if (s.labelDiscount)
        g.Get<LabelDatabase>().SaveLabels(Array<LabelData>{records::Labelled({.name = "Northwave", .status = "offer", .discount = 5, .studio = 45}),
                                                           records::Labelled({.discount = s.labelDiscount})});
    // Empty lists are not saved at all, which leaves those tables as a new run has them.
    if (!s.releases.empty()) g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(s.releases));
    if (!s.drafts.empty()) WriteDrafts(g, s.drafts);
    g.Get<SaveLoadManager>().Save(PlayerData{s.money, s.energy, 0});
    // The scene starts once the stores are written, so a later change to the setup belongs above
    // this line. Two ticks give the scene its first frames before the test takes over.
    scenes::StartGame(u, 1);
    d.Tick(2);
}

// Turns each logged error into a test failure while the game, a member, still exists.
ProductionSlot::~ProductionSlot() {
    for (const auto& line : t.log().Lines())
        if (line.level == LogLevel::Error) ADD_FAILURE() << "error in the log: " << line.text;
}

// Looked up again on each call, because loading another scene replaces the status bar. Don't keep
// the reference across a scene change.
MoneyManager& ProductionSlot::Wallet() { return d.Node("StatusBar/Wallet").Require<MoneyManager>(); }
EnergyManager& ProductionSlot::Energy() { return d.Node("StatusBar/Wallet").Require<EnergyManager>(); }

// Reloading drops whatever the store held only in memory, so a test sees what was really saved.
List<SongData> ProductionSlot::Drafts() {
    auto& drafts = G().Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    return drafts.songsList;
}

// Gives the first release of that name, or nothing when the table is null or has no match.
std::optional<SongReleased> ProductionSlot::Released(const std::string& name) {
    const Array<SongReleased> all = G().Get<ReleasesDatabase>().LoadSongs();
    if (!all.IsNull())
        for (const auto& r : all)
            if (r.SongName == name) return r;
    return std::nullopt;
}

// Loads the ledger again, so spending counts here once it has been saved.
std::int64_t ProductionSlot::Booked() {
    auto& ledger = G().Get<DailyStatDB>();
    ledger.Load();
    return ledger.Production;
}

void ProductionSlot::OpenStudio() { d.Press("TabBar/Tab1"); }

void ProductionSlot::OpenNewSong() {
    OpenStudio();
    d.Press("StudioHub/NewSong");
    d.Tick();
}

void ProductionSlot::OpenSteps() {
    // Straight to step 1, whatever panel is open (the Studio tab's entry is under them).
    OpenStudio();
    // Called directly instead of through a button, so no panel lying on top can get in the way.
    SwitcherManager::OpenMultiStep(G());
    d.Tick();
}

// Needs at least one release in the setup, as Row0 is pressed without a check. The tick between
// the presses lets the picker open and fill its rows.
void ProductionSlot::OpenRemixOfNewest() {
    OpenStudio();
    d.Press("StudioHub/OpenRemix");
    d.Tick();
    d.Press("RemixPicker/List/Content/Row0");
    d.Tick();
}

void ProductionSlot::OpenSongList() {
    OpenStudio();
    d.Press("StudioHub/OpenSongs");
    d.Tick();
}

// The name goes into the prefs before the scene loads, since the new scene takes its release from
// there. It is not checked against the table.
void ProductionSlot::OpenRemixSetup(const std::string& release) {
    hand_over::kSelectedName.Write(G().Prefs(), release);
    u.LoadScene(scenes::kRemixSetup);
    d.Tick(2);
}

// ---------------------------------------------------------------- BenchPanels

BenchPanels::BenchPanels() {
    // Queued ahead of the first fetch of the skills store, which draws these values.
    DrawFirstSkills(t);
    t.game().Get<SaveUpgradeData>().Save();
    std::vector<ui::Node*> panels;
    {
        auto scope = u.Building();
        ui::Node& hud = u.SceneRoot().AddChild("Wallet");
        // These pointers refer to components owned by the Wallet node, so they last only as long
        // as that node does.
        energy = &hud.Add<EnergyManager>();
        wallet = &hud.Add<MoneyManager>();
        // Goes up to and including the remix workbench, so each panel's index is its number.
        for (int i = 0; i <= panels::kRemixWorkbench; ++i) panels.push_back(&kit::Panel(u.SceneRoot(), "Panel" + std::to_string(i)));
        SongListScene::Build(*panels[panels::kSongList]);
        UpgradeSong::Build(*panels[panels::kSongWorkbench], WorkbenchScreens());
        UpgradeRemix::Build(*panels[panels::kRemixWorkbench], WorkbenchScreens());
    }
    t.game().Get<ScenesController::Statics>().scenesSt = panels;
    u.RunLayout();
}

// The store's fields are numbered: the plain one is lyrics, 2 is flow, 3 is voice and 4 is
// production.
void BenchPanels::Skills(int lyrics, int flow, int voice, int production) {
    auto& s = g().Get<SaveUpgradeData>();
    s.UpgradePoints = lyrics;
    s.UpgradePoints2 = flow;
    s.UpgradePoints3 = voice;
    s.UpgradePoints4 = production;
    s.Save();
}

void BenchPanels::Studio(int micro, int head, int monitors, int sound, int laptop, int card) {
    WriteStudio(g(), {micro, head, monitors, sound, laptop, card}, std::nullopt);
}

void BenchPanels::AddDraft(const SongData& draft) { WriteDrafts(g(), {draft}); }

void BenchPanels::SaveReleases(std::vector<SongReleased> releases) {
    g().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(releases)));
}

// Reloads from the file and checks for a null list before searching; the first match is returned
// as a copy.
std::optional<SongData> BenchPanels::Stored(const std::string& name) {
    auto& db = g().Get<SongDataManager>();
    db.LoadSongsFromFile();
    if (!db.songsList.IsNull())
        for (const auto& s : db.songsList)
            if (s.songName == name) return s;
    return std::nullopt;
}

// The draft's name is written before the bench is activated, so the bench can find it as it opens.
void BenchPanels::Open(const std::string& name, int benchPanel) {
    hand_over::kSelectedSongName.Write(g().Prefs(), name);
    panel(panels::kSongList).SetActive(false);
    panel(benchPanel).SetActive(true);
    d.Tick();
}
